#pragma once

#include "platform/gui/gui_types.h"

namespace voldex {

// The windows with a toolbar; each has its own set of controls.
enum class ToolbarWindow { kMain, kFileList, kArchiveList };

// Shows or hides the toolbar controls of the window.
void ShowToolbar(platform::gui::Hwnd window, ToolbarWindow kind, bool show);

// After the toolbar setting changed: shows or hides the toolbars of the
// main window and of the file list and archive list windows that exist,
// and sends each a size message with zero size so that it lays its list
// out again.
void ShowAllToolbars(bool show);

}  // namespace voldex
