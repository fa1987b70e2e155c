/*
 * Draws lines, shapes, text and pictures through a QPainter by the platform's pixel rules, working
 * out for itself which pixels a pen covers instead of using Qt's pens. Lines and outlines become
 * lists of pixels or regions, which PaintPixels and PaintRegion break into rectangles for
 * PaintRect; there UseRasterOp sets the composition mode just before the fill. The pen, brush,
 * font, colours and modes are shared state, read as they stand at the time of the call. The
 * constructor saves the painter's state and the destructor puts it back, so the painter must
 * outlive the context.
 */
#include "platform/gui/drawing/qt/painter_device_context.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/drawing/qt/qt_font.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui::qt {
namespace {

// The on and off runs of the styled pens, in pixels, as the platform's
// display drivers drew them.
struct DashPattern {
  int on;
  int off;
};
constexpr DashPattern kDashPattern{18, 6};
constexpr DashPattern kDotPattern{3, 3};

// Passes a width and height because the right and bottom edges of a Rect lie just outside it,
// while QRect::right() is the last column inside: edges 0 and 10 give a width of 10 and a right()
// of 9.
QRect ToQRect(const Rect& rect) {
  return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

Rect Normalised(const Rect& rect) {
  return Rect{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
              std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

// Can turn a small rectangle inside out: a width of 3 shrunk by 2 becomes -1.
Rect Shrunk(const Rect& rect, int by) {
  return Rect{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// The pixels of a line from one point to the other, the start included and
// the end left out.
std::vector<Point> LinePixels(Point from, Point to) {
  std::vector<Point> pixels;
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  // Bresenham's line, with dy kept negative so that one error term serves every direction. From
  // (0,0) to (3,1) the error starts at 2 and the pixels are (0,0), (1,0) and (2,1). Equal points
  // give no pixels at all.
  int error = dx + dy;
  Point p = from;
  while (p != to) {
    pixels.push_back(p);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      p.y += stepY;
    }
  }
  return pixels;
}

// A text with the mnemonic marks taken out, and the index of the character
// to underline (-1 for none).
struct PrefixedText {
  std::string text;
  int underlined = -1;
};

// "&File" becomes "File" with index 0, and "A&&B" becomes "A&B" with no underline. A single mark
// at the very end is dropped, and of several marked characters the last one wins.
PrefixedText StripPrefixes(std::string_view text) {
  PrefixedText result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      result.text += text[i];
      continue;
    }
    if (i + 1 >= text.size()) {
      break;
    }
    ++i;
    if (text[i] != '&') {
      result.underlined = static_cast<int>(result.text.size());
    }
    result.text += text[i];
  }
  return result;
}

// The lines are views into the text, which must outlive them. An empty text gives one empty line,
// and a line break at the end adds an empty line after it.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.push_back(line);
    if (end == std::string_view::npos) {
      return lines;
    }
    start = end + 1;
  }
}

}  // namespace

PainterDeviceContext::PainterDeviceContext(QPainter& painter) : painter_(painter) {
  painter_.save();
  // Edges must stay hard: a smoothed pixel would be a blend, and inverting or combining it a
  // second time would not bring the old picture back.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setBackgroundMode(Qt::TransparentMode);
}

PainterDeviceContext::~PainterDeviceContext() {
  painter_.restore();
}

void PainterDeviceContext::UseRasterOp(RasterOp op) {
  // Printers and other vector devices have no raster operations: there
  // everything is copied.
  const bool canCombine = painter_.paintEngine() != nullptr &&
                          painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  if (op == RasterOp::kXor && canCombine) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  } else if (op == RasterOp::kInvert && canCombine) {
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  } else {
    // SourceOver respects the alpha of an image, so its clear pixels leave the surface as it was.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
}

void PainterDeviceContext::PaintRect(const QRect& rect, Colour colour, RasterOp op) {
  if (rect.isEmpty()) {
    return;
  }
  // The mode is set for each fill, because the painter still holds whatever the previous drawing
  // call chose.
  UseRasterOp(op);
  painter_.fillRect(rect, ToQColor(colour));
}

