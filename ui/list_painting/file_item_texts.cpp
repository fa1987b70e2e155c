/*
 * Makes the texts shown for a file, preferring the host's name, size, time and path over those of
 * the 16-bit record. HasHostData decides which kind of directory path is shown, while the date
 * depends on the host time alone. FittedText shortens a text by measuring candidates that Cut
 * builds, so the ellipsis is included in every measurement.
 */
#include "ui/list_painting/file_item_texts.h"

#include "catalog/format/local_time_format.h"
#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"

namespace voldex {
namespace {

constexpr char kEllipsis = '\x85';  // "…" in Windows-1252

// The text with count characters kept at one end and the ellipsis in
// place of the rest, spaces next to it dropped.
std::string Cut(std::string_view text, std::size_t count, CutEnd end) {
  // Keeping 3 characters of "My file" at kEnd gives "My ", and dropping the space makes it "My…".
  std::string kept(end == CutEnd::kEnd ? text.substr(0, count) : text.substr(text.size() - count));
  if (end == CutEnd::kEnd) {
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + kEllipsis;
  }
  while (!kept.empty() && kept.front() == ' ') kept.erase(0, 1);
  return kEllipsis + kept;
}

}  // namespace

bool HasHostData(const FileRecord& file) {
  // One host value is enough. A host size of 0 counts, as an empty file has a known size; only a
  // negative one means none.
  return !file.hostName.empty() || file.hostSize >= 0 || file.hostTime != kNoHostTime;
}

std::string WholeNameText(const FileRecord& file) {
  return platform::Utf8ToCp1252(WholeFileName(file));
}

std::string FileSizeText(const FileRecord& file) {
  return FormatSize(file.WholeSize());
}

std::string FileDateText(const FileRecord& file) {
  if (file.hostTime == kNoHostTime) return FormatDate(file.Date());
  return FullDateText(file.hostTime);
}

std::string FileDirectoryText(const FileRecord& file) {
  if (file.directory == nullptr) return {};
  if (HasHostData(file)) return platform::Utf8ToCp1252(WholeDirectoryPath(*file.directory));
  // For a file without host data, directory number 0 gives no path text.
  if (file.DirectoryNumber() == 0) return {};
  return std::string(file.directory->Path());
}

std::string FullDateText(std::int64_t seconds) {
  std::string text = FormatLocalDateTime(seconds);
  // Only the part before the first space, the date, is kept; a text without a space stays whole.
  const std::size_t space = text.find(' ');
  if (space != std::string::npos) text.resize(space);
  return text;
}

std::string FittedText(const TextWidth& widthOf, std::string_view text, int width, CutEnd end) {
  if (widthOf(text) <= width) return std::string(text);
  // The most characters that still fit with the ellipsis beside them.
  std::size_t fits = 0;
  std::size_t tooMany = text.size();
  // Binary search: tooMany is known not to fit, and fits is the best count found so far. Ten
  // characters and an ellipsis of 6 pixels each in a width of 40 try 5 (36, fits), 7 (48) and 6
  // (42), so 5 are kept. If none fits, fits stays 0 and the ellipsis stands alone.
  while (tooMany - fits > 1) {
    const std::size_t middle = fits + (tooMany - fits) / 2;
    if (widthOf(Cut(text, middle, end)) <= width) {
      fits = middle;
    } else {
      tooMany = middle;
    }
  }
  return Cut(text, fits, end);
}

std::string FittedText(platform::gui::DeviceContext& dc, std::string_view text, int width) {
  return FittedText([&dc](std::string_view part) { return dc.TextExtent(part).width; }, text, width,
                    CutEnd::kEnd);
}

}  // namespace voldex
