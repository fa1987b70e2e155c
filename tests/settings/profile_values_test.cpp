/*
 * Checks the small conversions between settings text and values: numbers in decimal or dollar-sign
 * hexadecimal, yes-or-no flags, and colors packed into one integer. Unreadable text yields a plain
 * value, 0 or off, and no error, so callers cannot tell it from a stored zero.
 */
#include "settings/profile_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace voldex {
namespace {

struct NumberCase {
  std::string_view text;
  std::int32_t expected;
};

class ParseProfileNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseProfileNumberTest, Parses) {
  EXPECT_EQ(ParseProfileNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Blanks and tabs are skipped in front but spoil the number behind it. Hexadecimal may use all 32
// bits, so $FFFFFFFF is -1, while decimal 2147483648 is already too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseProfileNumberTest,
    ::testing::Values(NumberCase{"0", 0}, NumberCase{"90", 90}, NumberCase{"-13", -13},
                      NumberCase{"+7", 7}, NumberCase{"   42", 42}, NumberCase{"\t5", 5},
                      NumberCase{"$FF", 255}, NumberCase{"$ff", 255}, NumberCase{"-$10", -16},
                      NumberCase{"$808000", 0x808000}, NumberCase{"$FFFFFFFF", -1},
                      NumberCase{"2147483647", 2147483647}, NumberCase{"-2147483648", INT32_MIN},
                      // Unreadable texts and overflows read as 0.
                      NumberCase{"", 0}, NumberCase{"   ", 0}, NumberCase{"abc", 0},
                      NumberCase{"12abc", 0}, NumberCase{"12 ", 0}, NumberCase{"-", 0},
                      NumberCase{"+", 0}, NumberCase{"$", 0}, NumberCase{"$G1", 0},
                      NumberCase{"--1", 0}, NumberCase{"1.5", 0}, NumberCase{"2147483648", 0},
                      NumberCase{"-2147483649", 0}, NumberCase{"$100000000", 0},
                      NumberCase{"99999999999999999999999", 0}));

// Only the first character counts, with no trimming and no change of case.
TEST(FlagTest, OnExactlyWhenFirstCharacterIsUpperCaseY) {
  EXPECT_TRUE(IsFlagOn("YES"));
  EXPECT_TRUE(IsFlagOn("Y"));
  EXPECT_TRUE(IsFlagOn("Yikes"));
  EXPECT_FALSE(IsFlagOn("yes"));
  EXPECT_FALSE(IsFlagOn("y"));
  EXPECT_FALSE(IsFlagOn(" YES"));
  EXPECT_FALSE(IsFlagOn("NO"));
  EXPECT_FALSE(IsFlagOn(""));
}

// The written "YES" starts with the upper-case Y that reading requires, so a saved flag loads as
// it was.
TEST(FlagTest, WrittenAsYesOrNo) {
  EXPECT_EQ(FlagText(true), "YES");
  EXPECT_EQ(FlagText(false), "NO");
}

TEST(ColorTest, RedInLowByte) {
  EXPECT_EQ(MakeRgb(0, 128, 128), 0x808000u);
  EXPECT_EQ(MakeRgb(255, 0, 0), 0xFFu);
  EXPECT_EQ(MakeRgb(1, 2, 3), 0x030201u);
}

}  // namespace
}  // namespace voldex
