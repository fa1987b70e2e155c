#pragma once

#include <memory>
#include <string>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "ui/archive_list/archive_list_box.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// The archive list window, made from dialog resource "ARCFILES": the
// archive members the search in archives found (AppState::archiveMatches)
// in list 504, with a toolbar and a one-field status line. It is made once,
// hidden, owned by the main window, and afterwards only shown and hidden;
// its sort key and view class live in AppState for the whole run.
class ArchiveListWindow : public platform::gui::DialogWindow {
 public:
  // The archive list's display, which a recreated list reads again, and
  // the program's display resources; both outlive the window.
  ArchiveListWindow(ListDisplay& display, const DisplayResources& resources);
  ~ArchiveListWindow() override;

  // Creates the window hidden, owned by the main window. False when it
  // could not be made.
  bool Open(platform::gui::Hwnd mainWindow);

  // After the search in archives filled the matches: the list filled from
  // them, the window shown in its normal state and made active.
  void ShowMatches();
  // Fills list 504 again from the matches of the view class, selects the
  // first item and sets the caption to their number.
  void FillArchiveList();
  // "Viewing ... sorted by ..." in the status line.
  void ShowStatus();
  // Builds list 504; recreate first disposes of the current one, reads the
  // archive list's display settings again and, after laying the window
  // out, fills the new list.
  void CreateArchiveList(bool recreate);

  // Commands 810 to 817: the matches sorted by key 1 to 8.
  void SortBy(int key);
  // Commands 830 to 839: view class 0 (all entries) to 9.
  void ViewClass(int viewClass);
  // Button 332 and command 802: the contents of the archive that holds the
  // current member.
  void ShowContents();
  void PrintMembers();
  // Button 302, command 803 and the close box: the list and the matches
  // emptied, the main window active, the window hidden.
  void Close();

  platform::gui::Hwnd list() const { return listBox_ ? listBox_->handle() : 0; }
  const ListDisplay& display() const { return display_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult Resized(platform::gui::WParam sizeKind, platform::gui::LParam);
  platform::gui::LResult MeasureItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult DrawItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult ButtonHover(platform::gui::WParam buttonId, platform::gui::LParam);
  platform::gui::LResult MenuSelect(platform::gui::WParam itemId, platform::gui::LParam);
  platform::gui::LResult MouseMove(platform::gui::WParam, platform::gui::LParam);
  void MapCommands();
  void LayOut();
  void ShowHint(int command);
  void SetStatusText(const std::string& text);

  ListDisplay& display_;
  const DisplayResources& resources_;
  // Made after the display, which it draws with.
  std::unique_ptr<ArchiveListBox> listBox_;
  int lastHint_ = 0;
};

}  // namespace voldex
