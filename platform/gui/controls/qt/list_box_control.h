#pragma once

// Private to the windowing layer: the controls of the "LISTBOX" class.
namespace platform::gui::qt {

// Registers the "LISTBOX" class; RegisterStandardControlClasses calls
// it once.
void RegisterListBoxClass();

}  // namespace platform::gui::qt
