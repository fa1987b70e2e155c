#include "ui/list_painting/item_texts.h"

#include <cmath>
#include <iterator>

#include "catalog/format/text_format.h"

namespace voldex {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::int64_t kLargestKilobyteText = 9999;
constexpr std::size_t kKilobyteDigits = 4;
// The size and count columns of the volume list are as wide as "888,8M"
// and "18888F": past 999.9M the size column's text would be cut at the
// left ("1,200.0G" shows as "200.0G"), and so would counts of six digits.
constexpr std::int64_t kLargestColumnText = 999'999'999;
constexpr std::int64_t kLargestPlainCount = 99'999;

struct CountUnit {
  std::int64_t count;
  char symbol;
};
constexpr CountUnit kCountUnits[] = {{1'000, 'K'}, {1'000'000, 'M'}, {1'000'000'000, 'G'}};

}  // namespace

std::string FreeSpaceText(std::int64_t freeBytes) {
  const std::int64_t kilobytes = std::llround(static_cast<double>(freeBytes) / 1000.0);
  if (freeBytes > kLargestColumnText) return FormatShortSize(freeBytes);
  if (kilobytes > kLargestKilobyteText) return FormatSizeColumn(freeBytes);
  std::string digits = std::to_string(kilobytes);
  if (digits.size() < kKilobyteDigits) digits.insert(0, kKilobyteDigits - digits.size(), ' ');
  return digits + "K";
}

std::string FileCountText(std::int64_t files) {
  if (files <= kLargestPlainCount) return std::to_string(files) + "F";
  // The first unit that leaves less than a thousand; one decimal below ten.
  const CountUnit* unit = std::begin(kCountUnits);
  while (files / unit->count >= 1000 && unit + 1 != std::end(kCountUnits)) ++unit;
  const std::int64_t tenths = files / (unit->count / 10);
  std::string text = std::to_string(tenths / 10);
  if (tenths < 100) text += "." + std::to_string(tenths % 10);
  return text + unit->symbol + "F";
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
