/*
 * Runs the window that lists one volume's directories. SetVolume only stores the pointer;
 * LoadDirectories then sorts the directories, filters them and puts record pointers into the list
 * as item data. A filter also changes the layout in the shared display, so savedListType_ keeps
 * the unfiltered one for ClearFilter and Close to put back. Those record pointers must not outlive
 * the volume, so a purge empties the list before the volume is forgotten.
 */
#include "ui/directory_list/directory_list_window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "catalog/file_lists/sorted_directories.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/directory_list_dialog.h"
#include "ui/app/app_state.h"
#include "ui/directory_list/directory_filter.h"
#include "ui/lists/list_owner.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

// Where the list is made before the first layout puts it below the toolbar.
constexpr gui::Rect kInitialList{10, 75, 210, 375};
constexpr int kListLeft = 4;
constexpr int kListTop = 50;
// Twice kListLeft, which leaves the same 4 at the right edge as at the left.
constexpr int kListMargin = 8;  // its width and height leave this much
constexpr int kListBottomMargin = 4;

// Compares addresses, not IDs: another volume object that carries the same ID does not count as
// this one.
bool InCatalog(const Catalog& catalog, const Volume& volume) {
  return std::any_of(catalog.volumes.begin(), catalog.volumes.end(),
                     [&volume](const auto& v) { return v.get() == &volume; });
}

}  // namespace

DirectoryListWindow::DirectoryListWindow(ListDisplay& display, const DisplayResources& resources,
                                         DirectoryFilesOpener showDirectoryFiles)
    : DialogWindow(res::kDirectoryListDialog),
      display_(display),
      resources_(resources),
      showDirectoryFiles_(std::move(showDirectoryFiles)) {
  OnMessage(gui::kWmInitDialog, &DirectoryListWindow::SetUp);
  OnMessage(gui::kWmSize, &DirectoryListWindow::Resized);
  OnMessage(gui::kWmMeasureItem, &DirectoryListWindow::MeasureItem);
  OnMessage(gui::kWmDrawItem, &DirectoryListWindow::DrawItem);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  OnMessage(gui::kWmClose, [this](WParam, LParam) -> LResult {
    Close();
    return 0;
  });
  OnCommand(res::kIdcExit, &DirectoryListWindow::Close);
  OnCommand(res::kIdcFiles, &DirectoryListWindow::OpenDirectoryFiles);
  OnCommand(res::kIdcOk, &DirectoryListWindow::ApplyFilter);
  OnCommand(res::kIdcCancel, &DirectoryListWindow::ClearFilter);
  // Enter acts as the default files button; Escape closes, as the window
  // is only ever hidden.
  OnCommand(platform::kIdOk, &DirectoryListWindow::OpenDirectoryFiles);
  OnCommand(platform::kIdCancel, &DirectoryListWindow::Close);
  OnNotification(res::kIdcDirectoryList, gui::kLbnDblClk, &DirectoryListWindow::OpenDirectoryFiles);
}

DirectoryListWindow::~DirectoryListWindow() {
  // The shared handle is cleared only if it is still this window's, so that of another window is
  // left alone.
  if (handle() != 0 && App().directoryListWindow == handle()) App().directoryListWindow = 0;
}

bool DirectoryListWindow::Open(gui::Hwnd mainWindow) {
  gui::RegisterDialogTemplates(res::DirectoryListDialogTemplates());
  return Create(mainWindow);
}

// Covers the window going before the object does. The stored handle itself is tested, so a live
// window registered there keeps its entry.
void DirectoryListWindow::WindowGone() {
  DialogWindow::WindowGone();
  if (!gui::IsWindow(App().directoryListWindow)) App().directoryListWindow = 0;
}

LResult DirectoryListWindow::SetUp(WParam, LParam) {
  App().directoryListWindow = handle();
  filter_.clear();
  ReleaseDirectories();
  gui::ComboBox(gui::GetDlgItem(handle(), res::kIdcDirectoryFilter))
      .LimitText(static_cast<int>(kDirectoryFilterLength));
  // The list has to exist before the move below, because the size message that the move sends
  // reaches Resized, which does nothing without a list.
  CreateDirectoryList(false);
  // A width or height of 0 or less leaves the window where the dialog template put it.
  if (display_.width > 0 && display_.height > 0) {
    gui::MoveWindow(handle(), display_.left, display_.top, display_.width, display_.height, true);
  }
  savedListType_ = display_.listType;
  // Needed even after the move: when no size changed, no size message came and the list would
  // still be at its initial rectangle.
  LayOut();
  return 1;
}

void DirectoryListWindow::CreateDirectoryList(bool recreate) {
  if (recreate && listBox_) RetireListBox(*listBox_, display_, kDirectoryListNumber, handle());
  // Must be taken before ShowFilteredLayout below. Otherwise the full-path layout would be saved
  // as the one to return to, and clearing the filter would no longer bring the tree back.
  savedListType_ = display_.listType;
  listBox_ = std::make_unique<DirectoryListBox>(display_, resources_);
  listBox_->Create(handle(), res::kIdcDirectoryList, kInitialList);
  if (recreate) {
    LayOut();
    LoadDirectories();
    // A filter still applied keeps its full paths in the new layout.
    if (!filter_.empty()) ShowFilteredLayout();
  }
}

void DirectoryListWindow::LayOut() {
  if (!listBox_) return;
  const gui::Rect client = gui::GetClientRect(handle());
  // A client area of 400 by 300 gives a list at 4, 50 that is 392 wide and 246 high (300 - 50 -
  // 4).
  gui::MoveWindow(listBox_->handle(), kListLeft, kListTop, client.Width() - kListMargin,
                  client.Height() - kListTop - kListBottomMargin, true);
}

