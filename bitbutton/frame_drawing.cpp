/*
 * Draws raised and sunken frames as nested one-pixel rings, each made of two bent lines. Both
 * public functions pass their ring routine to DrawFrame, which does the optional fill and then
 * steps inwards ring by ring.
 */
#include "bitbutton/frame_drawing.h"

namespace voldex {
namespace {

using platform::gui::Brush;
using platform::gui::DeviceContext;
using platform::gui::Pen;
using platform::gui::Point;
using platform::gui::Rect;
using platform::gui::Rgb;

constexpr Pen kWhitePen{platform::gui::PenStyle::kSolid, 1, Rgb(255, 255, 255)};
constexpr Pen kDarkGreyPen{platform::gui::PenStyle::kSolid, 1, Rgb(127, 127, 127)};
constexpr Brush kLightGreyBrush{Rgb(192, 192, 192), false};

Rect Shrunk(const Rect& rect, int by) {
  return Rect{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// LineTo leaves out its end point, so callers aim one pixel beyond the last pixel they want drawn.
void Polyline(DeviceContext& dc, Point from, Point corner, Point to) {
  dc.MoveTo(from);
  dc.LineTo(corner);
  dc.LineTo(to);
}

void RaisedRing(DeviceContext& dc, const Rect& r) {
  const Pen previous = dc.SelectPen(kWhitePen);
  // Ending at bottom + 1 makes the bottom left corner white; the dark line below stops just before
  // it.
  Polyline(dc, {r.right, r.top}, {r.left, r.top}, {r.left, r.bottom + 1});
  dc.SelectPen(kDarkGreyPen);
  Polyline(dc, {r.right, r.top + 1}, {r.right, r.bottom}, {r.left, r.bottom});
  dc.SelectPen(previous);
}

void SunkenRing(DeviceContext& dc, const Rect& r) {
  const Pen previous = dc.SelectPen(kDarkGreyPen);
  Polyline(dc, {r.right, r.top}, {r.left, r.top}, {r.left, r.bottom});
  Polyline(dc, {r.right, r.top + 1}, {r.right, r.bottom}, {r.left - 1, r.bottom});
  dc.SelectPen(previous);
}

void DrawFrame(DeviceContext& dc, const Rect& rect, bool fill, int width,
               void (*ring)(DeviceContext&, const Rect&)) {
  if (width < 1) {
    return;
  }
  if (fill) {
    // Must come before the rings, because the filled area includes the innermost ring's top and
    // left edges.
    dc.FillRect(Shrunk(rect, width - 1), kLightGreyBrush);
  }
  for (int i = 0; i < width; ++i) {
    ring(dc, Shrunk(rect, i));
  }
}

}  // namespace

void DrawRaisedFrame(DeviceContext& dc, const Rect& rect, bool fill, int width) {
  DrawFrame(dc, rect, fill, width, RaisedRing);
}

// Covers the same pixels as a raised frame of equal size, so one can be drawn over the other.
void DrawSunkenFrame(DeviceContext& dc, const Rect& rect, bool fill, int width) {
  DrawFrame(dc, rect, fill, width, SunkenRing);
}

}  // namespace voldex
