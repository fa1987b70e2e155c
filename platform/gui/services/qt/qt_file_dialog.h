#pragma once

#include "platform/gui/services/common_dialogs.h"

// Private to the windowing layer: the Qt dialog behind the service of
// choosing a file to open or save.
namespace platform::gui::qt {

FileDialogService& QtFileDialogs();

}  // namespace platform::gui::qt
