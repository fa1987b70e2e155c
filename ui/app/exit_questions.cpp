/*
 * Settles whether the program may end. Each refusal returns at once; otherwise the catalog's
 * modified flag carries the outcome to the last test, and the catalog file is closed only when
 * that flag is clear.
 */
#include "ui/app/exit_questions.h"

#include "catalog/file/catalog_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"
#include "ui/catalog_commands/open_catalog.h"

namespace voldex {

bool SettleExit(AppState& app, platform::gui::Hwnd owner) {
  if (ShowMessage(owner, kMsgConfirmExit, platform::kMbIconStop | platform::kMbYesNo) !=
      platform::kIdYes) {
    return false;
  }
  Catalog& catalog = app.catalog;
  if (!catalog.open) return true;
  bool save = app.settings.autoSave && catalog.modified;
  if (!app.settings.autoSave && catalog.modified) {
    switch (ShowMessage(owner, kMsgSaveBeforeExit,
                        platform::kMbIconQuestion | platform::kMbYesNoCancel, catalog.fileName)) {
      case platform::kIdYes:
        save = true;
        break;
      case platform::kIdNo:
        // Clearing the flag gives up the changes, so the test below lets the exit through.
        catalog.modified = false;
        break;
      default:
        return false;
    }
  }
  if (save) {
    platform::gui::ProcessPendingMessages();
    SaveOpenCatalog(app, owner);
  }
  // SaveOpenCatalog clears the flag only on success, so here a set flag means the save failed.
  if (catalog.modified) return false;
  CloseCatalogFile(catalog);
  return true;
}

}  // namespace voldex
