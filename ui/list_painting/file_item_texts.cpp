#include "ui/list_painting/file_item_texts.h"

#include "catalog/format/local_time_format.h"
#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"

namespace voldex {
namespace {

constexpr char kEllipsis = '\x85';  // "…" in Windows-1252

int WidthOf(platform::gui::DeviceContext& dc, std::string_view text) {
  return dc.TextExtent(text).width;
}

// The first count characters and the ellipsis, spaces before it dropped.
std::string CutAt(std::string_view text, std::size_t count) {
  std::string cut(text.substr(0, count));
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  cut.push_back(kEllipsis);
  return cut;
}

}  // namespace

bool HasHostData(const FileRecord& file) {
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
  if (file.DirectoryNumber() == 0) return {};
  return std::string(file.directory->Path());
}

std::string FullDateText(std::int64_t seconds) {
  std::string text = FormatLocalDateTime(seconds);
  const std::size_t space = text.find(' ');
  if (space != std::string::npos) text.resize(space);
  return text;
}

std::string FittedText(platform::gui::DeviceContext& dc, std::string_view text, int width) {
  if (WidthOf(dc, text) <= width) return std::string(text);
  // The most characters that still fit with the ellipsis after them.
  std::size_t fits = 0;
  std::size_t tooMany = text.size();
  while (tooMany - fits > 1) {
    const std::size_t middle = fits + (tooMany - fits) / 2;
    if (WidthOf(dc, CutAt(text, middle)) <= width) {
      fits = middle;
    } else {
      tooMany = middle;
    }
  }
  return CutAt(text, fits);
}

}  // namespace voldex
