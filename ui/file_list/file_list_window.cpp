/*
 * Turns the window's commands and messages into changes of the file list state in AppState, then
 * brings the list box, the caption and the status fields into line with it. Files travel from the
 * catalog to the table and from there to the list box: Rebuild runs the whole way, while SortBy,
 * ViewClass and Refill start from the table as it stands. Table and list hold plain pointers to
 * catalog records, so both must be emptied before those records go. The list box is made in SetUp,
 * so Open has to succeed before any Show operation is used.
 */
#include "ui/file_list/file_list_window.h"

#include <vector>

#include "ops/archive_views/archive_check.h"
#include "ops/archive_views/archive_contents_dialog.h"
#include "ops/associations/run_command_line.h"
#include "ops/file_info/file_info_dialog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/fonts.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/file_list_dialog.h"
#include "ui/app/app_state.h"
#include "ui/app/print_listing.h"
#include "ui/app/show_help.h"
#include "ui/file_list/file_list_clipboard.h"
#include "ui/file_list/file_list_contents.h"
#include "ui/file_list/file_list_hints.h"
#include "ui/file_list/file_list_texts.h"
#include "ui/languages/command_hints.h"
#include "ui/languages/language_menus.h"
#include "ui/languages/menu_checks.h"
#include "ui/languages/menu_entries.h"
#include "ui/languages/toolbar.h"
#include "ui/list_painting/file_item_texts.h"
#include "ui/lists/list_owner.h"
#include "ui/lists/list_window_layout.h"
#include "ui/lists/selection_lookup.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kFileListHelp = 1100;
// Holds only until LayOut places the list, which both SetUp and a recreation call after making it.
constexpr gui::Rect kInitialFileList{10, 75, 210, 375};

}  // namespace

FileListWindow::FileListWindow(ListDisplay& display, const DisplayResources& resources)
    : DialogWindow(res::kFileListDialog), display_(display), resources_(resources) {
  // Registered before the window exists, because the set-up message is sent while it is being
  // created.
  OnMessage(gui::kWmInitDialog, &FileListWindow::SetUp);
  OnMessage(gui::kWmSize, &FileListWindow::Resized);
  OnMessage(gui::kWmMeasureItem, &FileListWindow::MeasureItem);
  OnMessage(gui::kWmDrawItem, &FileListWindow::DrawItem);
  OnMessage(gui::kWmButtonHover, &FileListWindow::ButtonHover);
  OnMessage(gui::kWmMenuSelect, &FileListWindow::MenuSelect);
  OnMessage(gui::kWmMouseMove, &FileListWindow::MouseMove);
  OnMessage(gui::kWmFilesPurged, &FileListWindow::FilesPurged);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  // Closed from the desktop, the window hides as by its own button.
  OnMessage(gui::kWmClose, [this](WParam, LParam) -> LResult {
    Close();
    return 0;
  });
  MapCommands();
}

FileListWindow::~FileListWindow() {
  // Cleared only while the entry is still this window's, so that another window registered there
  // keeps its own.
  if (App().fileListWindow == handle()) App().fileListWindow = 0;
}

