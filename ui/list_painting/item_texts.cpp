#include "ui/list_painting/item_texts.h"

#include <cmath>

#include "catalog/format/text_format.h"

namespace voldex {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::int64_t kLargestKilobyteText = 9999;
constexpr std::size_t kKilobyteDigits = 4;

}  // namespace

std::string FreeSpaceText(std::int32_t freeBytes) {
  const std::int64_t kilobytes = std::llround(static_cast<double>(freeBytes) / 1000.0);
  if (kilobytes > kLargestKilobyteText) return FormatSizeColumn(freeBytes);
  std::string digits = std::to_string(kilobytes);
  if (digits.size() < kKilobyteDigits) digits.insert(0, kKilobyteDigits - digits.size(), ' ');
  return digits + "K";
}

std::string FileCountText(std::int32_t files) {
  return std::to_string(files) + "F";
}

std::string DirectoryFileCountText(std::int32_t files) {
  return FormatSizeColumn(files) + "F";
}

std::string_view BasePart(std::string_view name) {
  return name.substr(0, kBaseLength);
}

std::string_view ExtensionPart(std::string_view name) {
  return name.size() > kBaseLength ? name.substr(kBaseLength) : std::string_view{};
}

TreeEntry TreeEntryOf(std::string_view path) {
  TreeEntry entry{path, 0};
  for (std::size_t slash = entry.text.find('\\');
       slash != std::string_view::npos && slash + 1 < entry.text.size();
       slash = entry.text.find('\\')) {
    entry.text.remove_prefix(slash + 1);
    ++entry.level;
  }
  if (entry.text.size() > 1 && entry.text.back() == '\\') entry.text.remove_suffix(1);
  return entry;
}

}  // namespace voldex