LResult DirectoryListWindow::Resized(WParam sizeKind, LParam) {
  // A minimized window has no client area worth laying out; the size message on restoring brings
  // the list back into place.
  if (sizeKind == gui::kSizeMinimized || !listBox_) return 0;
  gui::InvalidateRect(handle(), nullptr, true);
  LayOut();
  return 0;
}

LResult DirectoryListWindow::MeasureItem(WParam, LParam request) {
  // Answers from the display and not from listBox_, since a list box with fixed row height asks
  // while it is still being made.
  return AnswerMeasureItem(request, res::kIdcDirectoryList, display_.itemHeight);
}

LResult DirectoryListWindow::DrawItem(WParam, LParam request) {
  return PassDrawItem(request, res::kIdcDirectoryList, listBox_.get());
}

void DirectoryListWindow::LoadDirectories() {
  if (!listBox_) return;
  gui::ShowBusyCursor();
  const gui::ListBox items = listBox_->list();
  // The rows go before the new sort, so no row from the former volume is left even when no volume
  // is set.
  items.ResetContent();
  ReleaseDirectories();
  if (volume_ == nullptr) {
    // The focus moves first, so that it is not left in a window that is about to hide.
    ActivateMainWindow();
    gui::ShowWindow(handle(), gui::kSwHide);
    gui::ShowArrowCursor();
    return;
  }
  sorted_ = BuildSortedDirectories(*volume_);
  // The rows hold the records' own addresses, not positions in sorted_, so row numbers need not
  // match it while a filter leaves directories out.
  for (DirectoryRecord* directory : FilterDirectories(sorted_, filter_)) {
    items.AddItem(reinterpret_cast<gui::ItemData>(directory));
  }
  gui::SetWindowText(handle(), DirectoryListCaption(*volume_, filter_));
  // When the filter lets nothing through there is no row 0 to select; OpenDirectoryFiles then
  // finds no selection and does nothing.
  items.SetCurSel(0);
  gui::ShowArrowCursor();
}

void DirectoryListWindow::OpenDirectoryFiles() {
  if (!listBox_ || volume_ == nullptr || !showDirectoryFiles_) return;
  const gui::ListBox items = listBox_->list();
  const int index = items.CurSel();
  // No selection is turned into the same error value that a failed read of the item data gives, so
  // one test below covers both. A null record is refused as well.
  const gui::ItemData data = index < 0 ? gui::kLbErr : items.Data(index);
  if (data == gui::kLbErr || data == 0) return;
  showDirectoryFiles_(*volume_, *reinterpret_cast<DirectoryRecord*>(data));
}

void DirectoryListWindow::ApplyFilter() {
  // Two forms are needed: typing "Docs" followed by spaces puts "Docs" in the combo box, while
  // "DOCS" becomes the filter.
  const std::string typed = TypedFilterText(gui::GetDlgItemText(
      handle(), res::kIdcDirectoryFilter, static_cast<int>(kDirectoryFilterLength)));
  const std::optional<std::string> filter = DirectoryFilterOf(typed);
  // Text without a character other than spaces is refused, and a filter applied earlier stays in
  // force. Only ClearFilter or Close takes it off.
  if (!filter) {
    platform::MessageBeep();
    return;
  }
  filter_ = *filter;
  const gui::ComboBox combo(gui::GetDlgItem(handle(), res::kIdcDirectoryFilter));
  // The filters used before come back in the list, each once.
  if (combo.FindStringExact(-1, typed) < 0) combo.AddString(typed);
  // A second filter on top of a first leaves the layout as it is, since full-path layouts map to
  // themselves, and savedListType_ still holds the tree.
  LoadDirectories();
  ShowFilteredLayout();
}

void DirectoryListWindow::ClearFilter() {
  filter_.clear();
  gui::SetDlgItemText(handle(), res::kIdcDirectoryFilter, "");
  // Put back before the load, so the refilled rows are drawn in the unfiltered layout.
  display_.listType = savedListType_;
  LoadDirectories();
}

void DirectoryListWindow::Close() {
  // Lets go of the sorted pointers only. volume_ and the rows stay, so the next showing needs a
  // LoadDirectories to match the cleared filter.
  ReleaseDirectories();
  display_.listType = savedListType_;
  filter_.clear();
  gui::SetDlgItemText(handle(), res::kIdcDirectoryFilter, "");
  ActivateMainWindow();
  gui::ShowWindow(handle(), gui::kSwHide);
}

void DirectoryListWindow::DirectoriesPurged() {
  // A row left here would be painted from its record's address, so the list has to be emptied
  // while the volume still exists. The filter and its layout stay as they are.
  if (listBox_) listBox_->list().ResetContent();
  ReleaseDirectories();
  volume_ = nullptr;
  gui::SetWindowText(handle(), "Directories purged (recatalog/erase)");
}

void DirectoryListWindow::DirectoriesChanged(Volume& volume) {
  // Comparing addresses also covers a window without a volume: a reference never equals nullptr.
  if (&volume != volume_) return;
  if (InCatalog(App().catalog, volume)) {
    LoadDirectories();
  } else {
    DirectoriesPurged();
  }
}

void DirectoryListWindow::ShowFilteredLayout() {
  display_.listType = FilteredListType(display_.listType);
  if (listBox_) gui::InvalidateRect(listBox_->handle(), nullptr, true);
}

void DirectoryListWindow::ReleaseDirectories() {
  // Swapping with an empty vector gives the memory back, which clear() need not do. The records
  // pointed to are not deleted.
  std::vector<DirectoryRecord*>().swap(sorted_);
}

void DirectoryListWindow::ActivateMainWindow() const {
  if (App().mainWindow != 0) gui::SetFocus(App().mainWindow);
}

}  // namespace voldex
