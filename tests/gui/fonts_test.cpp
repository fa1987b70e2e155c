/*
 * Checks how a face name is matched to a host font family, how fonts and text are measured, and
 * how dialog units turn into pixels. Glyph sizes depend on the fonts installed, so families are
 * compared with sets of names, and most sizes with ranges or with each other. Dialog units rest on
 * fixed base units and are compared exactly.
 */
#include "platform/gui/drawing/fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace voldex::test {
namespace {

using platform::gui::DialogBaseUnits;
using platform::gui::DialogUnitsToPixels;
using platform::gui::Font;
using platform::gui::HostFontFamily;
using platform::gui::MeasureFont;
using platform::gui::MeasureText;
using platform::gui::Rect;
using platform::gui::Size;

// The sign of the height matters: above zero it is the whole cell, below zero the characters
// alone. Weight 400 is normal and 700 bold.
Font WithHeight(int height, int weight = 400) {
  Font font;
  font.height = height;
  font.weight = weight;
  return font;
}

TEST(FontsTest, ProgramFacesMapToInstalledStandIns) {
  const std::set<std::string> sans = {"Liberation Sans", "Arimo", "DejaVu Sans"};
  // Letter case does not matter, and an empty name also gets a sans serif family.
  for (const char* face : {"MS Sans Serif", "ms sans serif", "Helv", "Arial", "System", ""}) {
    EXPECT_TRUE(sans.count(HostFontFamily(face))) << face << " -> " << HostFontFamily(face);
  }
  EXPECT_TRUE((std::set<std::string>{"Liberation Serif", "Tinos", "DejaVu Serif"})
                  .count(HostFontFamily("Times New Roman")));
  EXPECT_TRUE((std::set<std::string>{"Liberation Mono", "Cousine", "DejaVu Sans Mono"})
                  .count(HostFontFamily("Courier New")));
  EXPECT_EQ(HostFontFamily("No Such Face Anywhere"), HostFontFamily("MS Sans Serif"));
  // An installed family is drawn as itself.
  EXPECT_EQ(HostFontFamily("dejavu sans mono"), "DejaVu Sans Mono");
}

TEST(FontsTest, DialogFontHasTheCellOfEightPointSansSerif) {
  const platform::gui::TextMetrics metrics = MeasureFont(Font{});
  EXPECT_GE(metrics.height, 12);
  EXPECT_LE(metrics.height, 14);
  EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
  EXPECT_GT(metrics.descent, 0);
  EXPECT_GE(metrics.averageCharWidth, 4);
  EXPECT_LE(metrics.averageCharWidth, 6);
}

TEST(FontsTest, PositiveHeightIsTheWholeCell) {
  for (int height : {10, 13, 16, 20, 24, 33}) {
    const int cell = MeasureFont(WithHeight(height)).height;
    EXPECT_LE(cell, height) << height;
    // The cell may fall short by up to two pixels but never exceed the request: for 33, it is 31
    // to 33.
    EXPECT_GE(cell, height - 2) << height;
  }
  // A negative height is the character height alone; the cell is taller.
  EXPECT_GT(MeasureFont(WithHeight(-20)).height, 20);
}

TEST(FontsTest, BoldIsWiderAndHeightsGrow) {
  EXPECT_GT(MeasureText(WithHeight(-11, 700), "MMMMMMMMMMM").width,
            MeasureText(WithHeight(-11), "MMMMMMMMMMM").width);
  EXPECT_GT(MeasureText(WithHeight(-16), "Wg").height, MeasureText(WithHeight(-11), "Wg").height);
  EXPECT_EQ(MeasureText(Font{}, "").width, 0);
  // Widths add up: no kerning between letters.
  EXPECT_EQ(MeasureText(Font{}, "AVAV").width, 2 * MeasureText(Font{}, "AV").width);
}

TEST(FontsTest, WindowsCharactersAreMeasuredAsTheirGlyphs) {
  // 0x80 is the euro sign and 0xE9 "e" with an acute accent in Windows-1252.
  EXPECT_GT(MeasureText(Font{}, "\x80").width, 0);
  // The accent adds no width. A lone 0xE9 is not valid UTF-8, so the text has to be read as
  // Windows-1252 to find this letter.
  EXPECT_EQ(MeasureText(Font{}, "\xE9").width, MeasureText(Font{}, "e").width);
}

TEST(FontsTest, DialogUnitsUseFixedBaseUnits) {
  EXPECT_EQ(DialogBaseUnits(), (Size{6, 13}));
  struct Case {
    Rect dialogUnits;
    Rect pixels;
  };
  const Case cases[] = {
      {{0, 0, 4, 8}, {0, 0, 6, 13}},
      // 7 * 6 / 4 = 10.5 and 3 * 13 / 8 = 4.875 round up; 22.75 to 23.
      {{7, 3, 50, 14}, {11, 5, 75, 23}},
      // 1.5 rounds away from zero on both sides of it.
      {{1, 1, -1, -1}, {2, 2, -2, -2}},
      {{212, 150, 264, 164}, {318, 244, 396, 267}},
  };
  // In the last case 212 * 6 / 4 is exactly 318, while 150 * 13 / 8 = 243.75 becomes 244 and 164 *
  // 13 / 8 = 266.5 becomes 267.
  for (const Case& c : cases) {
    EXPECT_EQ(DialogUnitsToPixels(c.dialogUnits), c.pixels) << c.dialogUnits.left;
  }
}

}  // namespace
}  // namespace voldex::test
