/*
 * Replaces the open catalog with another and saves the open one. OpenCatalog first checks the name
 * and the file, then settles unsaved changes; up to there it can stop with the old catalog still
 * in use. After that the old catalog is closed and freed, and the new one is loaded into the same
 * shared Catalog object, so there is no way back to the old one.
 */
#include "ui/catalog_commands/open_catalog.h"

#include <string>

#include "catalog/file/catalog_check.h"
#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/shell/message_box.h"
#include "platform/text/ascii_case.h"
#include "widgets/meter/catalog_load_meter.h"

namespace voldex {

namespace {

namespace gui = platform::gui;

constexpr std::size_t kMaxFileNameChars = 12;
constexpr std::uint16_t kDosFileNotFound = 2;

// Checks the name and the file; answers false after telling the user why
// it will not be opened. Creates the file when the user asks for it, under
// the name as the user spelled it.
bool AcceptCatalogFile(gui::Hwnd owner, std::string_view path, const std::string& fileName) {
  // The test is case-sensitive and relies on the caller passing the upper-cased name: "disks.cat"
  // arrives as "DISKS.CAT".
  if (fileName.find(".CAT") == std::string::npos) {
    platform::MessageBeep();
    ShowMessage(owner, kMsgInvalidCatalogName, platform::kMbIconStop, fileName);
    return false;
  }
  const CatalogFileCheck check = CheckCatalogFile(path);
  switch (check.kind) {
    case CatalogFileKind::kCatalog:
      return true;
    case CatalogFileKind::kCannotOpen:
      platform::MessageBeep();
      if (check.dosError == kDosFileNotFound) {
        // Only a missing file leads to the offer to create it. CreateCatalogFile runs only after a
        // Yes, and its success then decides whether opening goes on.
        return ShowMessage(owner, kMsgCreateCatalog, platform::kMbIconQuestion | platform::kMbYesNo,
                           fileName) == platform::kIdYes &&
               CreateCatalogFile(path, owner);
      }
      ShowMessage(owner, kMsgCannotOpenCatalog, platform::kMbIconStop,
                  std::to_string(check.dosError));
      return false;
    case CatalogFileKind::kVersion2:
      platform::MessageBeep();
      ShowMessage(owner, kMsgVersion2Catalog, platform::kMbIconStop, fileName);
      return false;
    case CatalogFileKind::kNotACatalog:
      platform::MessageBeep();
      ShowMessage(owner, kMsgNotACatalog, platform::kMbIconStop, fileName);
      return false;
  }
  return false;
}

// Saves or gives up the changes of the open catalog before another is
// opened; false when a save was wanted and failed.
bool SettleModifiedCatalog(AppState& app, gui::Hwnd owner) {
  Catalog& catalog = app.catalog;
  if (!catalog.open || !catalog.modified) return true;
  // With autoSave set, the || skips the question and goes straight to the save.
  const bool save =
      app.settings.autoSave ||
      ShowMessage(owner, kMsgSaveBeforeOpen, platform::kMbIconQuestion | platform::kMbYesNo,
                  catalog.fileName) == platform::kIdYes;
  if (save) return SaveOpenCatalog(app, owner);
  // The changes are still in memory here; clearing the flag marks them as given up, and
  // OpenCatalog then frees them with the catalog.
  catalog.modified = false;
  return true;
}

void HideListWindows(const AppState& app) {
  for (const gui::Hwnd window :
       {app.fileListWindow, app.archiveListWindow, app.directoryListWindow}) {
    if (window != 0) gui::ShowWindow(window, gui::kSwHide);
  }
}

}  // namespace

std::string CatalogPathForm(std::string_view path) {
  return platform::ToUpperAscii(path);
}

std::string CatalogFileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  // Without a backslash the whole path counts as the name. "C:\CATS\LONGNAMES.CAT" has a
  // 13-character name, which is cut to "LONGNAMES.CA"; that no longer holds ".CAT", so
  // AcceptCatalogFile refuses it.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.substr(0, kMaxFileNameChars));
}

bool SaveOpenCatalog(AppState& app, gui::Hwnd owner) {
  gui::ShowBusyCursor();
  // A save of the open catalog must cover all volumes, whatever the flag held before.
  app.catalog.groupOnly = false;
  // The empty target stands for the catalog's own file, and a result of 0 means success.
  const bool saved = SaveCatalog(app.catalog, owner, {}) == 0;
  if (saved) app.catalog.modified = false;
  gui::ShowArrowCursor();
  return saved;
}

void OpenCatalog(AppState& app, CatalogWindow& window, std::string_view path) {
  const gui::Hwnd owner = window.Owner();
  Catalog& catalog = app.catalog;
  catalog.groupOnly = false;
  const std::string upperPath = CatalogPathForm(path);
  const std::string fileName = CatalogFileNameOf(upperPath);
  // Both checks come before the old catalog is touched, so a refusal or a failed save leaves it
  // open. The file is checked under the path as given, while the catalog below gets the
  // upper-cased form.
  if (!AcceptCatalogFile(owner, path, fileName)) return;
  if (!SettleModifiedCatalog(app, owner)) return;

  if (catalog.open) {
    CloseCatalogFile(catalog);
    window.ClearVolumeList();
    HideListWindows(app);
    gui::ProcessPendingMessages();
  }
  // Also what a failed load left behind, or what was never opened.
  FreeCatalog(catalog);
  // Cleared along with the freed catalog, as it could still point to one of its volumes.
  app.selectedVolume = nullptr;

  gui::ShowBusyCursor();
  // Path and name are set after FreeCatalog and before the load, which is handed the catalog but
  // no separate path.
  catalog.path = upperPath;
  catalog.fileName = fileName;
  const LoadResult loaded = LoadCatalogWithMeter(catalog, owner);
  if (!loaded.ok()) {
    gui::ShowArrowCursor();
    platform::MessageBeep();
    ShowMessage(owner, kMsgLoadError, platform::kMbIconStop, std::to_string(loaded.ShownNumber()));
    // Closing and freeing again keeps a partly loaded catalog from staying behind; no catalog is
    // then in use.
    CloseCatalogFile(catalog);
    FreeCatalog(catalog);
  } else {
    window.ShowOpenedCatalog();
    gui::ShowArrowCursor();
    // An incomplete catalog still counts as loaded: it is shown first, and the report follows once
    // the arrow cursor is back.
    ReportIncompleteCatalog(catalog, owner);
  }
  if (catalog.open) window.EnableCatalogCommands();
  // A failed load reaches this line too, so its path still joins the recent list; a refused file
  // or a failed save has returned earlier.
  window.AddRecentCatalog(upperPath);
}

}  // namespace voldex
