#include "tests/widgets/meter_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/modules/modules.h"
#include "resources/program/meter_dial.h"

namespace voldex::test {

namespace {

using platform::gui::Bitmap;
using platform::gui::Colour;
using platform::gui::Point;

constexpr Colour kRed = platform::gui::Rgb(255, 0, 0);
constexpr Point kPivot = {75, 90};
// The hub the needle turns on covers the dial within this distance of the
// pivot; the needle crosses it in other colours than red.
constexpr double kHubRadius = 4;

// Written out here rather than taken from the code under test.
constexpr Point kNeedleEnds[] = {
    {38, 85},  {39, 72},  {41, 67},  {42, 63},  {44, 61},  {45, 59},  {47, 57},
    {51, 53},  {56, 50},  {66, 47},  {75, 45},  {85, 48},  {94, 50},  {99, 54},
    {104, 57}, {105, 59}, {106, 61}, {108, 64}, {110, 67}, {112, 72}, {114, 76},
};

double DistanceToSegment(double x, double y, Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double t =
      std::clamp(((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (from.x + t * dx), y - (from.y + t * dy));
}

bool RedWithinOnePixel(const Bitmap& shot, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (shot.Pixel(x + dx, y + dy) == kRed) return true;
    }
  }
  return false;
}

}  // namespace

Point ExpectedNeedleEnd(int percent) {
  return kNeedleEnds[percent / 5];
}

std::unique_ptr<Bitmap> MeterDial() {
  return platform::gui::LoadBitmap(platform::gui::ProgramModule(), "Meter");
}

std::unique_ptr<Bitmap> Shown(const MeterWindow& meter) {
  std::unique_ptr<Bitmap> window = platform::gui::CaptureWindow(meter.handle());
  if (window == nullptr) return nullptr;
  // The dial's part of the client area.
  const int width = std::min(window->Width() - meter.pictureLeft(), resources::kMeterWidth);
  auto dial = std::make_unique<Bitmap>(width, window->Height());
  platform::gui::ImageSurface surface(*dial);
  surface.dc().DrawBitmapPart(*window, {0, 0}, {meter.pictureLeft(), 0}, {width, window->Height()});
  return dial;
}

std::unique_ptr<Bitmap> FreshMeterAt(int percent) {
  MeterWindow meter(0, "Fresh");
  meter.Create();
  meter.SetMeterValue(percent);
  return Shown(meter);
}

void ExpectNeedleOnly(const Bitmap& dial, const Bitmap& shot, Point end) {
  ASSERT_EQ(shot.Width(), dial.Width());
  ASSERT_EQ(shot.Height(), dial.Height());
  int changed = 0;
  for (int y = 0; y < dial.Height(); ++y) {
    for (int x = 0; x < dial.Width(); ++x) {
      const Colour was = dial.Pixel(x, y);
      const Colour now = shot.Pixel(x, y);
      if (was == now) continue;
      ++changed;
      const std::string where = std::to_string(x) + "," + std::to_string(y);
      // A pen two pixels wide strays at most one and a half pixels from the
      // line's middle.
      ASSERT_LE(DistanceToSegment(x, y, kPivot, end), 1.6) << "changed off the needle at " << where;
      ASSERT_EQ(now, was ^ kRed) << "not drawn by exclusive-or at " << where;
    }
  }
  // The whole length is there, from the hub out to the end point.
  const double length = std::hypot(end.x - kPivot.x, end.y - kPivot.y);
  for (double distance = kHubRadius + 1; distance <= length - 1; distance += 0.5) {
    const int x = static_cast<int>(std::lround(kPivot.x + (end.x - kPivot.x) * distance / length));
    const int y = static_cast<int>(std::lround(kPivot.y + (end.y - kPivot.y) * distance / length));
    ASSERT_TRUE(RedWithinOnePixel(shot, x, y)) << "no needle near " << x << "," << y;
  }
  EXPECT_GE(changed, static_cast<int>(length));
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace voldex::test
