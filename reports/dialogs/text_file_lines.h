#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"

namespace voldex {

// A printed line holds at most this many characters.
inline constexpr std::size_t kPrintLineLimit = 255;

// Reads an open text file from where it stands to its end and hands over
// its lines without their line ends (CR LF or LF), each of at most
// kPrintLineLimit characters: a longer line comes as several, so that
// nothing of it is lost. An empty line stays empty; a last line without a
// line end counts. Answers the first read error.
[[nodiscard]] platform::dos::DosError ForEachTextLine(
    platform::dos::DosFile& file, const std::function<void(std::string_view)>& takeLine);

}  // namespace voldex
