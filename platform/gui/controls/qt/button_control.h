#pragma once

#include "platform/gui/gui_types.h"

// Private to the windowing layer: the controls of the "BUTTON" class.
namespace platform::gui::qt {

// Registers the "BUTTON" class; RegisterStandardControlClasses calls
// it once.
void RegisterButtonClass();
// Clicks a button of the "BUTTON" class as the mouse would; false for any
// other window.
bool ClickButton(Hwnd window);

}  // namespace platform::gui::qt
