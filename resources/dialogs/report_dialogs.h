#pragma once

#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource names of the report options, print listing and disk
// label dialogs.
inline constexpr const char kReportOptionsDialog[] = "ReportOptions";
inline constexpr const char kPrintListDialog[] = "PrintList";
inline constexpr const char kPrintLabelsDialog[] = "PrintLabels";

// Their templates, for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> ReportDialogTemplates();

}  // namespace voldex::resources
