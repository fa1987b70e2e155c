/*
 * Draws on in-memory surfaces through a device context and reads the pixels back, to pin down
 * which ones an operation touches and in what colour. Line and fill tests mostly compare the
 * changed pixels with a set built by Row, Column or Area, while raster operation tests compare
 * snapshots of a striped surface before and after. Pens, brushes, colours and the raster operation
 * stay selected in the device context, so loops over cases make a fresh surface each time round.
 * Text tests work with bounding boxes and measured extents, as the shapes of glyphs depend on the
 * font.
 */
#include "platform/gui/drawing/device_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/image_surface.h"
#include "tests/gui/bitmap_test_dibs.h"
#include "tests/gui/image_screenshots.h"

namespace voldex::test {
namespace {

using platform::gui::BackgroundMode;
using platform::gui::Bitmap;
using platform::gui::Brush;
using platform::gui::Colour;
using platform::gui::DeviceContext;
using platform::gui::Font;
using platform::gui::ImageSurface;
using platform::gui::Pen;
using platform::gui::PenStyle;
using platform::gui::Point;
using platform::gui::RasterOp;
using platform::gui::Rect;
using platform::gui::Rgb;

using PixelSet = std::set<std::pair<int, int>>;

// The three colours differ, so a pixel tells what drew it. The pen colour is not zero, so a single
// exclusive-or with it changes a pixel and PixelsNotOf finds it.
constexpr Colour kBackground = Rgb(0x10, 0x20, 0x30);
constexpr Colour kPenColour = Rgb(0xF0, 0x0F, 0x55);
constexpr Colour kBrushColour = Rgb(0x33, 0xCC, 0x99);

Colour Xor(Colour a, Colour b) {
  return a ^ b;
}
// Flips all bits of the three channels, so inverting twice gives the old colour: (0x10, 0x20,
// 0x30) becomes (0xEF, 0xDF, 0xCF) and back.
Colour Inverted(Colour c) {
  return c ^ Rgb(255, 255, 255);
}

// A pixel painted in the very colour asked about does not show up, so tests draw in colours other
// than the background.
PixelSet PixelsNotOf(const ImageSurface& surface, Colour colour) {
  PixelSet found;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.Pixel(x, y) != colour) {
        found.insert({x, y});
      }
    }
  }
  return found;
}

// Pixels are stored row by row, so the one at x, y has the index y * width + x. The tests below
// that look up single old pixels rely on this order.
std::vector<Colour> Snapshot(const ImageSurface& surface) {
  std::vector<Colour> pixels;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      pixels.push_back(surface.Pixel(x, y));
    }
  }
  return pixels;
}

// Both ends belong to the row and may come in either order, so a line drawn leftwards can be
// written in its own direction: Row(5, 7, 3) holds x from 3 to 7. Column does the same for y.
PixelSet Row(int y, int fromX, int toX) {
  PixelSet set;
  for (int x = std::min(fromX, toX); x <= std::max(fromX, toX); ++x) {
    set.insert({x, y});
  }
  return set;
}

PixelSet Column(int x, int fromY, int toY) {
  PixelSet set;
  for (int y = std::min(fromY, toY); y <= std::max(fromY, toY); ++y) {
    set.insert({x, y});
  }
  return set;
}

// Right and bottom are left out, unlike the far ends in Row and Column, which matches how
// rectangles are filled. Area(3, 4, 8, 6) holds 5 by 2 pixels.
PixelSet Area(int left, int top, int right, int bottom) {
  PixelSet set;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      set.insert({x, y});
    }
  }
  return set;
}

// The current position is left at the end point, so a LineTo after this call carries the line on
// from there.
void DrawLine(DeviceContext& dc, Point from, Point to) {
  dc.MoveTo(from);
  dc.LineTo(to);
}

