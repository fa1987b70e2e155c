#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace voldex {

// How a report's lines are encoded: the Windows character set of the
// catalog, one byte a character, or UTF-8 for the long names of the whole
// disk, whose characters are counted by their lead bytes.
enum class ReportEncoding { kWindows, kUtf8 };

// The number of characters of text.
std::size_t TextWidth(std::string_view text, ReportEncoding encoding);

// Appends text padded with blanks to width characters; a longer text is
// appended whole.
void AppendPadded(std::string& line, std::string_view text, std::size_t width,
                  ReportEncoding encoding = ReportEncoding::kWindows);
// Appends text with blanks in front of it up to width characters.
void AppendRightAligned(std::string& line, std::string_view text, std::size_t width);
// Writes text over line from column on, making the line longer where needed.
void PlaceAt(std::string& line, std::size_t column, std::string_view text);

// The 12-character name column of a stored or padded 8.3 name: the name
// padded to 11 characters with a blank after its 8th ("README   TXT").
void AppendSpacedName(std::string& line, std::string_view storedName);

// Number of decimal digits of a value that is not negative.
std::size_t DigitCount(std::int64_t value);

}  // namespace voldex
