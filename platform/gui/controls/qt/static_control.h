#pragma once

// Private to the windowing layer: the controls of the "STATIC" class.
namespace platform::gui::qt {

// Registers the "STATIC" class; RegisterStandardControlClasses calls
// it once.
void RegisterStaticClass();

}  // namespace platform::gui::qt
