#pragma once

// Private to the windowing layer: the controls of the "SCROLLBAR" class.
namespace platform::gui::qt {

// Registers the "SCROLLBAR" class; RegisterStandardControlClasses calls
// it once.
void RegisterScrollBarClass();

}  // namespace platform::gui::qt
