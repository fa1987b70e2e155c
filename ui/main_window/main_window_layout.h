#pragma once

#include "platform/gui/gui_types.h"

namespace voldex {

// Where the volume list and the status line go in the main window's client
// area. The toolbar stays where it is.
struct MainWindowLayout {
  platform::gui::Rect volumeList;
  platform::gui::Rect leftFrame;    // kIdcLeftStatusFrame
  platform::gui::Rect rightFrame;   // kIdcRightStatusFrame
  platform::gui::Rect leftStatus;   // kIdcLeftStatus
  platform::gui::Rect rightStatus;  // kIdcRightStatus
};

// The volume list's top: below the toolbar, or near the top without one.
int VolumeListTop(bool hideToolbar);

// The volume list for a client area of width by height.
platform::gui::Rect VolumeListPlace(int width, int height, bool hideToolbar);

// The status line under a volume list whose inner (client) height came out
// as listClientHeight; the list box may round its height to whole items.
MainWindowLayout LayOutMainWindow(int width, int height, bool hideToolbar, int listClientHeight);

}  // namespace voldex
