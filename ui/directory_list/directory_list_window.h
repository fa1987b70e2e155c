#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/volume.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "ui/directory_list/directory_list_box.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// Shows the files of one directory of a volume: the file list window's
// directory mode, which the main window binds.
using DirectoryFilesOpener = std::function<void(Volume& volume, DirectoryRecord& directory)>;

// The directory list window "DIRECTORIES": the directories of one volume in
// path order, as a tree or as full paths, each with the total size and
// number of its files, narrowed by a filter on the path. It is made once,
// hidden, and afterwards only shown and hidden; closing it clears its
// filter, while the combo box keeps the filters used before.
class DirectoryListWindow : public platform::gui::DialogWindow {
 public:
  // The display is the directory list's own: a filter switches its layout
  // from the tree to full paths until the filter is cleared, and
  // CreateDirectoryList(true) reads it again. It and the resources outlive
  // the window.
  DirectoryListWindow(ListDisplay& display, const DisplayResources& resources,
                      DirectoryFilesOpener showDirectoryFiles);
  ~DirectoryListWindow() override;

  // Makes the window, hidden, owned by the main window.
  bool Open(platform::gui::Hwnd mainWindow);

  // The volume shown from the next LoadDirectories; nullptr for none.
  void SetVolume(Volume* volume) { volume_ = volume; }
  Volume* volume() const { return volume_; }
  // The filter applied, in upper case; empty when none is.
  const std::string& filter() const { return filter_; }
  platform::gui::Hwnd list() const { return listBox_ ? listBox_->handle() : 0; }

  // Makes list 503 anew; recreate first disposes of the current one, reads
  // the directory list's display settings again and, once the new list is
  // there, loads the directories into it.
  void CreateDirectoryList(bool recreate);
  // The directories of the volume that pass the filter, and the caption.
  // Without a volume the window hides.
  void LoadDirectories();
  // Button 311 and a double click: the files of the selected directory.
  void OpenDirectoryFiles();
  // The volume went (erased, recatalogued, its catalog closed): the list is
  // emptied and the window forgets the volume, whose records are gone.
  void DirectoriesPurged();
  // The directories of a volume changed: the window showing it loads them
  // again while the volume is in the catalog, and purges them once it left.
  void DirectoriesChanged(Volume& volume);

  // Buttons 300 and 301, and the close of button 302, Escape and the frame.
  void ApplyFilter();
  void ClearFilter();
  void Close();

 protected:
  void WindowGone() override;

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult Resized(platform::gui::WParam sizeKind, platform::gui::LParam);
  platform::gui::LResult MeasureItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult DrawItem(platform::gui::WParam, platform::gui::LParam request);
  void LayOut();
  // The filtered list shows full paths; the next repaint draws them.
  void ShowFilteredLayout();
  void ReleaseDirectories();
  void ActivateMainWindow() const;

  ListDisplay& display_;
  const DisplayResources& resources_;
  DirectoryFilesOpener showDirectoryFiles_;
  std::unique_ptr<DirectoryListBox> listBox_;
  Volume* volume_ = nullptr;
  std::string filter_;
  // The display's layout before a filter switched it to full paths.
  int savedListType_ = kIconDualLine3D;
  // The volume's directories in path order, from a load until the next
  // load, a purge or the close.
  std::vector<DirectoryRecord*> sorted_;
};

}  // namespace voldex
