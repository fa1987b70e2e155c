/*
 * Computes where the volume list and status line go; the status line is placed from the list's
 * resulting inner height, not from the window's height.
 */
#include "ui/main_window/main_window_layout.h"

namespace voldex {

namespace {

constexpr int kToolbarGap = 50;
constexpr int kNoToolbarGap = 4;
constexpr int kStatusLineSpace = 20;

platform::gui::Rect At(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}

}  // namespace

int VolumeListTop(bool hideToolbar) {
  return hideToolbar ? kNoToolbarGap : kToolbarGap;
}

platform::gui::Rect VolumeListPlace(int width, int height, bool hideToolbar) {
  const int gap = VolumeListTop(hideToolbar);
  // With the toolbar, 400 by 300 gives left 4, top 50, right 396, bottom 280.
  return At(4, gap, width - 8, height - gap - kStatusLineSpace);
}

MainWindowLayout LayOutMainWindow(int width, int height, bool hideToolbar, int listClientHeight) {
  const int half = width / 2;
  const int bottom = listClientHeight + VolumeListTop(hideToolbar);
  // Each text is 14 high and starts one pixel below its 16-high frame's top, which keeps the
  // frame's edges clear.
  return MainWindowLayout{
      .volumeList = VolumeListPlace(width, height, hideToolbar),
      .leftFrame = At(4, bottom + 4, half, 16),
      .rightFrame = At(half + 6, bottom + 4, half - 9, 16),
      .leftStatus = At(6, bottom + 5, half - 6, 14),
      .rightStatus = At(half + 8, bottom + 5, half - 12, 14),
  };
}

}  // namespace voldex
