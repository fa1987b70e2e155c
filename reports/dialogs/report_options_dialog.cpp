/*
 * Shows one check box per report option and turns the boxes back into the option string. SetUp
 * ticks the boxes from the string the caller passed by reference; Ok reads them all, replaces that
 * string and then saves it, while cancelling ends the dialog without touching it. Because the
 * dialog holds a reference, the string must outlive it.
 */
#include "reports/dialogs/report_options_dialog.h"

#include <array>
#include <cstddef>

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "reports/dialogs/dialog_colours.h"
#include "resources/command_ids.h"
#include "resources/dialogs/report_dialogs.h"
#include "settings/report_options.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

int BoxOf(int position) {
  return res::kIdcReportOptionBase + position;
}

}  // namespace

ReportOptionsDialog::ReportOptionsDialog(std::string& reportOptions)
    : DialogWindow(res::kReportOptionsDialog), reportOptions_(reportOptions) {
  OnMessage(gui::kWmInitDialog, &ReportOptionsDialog::SetUp);
  OnMessage(gui::kWmCtlColor, [this](gui::WParam dc, gui::LParam control) {
    return AskOwnerForColours(handle(), dc, control);
  });
  // Each action answers to two numbers, the dialog's own button and the standard one, which
  // Windows sends for Enter and Escape.
  for (const int ok : {res::kIdcOk, int{platform::kIdOk}}) OnCommand(ok, [this] { Ok(); });
  for (const int cancel : {res::kIdcCancel, int{platform::kIdCancel}}) {
    OnCommand(cancel, [this] { EndDialog(platform::kIdCancel); });
  }
}

gui::LResult ReportOptionsDialog::SetUp(gui::WParam, gui::LParam) {
  // Positions count from 1, as position 0 of the string is filler and has no box.
  for (int position = 1; position <= kReportOptionCount; ++position) {
    gui::CheckDlgButton(
        handle(), BoxOf(position),
        IsReportOptionOn(reportOptions_, position) ? gui::kBstChecked : gui::kBstUnchecked);
  }
  // ShowReportOptions put up the busy cursor, and Execute returns only after the dialog closes, so
  // the arrow must come back here for the user to work with.
  gui::ShowArrowCursor();
  return 1;
}

void ReportOptionsDialog::Ok() {
  std::array<bool, kReportOptionCount> flags{};
  for (int position = 1; position <= kReportOptionCount; ++position) {
    // The flags count from 0: the box of position 1 fills flags[0].
    flags[static_cast<std::size_t>(position - 1)] =
        gui::IsDlgButtonChecked(handle(), BoxOf(position)) == gui::kBstChecked;
  }
  reportOptions_ = WithReportOptions(reportOptions_, flags);
  // The choice holds for this run even when it cannot be kept.
  static_cast<void>(SaveReportOptions(reportOptions_));
  EndDialog(platform::kIdOk);
}

void ShowReportOptions(gui::Hwnd owner, std::string& reportOptions) {
  gui::ShowBusyCursor();
  ReportOptionsDialog dialog(reportOptions);
  dialog.Execute(owner);
  gui::ShowArrowCursor();
}

}  // namespace voldex
