#pragma once

#include <functional>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Opens the archive contents of a file that passed the archive check, modal
// over the owner (the file information dialog).
using ArchiveOpener = std::function<void(platform::gui::Hwnd owner, FileRecord&)>;

// Dialog "FileInfo": what the catalog holds about a file of the file list,
// with its description to edit; its scroll bar steps through the list,
// saving each description before it moves on.
class FileInfoDialog : public platform::gui::DialogWindow {
 public:
  // The file of the list's item at position, the list (whose items' data
  // are the files), the catalog they belong to, and what shows an
  // archive's contents (none: the button is disabled).
  FileInfoDialog(FileRecord& file, int position, platform::gui::Hwnd fileList, Catalog& catalog,
                 ArchiveOpener openArchive);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult Scrolled(platform::gui::WParam request, platform::gui::LParam where);
  void ShowFileFields();
  void SaveDescription();
  void MoveTo(int position);
  void Ok();
  void ShowContents();

  FileRecord* file_;
  int position_;
  platform::gui::Hwnd list_;
  Catalog* catalog_;
  ArchiveOpener openArchive_;
};

// Opens the dialog modal over owner for the current item of the file list
// window's list box fileListBox, with the busy cursor while it comes up.
// Refuses with message 1026 when the list is empty, and says "Invalid File
// Token" when the item carries no file.
void ShowFileInformation(platform::gui::Hwnd owner, platform::gui::Hwnd fileListBox,
                         Catalog& catalog, const ArchiveOpener& openArchive = {});

}  // namespace voldex
