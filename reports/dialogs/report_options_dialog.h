#pragma once

#include <string>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Dialog "ReportOptions": which columns the volume and file reports show,
// one check box per position of the report-option string. OK stores the
// string as Report_Options, its filler unchanged; Cancel changes nothing.
class ReportOptionsDialog : public platform::gui::DialogWindow {
 public:
  // The string of the settings in use, which OK changes too.
  explicit ReportOptionsDialog(std::string& reportOptions);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void Ok();

  std::string& reportOptions_;
};

// Opens the dialog modal over owner, with the busy cursor while it comes up.
void ShowReportOptions(platform::gui::Hwnd owner, std::string& reportOptions);

}  // namespace voldex
