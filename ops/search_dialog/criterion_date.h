#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The criterion date of the search dialog on its three scroll bars, without
// windows; the date word they make is ScrollDateWord's
// (catalog/search/search_criteria.h).
namespace voldex {

// The range of one of the date's bars. The year is counted from 1900, as
// the bar shows it, and runs to 2107, the last year an MS-DOS date word
// holds, since catalogued disks carry dates that far.
struct DateBarRange {
  int first;
  int last;
  bool Holds(int value) const { return value >= first && value <= last; }
};
inline constexpr DateBarRange kYearBarRange{80, 207};
inline constexpr DateBarRange kMonthBarRange{1, 12};
inline constexpr DateBarRange kDayBarRange{1, 31};

// Where a scroll request moves a bar at current: a line by 1, a page by 5,
// the thumb where it was put. Nothing for the requests that do not move
// the bar and for a position outside the bar's range, which the bar
// ignores.
std::optional<int> ScrolledPosition(unsigned request, int thumb, int current,
                                    const DateBarRange& range);

// The criterion date as text 110 and the caption of the date box show it:
// day, month and the year in full (dd-mm-yyyy, or mm-dd-yyyy with the month
// first), since the bars reach from 1980 to 2107 and two digits would name
// two years.
std::string CriterionDateText(std::uint16_t dateWord);

}  // namespace voldex
