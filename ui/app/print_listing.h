#pragma once

#include <string>
#include <vector>

#include "platform/gui/gui_types.h"
#include "reports/generator/report_generator.h"
#include "ui/app/app_state.h"

namespace voldex {

// What the reports read of the application: the open catalog, the
// report options and archive directory in use, the catalog's path and the
// start-up day.
ReportContext ReportContextOf(const AppState& app);

// The print listing dialog over owner for a report of the kind, listing
// the source for kinds 5 to 7 (nullptr for the others), over the
// application's state: every window's print command comes here.
void RunPrintListing(platform::gui::Hwnd owner, ReportKind kind, const ReportSource* source);

// The archive contents dialog's print button: the members of one archive as
// the dialog lists them, under its caption.
void PrintArchiveContents(platform::gui::Hwnd dialog, const std::string& caption,
                          const std::vector<std::string>& lines);

}  // namespace voldex
