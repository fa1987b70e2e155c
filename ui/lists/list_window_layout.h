#pragma once

#include "platform/gui/gui_types.h"

namespace voldex {

// Where the list and the two-field status line under it go in a window
// with a toolbar above its list: the main window and the file list window.
// The toolbar stays where it is.
struct ListWindowLayout {
  platform::gui::Rect list;
  platform::gui::Rect leftFrame;
  platform::gui::Rect rightFrame;
  platform::gui::Rect leftStatus;
  platform::gui::Rect rightStatus;
};

// The list's top: below the toolbar, or near the top without one.
int ListTop(bool hideToolbar);

// The list for a client area of width by height.
platform::gui::Rect ListPlace(int width, int height, bool hideToolbar);

// Moves the child window to the rectangle of its parent's client area.
void Place(platform::gui::Hwnd window, const platform::gui::Rect& rect);

// The status line under a list whose inner (client) height came out as
// listClientHeight; the list box may round its height to whole items.
ListWindowLayout LayOutListWindow(int width, int height, bool hideToolbar, int listClientHeight);

// A window's list and the IDs of its status line's frames and fields.
struct ListWindowControls {
  platform::gui::Hwnd list;
  int leftFrame;
  int rightFrame;
  int leftStatus;
  int rightStatus;
};

// Moves the list and the status line to their places for the window's
// client size; the list first, since the status line follows its height.
void LayOutListWindowControls(platform::gui::Hwnd window, const ListWindowControls& controls,
                              bool hideToolbar);

// The one-field status line of the archive list window: a frame as wide as
// the list, 4 below it (a list whose inner height came out as
// listClientHeight), and the text inside it, 1 below its top and 8
// narrower.
struct StatusLineLayout {
  platform::gui::Rect frame;
  platform::gui::Rect text;
};
StatusLineLayout LayOutStatusLine(const platform::gui::Rect& list, int listClientHeight);

}  // namespace voldex
