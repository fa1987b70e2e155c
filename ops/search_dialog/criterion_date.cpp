/*
 * Works out where a scroll request takes one of the search dialog's date bars, and writes a date
 * word as day, month and full year.
 */
#include "ops/search_dialog/criterion_date.h"

#include "catalog/format/text_format.h"
#include "catalog/search/search_criteria.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

constexpr int kPageStep = 5;
constexpr int kCenturyBase = 1900;  // the bars count years from here

}  // namespace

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
    // The thumb's requests carry an absolute position, unlike the steps above.
    case gui::kSbThumbPosition:
    case gui::kSbThumbTrack:
      wanted = thumb;
      break;
    default:
      return std::nullopt;
  }
  // A step past the end is refused, not clamped: a page down from month 10 wants 15, so the bar
  // stays at 10.
  if (!range.Holds(wanted)) return std::nullopt;
  return wanted;
}

std::string CriterionDateText(std::uint16_t dateWord) {
  const ScrollDate date = ScrollDateOf(dateWord);
  const std::string day = PadNumber(static_cast<unsigned>(date.day), 2);
  const std::string month = PadNumber(static_cast<unsigned>(date.month), 2);
  // A bar year of 124 gives 1900 + 124 = 2024.
  const std::string year = std::to_string(kCenturyBase + date.year);
  if (CurrentDateOrder() == DateOrder::kMonthFirst) return month + "-" + day + "-" + year;
  return day + "-" + month + "-" + year;
}

}  // namespace voldex