void PainterDeviceContext::PaintRegion(const QRegion& region, Colour colour, RasterOp op) {
  // The rectangles of a QRegion do not overlap, so an exclusive-or or inversion touches each pixel
  // once.
  for (const QRect& rect : region) {
    PaintRect(rect, colour, op);
  }
}

void PainterDeviceContext::PaintPixels(std::vector<Point> pixels, Colour colour, RasterOp op) {
  // Sorting by row and then column puts duplicates side by side for std::unique and makes runs
  // consecutive. A pixel painted twice would cancel itself under exclusive-or. On one row, x = 1,
  // 0, 1, 3 ends as a run of two from 0 and a single pixel at 3.
  std::sort(pixels.begin(), pixels.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  // Neighbours on a row are painted as one run.
  std::size_t start = 0;
  while (start < pixels.size()) {
    std::size_t end = start + 1;
    while (end < pixels.size() && pixels[end].y == pixels[start].y &&
           pixels[end].x == pixels[end - 1].x + 1) {
      ++end;
    }
    PaintRect(QRect(pixels[start].x, pixels[start].y, static_cast<int>(end - start), 1), colour,
              op);
    start = end;
  }
}

// Gives the pixels the current pen covers. The skipped pixels of a dashed or dotted pen go to
// gaps, which may be null; the other pens add nothing to it.
std::vector<Point> PainterDeviceContext::PenPixels(Point from, Point to,
                                                   std::vector<Point>* gaps) const {
  const std::vector<Point> path = LinePixels(from, to);
  if (pen_.style == PenStyle::kDash || pen_.style == PenStyle::kDot) {
    // Styled pens are one pixel wide, whatever width they were given.
    const DashPattern pattern = pen_.style == PenStyle::kDash ? kDashPattern : kDotPattern;
    std::vector<Point> drawn;
    for (std::size_t i = 0; i < path.size(); ++i) {
      // The pattern starts afresh with each line. A dash covers pixels 0 to 17, leaves out 18 to
      // 23 and begins again at 24.
      const bool on = static_cast<int>(i % (pattern.on + pattern.off)) < pattern.on;
      if (on) {
        drawn.push_back(path[i]);
      } else if (gaps != nullptr) {
        gaps->push_back(path[i]);
      }
    }
    return drawn;
  }
  const int width = std::max(1, pen_.width);
  if (width == 1) {
    return path;
  }
  // A wide pen thickens the path across its main direction, so that the
  // line still stops short of its end point.
  const bool mostlyHorizontal = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  std::vector<Point> covered;
  for (Point p : path) {
    // Gives exactly width offsets: -1 to 1 for a width of 3, 0 to 1 for 2, so an even pen leans
    // down or to the right.
    for (int offset = -(width - 1) / 2; offset <= width / 2; ++offset) {
      covered.push_back(mostlyHorizontal ? Point{p.x, p.y + offset} : Point{p.x + offset, p.y});
    }
  }
  return covered;
}

void PainterDeviceContext::StrokeLine(Point from, Point to) {
  if (pen_.style == PenStyle::kNull) {
    return;
  }
  std::vector<Point> gaps;
  PaintPixels(PenPixels(from, to, &gaps), pen_.colour, rasterOp_);
  if (backgroundMode_ == BackgroundMode::kOpaque) {
    PaintPixels(std::move(gaps), backgroundColour_, rasterOp_);
  }
}

void PainterDeviceContext::LineTo(Point point) {
  StrokeLine(position_, point);
  // The position moves even when the pen draws nothing. As each line leaves out its end, the next
  // one paints the joint, and does so once.
  position_ = point;
}

void PainterDeviceContext::SetPixel(Point point, Colour colour) {
  PaintRect(QRect(point.x, point.y, 1, 1), colour, RasterOp::kCopy);
}

void PainterDeviceContext::FillRect(const Rect& rect, const Brush& brush) {
  if (!brush.hollow) {
    PaintRect(ToQRect(rect), brush.colour, rasterOp_);
  }
}

void PainterDeviceContext::Rectangle(const Rect& rect) {
  const Rect outer = Normalised(rect);
  if (pen_.style == PenStyle::kNull) {
    // Without an outline the fill stops one pixel short at the right and bottom: a 10 x 10
    // rectangle fills 9 x 9.
    FillRect(Rect{outer.left, outer.top, outer.right - 1, outer.bottom - 1}, brush_);
    return;
  }
  if (pen_.style == PenStyle::kSolid) {
    // The outline lies inside the rectangle, however wide the pen.
    const int width = std::max(1, pen_.width);
    const Rect inner = Shrunk(outer, width);
    QRegion ring(ToQRect(outer));
    // When the pen is too wide to leave an inside, as with a width of 2 in a rectangle 4 pixels
    // wide, the ring stays whole and the pen covers everything. Otherwise ring and fill share no
    // pixel.
    if (inner.Width() > 0 && inner.Height() > 0) {
      ring -= QRegion(ToQRect(inner));
      FillRect(inner, brush_);
    }
    PaintRegion(ring, pen_.colour, rasterOp_);
    return;
  }
  if (outer.Width() < 2 || outer.Height() < 2) {
    return;
  }
  // The corners are the last pixels inside, in clockwise order. Each side leaves its end to the
  // next side, so every corner is painted once.
  const Point corners[] = {{outer.left, outer.top},
                           {outer.right - 1, outer.top},
                           {outer.right - 1, outer.bottom - 1},
                           {outer.left, outer.bottom - 1}};
  FillRect(Shrunk(outer, 1), brush_);
  for (int i = 0; i < 4; ++i) {
    StrokeLine(corners[i], corners[(i + 1) % 4]);
  }
}

void PainterDeviceContext::Ellipse(const Rect& rect) {
  const Rect outer = Normalised(rect);
  const QRegion whole(ToQRect(outer), QRegion::Ellipse);
  if (pen_.style == PenStyle::kNull) {
    if (!brush_.hollow) {
      PaintRegion(whole, brush_.colour, rasterOp_);
    }
    return;
  }
  // A pen that leaves no inside gives an empty region here, and the outline below then takes the
  // whole ellipse.
  const QRegion inside(ToQRect(Shrunk(outer, std::max(1, pen_.width))), QRegion::Ellipse);
  if (!brush_.hollow) {
    PaintRegion(inside, brush_.colour, rasterOp_);
  }
  PaintRegion(whole - inside, pen_.colour, rasterOp_);
}

void PainterDeviceContext::InvertRect(const Rect& rect) {
  PaintRect(ToQRect(rect), Rgb(255, 255, 255), RasterOp::kInvert);
}

void PainterDeviceContext::DrawFocusRect(const Rect& rect) {
  const Rect r = Normalised(rect);
  if (r.Width() <= 0 || r.Height() <= 0) {
    return;
  }
  // Every other pixel of the border, on the checkerboard of the surface, so
  // that drawing the rectangle again takes it away.
  std::vector<Point> dots;
  // The two loops both reach the corners, and the opposite sides coincide in a rectangle one pixel
  // thick. PaintPixels drops the repeats, which would otherwise be inverted back.
  auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0) {
      dots.push_back({x, y});
    }
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  for (int y = r.top; y < r.bottom; ++y) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
  PaintPixels(std::move(dots), Rgb(255, 255, 255), RasterOp::kInvert);
}

