#pragma once

// Private to the windowing layer: the Qt dialogs behind the common dialog
// services.
#include "platform/gui/services/common_dialogs.h"

namespace platform::gui::qt {

FileDialogService& QtFileDialogs();
FontDialogService& QtFontDialogs();
ColourDialogService& QtColourDialogs();

}  // namespace platform::gui::qt
