/*
 * Checks the drawing of raised and sunken frames in two ways: as pixels on a surface and as a list
 * of recorded calls. The pixel tests draw a frame on an ImageSurface, paint the same picture span
 * by span into an Expected and compare the two. The recording tests look at what pixels cannot
 * show: which pen drew a line, what is still selected afterwards, and whether anything was called
 * at all.
 */
#include "bitbutton/frame_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/recording_device_context.h"
#include "tests/gui/image_screenshots.h"

namespace voldex::test {
namespace {

using platform::gui::Colour;
using platform::gui::ImageSurface;
using platform::gui::Pen;
using platform::gui::PenStyle;
using platform::gui::RecordedCall;
using platform::gui::RecordingDeviceContext;
using platform::gui::Rect;
using platform::gui::Rgb;

constexpr Colour kBackground = Rgb(0, 0, 160);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kDarkGrey = Rgb(127, 127, 127);
constexpr Colour kLightGrey = Rgb(192, 192, 192);
// The frames end at coordinate 40, so rows and columns 41 to 43 stay background and show a line
// that runs too far right or down.
constexpr int kSize = 44;

// What the surface should show, painted span by span in drawing order.
class Expected {
 public:
  Expected() : pixels_(kSize * kSize, kBackground) {}

  // Corners are inclusive, unlike those of a Rect, whose right and bottom lie outside the area:
  // FillRect on {1, 1, 40, 40} is matched by Fill(1, 1, 39, 39). Later calls overwrite earlier
  // ones.
  void Fill(int left, int top, int lastX, int lastY, Colour colour) {
    for (int y = top; y <= lastY; ++y) {
      for (int x = left; x <= lastX; ++x) {
        at(x, y) = colour;
      }
    }
  }
  // The ends are inclusive and may come in either order: a row from 40 to 1 paints x 1 to 40.
  void Row(int y, int fromX, int toX, Colour colour) {
    Fill(std::min(fromX, toX), y, std::max(fromX, toX), y, colour);
  }
  void Column(int x, int fromY, int toY, Colour colour) {
    Fill(x, std::min(fromY, toY), x, std::max(fromY, toY), colour);
  }
  // Both coordinates must be 0 to 43, because x = 44 would land on the first pixel of the next
  // row.
  Colour& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kSize + x]; }

