/*
 * Checks the display settings of the four lists: each list has its own section, which holds both
 * the look of the list and the placement of its window. Loading reads the two together, while
 * SaveListDisplay writes only the look and SaveWindowPlacement only the placement, so neither
 * disturbs the other's keys. The tests compare the exact text of the settings file, including the
 * order of the keys.
 */
#include "settings/list_display_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/settings/settings_test_fixture.h"

namespace voldex {
namespace {

class ListDisplaySettingsTest : public test::SettingsTest {};

TEST(ListDisplaySectionTest, OnePerList) {
  EXPECT_EQ(ListDisplaySection(kVolumeListNumber), "VL_Display");
  EXPECT_EQ(ListDisplaySection(kFileListNumber), "FL_Display");
  EXPECT_EQ(ListDisplaySection(kArchiveListNumber), "AL_Display");
  EXPECT_EQ(ListDisplaySection(kDirectoryListNumber), "DL_Display");
  // Numbers outside the four lists give an empty section name.
  EXPECT_EQ(ListDisplaySection(0), "");
  EXPECT_EQ(ListDisplaySection(5), "");
}

TEST_F(ListDisplaySettingsTest, MissingSectionGivesDefaults) {
  const ListDisplaySettings display = LoadListDisplay("FL_Display");
  EXPECT_EQ(display.listType, 1);
  EXPECT_EQ(display.textColor, 0u);
  EXPECT_EQ(display.backColor, MakeRgb(192, 192, 192));
  EXPECT_EQ(display.fontSize, 90);
  EXPECT_EQ(display.lfHeight, -13);
  EXPECT_EQ(display.lfWidth, 0);
  EXPECT_EQ(display.lfItalic, 0);
  EXPECT_EQ(display.lfUnderline, 0);
  EXPECT_EQ(display.lfPitchAndFamily, 0);
  EXPECT_EQ(display.faceName, "Arial");
  EXPECT_FALSE(HasPlacement(display));
  // A default-constructed object must equal what a missing section loads, so both sets of defaults
  // change together.
  EXPECT_EQ(display, ListDisplaySettings{});
}

TEST_F(ListDisplaySettingsTest, ReadsEveryKeyOfItsOwnSection) {
  WriteIni(
      "[VL_Display]\r\n"
      "ListType=9\r\n"
      "[AL_Display]\r\n"
      "ListType=3\r\n"
      "TextColor=255\r\n"
      "BackColor=$FFFFFF\r\n"
      "FontSize=120\r\n"
      "lfHeight=-16\r\n"
      "lfWidth=7px\r\n"
      "lfItalic=1\r\n"
      "lfUnderline=1\r\n"
      "lfPitchAndFamily=34\r\n"
      "lfFontName=Courier New With A Very Long Face Name\r\n"
      "Top=10\r\n"
      "Left=-20\r\n"
      "Width=300\r\n"
      "Height=200\r\n");
  // The section is found regardless of case, and the ListType of the other section is not picked
  // up.
  const ListDisplaySettings display = LoadListDisplay("al_display");
  EXPECT_EQ(display.listType, 3);
  // Plain 255 is red, because red is the low byte of a color; the background shows the hexadecimal
  // form with a dollar sign.
  EXPECT_EQ(display.textColor, MakeRgb(255, 0, 0));
  EXPECT_EQ(display.backColor, MakeRgb(255, 255, 255));
  EXPECT_EQ(display.fontSize, 120);
  EXPECT_EQ(display.lfHeight, -16);
  // The leading digits are enough here, unlike in ParseProfileNumber, which reads "12abc" as 0.
  EXPECT_EQ(display.lfWidth, 7);
  EXPECT_EQ(display.lfItalic, 1);
  EXPECT_EQ(display.lfUnderline, 1);
  // The stored 34 is not taken over; loading leaves this field at 0.
  EXPECT_EQ(display.lfPitchAndFamily, 0);
  // Cut to 31 characters, the length of a Windows font face name without its terminator.
  EXPECT_EQ(display.faceName, "Courier New With A Very Long Fa");
  EXPECT_EQ(display.top, 10);
  EXPECT_EQ(display.left, -20);
  EXPECT_EQ(display.width, 300);
  EXPECT_EQ(display.height, 200);
  EXPECT_TRUE(HasPlacement(display));
}

TEST_F(ListDisplaySettingsTest, BlackBackgroundAndUnreadableNumbersFallBack) {
  WriteIni(
      "[DL_Display]\r\n"
      "BackColor=0\r\n"
      "TextColor=black\r\n"
      "FontSize=big\r\n"
      "Width=abc\r\n"
      "Height=100\r\n");
  const ListDisplaySettings display = LoadListDisplay("DL_Display");
  // A background of 0 counts as not set and gives the default grey, so a black background cannot
  // be loaded.
  EXPECT_EQ(display.backColor, MakeRgb(192, 192, 192));
  EXPECT_EQ(display.textColor, 0u);
  // An unreadable number becomes 0; the default of 90 applies only when the key is missing.
  EXPECT_EQ(display.fontSize, 0);
  // The unreadable width becomes 0, and the valid height alone makes no placement.
  EXPECT_FALSE(HasPlacement(display));
}

TEST(HasPlacementTest, NeedsPositiveWidthAndHeight) {
  // Top and left stay at their defaults, as they have no part in the answer.
  auto with = [](int width, int height) {
    ListDisplaySettings display;
    display.width = width;
    display.height = height;
    return HasPlacement(display);
  };
  EXPECT_TRUE(with(1, 1));
  EXPECT_FALSE(with(0, 100));
  EXPECT_FALSE(with(100, 0));
  EXPECT_FALSE(with(-5, 100));
}

TEST_F(ListDisplaySettingsTest, SaveWritesDisplayKeysInOrderAndLeavesPlacement) {
  WriteIni("[FL_Display]\r\nTop=5\r\n");
  ListDisplaySettings display;
  display.listType = 4;
  display.textColor = MakeRgb(0, 0, 255);
  display.fontSize = 100;
  display.lfItalic = 1;
  display.lfPitchAndFamily = 34;
  display.faceName = "Times New Roman";
  display.width = 640;
  ASSERT_TRUE(SaveListDisplay(display, "FL_Display"));
  // The existing Top keeps its place and the new keys follow it. Blue is 255 * 65536 = 16711680,
  // the default grey 192 * 65793 = 12632256. The width of 640 is not written.
  EXPECT_EQ(ReadIni(),
            "[FL_Display]\r\n"
            "Top=5\r\n"
            "ListType=4\r\n"
            "TextColor=16711680\r\n"
            "BackColor=12632256\r\n"
            "FontSize=100\r\n"
            "lfHeight=-13\r\n"
            "lfWidth=0\r\n"
            "lfItalic=1\r\n"
            "lfUnderline=0\r\n"
            "lfPitchAndFamily=34\r\n"
            "lfFontName=Times New Roman\r\n");
  ListDisplaySettings expected = display;
  // What does not survive the round trip: the pitch is written but loads as 0, Top comes from the
  // file, and the width was never stored.
  expected.lfPitchAndFamily = 0;
  expected.top = 5;
  expected.width = 0;
  EXPECT_EQ(LoadListDisplay("FL_Display"), expected);
}

TEST_F(ListDisplaySettingsTest, PlacementWrittenTopLeftHeightWidth) {
  // The rectangle is left, top, right, bottom, while the file holds sizes: 310 - (-10) = 320 wide
  // and 220 - 20 = 200 high.
  ASSERT_TRUE(
      SaveWindowPlacement(kDirectoryListNumber, {-10, 20, 310, 220}, WindowShowState::kNormal));
  EXPECT_EQ(ReadIni(), "[DL_Display]\r\nTop=20\r\nLeft=-10\r\nHeight=200\r\nWidth=320\r\n");
}

TEST_F(ListDisplaySettingsTest, MinimisedOrMaximisedKeepsEarlierPlacement) {
  ASSERT_TRUE(SaveWindowPlacement(kVolumeListNumber, {0, 0, 400, 300}, WindowShowState::kNormal));
  const std::string stored = ReadIni();
  // Windows moves a minimised window far off the screen, so storing this would lose the window's
  // real place. Skipping the write still counts as success.
  EXPECT_TRUE(SaveWindowPlacement(kVolumeListNumber, {-32000, -32000, -31840, -31970},
                                  WindowShowState::kMinimized));
  EXPECT_TRUE(
      SaveWindowPlacement(kVolumeListNumber, {0, 0, 1920, 1080}, WindowShowState::kMaximized));
  EXPECT_EQ(ReadIni(), stored);
  const ListDisplaySettings display = LoadListDisplay("VL_Display");
  EXPECT_EQ(display.width, 400);
  EXPECT_EQ(display.height, 300);
}

TEST_F(ListDisplaySettingsTest, UnknownListStoresNothing) {
  EXPECT_FALSE(SaveWindowPlacement(7, {0, 0, 10, 10}, WindowShowState::kNormal));
  // The unknown number is refused before anything is written, so not even an empty settings file
  // appears.
  EXPECT_FALSE(std::filesystem::exists(WindowsFile("VOLDEX.INI")));
}

}  // namespace
}  // namespace voldex