TEST(DeviceContextLineTest, StartIsDrawnAndEndIsNot) {
  struct Case {
    Point from;
    Point to;
    PixelSet expected;
  };
  // Drawing the same line backwards covers different pixels, because the start is drawn and the
  // end is not: x from 2 to 6 one way, from 7 down to 3 the other. On the slanted line y grows by
  // a quarter per step and halves go to the larger y, so x = 3 with y = 2.5 lands on 3. A line
  // without length draws nothing.
  const std::vector<Case> cases = {
      {{2, 5}, {7, 5}, Row(5, 2, 6)},
      {{7, 5}, {2, 5}, Row(5, 7, 3)},
      {{4, 1}, {4, 6}, Column(4, 1, 5)},
      {{4, 6}, {4, 1}, Column(4, 6, 2)},
      {{1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {{5, 1}, {1, 5}, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
      {{1, 2}, {9, 4}, {{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 4}, {8, 4}}},
      {{3, 3}, {3, 3}, {}},
  };
  for (const Case& c : cases) {
    ImageSurface surface(12, 12, kBackground);
    surface.dc().SelectPen(Pen{PenStyle::kSolid, 1, kPenColour});
    DrawLine(surface.dc(), c.from, c.to);
    EXPECT_EQ(PixelsNotOf(surface, kBackground), c.expected)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    // The line without length leaves even its start untouched, so that case has no pen pixel to
    // look for.
    if (!c.expected.empty()) {
      EXPECT_EQ(surface.Pixel(c.from.x, c.from.y), kPenColour);
    }
  }
}

TEST(DeviceContextLineTest, ExclusiveOrPolylineTouchesTheCornerOnce) {
  ImageSurface surface(12, 12, kBackground);
  DeviceContext& dc = surface.dc();
  dc.SelectPen(Pen{PenStyle::kSolid, 1, kPenColour});
  dc.SetRasterOp(RasterOp::kXor);
  dc.MoveTo({1, 1});
  dc.LineTo({8, 1});
  dc.LineTo({8, 6});
  // The first segment stops at x = 7 and the second one starts on the corner at 8, 1. Were the
  // corner drawn by both, the second exclusive-or would bring the background back and it would be
  // missing from the found set.
  PixelSet expected = Row(1, 1, 8);
  expected.merge(Column(8, 1, 5));
  EXPECT_EQ(PixelsNotOf(surface, kBackground), expected);
  for (const auto& [x, y] : expected) {
    EXPECT_EQ(surface.Pixel(x, y), Xor(kBackground, kPenColour)) << x << "," << y;
  }
}

TEST(DeviceContextLineTest, WidePenThickensAcrossAndStillStopsShortOfTheEnd) {
  struct Case {
    int width;
    Point from;
    Point to;
    PixelSet expected;
  };
  // An even width puts the spare pixel below the line: width 2 at y = 5 covers rows 5 and 6. Width
  // 3 lies evenly around the line, here on columns 4 to 6. The diagonal is thickened downwards,
  // two pixels to a column.
  const std::vector<Case> cases = {
      {2, {2, 5}, {8, 5}, Area(2, 5, 8, 7)},
      {3, {5, 1}, {5, 6}, Area(4, 1, 7, 6)},
      {2, {1, 1}, {4, 4}, {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}}},
  };
  for (const Case& c : cases) {
    ImageSurface surface(12, 12, kBackground);
    surface.dc().SelectPen(Pen{PenStyle::kSolid, c.width, kPenColour});
    DrawLine(surface.dc(), c.from, c.to);
    EXPECT_EQ(PixelsNotOf(surface, kBackground), c.expected) << c.width;
  }
}

TEST(DeviceContextLineTest, DottedPenLeavesGapsOrFillsThemWithTheBackground) {
  for (BackgroundMode mode : {BackgroundMode::kTransparent, BackgroundMode::kOpaque}) {
    ImageSurface surface(14, 3, kBackground);
    DeviceContext& dc = surface.dc();
    dc.SelectPen(Pen{PenStyle::kDot, 1, kPenColour});
    // Neither the pen's colour nor the surface's, so a filled gap can be told from an untouched
    // one.
    dc.SetBackgroundColour(Rgb(1, 1, 1));
    dc.SetBackgroundMode(mode);
    DrawLine(dc, {0, 1}, {12, 1});
    for (int x = 0; x < 14; ++x) {
      // Dots are three pixels on and three off, counted from the start of the line: x from 0 to 2
      // and 6 to 8 are drawn. The line ends before 12, so from there on the surface shows even in
      // opaque mode.
      const bool inDot = x < 12 && x % 6 < 3;
      const Colour gap = mode == BackgroundMode::kOpaque && x < 12 ? Rgb(1, 1, 1) : kBackground;
      EXPECT_EQ(surface.Pixel(x, 1), inDot ? kPenColour : gap) << x;
    }
  }
}

TEST(DeviceContextLineTest, NullPenDrawsNothing) {
  ImageSurface surface(12, 12, kBackground);
  surface.dc().SelectPen(Pen{PenStyle::kNull, 1, kPenColour});
  DrawLine(surface.dc(), {1, 1}, {10, 10});
  EXPECT_TRUE(PixelsNotOf(surface, kBackground).empty());
}

TEST(DeviceContextFillTest, FillLeavesOutTheRightColumnAndBottomRow) {
  struct Case {
    Rect rect;
    Brush brush;
    PixelSet expected;
  };
  // A rectangle with its corners swapped is empty and is not turned round. A brush with its second
  // member set to true paints nothing. Parts off the surface are cut away, which leaves 2 by 1
  // pixels of the one starting at -5, -5.
  const std::vector<Case> cases = {
      {{3, 4, 8, 6}, Brush{kBrushColour}, Area(3, 4, 8, 6)},
      {{3, 4, 4, 5}, Brush{kBrushColour}, {{3, 4}}},
      {{8, 6, 3, 4}, Brush{kBrushColour}, {}},
      {{3, 4, 8, 6}, Brush{kBrushColour, true}, {}},
      {{-5, -5, 2, 1}, Brush{kBrushColour}, Area(0, 0, 2, 1)},
  };
  for (const Case& c : cases) {
    ImageSurface surface(12, 12, kBackground);
    surface.dc().FillRect(c.rect, c.brush);
    EXPECT_EQ(PixelsNotOf(surface, kBackground), c.expected) << c.rect.left << "," << c.rect.top;
  }
}

TEST(DeviceContextFillTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  struct Case {
    const char* what;
    Pen pen;
    Brush brush;
    std::function<Colour(int, int)> expected;
  };
  const Rect rect{2, 2, 10, 8};
  auto inside = [](int x, int y, int l, int t, int r, int b) {
    return x >= l && x < r && y >= t && y < b;
  };
  // The outline lies wholly inside the rectangle, so a wider pen shrinks the filled part: 3, 3 to
  // 9, 7 with one pixel, 4, 4 to 8, 6 with two. The inner area is tested first because the outer
  // one contains it. With a null pen the fill still stops one pixel short at the right and bottom,
  // unlike FillRect.
  const std::vector<Case> cases = {
      {"one-pixel pen", Pen{PenStyle::kSolid, 1, kPenColour}, Brush{kBrushColour},
       [&](int x, int y) {
         return inside(x, y, 3, 3, 9, 7)    ? kBrushColour
                : inside(x, y, 2, 2, 10, 8) ? kPenColour
                                            : kBackground;
       }},
      {"two-pixel pen", Pen{PenStyle::kSolid, 2, kPenColour}, Brush{kBrushColour},
       [&](int x, int y) {
         return inside(x, y, 4, 4, 8, 6)    ? kBrushColour
                : inside(x, y, 2, 2, 10, 8) ? kPenColour
                                            : kBackground;
       }},
      {"hollow brush", Pen{PenStyle::kSolid, 1, kPenColour}, Brush{kBrushColour, true},
       [&](int x, int y) {
         return inside(x, y, 3, 3, 9, 7)    ? kBackground
                : inside(x, y, 2, 2, 10, 8) ? kPenColour
                                            : kBackground;
       }},
      {"null pen fills one pixel less", Pen{PenStyle::kNull, 1, kPenColour}, Brush{kBrushColour},
       [&](int x, int y) { return inside(x, y, 2, 2, 9, 7) ? kBrushColour : kBackground; }},
  };
  for (const Case& c : cases) {
    ImageSurface surface(12, 10, kBackground);
    surface.dc().SelectPen(c.pen);
    surface.dc().SelectBrush(c.brush);
    surface.dc().Rectangle(rect);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 12; ++x) {
        ASSERT_EQ(surface.Pixel(x, y), c.expected(x, y)) << c.what << " at " << x << "," << y;
      }
    }
  }
}

