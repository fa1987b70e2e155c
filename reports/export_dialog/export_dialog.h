#pragma once

#include "catalog/model/catalog.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Dialog "Export": which fields besides the file name the dBase table of
// the catalog's current group holds. OK writes the choice to DBF_Fields,
// exports beside the catalog (C:\CATS\HOME.CAT to C:\CATS\HOME.DBF) and
// closes; a table that cannot be written is named in message 1046 first.
class ExportDialog : public platform::gui::DialogWindow {
 public:
  explicit ExportDialog(const Catalog& catalog);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult ControlColour(platform::gui::WParam dc, platform::gui::LParam control);
  void Ok();
  void Help();

  const Catalog* catalog_;
};

// Command 927: the dialog, modal over owner, for the open catalog.
void ShowExportDialog(platform::gui::Hwnd owner, const Catalog& catalog);

}  // namespace voldex
