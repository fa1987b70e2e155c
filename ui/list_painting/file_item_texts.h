#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "catalog/model/volume.h"
#include "platform/gui/drawing/device_context.h"

// The texts a file item shows, in the Windows character set of the device
// context. A file the host told the scan about shows the whole disk: its
// long name, true size, the date with the year in full and its directory's
// long path. A file known only from its 16-bit record keeps the look of
// that record.
namespace voldex {

// True when the file carries a long name, a true size or a host time.
bool HasHostData(const FileRecord& file);

// WholeFileName: the host's name, or the record's dotted DOS name.
std::string WholeNameText(const FileRecord& file);
// FormatSize of the true size.
std::string FileSizeText(const FileRecord& file);
// dd-mm-yyyy (mm-dd-yyyy with the month first) of the host's time; the
// record's dd-mm-yy for a file without one.
std::string FileDateText(const FileRecord& file);
// The widest full date, for the date column of files with host data.
inline constexpr std::string_view kWidestFullDate = "88-88-8888";
// The path of the file's directory: the long path ("DOCS/Letters 2024")
// for a file with host data, the record's path ("DOCS\LETTERS\")
// otherwise; empty for the root.
std::string FileDirectoryText(const FileRecord& file);

// The date part of FormatLocalDateTime: the local day of the time with the
// year in full; "" for a time the calendar cannot hold.
std::string FullDateText(std::int64_t seconds);

// The width of a text in pixels, in some font.
using TextWidth = std::function<int(std::string_view text)>;
// Which end of a text that does not fit gives way to "…".
enum class CutEnd { kEnd, kStart };

// The text as it fits width pixels: whole, or cut at that end and "…" put
// there.
std::string FittedText(const TextWidth& widthOf, std::string_view text, int width, CutEnd end);
// The same at the end, in the device context's current font.
std::string FittedText(platform::gui::DeviceContext& dc, std::string_view text, int width);

}  // namespace voldex