TEST(DeviceContextFillTest, EllipseStaysInsideItsRectangle) {
  ImageSurface surface(24, 14, kBackground);
  DeviceContext& dc = surface.dc();
  dc.SelectPen(Pen{PenStyle::kSolid, 1, kPenColour});
  dc.SelectBrush(Brush{kBrushColour});
  dc.Ellipse({2, 2, 22, 12});
  // The samples are the centre, then the outermost outline pixels at the left, right and top, and
  // last a corner of the rectangle that the curve does not reach. The right edge is 22, so its
  // last column is 21.
  EXPECT_EQ(surface.Pixel(12, 7), kBrushColour);
  EXPECT_EQ(surface.Pixel(2, 7), kPenColour);
  EXPECT_EQ(surface.Pixel(21, 7), kPenColour);
  EXPECT_EQ(surface.Pixel(12, 2), kPenColour);
  EXPECT_EQ(surface.Pixel(2, 2), kBackground);
  for (const auto& [x, y] : PixelsNotOf(surface, kBackground)) {
    EXPECT_TRUE(x >= 2 && x < 22 && y >= 2 && y < 12) << x << "," << y;
  }
}

TEST(DeviceContextFillTest, SetPixelCopiesWhateverTheRasterOp) {
  ImageSurface surface(4, 4, kBackground);
  surface.dc().SetRasterOp(RasterOp::kXor);
  surface.dc().SetPixel({1, 2}, kPenColour);
  EXPECT_EQ(PixelsNotOf(surface, kBackground), (PixelSet{{1, 2}}));
  // Had the raster operation applied, this pixel would be (0xE0, 0x2F, 0x65), the exclusive-or of
  // background and pen.
  EXPECT_EQ(surface.Pixel(1, 2), kPenColour);
}

