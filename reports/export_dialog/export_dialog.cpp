#include "reports/export_dialog/export_dialog.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/dos/dos_path.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "reports/dbase/dbase_export.h"
#include "reports/dbase/dbase_target.h"
#include "resources/command_ids.h"
#include "resources/dialogs/export_dialogs.h"
#include "resources/help/help_book.h"
#include "settings/dbf_fields.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kExportHelp = 1080;

int FieldBoxOf(int choice) {
  return res::kIdcFirstExportField + choice;
}

// Where the table went, as a DOS path, and what stopped it.
struct ExportOutcome {
  std::string table;
  platform::dos::DosError error = platform::dos::kNoError;
};

// Writes the table beside the catalog.
ExportOutcome ExportBesideCatalog(const Catalog& catalog, const DbfFieldChoice& choice) {
  ExportOutcome outcome{DbaseTablePath(catalog.path)};
  std::filesystem::path host;
  outcome.error =
      platform::dos::ResolveDosPath(outcome.table, platform::dos::PathUse::kMayBeCreated, host);
  if (outcome.error == platform::dos::kNoError) {
    outcome.error = ExportDbaseTable(catalog, choice, host).error;
  }
  return outcome;
}

}  // namespace

ExportDialog::ExportDialog(const Catalog& catalog)
    : DialogWindow(res::kExportDialog), catalog_(&catalog) {
  OnMessage(gui::kWmInitDialog, &ExportDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &ExportDialog::ControlColour);
  OnCommand(res::kIdcOk, &ExportDialog::Ok);
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
  OnCommand(res::kIdcHelp, &ExportDialog::Help);
}

LResult ExportDialog::SetUp(WParam, LParam) {
  const DbfFieldChoice choice = LoadDbfFields();
  for (int n = 0; n < kDbfFieldChoiceCount; ++n) {
    if (choice[static_cast<std::size_t>(n)]) gui::CheckDlgButton(handle(), FieldBoxOf(n), 1);
  }
  return 1;
}

// The program's colours are those of the window that opened the dialog.
LResult ExportDialog::ControlColour(WParam dc, LParam control) {
  const gui::Hwnd owner = gui::GetParent(handle());
  return owner != 0 ? gui::SendMessage(owner, gui::kWmCtlColor, dc, control) : 0;
}

void ExportDialog::Ok() {
  gui::ShowBusyCursor();
  DbfFieldChoice choice{};
  for (int n = 0; n < kDbfFieldChoiceCount; ++n) {
    choice[static_cast<std::size_t>(n)] = gui::IsDlgButtonChecked(handle(), FieldBoxOf(n)) != 0;
  }
  // A settings file that cannot be written only forgets the choice; the
  // export goes on.
  static_cast<void>(SaveDbfFields(choice));
  const ExportOutcome outcome = ExportBesideCatalog(*catalog_, choice);
  gui::ShowArrowCursor();
  if (outcome.error != platform::dos::kNoError) {
    ShowMessage(handle(), kMsgExportFailed, platform::kMbIconStop,
                outcome.table + " (DOS error " + std::to_string(outcome.error) + ")");
  }
  // Nothing in the dialog would make a second try go better: the message
  // has said what to mend, and the dialog closes either way.
  EndDialog(platform::kIdOk);
}

void ExportDialog::Help() {
  gui::ShowBusyCursor();
  gui::ShowHelpFile(handle(), res::kHelpFileName, gui::kHelpContext, kExportHelp);
  gui::ShowArrowCursor();
}

void ShowExportDialog(gui::Hwnd owner, const Catalog& catalog) {
  if (!catalog.open) {
    ShowMessage(owner, kMsgNoCatalogOpen, platform::kMbIconExclamation);
    return;
  }
  ExportDialog dialog(catalog);
  dialog.Execute(owner);
}

}  // namespace voldex
