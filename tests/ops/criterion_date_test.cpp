// The criterion date of the search dialog: its bars' ranges and steps, the
// date word they make, and its text.
#include "ops/search_dialog/criterion_date.h"

#include <gtest/gtest.h>

#include <optional>

#include "catalog/format/text_format.h"
#include "catalog/search/search_criteria.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

// The day takes the low five bits, the month the next four and the years since 1980 the top seven.
// 5 March 1994 is 14 * 512 + 3 * 32 + 5 = 7269, and the last day of 2107 gives 65439, which still
// fits 16 bits.
constexpr std::uint16_t DateWord(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) * 512 + month * 32 + day);
}

// The bars reach 2107, where the date word's years end.
TEST(CriterionDateTest, TheBarsMakeEveryDateWordUpTo2107) {
  // The year bar counts from 1900, so 80 is 1980 and 207 is 2107; the date word counts from 1980.
  const struct {
    ScrollDate positions;
    std::uint16_t date;
  } cases[] = {
      {{80, 1, 1}, DateWord(1980, 1, 1)},
      {{125, 6, 14}, DateWord(2025, 6, 14)},
      {{207, 12, 31}, DateWord(2107, 12, 31)},
      // Day and month are not checked against each other.
      {{96, 2, 31}, DateWord(1996, 2, 31)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollDateWord(c.positions), c.date) << c.positions.year;
    // Goes the other way, from the word back to a position, which must lie on the year bar.
    EXPECT_TRUE(kYearBarRange.Holds(ScrollDateOf(c.date).year)) << c.positions.year;
  }
  EXPECT_FALSE(kYearBarRange.Holds(208));
  EXPECT_FALSE(kDayBarRange.Holds(32));
}

// A line moves by 1 and a page by 5, and the thumb requests take the thumb's own position. A move
// past an end is dropped, not cut to the end: a page down from 203 would reach 208 and is ignored,
// though 207 was free. Month 7 can page to 12, but month 5 would page to 0 and stays. Top, bottom
// and end of scroll move nothing.
TEST(CriterionDateTest, RequestsMoveInsideTheRangeAndAreIgnoredOutsideIt) {
  const std::optional<int> none;
  const struct {
    unsigned request;
    int thumb;
    int current;
    DateBarRange range;
    std::optional<int> moved;
  } cases[] = {
      {gui::kSbLineDown, 0, 94, kYearBarRange, 95},
      {gui::kSbLineUp, 0, 94, kYearBarRange, 93},
      {gui::kSbPageDown, 0, 94, kYearBarRange, 99},
      {gui::kSbPageUp, 0, 94, kYearBarRange, 89},
      {gui::kSbThumbTrack, 150, 94, kYearBarRange, 150},
      {gui::kSbThumbPosition, 207, 94, kYearBarRange, 207},
      {gui::kSbLineUp, 0, 80, kYearBarRange, none},
      {gui::kSbLineDown, 0, 207, kYearBarRange, none},
      {gui::kSbPageDown, 0, 203, kYearBarRange, none},
      {gui::kSbThumbPosition, 79, 94, kYearBarRange, none},
      {gui::kSbLineDown, 0, 12, kMonthBarRange, none},
      {gui::kSbPageDown, 0, 7, kMonthBarRange, 12},
      {gui::kSbPageUp, 0, 5, kMonthBarRange, none},
      {gui::kSbLineDown, 0, 31, kDayBarRange, none},
      {gui::kSbLineUp, 0, 1, kDayBarRange, none},
      {gui::kSbThumbTrack, 31, 1, kDayBarRange, 31},
      {gui::kSbThumbTrack, 32, 1, kDayBarRange, none},
      {gui::kSbTop, 0, 5, kDayBarRange, none},
      {gui::kSbBottom, 0, 5, kDayBarRange, none},
      {gui::kSbEndScroll, 0, 5, kDayBarRange, none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrolledPosition(c.request, c.thumb, c.current, c.range), c.moved)
        << "request " << c.request << " from " << c.current;
  }
}

TEST(CriterionDateTest, TheTextShowsTheYearInFullInTheDateOrder) {
  EXPECT_EQ(CriterionDateText(DateWord(1994, 3, 5)), "05-03-1994");
  EXPECT_EQ(CriterionDateText(DateWord(2080, 12, 31)), "31-12-2080");
  EXPECT_EQ(CriterionDateText(DateWord(2107, 2, 31)), "31-02-2107");
  SetDateOrder(DateOrder::kMonthFirst);
  EXPECT_EQ(CriterionDateText(DateWord(1994, 3, 5)), "03-05-1994");
  // The date order is a setting that outlasts the test, so day first is put back for the tests
  // that run after it.
  SetDateOrder(DateOrder::kDayFirst);
}

}  // namespace
}  // namespace voldex