// A surface with something on it: stripes of colour and a picture.
std::unique_ptr<ImageSurface> BusySurface() {
  auto surface = std::make_unique<ImageSurface>(40, 30, kBackground);
  // Eight stripes of five pixels cover the width of 40. Stripe 2, on x from 10 to 14, has the
  // colour (60, 215, 14).
  for (int i = 0; i < 8; ++i) {
    surface->dc().FillRect({5 * i, 0, 5 * i + 5, 30}, Brush{Rgb(30 * i, 255 - 20 * i, 7 * i)});
  }
  surface->dc().FillRect({0, 12, 40, 14}, Brush{Rgb(255, 255, 255)});
  return surface;
}

std::unique_ptr<Bitmap> Picture() {
  DibSpec spec{6, 5, 4, StandardPalette()};
  // The palette index changes from pixel to pixel, so a picture copied with a shift shows: it is 6
  // at 1, 1 and 17 % 16 = 1 at 2, 3.
  spec.pixels = PixelsOf(6, 5, [](int x, int y) { return (x + 5 * y) % 16; });
  return Bitmap::FromDib(MakeDib(spec));
}

TEST(DeviceContextRasterOpTest, EveryExclusiveOrDrawingTwiceRestoresTheSurface) {
  const auto picture = Picture();
  ASSERT_NE(picture, nullptr);
  struct Case {
    const char* what;
    std::function<void(DeviceContext&)> draw;
  };
  const std::vector<Case> cases = {
      {"line",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::kSolid, 1, kPenColour});
         DrawLine(dc, {1, 1}, {37, 23});
       }},
      {"needle",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::kSolid, 2, Rgb(255, 0, 0)});
         DrawLine(dc, {20, 25}, {3, 9});
       }},
      {"dashed polyline",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::kDash, 1, kPenColour});
         dc.SetBackgroundMode(BackgroundMode::kTransparent);
         DrawLine(dc, {0, 2}, {39, 2});
         // Goes on from 39, 2, where DrawLine left the position, so the two dashed segments share
         // a corner.
         dc.LineTo({39, 29});
       }},
      {"fill",
       [](DeviceContext& dc) {
         dc.FillRect({3, 4, 30, 20}, Brush{kBrushColour});
       }},
      {"rectangle",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::kSolid, 3, kPenColour});
         dc.SelectBrush(Brush{kBrushColour});
         dc.Rectangle({2, 3, 35, 25});
       }},
      {"ellipse",
       [](DeviceContext& dc) {
         dc.SelectPen(Pen{PenStyle::kSolid, 2, kPenColour});
         dc.Ellipse({1, 1, 39, 29});
       }},
      {"bitmap",
       [&](DeviceContext& dc) {
         dc.DrawBitmap(*picture, {10, 10});
       }},
      {"part of a bitmap",
       [&](DeviceContext& dc) {
         dc.DrawBitmapPart(*picture, {30, 20}, {2, 1}, {4, 4});
       }},
  };
  for (RasterOp op : {RasterOp::kXor, RasterOp::kInvert}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (op == RasterOp::kXor ? " xor" : " invert"));
      const auto surface = BusySurface();
      const std::vector<Colour> before = Snapshot(*surface);
      surface->dc().SetRasterOp(op);
      c.draw(surface->dc());
      const std::vector<Colour> once = Snapshot(*surface);
      int changed = 0;
      // Inverting pays no heed to the pen, brush or picture, so a changed pixel must be the exact
      // inverse of the old one. For exclusive-or it is enough here that the second drawing undoes
      // the first.
      for (std::size_t i = 0; i < before.size(); ++i) {
        if (once[i] != before[i]) {
          ++changed;
          if (op == RasterOp::kInvert) {
            ASSERT_EQ(once[i], Inverted(before[i])) << i;
          }
        }
      }
      // A drawing that did nothing would pass the restoring check below, so this one demands a
      // visible change first.
      EXPECT_GT(changed, 0);
      c.draw(surface->dc());
      EXPECT_EQ(Snapshot(*surface), before);
    }
  }
}

