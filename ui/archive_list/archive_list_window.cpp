/*
 * Runs the window that lists the archive members a search matched. The matches, view class and
 * sort key live in AppState and the items carry only addresses of matches, so a change of view or
 * order updates that state first and then refills the list and status line from it. SetUp makes
 * the list, ShowMatches fills and shows it, and Close empties the list, clears the matches and
 * hides the window for later use. Hints borrow the status line until the mouse moves over the
 * window.
 */
#include "ui/archive_list/archive_list_window.h"

#include "catalog/search/archive_sort.h"
#include "ops/archive_views/archive_contents_dialog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/archive_view_dialogs.h"
#include "settings/list_display_settings.h"
#include "ui/app/app_state.h"
#include "ui/app/print_listing.h"
#include "ui/archive_list/archive_list_contents.h"
#include "ui/archive_list/archive_list_hints.h"
#include "ui/archive_list/archive_match_lookup.h"
#include "ui/languages/command_hints.h"
#include "ui/languages/language_menus.h"
#include "ui/languages/menu_checks.h"
#include "ui/languages/menu_entries.h"
#include "ui/languages/toolbar.h"
#include "ui/lists/list_owner.h"
#include "ui/lists/list_window_layout.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

// Where the list is made before the first layout puts it below the toolbar.
constexpr gui::Rect kInitialArchiveList{10, 75, 210, 375};

}  // namespace

// Only registers handlers; the list box does not exist until SetUp runs, so handlers that can be
// called earlier have to test listBox_.
ArchiveListWindow::ArchiveListWindow(ListDisplay& display, const DisplayResources& resources)
    : DialogWindow(res::kArchiveListDialog), display_(display), resources_(resources) {
  OnMessage(gui::kWmInitDialog, &ArchiveListWindow::SetUp);
  OnMessage(gui::kWmSize, &ArchiveListWindow::Resized);
  OnMessage(gui::kWmMeasureItem, &ArchiveListWindow::MeasureItem);
  OnMessage(gui::kWmDrawItem, &ArchiveListWindow::DrawItem);
  OnMessage(gui::kWmButtonHover, &ArchiveListWindow::ButtonHover);
  OnMessage(gui::kWmMenuSelect, &ArchiveListWindow::MenuSelect);
  OnMessage(gui::kWmMouseMove, &ArchiveListWindow::MouseMove);
  // Asks AppState for the rule at the time of the message, so a colour rule set after this
  // constructor still applies.
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  // Closed from the desktop, the window hides as by its own button.
  OnMessage(gui::kWmClose, [this](WParam, LParam) -> LResult {
    Close();
    return 0;
  });
  MapCommands();
}

ArchiveListWindow::~ArchiveListWindow() {
  // Cleared only while it still names this window, so that a handle stored by another window is
  // kept.
  if (handle() != 0 && App().archiveListWindow == handle()) App().archiveListWindow = 0;
}

// Restore (button 331, command 801, the double click) joins the map with
// its dialog.
void ArchiveListWindow::MapCommands() {
  // The window is no dialog box: Escape does not close it.
  OnCommand(platform::kIdCancel, [] {});
  // The toolbar button and the menu command have different numbers and need an entry each for the
  // same handler.
  for (const int close : {res::kIdcExit, res::kCmdCloseArchiveList}) {
    OnCommand(close, &ArchiveListWindow::Close);
  }
  for (const int contents : {res::kIdcShowContents, res::kCmdShowMemberArchive}) {
    OnCommand(contents, &ArchiveListWindow::ShowContents);
  }
  // The key is captured by value, so each command keeps its own key after the loop has moved on.
  for (int key = kFirstArchiveSortKey; key <= kLastArchiveSortKey; ++key) {
    OnCommand(ArchiveSortCommandOf(key), [this, key] { SortBy(key); });
  }
  // Class 0 is the view of all entries, hence the inclusive upper bound: class 3 answers to
  // kCmdViewAllClasses + 3.
  for (int viewClass = 0; viewClass <= kFileClassCount; ++viewClass) {
    OnCommand(res::kCmdViewAllClasses + viewClass, [this, viewClass] { ViewClass(viewClass); });
  }
  OnCommand(res::kCmdPrintMembers, &ArchiveListWindow::PrintMembers);
}

