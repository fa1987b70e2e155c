/*
 * Carries out the open and save commands: asks for a file where one is needed, then hands the work
 * to OpenCatalog, SaveOpenCatalog or SaveCatalog. The two Save As commands share SaveCopy and
 * differ only in the dialog title and the group-only flag.
 */
#include "ui/catalog_commands/catalog_commands.h"

#include <optional>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_writer.h"
#include "platform/gui/services/common_dialogs.h"
#include "platform/gui/windows/application.h"
#include "ui/catalog_commands/open_catalog.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

// Writes to the file chosen under the title; the group-only flag holds for
// this save alone.
void SaveCopy(AppState& app, gui::Hwnd owner, const char* title, bool groupOnly) {
  gui::FileDialogRequest request;
  request.owner = owner;
  request.title = title;
  request.filters = "*.CAT|*.CAT";
  const std::optional<std::string> target = gui::GetSaveFileName(request);
  // Without a chosen file it leaves before the cursor and the flag are touched, so nothing has to
  // be put back.
  if (!target) return;
  gui::ShowBusyCursor();
  // SaveCatalog gets this choice through the shared catalog, not as an argument, so it must be set
  // before the call; it is cleared afterwards even when the save fails.
  app.catalog.groupOnly = groupOnly;
  // A failed save has told the user already.
  static_cast<void>(SaveCatalog(app.catalog, owner, *target));
  app.catalog.groupOnly = false;
  gui::ShowArrowCursor();
}

}  // namespace

void OpenCatalogCommand(AppState& app, CatalogWindow& window) {
  gui::FileDialogRequest request;
  request.owner = window.Owner();
  request.title = "Open/Create Catalog";
  request.filters = "Catalog files (*.CAT)|*.CAT";
  request.initialDirectory = app.settings.catalogDirectory;
  const std::optional<std::string> chosen = gui::GetOpenFileName(request);
  if (chosen) OpenCatalog(app, window, *chosen);
}

void SaveCatalogCommand(AppState& app, gui::Hwnd owner) {
  // The answer can be dropped: after a failed save the modified flag is still set, so exit or
  // opening another catalog deals with the changes again.
  SaveOpenCatalog(app, owner);
}

void SaveCatalogAsCommand(AppState& app, gui::Hwnd owner) {
  SaveCopy(app, owner, "Save Catalog As", false);
}

void SaveGroupAsCommand(AppState& app, gui::Hwnd owner) {
  SaveCopy(app, owner, "Save Group As", true);
}

}  // namespace voldex