  void Compare(const ImageSurface& surface) {
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // The counter goes up for each mismatch but only the first ten are printed; the check
        // after the loops gives the full number.
        if (surface.Pixel(x, y) != at(x, y) && ++wrong <= 10) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << surface.Pixel(x, y)
                        << " instead of " << at(x, y);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

 private:
  std::vector<Colour> pixels_;
};

using Draw = void (*)(platform::gui::DeviceContext&, const Rect&, bool, int);

// The frames of width 2 with fill on 0, 0, 40, 40, ring by ring.
TEST(FrameDrawingTest, FramesOfWidthTwoWithFill) {
  struct Case {
    const char* name;
    Draw draw;
    void (*spans)(Expected&);
  };
  const Case cases[] = {
      {"raised_frame", DrawRaisedFrame,
       [](Expected& e) {
         e.Row(0, 40, 1, kWhite);
         e.Column(0, 0, 40, kWhite);
         e.Column(40, 1, 39, kDarkGrey);
         e.Row(40, 40, 1, kDarkGrey);
         e.Row(1, 39, 2, kWhite);
         e.Column(1, 1, 39, kWhite);
         e.Column(39, 2, 38, kDarkGrey);
         e.Row(39, 39, 2, kDarkGrey);
       }},
      // All dark grey, the left edges one pixel shorter and the bottom lines
      // reaching one pixel further left.
      {"sunken_frame", DrawSunkenFrame,
       [](Expected& e) {
         e.Row(0, 40, 1, kDarkGrey);
         e.Column(0, 0, 39, kDarkGrey);
         e.Column(40, 1, 39, kDarkGrey);
         e.Row(40, 40, 0, kDarkGrey);
         e.Row(1, 39, 2, kDarkGrey);
         e.Column(1, 1, 38, kDarkGrey);
         e.Column(39, 2, 38, kDarkGrey);
         e.Row(39, 39, 1, kDarkGrey);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSurface surface(kSize, kSize, kBackground);
    c.draw(surface.dc(), {0, 0, 40, 40}, true, 2);
    SaveScreenshot(surface, c.name);
    Expected expected;
    // The fill must come before the spans, since the second ring paints over its row 1 and column
    // 1.
    expected.Fill(1, 1, 38, 38, kLightGrey);
    c.spans(expected);
    expected.Compare(surface);
  }
}

TEST(FrameDrawingTest, WidthOneWithoutFillTouchesNothingInside) {
  const Colour inside = Rgb(1, 2, 3);
  for (bool raised : {true, false}) {
    SCOPED_TRACE(raised ? "raised" : "sunken");
    ImageSurface surface(kSize, kSize, kBackground);
    // This covers 1 to 39, exactly what lies between the lines at 0 and 40, in a colour no frame
    // uses, so a stray line or fill shows up.
    surface.dc().FillRect({1, 1, 40, 40}, platform::gui::Brush{inside});
    const Rect cell{0, 0, 40, 40};
    if (raised) {
      DrawRaisedFrame(surface.dc(), cell, false, 1);
    } else {
      DrawSunkenFrame(surface.dc(), cell, false, 1);
    }

    Expected expected;
    expected.Fill(1, 1, 39, 39, inside);
    const Colour light = raised ? kWhite : kDarkGrey;
    expected.Row(0, 40, 1, light);
    // The corner pixel 0,40 belongs to the left column when raised and to the bottom row when
    // sunken. Hence this column ends at 40 or 39, and the bottom row below ends at 1 or 0.
    expected.Column(0, 0, raised ? 40 : 39, light);
    expected.Column(40, 1, 39, kDarkGrey);
    expected.Row(40, 40, raised ? 1 : 0, kDarkGrey);
    expected.Compare(surface);
  }
}

TEST(FrameDrawingTest, PensAreSelectedOnlyForTheirOwnLines) {
  for (Draw draw : {Draw{DrawRaisedFrame}, Draw{DrawSunkenFrame}}) {
    RecordingDeviceContext dc;
    // Pen and brush differ from those the frames draw with, so the checks below fail if a frame
    // leaves its own selected.
    const Pen callers{PenStyle::kDot, 3, Rgb(1, 2, 3)};
    dc.SelectPen(callers);
    const platform::gui::Brush callersBrush{Rgb(9, 9, 9)};
    dc.SelectBrush(callersBrush);
    draw(dc, {5, 5, 30, 20}, true, 2);

    EXPECT_EQ(dc.pen(), callers);
    EXPECT_EQ(dc.brush(), callersBrush);
    const std::vector<RecordedCall> lines = dc.Lines();
    // Two rings of four lines each.
    ASSERT_EQ(lines.size(), 8u);
    for (const RecordedCall& line : lines) {
      EXPECT_EQ(line.pen.style, PenStyle::kSolid);
      EXPECT_EQ(line.pen.width, 1);
      EXPECT_TRUE(line.pen.colour == kWhite || line.pen.colour == kDarkGrey);
    }
    const std::vector<RecordedCall> fills = dc.CallsOf(RecordedCall::Kind::kFill);
    ASSERT_EQ(fills.size(), 1u);
    // The fill is drawn in by one pixel on each side although the frame is two wide, so the inner
    // ring lies on top of it. That is why the fill has to be the first call.
    EXPECT_EQ(fills[0].rect, (Rect{6, 6, 29, 19}));
    EXPECT_EQ(fills[0].brush.colour, kLightGrey);
    EXPECT_EQ(dc.calls().front().kind, RecordedCall::Kind::kFill);
  }
}

TEST(FrameDrawingTest, WidthBelowOneDrawsNothing) {
  // Fill is requested as well, so an empty call list shows that it is skipped along with the
  // lines.
  for (int width : {0, -3}) {
    RecordingDeviceContext dc;
    DrawRaisedFrame(dc, {0, 0, 40, 40}, true, width);
    DrawSunkenFrame(dc, {0, 0, 40, 40}, true, width);
    EXPECT_TRUE(dc.calls().empty()) << width;
  }
}

}  // namespace
}  // namespace voldex::test
