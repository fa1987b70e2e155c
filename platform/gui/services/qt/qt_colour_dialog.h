#pragma once

#include "platform/gui/services/common_dialogs.h"

// Private to the windowing layer: the Qt dialog behind the service of
// choosing a colour.
namespace platform::gui::qt {

ColourDialogService& QtColourDialogs();

}  // namespace platform::gui::qt
