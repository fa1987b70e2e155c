#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "ui/archive_list/archive_list_window.h"
#include "ui/catalog_commands/catalog_window.h"
#include "ui/command_map/about_window.h"
#include "ui/file_list/file_list_window.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/volume_list_box.h"
#include "ui/main_window/directory_window_host.h"

namespace voldex {

// The program's main window, made from dialog resource 100: the toolbar,
// the volume list and the two-field status line. It lives for the whole
// run; destroying it ends the message loop.
class MainWindow : public platform::gui::DialogWindow, public CatalogWindow {
 public:
  // The command-line arguments, the program's name left out; the first
  // names a catalog to open.
  explicit MainWindow(std::vector<std::string> arguments);
  ~MainWindow() override;

  // Creates and sets up the window. False when it could not be made, or
  // when set-up ended it (the program file failed its check).
  bool Open();

  // Builds the volume list box; recreate first disposes of the current one
  // and reads the volume list's display settings again.
  void CreateVolumeList(bool recreate);
  platform::gui::Hwnd volumeList() const { return volumeListBox_ ? volumeListBox_->handle() : 0; }
  const DisplayResources& displayResources() const { return resources_; }
  // The display of list 1 to 4, as its list draws with it.
  const ListDisplay& display(int list) const { return displays_.Of(list); }
  const AboutWindows& aboutWindows() const { return aboutWindows_; }
  // The directory list window, made on the first directories command.
  DirectoryWindowHost& directories() { return directories_; }

  // The exit of its button, its command and the close box: asks, saves,
  // stores the placements and recent catalogs and closes the window.
  void Exit();

  // The file list window: made on first use, then kept. Button 311,
  // command 941 and a double click in the volume list show the selected
  // volume's files; command 912 the tagged files; the directory list window
  // asks for the files of one of its directories.
  FileListWindow& FileList();
  const FileListWindow* fileListWindow() const { return fileListWindow_.get(); }
  void ShowDirectoryFiles(Volume& volume, DirectoryRecord& directory);

  // The archive list window: made on first use, not shown, then kept; the
  // search in archives shows it. Opening another catalog hides and empties
  // it.
  ArchiveListWindow& ArchiveList();
  const ArchiveListWindow* archiveListWindow() const { return archiveListWindow_.get(); }

  platform::gui::Hwnd Owner() const override { return handle(); }
  void ClearVolumeList() override;
  void ShowOpenedCatalog() override;
  void EnableCatalogCommands() override;
  void AddRecentCatalog(std::string_view path) override;

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult Resized(platform::gui::WParam sizeKind, platform::gui::LParam);
  platform::gui::LResult MeasureItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult DrawItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult ButtonHover(platform::gui::WParam buttonId, platform::gui::LParam);
  platform::gui::LResult MenuSelect(platform::gui::WParam itemId, platform::gui::LParam);
  platform::gui::LResult MouseMove(platform::gui::WParam, platform::gui::LParam);
  void LoadDisplays();
  void LayOut();
  void SetStatusText(std::string_view text);
  void OpenCommandLineCatalog();
  void MapCommands();
  void OpenRecentCatalog(int entry);
  void VolumeListDoubleClicked();
  void ShowSelectedVolumeFiles();
  void ShowTaggedFiles();
  // Button 316 and command 950: the search dialog for the selected
  // volume's catalog.
  void SearchFiles();
  // Commands 946, 948, 949 and 960: the display dialog for list 1 to 4,
  // then the list rebuilt with what OK chose.
  void CustomizeList(int list);

  std::vector<std::string> arguments_;
  int lastHint_ = 0;
  unsigned sizeKind_ = 0;
  DisplayResources resources_;
  ListDisplays displays_;
  // Made after the displays, which it draws with.
  std::unique_ptr<VolumeListBox> volumeListBox_;
  std::unique_ptr<FileListWindow> fileListWindow_;
  std::unique_ptr<ArchiveListWindow> archiveListWindow_;
  AboutWindows aboutWindows_;
  // After the displays and resources it draws with, so that its window
  // goes first.
  DirectoryWindowHost directories_{displays_.Of(kDirectoryListNumber), resources_};
};

}  // namespace voldex