TEST(DeviceContextRasterOpTest, ExclusiveOrCombinesPenAndSurfaceColours) {
  const auto surface = BusySurface();
  const Colour under = surface->Pixel(12, 5);
  surface->dc().SetRasterOp(RasterOp::kXor);
  surface->dc().SelectPen(Pen{PenStyle::kSolid, 1, Rgb(255, 0, 0)});
  DrawLine(surface->dc(), {0, 5}, {39, 5});
  // The point lies in stripe 2. Exclusive-or with pure red flips the red channel alone, so (60,
  // 215, 14) turns into (195, 215, 14).
  EXPECT_EQ(surface->Pixel(12, 5), Xor(under, Rgb(255, 0, 0)));

  const auto picture = Picture();
  // Read before the picture is drawn over it. With the picture placed at 20, 15 this point shows
  // the picture's pixel 1, 2.
  const Colour below = surface->Pixel(21, 17);
  surface->dc().DrawBitmap(*picture, {20, 15});
  EXPECT_EQ(surface->Pixel(21, 17), Xor(below, picture->Pixel(1, 2)));
}

TEST(DeviceContextRasterOpTest, InvertRectInvertsExactlyItsArea) {
  const auto surface = BusySurface();
  const std::vector<Colour> before = Snapshot(*surface);
  // The area crosses the edge between the first two stripes at x = 5, so pixels of two different
  // colours are inverted.
  surface->dc().InvertRect({4, 6, 9, 8});
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Colour old = before[static_cast<std::size_t>(y) * 40 + x];
      const bool in = x >= 4 && x < 9 && y >= 6 && y < 8;
      ASSERT_EQ(surface->Pixel(x, y), in ? Inverted(old) : old) << x << "," << y;
    }
  }
}

TEST(DeviceContextRasterOpTest, FocusRectangleInvertsEveryOtherBorderPixel) {
  // The rectangle is 12 by 7 pixels, so its border has 2 * 12 + 2 * 5 = 34, with the corners
  // counted once.
  const Rect rect{3, 2, 15, 9};
  const auto surface = BusySurface();
  const std::vector<Colour> before = Snapshot(*surface);
  surface->dc().DrawFocusRect(rect);
  SaveScreenshot(*surface, "focus_rectangle");
  int inverted = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Colour old = before[static_cast<std::size_t>(y) * 40 + x];
      // Right and bottom lie outside the rectangle, so the border's last column is 14 and its last
      // row 8.
      const bool onBorder = rect.Contains({x, y}) && (x == rect.left || x == rect.right - 1 ||
                                                      y == rect.top || y == rect.bottom - 1);
      const Colour now = surface->Pixel(x, y);
      if (!onBorder) {
        ASSERT_EQ(now, old) << x << "," << y;
      } else if (now != old) {
        ASSERT_EQ(now, Inverted(old)) << x << "," << y;
        ++inverted;
      }
    }
  }
  // Dotted: about half of the 34 border pixels, and no two neighbours on a row.
  EXPECT_EQ(inverted, 17);
  // Stops one column early so that x + 1 is still on the border. Exactly one of two neighbours may
  // have changed, which rules out both gaps and dots of two pixels.
  for (int x = rect.left; x + 1 < rect.right; ++x) {
    const bool here = surface->Pixel(x, rect.top) != before[rect.top * 40 + x];
    const bool next = surface->Pixel(x + 1, rect.top) != before[rect.top * 40 + x + 1];
    EXPECT_NE(here, next) << x;
  }
  // The pattern falls on the same pixels again, so a second call takes the focus rectangle off
  // without a saved copy of the surface.
  surface->dc().DrawFocusRect(rect);
  EXPECT_EQ(Snapshot(*surface), before);
}