// Every entry of the list, as the Selected Archivefiles report lists them.
void ArchiveListWindow::PrintMembers() {
  ReportSource source;
  // The title was worded by FillArchiveList, so the report carries the same count as the window.
  source.caption = gui::GetWindowText(handle());
  const gui::ListBox items(list());
  for (int i = 0; i < items.Count(); ++i) {
    // An item whose match has gone is left out of the report.
    if (const ArchiveMatch* match = HeldMatch(App().archiveMatches, items.Data(i)))
      source.matches.push_back(match);
  }
  RunPrintListing(handle(), ReportKind::kSelectedArchiveFiles, &source);
}

bool ArchiveListWindow::Open(gui::Hwnd mainWindow) {
  // A successful Create is not enough: the handle must also still name a window afterwards.
  return Create(mainWindow) && gui::IsWindow(handle());
}

LResult ArchiveListWindow::SetUp(WParam, LParam) {
  AppState& app = App();
  app.archiveListWindow = handle();
  gui::SetMenu(handle(), LoadLanguageMenu("ARCFILE"));
  CreateArchiveList(false);
  // Without a positive stored width and height the window stays where its creation put it.
  if (display_.width > 0 && display_.height > 0) {
    gui::MoveWindow(handle(), display_.left, display_.top, display_.width, display_.height, true);
  }
  AddClassEntries(handle());
  // The menu comes with its first order and view checked; the run's may
  // be others.
  CheckCurrentArchiveListView(handle());
  const gui::MessagePointer font(&resources_.statusFont);
  gui::SendDlgItemMessage(handle(), res::kIdcArchiveListStatus, gui::kWmSetFont, font.param(), 0);
  ShowStatus();
  if (app.settings.hideToolbar) ShowToolbar(handle(), ToolbarWindow::kArchiveList, false);
  LayOut();
  return 1;
}

void ArchiveListWindow::CreateArchiveList(bool recreate) {
  // The old list is retired while listBox_ still points at it. The assignment below then destroys
  // it, and only after that is the new one created under the same control id.
  if (recreate && listBox_) RetireListBox(*listBox_, display_, kArchiveListNumber, handle());
  listBox_ = std::make_unique<ArchiveListBox>(
      display_, resources_, [](std::string_view name) { return LoadLanguageMenu(name); });
  listBox_->Create(handle(), res::kIdcArchiveList, kInitialArchiveList);
  // On the first call SetUp does the layout itself, after applying the toolbar setting, and the
  // filling waits for ShowMatches.
  if (recreate) {
    LayOut();
    FillArchiveList();
  }
}

void ArchiveListWindow::LayOut() {
  const gui::Rect client = gui::GetClientRect(handle());
  const gui::Rect place = ListPlace(client.Width(), client.Height(), App().settings.hideToolbar);
  // The list is placed before its client height is read, because the status line is positioned
  // from the height the list really got, which can differ from the one asked for.
  Place(list(), place);
  const StatusLineLayout line = LayOutStatusLine(place, gui::GetClientRect(list()).Height());
  Place(gui::GetDlgItem(handle(), res::kIdcArchiveListStatusFrame), line.frame);
  Place(gui::GetDlgItem(handle(), res::kIdcArchiveListStatus), line.text);
}

LResult ArchiveListWindow::Resized(WParam sizeKind, LParam) {
  // A size message may arrive before SetUp has made the list, and LayOut needs it.
  if (sizeKind == gui::kSizeMinimized || !listBox_) return 0;
  gui::InvalidateRect(handle(), nullptr, true);
  LayOut();
  return 0;
}

LResult ArchiveListWindow::MeasureItem(WParam, LParam request) {
  return AnswerMeasureItem(request, res::kIdcArchiveList, display_.itemHeight);
}

LResult ArchiveListWindow::DrawItem(WParam, LParam request) {
  return PassDrawItem(request, res::kIdcArchiveList, listBox_.get());
}

// Filling comes before showing, so a window hidden since an earlier search does not reappear with
// its old contents.
void ArchiveListWindow::ShowMatches() {
  FillArchiveList();
  ShowStatus();
  gui::ShowWindow(handle(), gui::kSwShowNormal);
  gui::SetFocus(list());
}

