/*
 * Computes where a list and the status line under it go, then moves the windows there. The
 * rectangles come from plain arithmetic on sizes, and only the last function reads live window
 * sizes and applies the results.
 */
#include "ui/lists/list_window_layout.h"

#include "platform/gui/windows/window.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

constexpr int kToolbarGap = 50;
constexpr int kNoToolbarGap = 4;
constexpr int kStatusLineSpace = 20;

gui::Rect At(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}

}  // namespace

void Place(gui::Hwnd window, const gui::Rect& rect) {
  gui::MoveWindow(window, rect.left, rect.top, rect.Width(), rect.Height(), true);
}

int ListTop(bool hideToolbar) {
  return hideToolbar ? kNoToolbarGap : kToolbarGap;
}

gui::Rect ListPlace(int width, int height, bool hideToolbar) {
  const int gap = ListTop(hideToolbar);
  // With a toolbar, a 400 by 300 client area gives a list from 4 to 396 across and 50 to 280 down,
  // which leaves 20 pixels below it.
  return At(4, gap, width - 8, height - gap - kStatusLineSpace);
}

ListWindowLayout LayOutListWindow(int width, int height, bool hideToolbar, int listClientHeight) {
  const int half = width / 2;
  // Built on the list's actual inner height, not the height asked for, so the status line moves up
  // when the list comes out shorter.
  const int bottom = listClientHeight + ListTop(hideToolbar);
  // For a width of 400, the frames span 4 to 204 and 206 to 397. Each text is 14 high in a frame
  // of 16, one pixel in from top and bottom.
  return ListWindowLayout{
      .list = ListPlace(width, height, hideToolbar),
      .leftFrame = At(4, bottom + 4, half, 16),
      .rightFrame = At(half + 6, bottom + 4, half - 9, 16),
      .leftStatus = At(6, bottom + 5, half - 6, 14),
      .rightStatus = At(half + 8, bottom + 5, half - 12, 14),
  };
}

StatusLineLayout LayOutStatusLine(const gui::Rect& list, int listClientHeight) {
  const gui::Rect frame = At(list.left, list.top + listClientHeight + 4, list.Width(), 16);
  return StatusLineLayout{.frame = frame,
                          .text = At(frame.left + 4, frame.top + 1, frame.Width() - 8, 14)};
}

void LayOutListWindowControls(gui::Hwnd window, const ListWindowControls& controls,
                              bool hideToolbar) {
  const gui::Rect client = gui::GetClientRect(window);
  Place(controls.list, ListPlace(client.Width(), client.Height(), hideToolbar));
  // The list's client height must be read after the move above, or the status line would follow
  // the old size.
  const ListWindowLayout layout = LayOutListWindow(client.Width(), client.Height(), hideToolbar,
                                                   gui::GetClientRect(controls.list).Height());
  Place(gui::GetDlgItem(window, controls.leftFrame), layout.leftFrame);
  Place(gui::GetDlgItem(window, controls.rightFrame), layout.rightFrame);
  Place(gui::GetDlgItem(window, controls.leftStatus), layout.leftStatus);
  Place(gui::GetDlgItem(window, controls.rightStatus), layout.rightStatus);
}

}  // namespace voldex