TEST(DeviceContextPictureTest, PartOfABitmapLandsAtTheDestination) {
  const auto picture = Picture();
  ImageSurface surface(16, 16, kBackground);
  // The arguments are the destination, the first pixel taken from the picture and the size. The
  // destination pixel 6, 8 lies 1, 2 into the part and so shows the picture's 2, 3.
  surface.dc().DrawBitmapPart(*picture, {5, 6}, {1, 1}, {2, 3});
  PixelSet expected = Area(5, 6, 7, 9);
  EXPECT_EQ(PixelsNotOf(surface, kBackground), expected);
  EXPECT_EQ(surface.Pixel(5, 6), picture->Pixel(1, 1));
  EXPECT_EQ(surface.Pixel(6, 8), picture->Pixel(2, 3));

  // A part reaching beyond the picture copies only what is there.
  ImageSurface clipped(16, 16, kBackground);
  // The picture is 6 by 5, so from 4, 3 there are two columns and two rows left of the five asked
  // for.
  clipped.dc().DrawBitmapPart(*picture, {0, 0}, {4, 3}, {5, 5});
  EXPECT_EQ(PixelsNotOf(clipped, kBackground), Area(0, 0, 2, 2));
  EXPECT_EQ(clipped.Pixel(1, 1), picture->Pixel(5, 4));
}

TEST(DeviceContextPictureTest, IconShowsTheSurfaceWhereItsMaskIsSet) {
  DibSpec spec{4, 4, 4, StandardPalette()};
  spec.pixels.assign(16, 9);  // red
  for (int i = 0; i < 16; ++i) {
    spec.mask.push_back(i % 4 == 0);  // the left column lets the surface through
  }
  const auto icon = platform::gui::Icon::FromDib(MakeDib(spec));
  ASSERT_NE(icon, nullptr);
  ImageSurface surface(8, 8, kBackground);
  surface.dc().SetRasterOp(RasterOp::kXor);
  surface.dc().DrawIcon(*icon, {2, 2});
  // The icon covers columns 2 to 5, and the first of them is masked out. Its pixels come out plain
  // red although exclusive-or is selected, so the raster operation has no effect on icons.
  EXPECT_EQ(PixelsNotOf(surface, kBackground), Area(3, 2, 6, 6));
  EXPECT_EQ(surface.Pixel(3, 2), Rgb(255, 0, 0));
}

TEST(DeviceContextStateTest, SelectingAnswersWhatWasSelectedBefore) {
  ImageSurface surface(2, 2, kBackground);
  DeviceContext& dc = surface.dc();
  const Pen pen{PenStyle::kDot, 1, kPenColour};
  // The first call on a fresh device context answers the default, and the second one puts the
  // default back while answering the value just set. The pairs thereby also fix the defaults, such
  // as black text on an opaque white background.
  EXPECT_EQ(dc.SelectPen(pen), Pen{});
  EXPECT_EQ(dc.SelectPen(Pen{}), pen);
  const Brush brush{kBrushColour};
  EXPECT_EQ(dc.SelectBrush(brush), Brush{});
  EXPECT_EQ(dc.SelectBrush(Brush{}), brush);
  Font bold;
  bold.weight = 700;
  EXPECT_EQ(dc.SelectFont(bold), Font{});
  EXPECT_EQ(dc.SelectFont(Font{}), bold);
  EXPECT_EQ(dc.SetTextColour(kPenColour), Rgb(0, 0, 0));
  EXPECT_EQ(dc.SetTextColour(Rgb(0, 0, 0)), kPenColour);
  EXPECT_EQ(dc.SetBackgroundColour(kPenColour), Rgb(255, 255, 255));
  EXPECT_EQ(dc.SetBackgroundMode(BackgroundMode::kTransparent), BackgroundMode::kOpaque);
  EXPECT_EQ(dc.SetRasterOp(RasterOp::kXor), RasterOp::kCopy);
  EXPECT_EQ(dc.SetRasterOp(RasterOp::kCopy), RasterOp::kXor);
}

// Where text went: the bounding box of the pixels in the text colour.
struct Box {
  // The box starts inside out, so the first pixel found sets all four sides through min and max.
  // If none is found, right stays at -1, which is what empty looks at.
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
  bool empty() const { return right < 0; }
};

Box BoxOf(const ImageSurface& surface, Colour colour) {
  Box box;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.Pixel(x, y) == colour) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        // One past the pixel, so right and bottom are exclusive as in Rect and right - left is the
        // width.
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
    }
  }
  return box;
}

// Black is the default text colour, so the tests find text by looking for it on a white surface.
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

