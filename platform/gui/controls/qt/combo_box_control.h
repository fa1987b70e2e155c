#pragma once

// Private to the windowing layer: the controls of the "COMBOBOX" class.
namespace platform::gui::qt {

// Registers the "COMBOBOX" class; RegisterStandardControlClasses calls
// it once.
void RegisterComboBoxClass();

}  // namespace platform::gui::qt
