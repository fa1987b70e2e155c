#pragma once

#include "platform/gui/services/common_dialogs.h"

// Private to the windowing layer: the Qt dialog behind the service of
// choosing a font.
namespace platform::gui::qt {

FontDialogService& QtFontDialogs();

}  // namespace platform::gui::qt
