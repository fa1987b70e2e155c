#pragma once

#include <cstdint>

#include "platform/base/window_handle.h"

namespace platform::gui {

// The handle is the layer's own word for a window, spelled here as well.
using platform::Hwnd;

// A message's two parameters: a 16-bit word and a 32-bit long.
using WParam = std::uint16_t;
using LParam = std::int32_t;
using LResult = std::int32_t;

// A window procedure: what a registered window class answers to messages.
using WindowProcedure = LResult (*)(Hwnd window, unsigned message, WParam wParam, LParam lParam);

constexpr LParam MakeLParam(std::uint16_t low, std::uint16_t high) {
  return static_cast<LParam>(static_cast<std::uint32_t>(low) |
                             (static_cast<std::uint32_t>(high) << 16));
}
constexpr std::uint16_t LowWord(LParam value) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}
constexpr std::uint16_t HighWord(LParam value) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) >> 16);
}
// Mouse messages carry signed client coordinates in the two words.
constexpr int PointX(LParam value) {
  return static_cast<std::int16_t>(LowWord(value));
}
constexpr int PointY(LParam value) {
  return static_cast<std::int16_t>(HighWord(value));
}

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Left, top, right, bottom; right and bottom lie just outside the area.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour as the platform packs it: red in the low byte, then green, blue.
using Colour = std::uint32_t;
constexpr Colour Rgb(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

}  // namespace platform::gui
