#pragma once

#include "platform/gui/services/common_dialogs.h"

// Private to the windowing layer: the Qt dialog behind the service of
// choosing a host directory.
namespace platform::gui::qt {

DirectoryDialogService& QtDirectoryDialogs();

}  // namespace platform::gui::qt
