/*
 * Shows the four difference lists and records the user's decision. SetUp fills the lists from the
 * differences, which are held by reference and must outlive the dialog; Close stores the answer
 * before ending the dialog, and the caller reads it through confirmed() after Execute returns.
 */
#include "ui/cataloguing/recatalog_dialog.h"

#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/cataloguing_dialogs.h"
#include "ui/app/app_state.h"
#include "ui/app/show_help.h"
#include "ui/cataloguing/text_lists.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr std::uint32_t kHelpContext = 1130;

}  // namespace

RecatalogDialog::RecatalogDialog(const RecatalogDifferences& differences)
    : DialogWindow(res::kRecatalogDialog), differences_(differences) {
  OnMessage(gui::kWmInitDialog, &RecatalogDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  // The picture buttons and the standard IDs, which Enter and Escape send, lead to the same
  // handler.
  for (const int ok : {res::kIdcOk, int{platform::kIdOk}}) OnCommand(ok, [this] { Close(true); });
  for (const int cancel : {res::kIdcCancel, int{platform::kIdCancel}}) {
    OnCommand(cancel, [this] { Close(false); });
  }
  OnCommand(res::kIdcHelp, [this] { ShowHelp(handle(), gui::kHelpContext, kHelpContext); });
}

gui::LResult RecatalogDialog::SetUp(gui::WParam, gui::LParam) {
  // Pairs each list box with its names, by reference so that no vector is copied; the table lives
  // only for this call.
  const struct {
    int list;
    const std::vector<std::string>& names;
  } lists[] = {
      {res::kIdcNotYetCatalogued, differences_.notCatalogued},
      {res::kIdcNotOnDisk, differences_.notOnDisk},
      {res::kIdcNewerOnDisk, differences_.newer},
      {res::kIdcOlderOnDisk, differences_.older},
  };
  for (const auto& [list, names] : lists) {
    AppendUtf8Names(gui::ListBox(gui::GetDlgItem(handle(), list)), names);
  }
  // No focus was set here, so the dialog manager gives it to the default control.
  return 1;
}

void RecatalogDialog::Close(bool confirmed) {
  confirmed_ = confirmed;
  EndDialog(confirmed ? platform::kIdOk : platform::kIdCancel);
}

}  // namespace voldex
