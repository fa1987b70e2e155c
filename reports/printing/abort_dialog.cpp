#include "reports/printing/abort_dialog.h"

#include "resources/dialogs/printing_dialogs.h"

namespace voldex {

AbortDialog::AbortDialog(bool& stopFlag)
    : DialogWindow(resources::kAbortPrintingDialog), stopFlag_(stopFlag) {}

platform::gui::LResult AbortDialog::UnhandledCommand(int, unsigned, platform::gui::Hwnd) {
  // The dialog stays until the job ends; the job sees the flag the next
  // time the printer asks whether to go on.
  stopFlag_ = true;
  return 0;
}

}  // namespace voldex
