#pragma once

#include <memory>
#include <string>

#include "catalog/file_lists/file_order.h"
#include "catalog/model/volume.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "ui/file_list/file_list_box.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// The file list window, made from dialog resource "FILES": a toolbar, list
// 502 of the files in the table of AppState::fileList, and a status line
// with the view, order and count on the left and the hints and the current
// file's whole path on the right. It is made once, owned by the main
// window, and afterwards only hidden and shown; its mode, display choice,
// order and view class live in AppState. Callers set the mode (through the
// Show... operations, or the state and Rebuild) and show the window.
class FileListWindow : public platform::gui::DialogWindow {
 public:
  // The file list's display, which a recreated list reads again, and the
  // program's display resources; both outlive the window.
  FileListWindow(ListDisplay& display, const DisplayResources& resources);
  ~FileListWindow() override;

  // Creates the window hidden, owned by the main window. False when it
  // could not be made.
  bool Open(platform::gui::Hwnd mainWindow);

  // Mode 1 for the volume (files of a volume), rebuilt and shown normally.
  void ShowVolumeFiles(Volume& volume);
  // Mode 2 for the directory of the volume, rebuilt, shown normally and
  // made active.
  void ShowDirectoryFiles(Volume& volume, DirectoryRecord& directory);
  // Mode 3, the files that meet the search criteria, rebuilt, shown
  // normally and made active.
  void ShowSearchResult();
  // Mode 4, every tagged file, rebuilt and shown.
  void ShowTaggedFiles();

  // Before the catalog is closed: lets go of its files, which the table and
  // list would otherwise keep pointing at while the window is hidden.
  void CatalogClosing();

  // Builds list 502; recreate first disposes of the current one, reads the
  // file list's display settings again and, after laying the window out,
  // fills the new list and selects its first item.
  void CreateFileList(bool recreate);
  // Fills the table for the mode, sorts it and shows it from its first item.
  void Rebuild();
  // Adds the table's files of the view class to list 502, as many as it
  // takes, and shows the status.
  void FillList();
  void ShowStatus();
  void ShowTitle();
  void SortBy(FileOrder order);
  void ViewClass(int viewClass);
  void CopyToClipboard();
  void PasteFromClipboard();
  void RunEditor();
  // The Selected Files report of the list through the print listing dialog.
  void PrintFiles();

  platform::gui::Hwnd list() const { return listBox_ ? listBox_->handle() : 0; }
  const ListDisplay& display() const { return display_; }
  const std::string& sortLabel() const { return sortLabel_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult Resized(platform::gui::WParam sizeKind, platform::gui::LParam);
  platform::gui::LResult MeasureItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult DrawItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult ButtonHover(platform::gui::WParam buttonId, platform::gui::LParam);
  platform::gui::LResult MenuSelect(platform::gui::WParam itemId, platform::gui::LParam);
  platform::gui::LResult MouseMove(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult FilesPurged(platform::gui::WParam, platform::gui::LParam);
  void MapCommands();
  void LayOut();
  void ShowRebuilt(int showCommand);
  // Empties list 502, fills it again and selects the item at index.
  void Refill(int index);
  void SelectItem(int index);
  void ShowCurrentLocation();
  void SetHint(const std::string& text);
  void TagFile();
  void AlternateDisplay();
  void ShowInformation();
  void ShowArchiveContents();
  void Close();

  ListDisplay& display_;
  const DisplayResources& resources_;
  // Made after the display, which it draws with.
  std::unique_ptr<FileListBox> listBox_;
  std::string sortLabel_;
  int lastHint_ = 0;
};

}  // namespace voldex