// Takes the top left of the character cell and always copies, whatever raster operation is
// selected. The background goes first, or it would cover the letters.
void PainterDeviceContext::PaintTextLine(const QString& text, QPoint topLeft, int underlined) {
  const QFont font = ToQFont(font_);
  const QFontMetrics metrics(font);
  if (backgroundMode_ == BackgroundMode::kOpaque) {
    PaintRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
              backgroundColour_, RasterOp::kCopy);
  }
  UseRasterOp(RasterOp::kCopy);
  painter_.setFont(font);
  painter_.setPen(ToQColor(textColour_));
  // Qt places text by its baseline: a top of 20 and an ascent of 11 put the baseline at 31 and the
  // underline at 32.
  painter_.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
  if (underlined >= 0 && underlined < text.size()) {
    const int left = topLeft.x() + metrics.horizontalAdvance(text.left(underlined));
    const int width = metrics.horizontalAdvance(text.at(underlined));
    PaintRect(QRect(left, topLeft.y() + metrics.ascent() + 1, width, 1), textColour_,
              RasterOp::kCopy);
  }
}

void PainterDeviceContext::TextOut(Point point, std::string_view text) {
  PaintTextLine(ToQString(text), QPoint(point.x, point.y), -1);
}

void PainterDeviceContext::DrawText(std::string_view text, const Rect& rect, unsigned format) {
  const QFontMetrics metrics(ToQFont(font_));
  const bool singleLine = (format & kDtSingleLine) != 0;
  const std::vector<std::string_view> lines =
      singleLine ? std::vector<std::string_view>{text} : SplitLines(text);
  const int lineHeight = metrics.height();
  int y = rect.top;
  if (singleLine && (format & kDtVCenter) != 0) {
    y = (rect.top + rect.bottom - lineHeight) / 2;
  } else if (singleLine && (format & kDtBottom) != 0) {
    y = rect.bottom - lineHeight;
  }
  // The clip only narrows one already set. The restore at the end lifts it, along with the font
  // and pen that PaintTextLine sets.
  painter_.save();
  if ((format & kDtNoClip) == 0) {
    painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
  }
  for (std::string_view line : lines) {
    PrefixedText shown{std::string(line)};
    if ((format & kDtNoPrefix) == 0) {
      shown = StripPrefixes(line);
    }
    const QString qtext = ToQString(shown.text);
    const int width = metrics.horizontalAdvance(qtext);
    int x = rect.left;
    if ((format & kDtRight) != 0) {
      x = rect.right - width;
    } else if ((format & kDtCenter) != 0) {
      x = (rect.left + rect.right - width) / 2;
    }
    PaintTextLine(qtext, QPoint(x, y), shown.underlined);
    y += lineHeight;
  }
  painter_.restore();
}