TEST(DeviceContextTextTest, DrawTextAlignsInItsRectangle) {
  const Rect rect{10, 6, 150, 40};
  using namespace platform::gui;
  struct Case {
    const char* what;
    unsigned format;
  };
  for (const Case& c :
       {Case{"left", kDtSingleLine | kDtVCenter | kDtLeft},
        Case{"right", kDtSingleLine | kDtVCenter | kDtRight},
        Case{"centre", kDtSingleLine | kDtVCenter | kDtCenter},
        Case{"top_right", kDtSingleLine | kDtRight}, Case{"bottom", kDtSingleLine | kDtBottom}}) {
    SCOPED_TRACE(c.what);
    ImageSurface surface(170, 50, kWhite);
    DeviceContext& dc = surface.dc();
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    const Size extent = dc.TextExtent("Volume ABC");
    dc.DrawText("Volume ABC", rect, c.format);
    SaveScreenshot(surface, std::string("draw_text_") + c.what);
    // Works out where the text cell should start. Left and top are the fallback when no other
    // alignment is asked for. Centring halves with integer division: an extent 61 wide starts at
    // (10 + 150 - 61) / 2 = 49.
    int x = rect.left;
    if (c.format & kDtRight) {
      x = rect.right - extent.width;
    } else if (c.format & kDtCenter) {
      x = (rect.left + rect.right - extent.width) / 2;
    }
    int y = rect.top;
    if (c.format & kDtVCenter) {
      y = (rect.top + rect.bottom - extent.height) / 2;
    } else if (c.format & kDtBottom) {
      y = rect.bottom - extent.height;
    }
    const Box box = BoxOf(surface, kBlack);
    ASSERT_FALSE(box.empty());
    // Glyphs keep a pixel or two of side bearing inside their advance.
    EXPECT_GE(box.left, x);
    EXPECT_LE(box.left, x + 2);
    EXPECT_LE(box.right, x + extent.width);
    EXPECT_GE(box.right, x + extent.width - 3);
    EXPECT_GE(box.top, y);
    EXPECT_LE(box.bottom, y + extent.height);
    // No letter of the sample reaches below the baseline, so the ink has to end about one ascent
    // below the top of the cell.
    EXPECT_GE(box.bottom, y + dc.GetTextMetrics().ascent - 1);
  }
}

TEST(DeviceContextTextTest, OpaqueBackgroundFillsTheTextCellOnly) {
  for (BackgroundMode mode : {BackgroundMode::kOpaque, BackgroundMode::kTransparent}) {
    ImageSurface surface(120, 40, kWhite);
    DeviceContext& dc = surface.dc();
    dc.SetBackgroundColour(Rgb(255, 0, 0));
    dc.SetTextColour(Rgb(0, 0, 255));
    dc.SetBackgroundMode(mode);
    dc.TextOut({7, 9}, "Hello");
    const platform::gui::Size extent = dc.TextExtent("Hello");
    const Box red = BoxOf(surface, Rgb(255, 0, 0));
    const Box blue = BoxOf(surface, Rgb(0, 0, 255));
    ASSERT_FALSE(blue.empty());
    if (mode == BackgroundMode::kTransparent) {
      EXPECT_TRUE(red.empty());
      continue;
    }
    // TextOut takes the top left corner of the cell, not the baseline, and the filled cell is
    // exactly as large as TextExtent says.
    EXPECT_EQ(red.left, 7);
    EXPECT_EQ(red.top, 9);
    EXPECT_EQ(red.right, 7 + extent.width);
    EXPECT_EQ(red.bottom, 9 + extent.height);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 120; ++x) {
        const bool inCell = x >= 7 && x < 7 + extent.width && y >= 9 && y < 9 + extent.height;
        if (!inCell) {
          ASSERT_EQ(surface.Pixel(x, y), kWhite) << x << "," << y;
        } else {
          // Inside the cell a pixel is background, text or a blend of the two, but the white
          // surface must be covered throughout.
          ASSERT_NE(surface.Pixel(x, y), kWhite) << x << "," << y;
        }
      }
    }
  }
}

TEST(DeviceContextTextTest, TextStaysInsideItsRectangleUnlessNotClipped) {
  using namespace platform::gui;
  for (unsigned noClip : {0u, unsigned{kDtNoClip}}) {
    ImageSurface surface(120, 40, kWhite);
    surface.dc().SetBackgroundMode(BackgroundMode::kTransparent);
    const Rect rect{10, 10, 30, 30};
    // The twelve wide letters are far longer than the 20 pixels of the rectangle, so they run past
    // its right edge unless they are clipped.
    surface.dc().DrawText("WWWWWWWWWWWW", rect, kDtSingleLine | kDtVCenter | noClip);
    const Box box = BoxOf(surface, kBlack);
    ASSERT_FALSE(box.empty());
    if (noClip != 0) {
      EXPECT_GT(box.right, rect.right);
    } else {
      EXPECT_LE(box.right, rect.right);
      EXPECT_GE(box.left, rect.left);
    }
  }
}

