/*
 * Checks how the display data of a list comes about: from a settings record, from the INI file and
 * by default. MakeListDisplay turns one record into colours, a brush and a normal and a bold font.
 * LoadListDisplay and ListDisplays::Load read the records from VOLDEX.INI in a temporary home, so
 * the file has to be written before they are called. A default ListDisplays holds usable displays
 * without any loading.
 */
#include "ui/list_painting/list_display.h"

#include <gtest/gtest.h>

#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex::test {
namespace {

using platform::gui::Brush;
using platform::gui::Rgb;

// The bold font has to equal the normal one in everything but its weight, 700 instead of 400. The
// italic and underline numbers of the settings become true and false in the font. The character
// width is checked in fontDescription.
TEST(ListDisplayTest, MadeFromItsSettingsWithBrushAndTwoFonts) {
  ListDisplaySettings settings;
  settings.listType = 3;
  settings.textColor = MakeRgb(0, 0, 255);
  settings.backColor = MakeRgb(255, 255, 192);
  settings.fontSize = 120;
  settings.lfHeight = -16;
  settings.lfWidth = 7;
  settings.lfItalic = 1;
  settings.lfUnderline = 0;
  settings.faceName = "Times New Roman";
  settings.top = 10;
  settings.left = 20;
  settings.width = 300;
  settings.height = 200;
  const ListDisplay display = MakeListDisplay(kArchiveListNumber, settings);

  EXPECT_EQ(display.listNumber, kArchiveListNumber);
  EXPECT_EQ(display.listType, 3);
  EXPECT_EQ(display.textColour, Rgb(0, 0, 255));
  EXPECT_EQ(display.backgroundColour, Rgb(255, 255, 192));
  EXPECT_EQ(display.backgroundBrush, (Brush{.colour = Rgb(255, 255, 192)}));
  EXPECT_EQ(display.fontSize, 120);
  const platform::gui::Font normal{
      .face = "Times New Roman", .height = -16, .weight = 400, .italic = true, .underline = false};
  EXPECT_EQ(display.normalFont, normal);
  platform::gui::Font bold = normal;
  bold.weight = 700;
  EXPECT_EQ(display.boldFont, bold);
  EXPECT_EQ(display.fontDescription.weight, 400);
  EXPECT_EQ(display.fontDescription.width, 7);
  EXPECT_EQ(display.fontDescription.pitchAndFamily, 0);
  EXPECT_EQ(display.top, 10);
  EXPECT_EQ(display.left, 20);
  EXPECT_EQ(display.width, 300);
  EXPECT_EQ(display.height, 200);
}

TEST(ListDisplayTest, EachListReadsItsOwnSection) {
  ScopedVoldexHome home;
  // BackColor is one number with red in its lowest byte, so 255 is full red and not blue. Keys
  // missing from a section, and whole missing sections, fall back to the defaults.
  WriteHostFile(home.WindowsDir() / "VOLDEX.INI",
                "[FL_Display]\r\nListType=4\r\nlfFontName=Courier New\r\nBackColor=255\r\n"
                "[DL_Display]\r\nListType=2\r\nlfHeight=-20\r\n");

  const ListDisplays displays = ListDisplays::Load();
  const ListDisplay& files = displays.Of(kFileListNumber);
  EXPECT_EQ(files.listNumber, kFileListNumber);
  EXPECT_EQ(files.listType, 4);
  EXPECT_EQ(files.normalFont.face, "Courier New");
  EXPECT_EQ(files.backgroundBrush.colour, Rgb(255, 0, 0));
  const ListDisplay& directories = displays.Of(kDirectoryListNumber);
  EXPECT_EQ(directories.listType, 2);
  EXPECT_EQ(directories.boldFont.height, -20);
  // The others keep the defaults: Arial, light grey.
  for (const int list : {kVolumeListNumber, kArchiveListNumber}) {
    const ListDisplay& display = displays.Of(list);
    EXPECT_EQ(display.listNumber, list);
    EXPECT_EQ(display.listType, 1);
    EXPECT_EQ(display.normalFont.face, "Arial");
    EXPECT_EQ(display.backgroundBrush.colour, Rgb(192, 192, 192));
  }
  // Loading a single list has to read the same section as loading them all.
  EXPECT_EQ(LoadListDisplay(kFileListNumber).listType, 4);
}

// The loop relies on the list numbers following each other without a gap from the volume list to
// the directory list.
TEST(ListDisplayTest, DefaultDisplaysCarryTheirNumbersAndDefaults) {
  const ListDisplays displays;
  for (int list = kVolumeListNumber; list <= kDirectoryListNumber; ++list) {
    EXPECT_EQ(displays.Of(list).listNumber, list);
    EXPECT_EQ(displays.Of(list).boldFont.weight, 700);
    EXPECT_EQ(displays.Of(list).normalFont.height, -13);
  }
}

}  // namespace
}  // namespace voldex::test
