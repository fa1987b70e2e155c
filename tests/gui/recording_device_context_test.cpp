/*
 * Checks the device context that keeps a list of drawing calls in place of an image, which lets
 * other tests ask what was drawn. Selecting a pen, font, brush or mode changes the current state,
 * and each drawing call stores a copy of the state it used. The tests therefore change the state
 * between calls and compare the records afterwards, through the full list or through filters such
 * as Lines, Texts and Bitmaps. Text sizes come from a replaceable measuring function.
 */
#include "platform/gui/drawing/recording_device_context.h"

#include <gtest/gtest.h>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/fonts.h"

namespace voldex::test {
namespace {

using platform::gui::BackgroundMode;
using platform::gui::Bitmap;
using platform::gui::Brush;
using platform::gui::Font;
using platform::gui::Pen;
using platform::gui::PenStyle;
using platform::gui::Point;
using platform::gui::RasterOp;
using platform::gui::RecordedCall;
using platform::gui::RecordingDeviceContext;
using platform::gui::Rect;
using platform::gui::Rgb;
using platform::gui::Size;

// The pen and raster operation change between the two lines, so a record that looked up the state
// later would show grey and kXor for both.
TEST(RecordingDeviceContextTest, LinesCarryThePenOfTheirMoment) {
  RecordingDeviceContext dc;
  const Pen white{PenStyle::kSolid, 1, Rgb(255, 255, 255)};
  const Pen grey{PenStyle::kSolid, 1, Rgb(127, 127, 127)};
  // SelectPen returns the pen it replaces; selecting it again at the end restores the default, as
  // the last checks confirm.
  const Pen before = dc.SelectPen(white);
  dc.MoveTo({40, 0});
  dc.LineTo({0, 0});
  dc.SelectPen(grey);
  dc.SetRasterOp(RasterOp::kXor);
  // No MoveTo comes before this line, so it starts where the last one ended, at 0, 0.
  dc.LineTo({0, 41});
  dc.SelectPen(before);

  const std::vector<RecordedCall> lines = dc.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].from, (Point{40, 0}));
  EXPECT_EQ(lines[0].to, (Point{0, 0}));
  EXPECT_EQ(lines[0].pen, white);
  EXPECT_EQ(lines[0].rasterOp, RasterOp::kCopy);
  EXPECT_EQ(lines[1].from, (Point{0, 0}));
  EXPECT_EQ(lines[1].to, (Point{0, 41}));
  EXPECT_EQ(lines[1].pen, grey);
  EXPECT_EQ(lines[1].rasterOp, RasterOp::kXor);
  EXPECT_EQ(dc.pen(), Pen{});
  EXPECT_EQ(dc.position(), (Point{0, 41}));
}

TEST(RecordingDeviceContextTest, TextsWithTheirRectanglesFontsAndColours) {
  RecordingDeviceContext dc;
  Font bold;
  bold.weight = 700;
  dc.SelectFont(bold);
  dc.SetTextColour(Rgb(0, 0, 128));
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  const unsigned format = platform::gui::kDtSingleLine | platform::gui::kDtVCenter;
  dc.DrawText("DISK1", {70, 2, 136, 18}, format);
  dc.SelectFont(Font{});
  // TextOut gets just a point, so the rectangle is worked out: five characters of 6 pixels from x
  // 5 reach 35, and 13 rows from y 7 reach 20.
  dc.TextOut({5, 7}, "512 K");

  const std::vector<RecordedCall> texts = dc.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "DISK1");
  EXPECT_EQ(texts[0].rect, (Rect{70, 2, 136, 18}));
  EXPECT_EQ(texts[0].format, format);
  EXPECT_EQ(texts[0].font, bold);
  EXPECT_EQ(texts[0].textColour, Rgb(0, 0, 128));
  EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::kTransparent);
  // TextOut covers the model's extent: 6 pixels a character, 13 high.
  EXPECT_EQ(texts[1].rect, (Rect{5, 7, 35, 20}));
  EXPECT_EQ(texts[1].font, Font{});

  ASSERT_TRUE(dc.FindText("512 K").has_value());
  EXPECT_EQ(dc.FindText("512 K")->from, (Point{5, 7}));
  // The whole text has to match; a beginning such as 512 is not enough.
  EXPECT_FALSE(dc.FindText("512").has_value());
  dc.Clear();
  EXPECT_TRUE(dc.calls().empty());
}