// Restore (button 331, command 803, the double click), associate (330,
// 802) and print (809) join the map with their dialogs.
void FileListWindow::MapCommands() {
  // The window is no dialog box: Escape does not close it.
  OnCommand(platform::kIdCancel, [] {});
  // A toolbar button and its menu command have different IDs; each pair is mapped to one handler.
  for (const int close : {res::kIdcExit, res::kCmdCloseFileList}) {
    OnCommand(close, &FileListWindow::Close);
  }
  for (const int tag : {res::kIdcTagFile, res::kCmdTagFile}) {
    OnCommand(tag, &FileListWindow::TagFile);
  }
  for (const int alternate : {res::kIdcAlternateDisplay, res::kCmdAlternateDisplay}) {
    OnCommand(alternate, &FileListWindow::AlternateDisplay);
  }
  for (const int information : {res::kIdcInformation, res::kCmdFileInformation}) {
    OnCommand(information, &FileListWindow::ShowInformation);
  }
  for (const int contents : {res::kIdcShowContents, res::kCmdShowContents}) {
    OnCommand(contents, &FileListWindow::ShowArchiveContents);
  }
  OnCommand(res::kCmdCopyToClipboard, &FileListWindow::CopyToClipboard);
  OnCommand(res::kCmdRunEditor, &FileListWindow::RunEditor);
  OnCommand(res::kCmdPrintFiles, &FileListWindow::PrintFiles);
  OnCommand(res::kCmdPasteFromClipboard, &FileListWindow::PasteFromClipboard);
  // The loop variable is captured by value: each command must keep its own order after the loop
  // has ended. The class commands below do the same.
  for (int order = 1; order <= kFileOrderCount; ++order) {
    OnCommand(SortCommandOf(static_cast<FileOrder>(order)),
              [this, order] { SortBy(static_cast<FileOrder>(order)); });
  }
  for (int viewClass = 0; viewClass <= kFileClassCount; ++viewClass) {
    // The class commands run on from "All entries": adding 0 shows every file, adding 3 shows
    // class 3.
    OnCommand(res::kCmdViewAllClasses + viewClass, [this, viewClass] { ViewClass(viewClass); });
  }
  OnCommand(res::kIdcHelp, [this] { ShowHelp(handle(), gui::kHelpContext, kFileListHelp); });
  OnNotification(res::kIdcFileList, gui::kLbnSelChange, &FileListWindow::ShowCurrentLocation);
}

bool FileListWindow::Open(gui::Hwnd mainWindow) {
  return Create(mainWindow) && gui::IsWindow(handle());
}

LResult FileListWindow::SetUp(WParam, LParam) {
  AppState& app = App();
  app.fileListWindow = handle();
  gui::SetMenu(handle(), LoadLanguageMenu("FILE"));
  gui::SetAcceleratorKey(handle(), gui::kVkF1, res::kIdcHelp);
  // Made before anything lays the window out. Without recreate the list stays empty until a Show
  // operation, Rebuild or a refill fills it.
  CreateFileList(false);
  // A display without a width or height leaves the window where the dialog resource put it.
  if (display_.width > 0 && display_.height > 0) {
    gui::MoveWindow(handle(), display_.left, display_.top, display_.width, display_.height, true);
  }
  AddClassEntries(handle());
  for (const int field : {res::kIdcFileListLeftStatus, res::kIdcFileListRightStatus}) {
    const gui::MessagePointer font(&resources_.statusFont);
    gui::SendDlgItemMessage(handle(), field, gui::kWmSetFont, font.param(), 0);
  }
  sortLabel_ = SortLabel(FileOrder::kName);
  if (app.settings.hideToolbar) ShowToolbar(handle(), ToolbarWindow::kFileList, false);
  LayOut();
  return 1;
}

void FileListWindow::CreateFileList(bool recreate) {
  // The old list is retired while listBox_ still owns it; the assignment below then destroys the
  // object. This comes before the new list is made because MeasureItem answers with the item
  // height in display_, which must be the new one by then.
  if (recreate && listBox_) RetireListBox(*listBox_, display_, kFileListNumber, handle());
  listBox_ =
      std::make_unique<FileListBox>(display_, resources_, App().fileList.display,
                                    [](std::string_view name) { return LoadLanguageMenu(name); });
  listBox_->Create(handle(), res::kIdcFileList, kInitialFileList);
  // The table is reused as it stands: a new display changes how the files look, not which files
  // are listed.
  if (recreate) {
    LayOut();
    FillList();
    SelectItem(0);
  }
}

// Needs the list to exist, since list() answers 0 before that.
void FileListWindow::LayOut() {
  LayOutListWindowControls(handle(),
                           {.list = list(),
                            .leftFrame = res::kIdcFileListLeftStatusFrame,
                            .rightFrame = res::kIdcFileListRightStatusFrame,
                            .leftStatus = res::kIdcFileListLeftStatus,
                            .rightStatus = res::kIdcFileListRightStatus},
                           App().settings.hideToolbar);
}

