/*
 * Asks where a report goes and hands it over for delivery. SetUp loads the stored options, shows
 * them in the buttons and keeps them in opened_; Ok reads the buttons, saves the choice against
 * opened_ and delivers the report with it. Cancel ends the dialog without touching either.
 */
#include "reports/dialogs/print_list_dialog.h"

#include <utility>

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "reports/dialogs/dialog_colours.h"
#include "resources/command_ids.h"
#include "resources/dialogs/report_dialogs.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

bool Checked(gui::Hwnd dialog, int id) {
  return gui::IsDlgButtonChecked(dialog, id) == gui::kBstChecked;
}

}  // namespace

PrintListDialog::PrintListDialog(const ReportRequest& request, std::string editor)
    : DialogWindow(res::kPrintListDialog), request_(request), editor_(std::move(editor)) {
  OnMessage(gui::kWmInitDialog, &PrintListDialog::SetUp);
  OnMessage(gui::kWmCtlColor, [this](gui::WParam dc, gui::LParam control) {
    return AskOwnerForColours(handle(), dc, control);
  });
  // Two identifiers lead to each action: the dialog's own button and the standard one that Enter
  // or Escape sends.
  for (const int ok : {res::kIdcOk, int{platform::kIdOk}}) OnCommand(ok, [this] { Ok(); });
  for (const int cancel : {res::kIdcCancel, int{platform::kIdCancel}}) {
    OnCommand(cancel, [this] { EndDialog(platform::kIdCancel); });
  }
}

gui::LResult PrintListDialog::SetUp(gui::WParam, gui::LParam) {
  opened_ = LoadPrintOptions();
  const gui::Hwnd dialog = handle();
  // Checking one button clears the others in the identifier range, so each range must span just
  // its own pair.
  gui::CheckRadioButton(dialog, res::kIdcPrintToFile, res::kIdcPrintToPrinter,
                        opened_.toFile ? res::kIdcPrintToFile : res::kIdcPrintToPrinter);
  gui::CheckRadioButton(dialog, res::kIdcPrintAppend, res::kIdcPrintOverwrite,
                        opened_.append ? res::kIdcPrintAppend : res::kIdcPrintOverwrite);
  gui::CheckDlgButton(dialog, res::kIdcPrintShowFile,
                      opened_.edit ? gui::kBstChecked : gui::kBstUnchecked);
  gui::ShowArrowCursor();
  return 1;
}

void PrintListDialog::Ok() {
  const gui::Hwnd dialog = handle();
  // One button of each pair is enough to read: when the file button is not checked, the report
  // goes to the printer.
  const PrintOptions chosen{.toFile = Checked(dialog, res::kIdcPrintToFile),
                            .append = Checked(dialog, res::kIdcPrintAppend),
                            .edit = Checked(dialog, res::kIdcPrintShowFile)};
  // The choice holds for this report even when it cannot be kept.
  static_cast<void>(SavePrintOptions(opened_, chosen));
  // Delivery runs while the dialog still exists, because its window is passed as the owner. The
  // dialog then closes whatever came of the delivery.
  DeliverReport(dialog, chosen, request_, editor_);
  EndDialog(platform::kIdOk);
}

// The dialog works on its own copies of the request and the editor setting.
void ShowPrintList(gui::Hwnd owner, const ReportRequest& request, const std::string& editor) {
  gui::ShowBusyCursor();
  PrintListDialog dialog(request, editor);
  dialog.Execute(owner);
  // This restores the arrow even if the dialog never got as far as SetUp.
  gui::ShowArrowCursor();
}

}  // namespace voldex