void ArchiveListWindow::FillArchiveList() {
  // A window that could not be made has no list to fill.
  if (!listBox_) return;
  gui::ShowBusyCursor();
  const AppState& app = App();
  const gui::ListBox items = listBox_->list();
  items.ResetContent();
  for (const ArchiveMatch* match :
       ViewedMatches(app.archiveMatches, app.settings.fileClasses, app.archiveViewClass)) {
    // The address of the match is the item's data; painting and printing check it with HeldMatch
    // before use.
    items.AddItem(reinterpret_cast<gui::ItemData>(match));
  }
  items.SetCurSel(0);
  // Counts the items in view rather than all matches: with 40 matches, 12 of them in the chosen
  // class, the caption starts with 12.
  gui::SetWindowText(handle(), ArchiveListCaption(items.Count()));
  gui::ShowArrowCursor();
}

void ArchiveListWindow::ShowStatus() {
  const AppState& app = App();
  SetStatusText(ArchiveListStatus(app.settings.fileClasses, app.archiveViewClass,
                                  ArchiveSortWord(app.archiveSortKey)));
}

void ArchiveListWindow::SetStatusText(const std::string& text) {
  gui::SetDlgItemText(handle(), res::kIdcArchiveListStatus, text);
}

void ArchiveListWindow::SortBy(int key) {
  gui::ShowBusyCursor();
  AppState& app = App();
  app.archiveSortKey = key;
  CheckCurrentArchiveListView(handle());
  // Sorting must come before the refill, because ViewedMatches keeps the order of the match list.
  SortArchiveMatches(app.archiveMatches, key);
  FillArchiveList();
  ShowStatus();
  gui::ShowArrowCursor();
}

// The matches keep their order and none is dropped; FillArchiveList filters them again by the
// stored class, so returning to class 0 brings them all back.
void ArchiveListWindow::ViewClass(int viewClass) {
  App().archiveViewClass = viewClass;
  CheckCurrentArchiveListView(handle());
  FillArchiveList();
  ShowStatus();
}

void ArchiveListWindow::ShowContents() {
  AppState& app = App();
  const FileRecord* archive =
      ResolveArchiveMatch(handle(), list(), app.archiveMatches, app.catalog);
  // Without an archive record for the selected item the command ends here and no dialog opens.
  if (archive == nullptr) return;
  // The dialog's print button is passed in as a function, which leads back to the shared print
  // listing.
  ShowArchiveContents(handle(), *archive, app.settings.archiveDirectory, &PrintArchiveContents);
}

void ArchiveListWindow::Close() {
  // The list lets go of the matches before they are freed.
  if (listBox_) listBox_->list().ResetContent();
  App().archiveMatches.Clear();
  gui::SetFocus(App().mainWindow);
  // Hidden rather than destroyed, so the handle in AppState stays valid and ShowMatches can bring
  // the window back.
  gui::ShowWindow(handle(), gui::kSwHide);
}

LResult ArchiveListWindow::ButtonHover(WParam buttonId, LParam) {
  const int command = ArchiveListHintCommandOfButton(static_cast<int>(buttonId));
  // Hovering on over the same button leaves the status line alone instead of setting the same text
  // again.
  if (lastHint_ >= 0 && lastHint_ == command) return 0;
  lastHint_ = command;
  ShowHint(command);
  return 0;
}

LResult ArchiveListWindow::MenuSelect(WParam itemId, LParam) {
  // Menu hints do not touch lastHint_, which follows the buttons only.
  ShowHint(ArchiveListHintCommandOfMenuItem(static_cast<unsigned>(itemId)));
  return 0;
}

// With command 0 or an empty hint the status line keeps the text it had.
void ArchiveListWindow::ShowHint(int command) {
  if (command == 0) return;
  const std::string hint = CommandHint(command);
  if (!hint.empty()) SetStatusText(hint);
}

// The hints share the status line, which shows the view again once the
// pointer has left the buttons.
LResult ArchiveListWindow::MouseMove(WParam, LParam) {
  // Forgetting the last hint lets the same button show its hint again at the next hover.
  lastHint_ = 0;
  ShowStatus();
  return 0;
}

}  // namespace voldex