TEST(DeviceContextTextTest, AmpersandUnderlinesTheNextCharacter) {
  using namespace platform::gui;
  const Rect rect{4, 4, 100, 30};
  ImageSurface prefixed(110, 40, kWhite);
  prefixed.dc().SetBackgroundMode(BackgroundMode::kTransparent);
  prefixed.dc().DrawText("&Menu", rect, kDtSingleLine);
  ImageSurface plain(110, 40, kWhite);
  plain.dc().SetBackgroundMode(BackgroundMode::kTransparent);
  plain.dc().DrawText("&Menu", rect, kDtSingleLine | kDtNoPrefix);
  SaveScreenshot(prefixed, "mnemonic");

  const TextMetrics metrics = prefixed.dc().GetTextMetrics();
  // The underline sits one row below the baseline, which is the top of the line plus the ascent.
  const int underline = rect.top + metrics.ascent + 1;
  const int widthOfM = prefixed.dc().TextExtent("M").width;
  // The line spans the full advance of the M, including its side bearings, and ends there: the
  // next column is still white.
  for (int x = rect.left; x < rect.left + widthOfM; ++x) {
    EXPECT_EQ(prefixed.Pixel(x, underline), kBlack) << x;
  }
  EXPECT_EQ(prefixed.Pixel(rect.left + widthOfM, underline), kWhite);
  // Without prefixes the ampersand is drawn and nothing is underlined.
  EXPECT_EQ(plain.Pixel(rect.left + 1, underline), kWhite);
  // With kDtNoPrefix the ampersand takes up room of its own and pushes the text to the right.
  EXPECT_GT(BoxOf(plain, kBlack).right, BoxOf(prefixed, kBlack).right);
}

TEST(DeviceContextTextTest, DoubledAmpersandDrawsOne) {
  using namespace platform::gui;
  ImageSurface doubled(110, 30, kWhite);
  doubled.dc().DrawText("A&&B", {2, 2, 100, 28}, kDtSingleLine);
  ImageSurface single(110, 30, kWhite);
  single.dc().DrawText("A&B", {2, 2, 100, 28}, kDtSingleLine | kDtNoPrefix);
  // Both texts come out the same pixel for pixel, so the doubled ampersand neither takes extra
  // width nor leaves an underline.
  EXPECT_EQ(Snapshot(doubled), Snapshot(single));
}

TEST(DeviceContextTextTest, WithoutSingleLineTheTextBreaksAtLineEnds) {
  using namespace platform::gui;
  ImageSurface surface(110, 60, kWhite);
  surface.dc().SetBackgroundMode(BackgroundMode::kTransparent);
  surface.dc().DrawText("One\r\nTwo", {2, 2, 100, 58}, kDtLeft);
  const int height = surface.dc().GetTextMetrics().height;
  const Box box = BoxOf(surface, kBlack);
  // Ink begins within the first line and ends within the second, so the carriage return and line
  // feed together make one break. Two breaks would put "Two" on a third line, below 2 + 2 *
  // height.
  EXPECT_LT(box.top, 2 + height);
  EXPECT_GT(box.bottom, 2 + height);
  EXPECT_LE(box.bottom, 2 + 2 * height);
}

TEST(DeviceContextTextTest, TextMeasuresInTheSelectedFont) {
  ImageSurface surface(4, 4, kWhite);
  DeviceContext& dc = surface.dc();
  // Taken before the bold font is selected, as the extent follows whatever font is current. The
  // tiny surface does not matter, because measuring is not bound to its size.
  const platform::gui::Size normal = dc.TextExtent("MMMMMMMM");
  Font bold;
  bold.weight = 700;
  dc.SelectFont(bold);
  EXPECT_GT(dc.TextExtent("MMMMMMMM").width, normal.width);
  // The device context must agree with the free measuring functions, so a layout worked out
  // without a surface fits what is drawn later.
  EXPECT_EQ(dc.TextExtent("MMMMMMMM"), platform::gui::MeasureText(bold, "MMMMMMMM"));
  EXPECT_EQ(dc.GetTextMetrics().height, platform::gui::MeasureFont(bold).height);
}

}  // namespace
}  // namespace voldex::test
