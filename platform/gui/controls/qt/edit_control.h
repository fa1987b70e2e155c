#pragma once

// Private to the windowing layer: the controls of the "EDIT" class.
namespace platform::gui::qt {

// Registers the "EDIT" class; RegisterStandardControlClasses calls
// it once.
void RegisterEditClass();

}  // namespace platform::gui::qt
