#include "ui/list_painting/list_measuring.h"

#include <gtest/gtest.h>

#include "platform/gui/drawing/recording_device_context.h"

namespace voldex::test {
namespace {

using platform::gui::Font;
using platform::gui::RecordingDeviceContext;
using platform::gui::Size;

// Bold characters 9 pixels wide, normal ones 7, every line lineHeight high.
RecordingDeviceContext::TextMeasure BoldAndNormal(int lineHeight) {
  // The height is captured by value, because the function is called long after BoldAndNormal has
  // returned.
  return [lineHeight](const Font& font, std::string_view text) {
    const int width = font.weight >= 700 ? 9 : 7;
    return Size{width * static_cast<int>(text.size()), lineHeight};
  };
}

// The layout is set after MakeListDisplay, replacing the one from the default settings.
// itemHeightBefore plants a value that shows whether MeasureList wrote the item height at all.
ListDisplay Measured(int list, int listType, int lineHeight, int itemHeightBefore = 0) {
  ListDisplay display = MakeListDisplay(list, ListDisplaySettings{});
  display.listType = listType;
  display.itemHeight = itemHeightBefore;
  RecordingDeviceContext dc;
  dc.SetTextMeasure(BoldAndNormal(lineHeight));
  MeasureList(display, dc);
  return display;
}

TEST(MeasureListTest, VolumeListMeasuresTheIdBoldAndTheFiguresNormal) {
  const ListDisplay display = Measured(kVolumeListNumber, kIconDualLine3D, 18);
  EXPECT_EQ(display.nameWidth, 11 * 9);  // "MMMMMMMMMMM" bold
  EXPECT_EQ(display.sizeWidth, 6 * 7);   // "888,8M"
  EXPECT_EQ(display.groupWidth, 8 * 7);  // "MMMMMMMM"
  EXPECT_EQ(display.countWidth, 6 * 7);  // "18888F"
  EXPECT_EQ(display.lineHeight, 18);
  // Two lines and 8 pixels: 44 for a line height of 18.
  EXPECT_EQ(display.itemHeight, 2 * 18 + 8);
}

TEST(MeasureListTest, FileAndArchiveListsMeasureTheNameBoldAndTheRestNormal) {
  for (const int list : {kFileListNumber, kArchiveListNumber}) {
    SCOPED_TRACE(list);
    const ListDisplay display = Measured(list, kSingleLine3D, 18);
    EXPECT_EQ(display.baseNameWidth, 8 * 9);   // "MMMMMMMM" bold
    EXPECT_EQ(display.extensionWidth, 3 * 9);  // "WWW" bold
    EXPECT_EQ(display.numberWidth, 9 * 7);     // "888888888"
    EXPECT_EQ(display.dateWidth, 8 * 7);       // "88-88-88"
    EXPECT_EQ(display.nameWidth, 11 * 7);      // the volume ID, normal
    // One line and 4 pixels, so 22 here.
    EXPECT_EQ(display.itemHeight, 18 + 4);
  }
}

TEST(MeasureListTest, DirectoryListMeasuresEverythingNormal) {
  const ListDisplay display = Measured(kDirectoryListNumber, kIconDualLine3D, 18);
  EXPECT_EQ(display.baseNameWidth, 8 * 7);
  EXPECT_EQ(display.extensionWidth, 3 * 7);
  EXPECT_EQ(display.numberWidth, 9 * 7);
  EXPECT_EQ(display.dateWidth, 8 * 7);
  EXPECT_EQ(display.nameWidth, 11 * 7);
  // Its items are one line whatever the layout.
  EXPECT_EQ(display.itemHeight, 18 + 4);
}

// 16 is a lower limit and not a step: 12 is raised to 16, while 17 stays 17. The item heights
// follow from the raised value, 2 * 16 + 8 = 40 for two lines and 16 + 4 = 20 for one.
TEST(MeasureListTest, SmallFontsStillGetLinesOf16) {
  EXPECT_EQ(Measured(kVolumeListNumber, kIconDualLine3D, 12).lineHeight, 16);
  EXPECT_EQ(Measured(kVolumeListNumber, kIconDualLine3D, 12).itemHeight, 40);
  EXPECT_EQ(Measured(kFileListNumber, kSingleLineStandard, 12).itemHeight, 20);
  EXPECT_EQ(Measured(kDirectoryListNumber, kSingleLine3D, 12).itemHeight, 20);
  EXPECT_EQ(Measured(kFileListNumber, kIconDualLine, 16).itemHeight, 40);
  EXPECT_EQ(Measured(kFileListNumber, kIconDualLine, 17).lineHeight, 17);
}

// With lines of 20, layouts 1 and 2 give 2 * 20 + 8 = 48 and layouts 3 to 5 give 20 + 4 = 24. The
// numbers on either side, 0 and 6, are no layouts and leave the 33 from before untouched.
TEST(MeasureListTest, ItemHeightByLayout) {
  struct Case {
    int listType;
    int itemHeight;
  };
  for (const Case c : {Case{1, 48}, Case{2, 48}, Case{3, 24}, Case{4, 24}, Case{5, 24}, Case{0, 33},
                       Case{6, 33}}) {
    SCOPED_TRACE(c.listType);
    EXPECT_EQ(Measured(kVolumeListNumber, c.listType, 20, 33).itemHeight, c.itemHeight);
    EXPECT_EQ(Measured(kArchiveListNumber, c.listType, 20, 33).itemHeight, c.itemHeight);
  }
}

// Measuring selects the display's own fonts into the context, so the caller's font has to be put
// back afterwards.
TEST(MeasureListTest, DeviceContextKeepsItsFont) {
  ListDisplay display = MakeListDisplay(kFileListNumber, ListDisplaySettings{});
  RecordingDeviceContext dc;
  const Font font{.face = "Courier New", .height = -20};
  dc.SelectFont(font);
  MeasureList(display, dc);
  EXPECT_EQ(dc.font(), font);
}

}  // namespace
}  // namespace voldex::test
