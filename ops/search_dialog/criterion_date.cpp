#include "ops/search_dialog/criterion_date.h"

#include "catalog/format/text_format.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

constexpr int kPageStep = 5;
constexpr int kYearBase = 80;  // the year 1980, where MS-DOS dates start

}  // namespace

DateBarPositions PositionsOfDate(std::uint16_t dateWord) {
  return {
      .year = kYearBase + (dateWord >> 9), .month = (dateWord >> 5) & 0x0F, .day = dateWord & 0x1F};
}

std::uint16_t DateOfPositions(const DateBarPositions& positions) {
  return static_cast<std::uint16_t>((positions.year - kYearBase) * 512 + positions.month * 32 +
                                    positions.day);
}

std::optional<int> ScrolledPosition(unsigned request, int thumb, int current,
                                    const DateBarRange& range) {
  int wanted = current;
  switch (request) {
    case gui::kSbLineUp:
      wanted = current - 1;
      break;
    case gui::kSbLineDown:
      wanted = current + 1;
      break;
    case gui::kSbPageUp:
      wanted = current - kPageStep;
      break;
    case gui::kSbPageDown:
      wanted = current + kPageStep;
      break;
    case gui::kSbThumbPosition:
    case gui::kSbThumbTrack:
      wanted = thumb;
      break;
    default:
      return std::nullopt;
  }
  if (!range.Holds(wanted)) return std::nullopt;
  return wanted;
}

std::string CriterionDateText(std::uint16_t dateWord) {
  const DateBarPositions date = PositionsOfDate(dateWord);
  const std::string day = PadNumber(static_cast<unsigned>(date.day), 2);
  const std::string month = PadNumber(static_cast<unsigned>(date.month), 2);
  const std::string year = std::to_string(1900 + date.year);
  if (CurrentDateOrder() == DateOrder::kMonthFirst) return month + "-" + day + "-" + year;
  return day + "-" + month + "-" + year;
}

}  // namespace voldex