LResult FileListWindow::Resized(WParam sizeKind, LParam) {
  // A size message can arrive before SetUp has made the list, and a minimized window has no room
  // to lay out.
  if (sizeKind == gui::kSizeMinimized || !listBox_) return 0;
  gui::InvalidateRect(handle(), nullptr, true);
  LayOut();
  // The path was cut to the old width of the right field, so it is fitted again once the layout is
  // done.
  ShowCurrentLocation();
  return 0;
}

LResult FileListWindow::MeasureItem(WParam, LParam request) {
  return AnswerMeasureItem(request, res::kIdcFileList, display_.itemHeight);
}

LResult FileListWindow::DrawItem(WParam, LParam request) {
  return PassDrawItem(request, res::kIdcFileList, listBox_.get());
}

void FileListWindow::ShowVolumeFiles(Volume& volume) {
  FileListState& state = App().fileList;
  state.mode = FileListMode::kVolumeFiles;
  // The state's directory keeps its old value; neither the collecting nor the caption reads it in
  // this mode.
  state.volume = &volume;
  ShowRebuilt(gui::kSwShowNormal);
}

void FileListWindow::ShowDirectoryFiles(Volume& volume, DirectoryRecord& directory) {
  FileListState& state = App().fileList;
  state.mode = FileListMode::kDirectoryFiles;
  // Collecting needs only the directory, but the caption names the volume too and would report
  // purged files if it were null.
  state.volume = &volume;
  state.directory = &directory;
  ShowRebuilt(gui::kSwShowNormal);
  gui::SetFocus(list());
}

void FileListWindow::ShowSearchResult() {
  // The criteria must already be in AppState, where Rebuild reads them.
  App().fileList.mode = FileListMode::kSearchResult;
  ShowRebuilt(gui::kSwShowNormal);
  gui::SetFocus(list());
}

void FileListWindow::ShowTaggedFiles() {
  App().fileList.mode = FileListMode::kTaggedFiles;
  ShowRebuilt(gui::kSwShow);
}

void FileListWindow::ShowRebuilt(int showCommand) {
  // Rebuilt first, so that a hidden window appears with its new contents.
  Rebuild();
  gui::ShowWindow(handle(), showCommand);
}

void FileListWindow::Rebuild() {
  gui::ShowBusyCursor();
  AppState& app = App();
  // Replaces the table while the list box still holds the old items, so the list is emptied right
  // after and filled from the new table.
  CollectFileList(app.catalog, app.fileList, app.searchCriteria);
  listBox_->list().ResetContent();
  FillList();
  // Follows FillList because the caption of the tagged files takes the number of items in the
  // list.
  ShowTitle();
  SelectItem(0);
  gui::ShowArrowCursor();
}

// Only adds items: a caller whose list is not empty has to reset it first, or files would appear
// twice.
void FileListWindow::FillList() {
  const AppState& app = App();
  const gui::ListBox items = listBox_->list();
  for (FileRecord* file :
       ViewedFiles(app.fileList.table, app.settings.fileClasses, app.fileList.viewClass)) {
    // A negative index means that the list took no more. Filling stops there, and the status then
    // shows the smaller number, as it counts the items and not the table.
    if (items.AddItem(reinterpret_cast<gui::ItemData>(file)) < 0) break;
  }
  ShowStatus();
}

void FileListWindow::ShowStatus() {
  const AppState& app = App();
  gui::SetDlgItemText(
      handle(), res::kIdcFileListLeftStatus,
      FileListStatus(ViewClassName(app.settings.fileClasses, app.fileList.viewClass), sortLabel_,
                     listBox_->list().Count()));
}

void FileListWindow::ShowTitle() {
  gui::SetWindowText(handle(), FileListTitle(App().fileList, listBox_->list().Count()));
}

// Sorts the table already collected, without a new search of the catalog, and keeps the order in
// the state for the next Rebuild. The caption is left alone, since a new order changes neither the
// files nor their number.
void FileListWindow::SortBy(FileOrder order) {
  gui::ShowBusyCursor();
  FileListState& state = App().fileList;
  state.order = order;
  CheckCurrentFileListView(handle());
  SortFileList(state.table.entries(), order);
  listBox_->list().ResetContent();
  // Set before FillList, whose status text contains the label.
  sortLabel_ = SortLabel(order);
  FillList();
  SelectItem(0);
  gui::ShowArrowCursor();
}

