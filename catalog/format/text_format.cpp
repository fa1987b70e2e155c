#include "catalog/format/text_format.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>

namespace voldex {

namespace {

// Every formatted text fits the 255-character buffers the lists and reports use.
constexpr std::size_t kMaxTextLength = 255;

constexpr std::int64_t kLargestPlainSize = 9'999'999;
constexpr std::size_t kColumnWidth = 8;

// Decimal units, as the million of the "M" sizes is.
struct SizeUnit {
  std::int64_t bytes;
  char symbol;
};
constexpr SizeUnit kMillion{1'000'000, 'M'};
// A column that the millions of a size overflow takes the next unit on; in
// petabytes every 64-bit size fits the column.
constexpr SizeUnit kGiga{1'000'000'000, 'G'};
constexpr SizeUnit kTera{1'000'000'000'000, 'T'};
constexpr SizeUnit kPeta{1'000'000'000'000'000, 'P'};
constexpr SizeUnit kExa{1'000'000'000'000'000'000, 'E'};
constexpr SizeUnit kColumnUnits[] = {kMillion, kGiga, kTera, kPeta};
// A thousand of one is one of the next, so every 64-bit size has a unit
// that leaves it less than a thousand.
constexpr SizeUnit kShortUnits[] = {kExa, kPeta, kTera, kGiga};

DateOrder dateOrder = DateOrder::kDayFirst;

struct DosDate {
  unsigned day;
  unsigned month;
  unsigned year;
};

DosDate SplitDateWord(std::uint16_t dateWord) {
  return {dateWord & 0x1Fu, (dateWord >> 5) & 0x0Fu, 1980u + (dateWord >> 9)};
}

// Puts a "," before every group of three digits counted from the right.
std::string GroupThousands(std::string digits) {
  for (std::size_t pos = digits.size(); pos > 3; pos -= 3) {
    digits.insert(pos - 3, 1, ',');
  }
  return digits;
}

std::string PadFront(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Large sizes read in a unit with one truncated decimal: 12.3M.
std::string FormatInUnit(std::int64_t value, SizeUnit unit) {
  const std::int64_t tenths = value / (unit.bytes / 10);
  return GroupThousands(std::to_string(tenths / 10)) + "." + std::to_string(tenths % 10) +
         unit.symbol;
}

// The first unit whose text keeps to the column's width.
std::string FormatForColumn(std::int64_t value) {
  std::string text;
  for (const SizeUnit& unit : kColumnUnits) {
    text = FormatInUnit(value, unit);
    if (text.size() <= kColumnWidth) break;
  }
  return text;
}

}  // namespace

void SetDateOrder(DateOrder order) {
  dateOrder = order;
}

DateOrder CurrentDateOrder() {
  return dateOrder;
}

std::string PadNumber(unsigned value, int width) {
  std::string digits = std::to_string(value);
  const auto wanted = static_cast<std::size_t>(std::clamp(width, 0, int{kMaxTextLength}));
  if (digits.size() < wanted) digits.insert(0, wanted - digits.size(), '0');
  return digits;
}

std::string FormatTime(std::uint16_t timeWord) {
  const unsigned hours = timeWord >> 11;
  const unsigned minutes = (timeWord >> 5) & 0x3Fu;
  const unsigned seconds = (timeWord & 0x1Fu) * 2;
  return PadNumber(hours, 2) + ":" + PadNumber(minutes, 2) + ":" + PadNumber(seconds, 2);
}

std::string FormatDate(std::uint16_t dateWord) {
  return FormatDate(dateWord, dateOrder);
}

std::string FormatDate(std::uint16_t dateWord, DateOrder order) {
  const DosDate date = SplitDateWord(dateWord);
  const std::string day = PadNumber(date.day, 2);
  const std::string month = PadNumber(date.month, 2);
  const std::string year = PadNumber(date.year % 100, 2);
  if (order == DateOrder::kMonthFirst) return month + "-" + day + "-" + year;
  return day + "-" + month + "-" + year;
}

bool IsCalendarDate(std::uint16_t dateWord) {
  const DosDate date = SplitDateWord(dateWord);
  return std::chrono::year_month_day{std::chrono::year{static_cast<int>(date.year)},
                                     std::chrono::month{date.month}, std::chrono::day{date.day}}
      .ok();
}

std::string FormatDateCompact(std::uint16_t dateWord) {
  const DosDate date = SplitDateWord(dateWord);
  return PadNumber(date.year, 4) + PadNumber(date.month, 2) + PadNumber(date.day, 2);
}

std::string FormatSize(std::int64_t value) {
  value = std::max<std::int64_t>(value, 0);
  if (value > kLargestPlainSize) return FormatInUnit(value, kMillion);
  return GroupThousands(std::to_string(value));
}

std::string FormatShortSize(std::int64_t value) {
  value = std::max<std::int64_t>(value, 0);
  const SizeUnit* unit = std::find_if(std::begin(kShortUnits), std::end(kShortUnits),
                                      [&](const SizeUnit& u) { return value >= u.bytes; });
  if (unit == std::end(kShortUnits)) return FormatSize(value);
  const std::int64_t hundredths = value / (unit->bytes / 100);
  const std::int64_t whole = hundredths / 100;
  // Two decimals below 100 units, one from there: never more than six
  // characters.
  const std::string decimals = whole < 100 ? PadNumber(static_cast<unsigned>(hundredths % 100), 2)
                                           : std::to_string(hundredths / 10 % 10);
  return std::to_string(whole) + "." + decimals + unit->symbol;
}

std::string FormatSizeColumn(std::int64_t value) {
  value = std::max<std::int64_t>(value, 0);
  if (value > kLargestPlainSize) return PadFront(FormatForColumn(value), kColumnWidth);
  return PadFront(std::to_string(value), kColumnWidth);
}

std::string DisplayName(std::string_view storedName) {
  constexpr std::size_t kBaseLength = 8;
  if (storedName.size() <= kBaseLength) return std::string(storedName);
  std::string_view base = storedName.substr(0, kBaseLength);
  base = base.substr(0, base.find_last_not_of(' ') + 1);
  std::string name = std::string(base) + "." + std::string(storedName.substr(kBaseLength));
  name.resize(std::min(name.size(), kMaxTextLength));
  return name;
}

}  // namespace voldex