Size PainterDeviceContext::TextExtent(std::string_view text) {
  return MeasureText(font_, text);
}

TextMetrics PainterDeviceContext::GetTextMetrics() {
  return MeasureFont(font_);
}

void PainterDeviceContext::DrawBitmap(const Bitmap& bitmap, Point destination) {
  DrawBitmapPart(bitmap, destination, Point{0, 0}, Size{bitmap.Width(), bitmap.Height()});
}

void PainterDeviceContext::DrawBitmapPart(const Bitmap& bitmap, Point destination, Point source,
                                          Size size) {
  const QRect part = QRect(source.x, source.y, size.width, size.height) &
                     QRect(0, 0, bitmap.Width(), bitmap.Height());
  if (part.isEmpty()) {
    return;
  }
  // The part cut off at the left or top moves the target by as much: a source x of -2 draws from
  // column 0, two pixels right of the destination.
  const QPoint target(destination.x + part.x() - source.x, destination.y + part.y() - source.y);
  // Inverting concerns the area alone; the bitmap's own pixels play no part.
  if (rasterOp_ == RasterOp::kInvert) {
    PaintRect(QRect(target, part.size()), Rgb(255, 255, 255), RasterOp::kInvert);
    return;
  }
  UseRasterOp(rasterOp_);
  painter_.drawImage(target, bitmap.impl().image, part);
}

void PainterDeviceContext::DrawIcon(const Icon& icon, Point destination) {
  UseRasterOp(RasterOp::kCopy);
  painter_.drawImage(QPoint(destination.x, destination.y), icon.impl().image);
}

}  // namespace platform::gui::qt