void FileListWindow::ViewClass(int viewClass) {
  gui::ShowBusyCursor();
  App().fileList.viewClass = viewClass;
  CheckCurrentFileListView(handle());
  listBox_->list().ResetContent();
  FillList();
  // The tagged caption counts the items shown: with 12 tagged files of which 4 belong to the
  // class, it changes from "12 Tagged Files" to "4 Tagged Files".
  ShowTitle();
  SelectItem(0);
  gui::ShowArrowCursor();
}

void FileListWindow::Refill(int index) {
  listBox_->list().ResetContent();
  FillList();
  SelectItem(index);
}

// Selecting by program sends no selection change notification, so the location is shown from here.
// In an empty list nothing gets selected, and the field is cleared.
void FileListWindow::SelectItem(int index) {
  listBox_->list().SetCurSel(index);
  ShowCurrentLocation();
}

void FileListWindow::ShowCurrentLocation() {
  const gui::ListBox items = listBox_->list();
  const int current = items.CurSel();
  const auto* file =
      current < 0 ? nullptr : reinterpret_cast<const FileRecord*>(items.Data(current));
  if (file == nullptr) {
    SetHint({});
    return;
  }
  // A long path gives way at its start, so that the name stays in view.
  const gui::Hwnd field = gui::GetDlgItem(handle(), res::kIdcFileListRightStatus);
  // The font SetUp gave the field; measuring with another one would cut the path at the wrong
  // place.
  const gui::Font& font = resources_.statusFont;
  SetHint(FittedText([&font](std::string_view part) { return gui::MeasureText(font, part).width; },
                     FileLocationText(*file), gui::GetClientRect(field).Width(), CutEnd::kStart));
}

void FileListWindow::SetHint(const std::string& text) {
  gui::SetDlgItemText(handle(), res::kIdcFileListRightStatus, text);
}

void FileListWindow::TagFile() {
  int position = 0;
  FileRecord* file = SelectedFileLookup(handle(), list(), position);
  if (file == nullptr) return;
  // The tag belongs to the record, and the table is not collected again: in the tagged files mode,
  // a file that loses its tag stays listed until the next Rebuild.
  file->tagged = !file->tagged;
  // The same record again, selected again, so that the item is painted
  // with or without its mark.
  const gui::ListBox items = listBox_->list();
  // The lookup counts positions from 1 and the list box from 0, so the third item answers 3 and is
  // set at index 2.
  items.SetData(position - 1, reinterpret_cast<gui::ItemData>(file));
  SelectItem(position - 1);
  const gui::Rect item = items.ItemRect(position - 1);
  gui::InvalidateRect(list(), &item, false);
}

void FileListWindow::AlternateDisplay() {
  gui::ShowBusyCursor();
  FileDisplayChoice& choice = App().fileList.display;
  choice = choice == FileDisplayChoice::kDescriptions ? FileDisplayChoice::kDirectories
                                                      : FileDisplayChoice::kDescriptions;
  // The current index is read before Refill empties the list, so the same row is selected again;
  // -1 leaves nothing selected.
  Refill(listBox_->list().CurSel());
  gui::ShowArrowCursor();
}

void FileListWindow::ShowInformation() {
  ShowFileInformation(handle(), list(), App().catalog, [](gui::Hwnd owner, FileRecord& file) {
    // The qualified name reaches the free function; the plain one would find the member function,
    // which takes no arguments.
    voldex::ShowArchiveContents(owner, file, App().settings.archiveDirectory,
                                &PrintArchiveContents);
  });
}

void FileListWindow::ShowArchiveContents() {
  int position = 0;
  const FileRecord* file = SelectedFileLookup(handle(), list(), position);
  // The order matters: the check takes a reference, so the null test has to come first.
  if (file == nullptr || !CheckArchiveContents(handle(), *file)) return;
  voldex::ShowArchiveContents(handle(), *file, App().settings.archiveDirectory,
                              &PrintArchiveContents);
}

