#include <array>

#include "resources/program/lettering.h"
#include "resources/program/meter_dial.h"
#include "resources/program/picture_canvas.h"
#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The progress meter's dial. The meter window draws its needle from the pivot
// to one end point per step of 5 per cent, and those end points do not lie on
// a circle, so the scale is laid out from them: every mark sits on the ray
// from the pivot through the needle's end for its value. The face is black
// because the needle is drawn by exclusive-or in red, which shows red only
// over black.
using platform::gui::Point;

// The scale's arc lies just beyond the longest needle; marks run outwards
// from it, the labelled ones (0, 50, 100) further.
constexpr int kArcRadius = 47;
constexpr int kMarkEnd = 50;
constexpr int kLabelledMarkEnd = 52;

constexpr char kFace = 'K';
constexpr char kScale = 'W';
constexpr char kFigures = 'Y';

consteval double SquareRoot(double value) {
  double root = value > 1 ? value : 1;
  for (int step = 0; step < 40; ++step) root = (root + value / root) / 2;
  return root;
}

consteval int Nearest(double value) {
  return value < 0 ? -static_cast<int>(-value + 0.5) : static_cast<int>(value + 0.5);
}

// The unit vector from the pivot towards a needle end.
struct Direction {
  double x;
  double y;
};

consteval Direction DirectionOf(Point end) {
  const double dx = end.x - kMeterPivot.x;
  const double dy = end.y - kMeterPivot.y;
  const double length = SquareRoot(dx * dx + dy * dy);
  return {dx / length, dy / length};
}

consteval Point AlongRay(Direction direction, double distance) {
  return {kMeterPivot.x + Nearest(direction.x * distance),
          kMeterPivot.y + Nearest(direction.y * distance)};
}

// Whether (x, y) lies in the sweep of the needle, from the 0 end through the
// top to the 100 end.
consteval bool InSweep(int x, int y) {
  const Point low = kMeterNeedleEnds.front();
  const Point high = kMeterNeedleEnds.back();
  const int qx = x - kMeterPivot.x;
  const int qy = y - kMeterPivot.y;
  const int fromHigh = (high.x - kMeterPivot.x) * qy - (high.y - kMeterPivot.y) * qx;
  const int toLow = qx * (low.y - kMeterPivot.y) - qy * (low.x - kMeterPivot.x);
  return fromHigh <= 0 && toLow <= 0;
}

consteval void DrawArc(PictureCanvas<kMeterWidth, kMeterHeight>& canvas) {
  const int low = kArcRadius * kArcRadius - kArcRadius;
  const int high = kArcRadius * kArcRadius + kArcRadius;
  for (int y = kMeterPivot.y - kArcRadius - 1; y <= kMeterPivot.y; ++y) {
    for (int x = kMeterPivot.x - kArcRadius - 1; x <= kMeterPivot.x + kArcRadius + 1; ++x) {
      const int distance2 =
          (x - kMeterPivot.x) * (x - kMeterPivot.x) + (y - kMeterPivot.y) * (y - kMeterPivot.y);
      if (distance2 >= low && distance2 <= high && InSweep(x, y)) canvas.Plot(x, y, kScale);
    }
  }
}

// A label centred on the ray beyond its mark, clear of the mark's end
// whichever way the ray leaves the label's box.
consteval void DrawLabel(PictureCanvas<kMeterWidth, kMeterHeight>& canvas, Direction direction,
                         std::string_view text) {
  const double halfWidth = TextWidth(kSmallLettering, text) / 2.0;
  const double halfHeight = 7 / 2.0;
  const double absX = direction.x < 0 ? -direction.x : direction.x;
  const double absY = direction.y < 0 ? -direction.y : direction.y;
  double toEdge = 1000;
  if (absX > 0.01) toEdge = halfWidth / absX;
  if (absY > 0.01 && halfHeight / absY < toEdge) toEdge = halfHeight / absY;
  const double distance = kLabelledMarkEnd + toEdge + 1;
  const int left = kMeterPivot.x + Nearest(direction.x * distance - halfWidth);
  const int top = kMeterPivot.y + Nearest(direction.y * distance - halfHeight);
  Letter(canvas, left, top, kSmallLettering, text, kFigures);
}

consteval void DrawMarks(PictureCanvas<kMeterWidth, kMeterHeight>& canvas) {
  for (std::size_t step = 0; step < kMeterNeedleEnds.size(); ++step) {
    const Direction direction = DirectionOf(kMeterNeedleEnds[step]);
    const bool labelled = step % 10 == 0;
    const Point from = AlongRay(direction, kArcRadius);
    const Point to = AlongRay(direction, labelled ? kLabelledMarkEnd : kMarkEnd);
    canvas.Line(from.x, from.y, to.x, to.y, kScale);
    if (!labelled) continue;
    // The labelled marks are two pixels wide: the second line beside the
    // first, on the side away from the steeper axis.
    const bool steep = (direction.y < 0 ? -direction.y : direction.y) >
                       (direction.x < 0 ? -direction.x : direction.x);
    canvas.Line(from.x + (steep ? 1 : 0), from.y + (steep ? 0 : 1), to.x + (steep ? 1 : 0),
                to.y + (steep ? 0 : 1), kScale);
    constexpr const char* kLabels[] = {"0", "50", "100"};
    DrawLabel(canvas, direction, kLabels[step / 10]);
  }
}

consteval auto DrawMeter() {
  PictureCanvas<kMeterWidth, kMeterHeight> canvas('l');
  // The case: raised, with a sunken window onto the face.
  canvas.Bevel(0, 0, kMeterWidth, kMeterHeight, 'W', 'K');
  canvas.Bevel(1, 1, kMeterWidth - 1, kMeterHeight - 1, 'l', 'd');
  canvas.Bevel(3, 3, kMeterWidth - 3, kMeterHeight - 3, 'd', 'W');
  canvas.Fill(4, 4, kMeterWidth - 4, kMeterHeight - 4, kFace);

  DrawArc(canvas);
  DrawMarks(canvas);
  Letter(canvas, kMeterPivot.x - 2, kMeterPivot.y + 10, kSmallLettering, "%", kFigures);

  // The hub the needle turns on.
  canvas.Disc(kMeterPivot.x, kMeterPivot.y, 3, 'd');
  canvas.Plot(kMeterPivot.x - 1, kMeterPivot.y - 2, 'l');
  canvas.Plot(kMeterPivot.x - 2, kMeterPivot.y - 1, 'l');
  return canvas.Bytes();
}

constexpr auto kMeter = DrawMeter();

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kBitmap, "Meter", kMeter),
};

}  // namespace

std::span<const platform::gui::ResourceEntry> MeterPicture() {
  return kEntries;
}

}  // namespace voldex::resources