// FillRect uses the brush it is given and leaves the selected one alone, so the following
// Rectangle is still red.
TEST(RecordingDeviceContextTest, FillsKeepTheirOwnBrushAndShapesTheSelectedOne) {
  RecordingDeviceContext dc;
  const Brush grey{Rgb(192, 192, 192)};
  const Brush red{Rgb(255, 0, 0)};
  dc.SelectBrush(red);
  dc.FillRect({1, 1, 39, 39}, grey);
  dc.Rectangle({0, 0, 10, 10});
  dc.DrawFocusRect({3, 3, 7, 7});
  ASSERT_EQ(dc.calls().size(), 3u);
  EXPECT_EQ(dc.calls()[0].kind, RecordedCall::Kind::kFill);
  EXPECT_EQ(dc.calls()[0].brush, grey);
  EXPECT_EQ(dc.calls()[0].rect, (Rect{1, 1, 39, 39}));
  EXPECT_EQ(dc.calls()[1].kind, RecordedCall::Kind::kRectangle);
  EXPECT_EQ(dc.calls()[1].brush, red);
  EXPECT_EQ(dc.CallsOf(RecordedCall::Kind::kFocusRect).at(0).rect, (Rect{3, 3, 7, 7}));
  EXPECT_EQ(dc.brush(), red);
}

// A record holds the bitmap's address, not its pixels, so the bitmap must live as long as the
// record is used. The target rectangle is position plus size: 120 + 25 gives 145 and 3 + 16 gives
// 19.
TEST(RecordingDeviceContextTest, PicturesWithPositionsAndParts) {
  RecordingDeviceContext dc;
  const Bitmap badge(25, 16);
  const Bitmap led(13, 8);
  dc.DrawBitmap(badge, {120, 3});
  // For a part, the rectangle takes the size of the part, 5 by 4, and not that of the 13 by 8
  // bitmap.
  dc.DrawBitmapPart(led, {60, 6}, {2, 1}, {5, 4});
  const std::vector<RecordedCall> bitmaps = dc.Bitmaps();
  ASSERT_EQ(bitmaps.size(), 2u);
  EXPECT_EQ(bitmaps[0].bitmap, &badge);
  EXPECT_EQ(bitmaps[0].rect, (Rect{120, 3, 145, 19}));
  EXPECT_EQ(bitmaps[1].bitmap, &led);
  EXPECT_EQ(bitmaps[1].source, (Point{2, 1}));
  EXPECT_EQ(bitmaps[1].size, (Size{5, 4}));
  EXPECT_EQ(bitmaps[1].rect, (Rect{60, 6, 65, 10}));
}

TEST(RecordingDeviceContextTest, TextModelCanBeChosen) {
  RecordingDeviceContext dc;
  // Every character is now 7 wide and 12 high, so eleven of them measure 77.
  dc.SetTextMeasure(RecordingDeviceContext::FixedMeasure(7, 12));
  EXPECT_EQ(dc.TextExtent("MMMMMMMMMMM"), (Size{77, 12}));
  const platform::gui::TextMetrics metrics = dc.GetTextMetrics();
  EXPECT_EQ(metrics.height, 12);
  EXPECT_EQ(metrics.averageCharWidth, 7);
  // However the height is divided, the two parts must add up to it.
  EXPECT_EQ(metrics.ascent + metrics.descent, 12);

  // The device context passes its selected font to the measuring function, so bold text is
  // measured as bold.
  dc.SetTextMeasure(platform::gui::MeasureText);
  Font bold;
  bold.weight = 700;
  dc.SelectFont(bold);
  EXPECT_EQ(dc.TextExtent("888,8M"), platform::gui::MeasureText(bold, "888,8M"));
}

}  // namespace
}  // namespace voldex::test
