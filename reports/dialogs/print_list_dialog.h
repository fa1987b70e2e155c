#pragma once

#include <string>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "reports/dialogs/report_delivery.h"
#include "settings/print_options.h"

namespace voldex {

// Dialog "PrintList": where a report goes, the file VOLDEX.LST (appended
// to or overwritten, and shown in the editor when ready) or the printer.
// It starts from the stored print options each time; OK stores those that
// changed and delivers the report, Cancel stores nothing.
class PrintListDialog : public platform::gui::DialogWindow {
 public:
  // The report to deliver and the Editor setting that shows the listing.
  PrintListDialog(const ReportRequest& request, std::string editor);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void Ok();

  ReportRequest request_;
  std::string editor_;
  PrintOptions opened_;
};

// Opens the dialog modal over owner for the report, with the busy cursor
// while it comes up.
void ShowPrintList(platform::gui::Hwnd owner, const ReportRequest& request,
                   const std::string& editor);

}  // namespace voldex