void FileListWindow::CopyToClipboard() {
  CopyFileListToClipboard(handle(), App().fileList.table);
}

void FileListWindow::PasteFromClipboard() {
  AppState& app = App();
  // A refused paste has changed no description, so list and selection stay as they are.
  if (!PasteDescriptionsFromClipboard(handle(), app.catalog, app.fileList.table)) return;
  gui::ShowBusyCursor();
  Refill(listBox_->list().CurSel());
  gui::ShowArrowCursor();
}

void FileListWindow::RunEditor() {
  RunCommandLine(handle(), App().settings.editor);
}

// The Selected Files report lists what the window shows, in its order and
// with its caption and display choice.
void FileListWindow::PrintFiles() {
  ReportSource source;
  source.caption = gui::GetWindowText(handle());
  source.fileView = static_cast<int>(App().fileList.display);
  // Reads the list box and not the table, so files outside the view class, or beyond what the list
  // took, are not printed.
  const gui::ListBox items(list());
  for (int i = 0; i < items.Count(); ++i) {
    const gui::ItemData data = items.Data(i);
    if (data > 0) source.files.push_back(reinterpret_cast<const FileRecord*>(data));
  }
  // The source is a local variable, so the pointer is good only until this call returns.
  RunPrintListing(handle(), ReportKind::kSelectedFiles, &source);
}

void FileListWindow::Close() {
  // The focus moves while this window is still visible; if the active window were hidden first,
  // Windows would choose the next one itself.
  gui::SetFocus(App().mainWindow);
  gui::ShowWindow(handle(), gui::kSwHide);
}

void FileListWindow::CatalogClosing() {
  FileListState& state = App().fileList;
  // Emptied before Refill, which fills from the table and so leaves the list without a single
  // record pointer.
  state.table.Clear();
  // In this mode a later Rebuild only empties the table and does not go back to the old volume or
  // directory.
  state.mode = FileListMode::kPurged;
  state.volume = nullptr;
  state.directory = nullptr;
  Refill(0);
  ShowTitle();
}

LResult FileListWindow::FilesPurged(WParam, LParam) {
  FileListState& state = App().fileList;
  // Works without the mode and the criteria, so no search is repeated. The match count is not
  // changed either, and a search caption goes on giving the number the search found.
  CollectListedFiles(App().catalog, state.table);
  listBox_->list().ResetContent();
  FillList();
  SelectItem(0);
  // Decided on the table rather than on what the view class shows: a view
  // of no items may still hold the mode's files.
  if (state.table.empty()) {
    state.mode = FileListMode::kPurged;
    state.volume = nullptr;
    state.directory = nullptr;
  }
  // Comes last because it reads the mode that may just have changed, and the new number of items.
  ShowTitle();
  return 0;
}

LResult FileListWindow::ButtonHover(WParam buttonId, LParam) {
  const int command = FileListHintCommandOfButton(static_cast<int>(buttonId));
  // Repeated messages for the same button stop here, so the field is not rewritten each time. A
  // command without a hint is remembered too, but leaves the text as it was.
  if (lastHint_ >= 0 && lastHint_ == command) return 0;
  lastHint_ = command;
  const std::string hint = CommandHint(command);
  if (!hint.empty()) SetHint(hint);
  return 0;
}

LResult FileListWindow::MenuSelect(WParam itemId, LParam) {
  const std::string hint =
      CommandHint(FileListHintCommandOfMenuItem(static_cast<unsigned>(itemId)));
  // An item without a hint keeps the text that is already in the field.
  if (!hint.empty()) SetHint(hint);
  return 0;
}

LResult FileListWindow::MouseMove(WParam, LParam) {
  // Forgetting the last command lets the same button show its hint again when the pointer returns
  // to it. Clearing the field also removes the current file's location, until ShowCurrentLocation
  // next writes it.
  lastHint_ = 0;
  SetHint({});
  return 0;
}

}  // namespace voldex
