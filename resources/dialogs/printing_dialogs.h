#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// The dialog resources of printing: choosing the default printer, and the
// stop dialog of a print job.
inline constexpr const char kPrinterSetupDialog[] = "PRINTERSETUP";
inline constexpr const char kAbortPrintingDialog[] = "ABORTDIAG";

// Their templates, for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> PrintingDialogTemplates();

}  // namespace voldex::resources
