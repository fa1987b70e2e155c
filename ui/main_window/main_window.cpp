/*
 * Runs the main window from the registering of dialog templates to the saving of placements at
 * exit. The constructor ties messages and commands to handlers; Open then creates the window, and
 * SetUp, called during that creation, loads settings, displays and the volume list, each step
 * leaning on earlier ones. Handlers share the catalog and settings through App(), and those for a
 * single volume start from the volume list's current item. The file and archive list windows are
 * made on first use and then kept. Exit asks its questions, saves and destroys the window.
 */
#include "ui/main_window/main_window.h"

#include <array>
#include <utility>

#include "catalog/file/catalog_header.h"
#include "ops/associations/run_command_line.h"
#include "ops/search_dialog/search_dialog.h"
#include "platform/dos/dos_path.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "reports/export_dialog/export_dialog.h"
#include "reports/printing/print_job.h"
#include "resources/command_ids.h"
#include "resources/dialogs/archive_view_dialogs.h"
#include "resources/dialogs/cataloguing_dialogs.h"
#include "resources/dialogs/display_dialogs.h"
#include "resources/dialogs/export_dialogs.h"
#include "resources/dialogs/file_info_dialogs.h"
#include "resources/dialogs/file_list_dialog.h"
#include "resources/dialogs/group_dialogs.h"
#include "resources/dialogs/main_window_dialog.h"
#include "resources/dialogs/printing_dialogs.h"
#include "resources/dialogs/report_dialogs.h"
#include "resources/dialogs/search_dialogs.h"
#include "resources/dialogs/settings_dialogs.h"
#include "resources/dialogs/volume_dialogs.h"
#include "settings/list_display_settings.h"
#include "settings/program_settings.h"
#include "settings/recent_catalogs.h"
#include "ui/app/app_state.h"
#include "ui/app/exit_questions.h"
#include "ui/app/integrity_check.h"
#include "ui/catalog_commands/catalog_commands.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/cataloguing/volume_info_dialog.h"
#include "ui/command_map/cataloguing_commands.h"
#include "ui/command_map/help_commands.h"
#include "ui/command_map/list_colour_command.h"
#include "ui/command_map/report_commands.h"
#include "ui/command_map/volume_commands.h"
#include "ui/command_map/volume_dialog_commands.h"
#include "ui/languages/command_hints.h"
#include "ui/languages/language_menus.h"
#include "ui/languages/menu_checks.h"
#include "ui/languages/menu_entries.h"
#include "ui/languages/toolbar.h"
#include "ui/list_painting/control_colour.h"
#include "ui/list_painting/list_measuring.h"
#include "ui/lists/list_owner.h"
#include "ui/lists/list_window_layout.h"
#include "ui/lists/volume_list.h"
#include "ui/main_window/command_line_catalog.h"
#include "ui/main_window/status_hints.h"
#include "ui/main_window/volume_group_command.h"
#include "ui/settings_dialog/settings_dialog.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr char kCaption[] = "Voldex Disk Catalog";
constexpr char kStartPrompt[] = " Open a catalog : select CATALOG menu";
constexpr char kVersionText[] = " Voldex/PRO 3.4.0";

// Only a starting place for a new list: LayOut follows its creation, both in SetUp and when the
// list is made again.
constexpr gui::Rect kInitialVolumeList{10, 75, 210, 375};

WindowShowState ShowStateOf(unsigned sizeKind) {
  switch (sizeKind) {
    case gui::kSizeMinimized:
      return WindowShowState::kMinimized;
    case gui::kSizeMaximized:
      return WindowShowState::kMaximized;
    default:
      return WindowShowState::kNormal;
  }
}

// Answers the four edges in screen coordinates, not a width and height, for the placements that
// Exit saves.
ScreenRect ScreenRectOf(gui::Hwnd window) {
  const gui::Rect rect = gui::GetWindowRect(window);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

// No window exists yet. The templates and the message map have to be ready before Open, since
// creating the window already sends kWmInitDialog and so runs SetUp.
MainWindow::MainWindow(std::vector<std::string> arguments)
    : DialogWindow(res::kMainWindowDialog), arguments_(std::move(arguments)) {
  gui::RegisterDialogTemplates(res::MainWindowDialogTemplates());
  gui::RegisterDialogTemplates(res::CataloguingDialogTemplates());
  gui::RegisterDialogTemplates(res::VolumeDialogTemplates());
  gui::RegisterDialogTemplates(res::FileListDialogTemplates());
  gui::RegisterDialogTemplates(res::FileInfoDialogTemplates());
  gui::RegisterDialogTemplates(res::GroupDialogTemplates());
  gui::RegisterDialogTemplates(res::ReportDialogTemplates());
  gui::RegisterDialogTemplates(res::SearchDialogTemplates());
  gui::RegisterDialogTemplates(res::ExportDialogTemplates());
  gui::RegisterDialogTemplates(res::PrintingDialogTemplates());
  gui::RegisterDialogTemplates(res::ArchiveViewDialogTemplates());
  gui::RegisterDialogTemplates(res::SettingsDialogTemplates());
  gui::RegisterDialogTemplates(res::DisplayDialogTemplates());
  App().busyCursor = gui::LoadCursor(gui::ProgramModule(), "CATCURSOR");
  // Only a plain pointer is handed over; App().busyCursor goes on owning the cursor and has to
  // keep it for as long as the busy cursor may be shown.
  gui::SetBusyCursor(App().busyCursor.get());

  OnMessage(gui::kWmInitDialog, &MainWindow::SetUp);
  OnMessage(gui::kWmSize, &MainWindow::Resized);
  OnMessage(gui::kWmMeasureItem, &MainWindow::MeasureItem);
  OnMessage(gui::kWmDrawItem, &MainWindow::DrawItem);
  OnMessage(gui::kWmButtonHover, &MainWindow::ButtonHover);
  OnMessage(gui::kWmMenuSelect, &MainWindow::MenuSelect);
  OnMessage(gui::kWmMouseMove, &MainWindow::MouseMove);
  // Reads displays_ and resources_ at each call, so it works with whatever LoadDisplays has put
  // there since. It holds this object's address, which is why the destructor clears it.
  App().controlColour = [this](WParam wParam, LParam lParam) {
    return AnswerControlColour(wParam, lParam, displays_, resources_);
  };
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  // Answering 0 without destroying anything leaves the decision to Exit: when the user backs out
  // of its questions, the window stays open.
  OnMessage(gui::kWmClose, [this](WParam, LParam) -> LResult {
    Exit();
    return 0;
  });
  App().directoriesChanged = [this](Volume& volume) { directories_.DirectoriesChanged(volume); };
  directories_.SetFilesOpener([this](Volume& volume, DirectoryRecord& directory) {
    ShowDirectoryFiles(volume, directory);
  });
  MapCommands();
}

// The commands whose windows and dialogs exist; the others join the map
// with them.
void MainWindow::MapCommands() {
  OnCommand(res::kIdcExit, &MainWindow::Exit);
  OnCommand(res::kCmdExit, &MainWindow::Exit);
  // The window is made from a dialog template but is no dialog box: the
  // Escape key is no way out past the exit questions.
  OnCommand(platform::kIdCancel, [] {});
  OnCommand(res::kCmdOpenCatalog, [this] { OpenCatalogCommand(App(), *this); });
  OnCommand(res::kCmdSaveCatalog, [this] { SaveCatalogCommand(App(), handle()); });
  OnCommand(res::kCmdSaveCatalogAs, [this] { SaveCatalogAsCommand(App(), handle()); });
  OnCommand(res::kCmdSaveGroupAs, [this] { SaveGroupAsCommand(App(), handle()); });
  // Entries count from 1 while the command IDs start at the first recent one, so entry 3 gets that
  // first ID plus 2.
  for (int entry = 1; entry <= kRecentCatalogCount; ++entry) {
    OnCommand(res::kCmdFirstRecentCatalog + entry - 1, [this, entry] { OpenRecentCatalog(entry); });
  }
  for (const VolumeOrder order : {VolumeOrder::kById, VolumeOrder::kByFreeAscending,
                                  VolumeOrder::kByGroup, VolumeOrder::kByFreeDescending}) {
    OnCommand(SortCommandOf(order),
              [this, order] { SortVolumeList(App(), handle(), volumeList(), order); });
  }
  for (const int erase : {res::kIdcErase, res::kCmdEraseVolume}) {
    OnCommand(erase, [this] { EraseSelectedVolume(App(), handle(), volumeList()); });
  }
  for (const VolumeDialogCommand& command : VolumeDialogCommands()) {
    // The handler keeps its own copy of run, because it is called long after the loop's command
    // has gone out of reach.
    OnCommand(command.id, [this, run = command.run] { run(handle()); });
  }
  for (const int directories : {res::kIdcDirectories, res::kCmdVolumeDirectories}) {
    // The file list window, where the directories' files open, is made
    // (not shown) before the directory window.
    OnCommand(directories, [this] {
      FileList();
      directories_.ShowDirectories(handle(), volumeList());
    });
  }
  OnNotification(res::kIdcVolumeList, gui::kLbnDblClk, &MainWindow::VolumeListDoubleClicked);
  OnCommand(res::kCmdResetTags, [] { ResetFileTags(App()); });
  for (const int add : {res::kIdcAddVolume, res::kCmdAddVolume}) {
    OnCommand(add,
              [this] { AddNewVolumes(App(), handle(), volumeList(), &ShowVolumeInformation); });
  }
  OnCommand(res::kCmdListColour,
            [this] { ChooseListColour(App(), handle(), resources_.listColourBrush); });
  OnCommand(res::kCmdPrinterSetup, [this] { PrinterSetup(handle()); });
  OnCommand(res::kCmdHelpContents, [this] { ShowHelpContents(handle()); });
  OnCommand(res::kCmdHelpSearch, [this] { SearchHelp(handle()); });
  OnCommand(res::kCmdAbout, [this] { aboutWindows_.Open(handle()); });
  OnCommand(res::kIdcFileManager, [this] { RunCommandLine(handle(), App().settings.fileMan); });
  OnCommand(res::kIdcTaskManager, [this] { RunCommandLine(handle(), App().settings.taskMan); });
  for (const int files : {res::kIdcFiles, res::kCmdVolumeFiles}) {
    OnCommand(files, &MainWindow::ShowSelectedVolumeFiles);
  }
  OnCommand(res::kCmdTaggedFiles, &MainWindow::ShowTaggedFiles);
  for (const int group : {res::kIdcSelectGroup, res::kCmdSelectGroup}) {
    OnCommand(group, [this] { SelectVolumeGroupCommand(App(), handle(), volumeList()); });
  }
  for (const ReportCommand& command : ReportCommands()) {
    OnCommand(command.id, [this, run = command.run] { run(handle()); });
  }
  for (const int search : {res::kIdcSearch, res::kCmdSearchFiles}) {
    OnCommand(search, &MainWindow::SearchFiles);
  }
  // The dBase export of the current group.
  OnCommand(res::kCmdExport, [this] { ShowExportDialog(handle(), App().catalog); });
  OnCommand(res::kCmdConfigure, [this] { ConfigureVoldex(handle()); });
  for (const auto& [command, list] :
       {std::pair{res::kCmdCustomizeVolumeList, kVolumeListNumber},
        std::pair{res::kCmdCustomizeFileList, kFileListNumber},
        std::pair{res::kCmdCustomizeArchiveList, kArchiveListNumber},
        std::pair{res::kCmdCustomizeDirectoryList, kDirectoryListNumber}}) {
    OnCommand(command, [this, list] { CustomizeList(list); });
  }
}

// App() outlives this window, so the functions that hold this object's address are cleared here; a
// later call through them would reach a destroyed object. The window handle is cleared only if it
// is still this window's.
MainWindow::~MainWindow() {
  if (App().mainWindow == handle()) App().mainWindow = 0;
  App().controlColour = nullptr;
  App().directoriesChanged = nullptr;
}

bool MainWindow::Open() {
  // Create alone is not enough to go by: SetUp runs inside it and destroys the window when the
  // integrity check fails, so the handle is tested once more afterwards.
  return Create(0) && gui::IsWindow(handle());
}

LResult MainWindow::SetUp(WParam, LParam) {
  AppState& app = App();
  gui::ShowBusyCursor();
  app.mainWindow = handle();
  // Exit takes a handle of 0 to mean that the list window was not made and has no placement to
  // save.
  app.fileListWindow = 0;
  app.archiveListWindow = 0;
  // The settings come before everything that reads them below: the list colour in LoadDisplays,
  // the toolbar choice and the layout.
  app.settings = LoadSettings(handle());
  gui::SetMenu(handle(), LoadLanguageMenu("MAIN"));
  gui::SetAcceleratorKey(handle(), gui::kVkF1, res::kCmdHelpContents);

  app.today = TodayDosDate();
  // The starting criteria are built from today's date, so it has to be set first.
  app.searchCriteria = InitialSearchCriteria(app.today);
  app.startupDirectory = platform::dos::CurrentDosDirectory();
  app.catalog.open = false;
  // Has to come before CreateVolumeList, which hands the volume list its display and resources.
  LoadDisplays();
  ShowRecentCatalogs(handle());

  CreateVolumeList(false);
  const ListDisplay& volumes = displays_.Of(kVolumeListNumber);
  // A width or height of 0 or less means there is no usable placement, and the window stays where
  // its template put it. The list exists by now, so a resize message caused by the move can lay it
  // out.
  if (volumes.width > 0 && volumes.height > 0) {
    gui::MoveWindow(handle(), volumes.left, volumes.top, volumes.width, volumes.height, true);
  }
  // On failure the window goes away from within its own creation; the normal cursor is put back
  // first, and Open then answers false.
  if (!CheckProgramIntegrity(handle())) {
    gui::ShowArrowCursor();
    Destroy();
    return 0;
  }
  for (const int field : {res::kIdcLeftStatus, res::kIdcRightStatus}) {
    const gui::MessagePointer font(&resources_.statusFont);
    gui::SendDlgItemMessage(handle(), field, gui::kWmSetFont, font.param(), 0);
  }
  gui::SetDlgItemText(handle(), res::kIdcLeftStatus, kStartPrompt);
  gui::SetDlgItemText(handle(), res::kIdcRightStatus, kVersionText);
  // Done before LayOut, which is given the same setting and so arranges the controls for a window
  // without its toolbar.
  if (app.settings.hideToolbar) ShowToolbar(handle(), ToolbarWindow::kMain, false);
  LayOut();
  // Comes last because a successful open fills the volume list and replaces the start prompt with
  // the catalog's path, so both have to be in place.
  OpenCommandLineCatalog();
  gui::ShowArrowCursor();
  return 1;
}

void MainWindow::LoadDisplays() {
  resources_ = LoadDisplayResources(gui::ProgramModule(), App().settings.listColor);
  displays_ = ListDisplays::Load();
  // Measuring text needs a device context, so one is borrowed from the main window for the length
  // of the loop.
  gui::PaintSession measuring(handle());
  // Counts on the list numbers running without a gap from the volume list to the directory list; a
  // list numbered outside that range would stay unmeasured.
  for (int list = kVolumeListNumber; list <= kDirectoryListNumber; ++list) {
    MeasureList(displays_.Of(list), measuring.dc());
  }
}

// Takes the entry as the menu counts it, from 1: entry 2 reads paths[1]. An entry of 0 would read
// before the start, and the command map passes none.
void MainWindow::OpenRecentCatalog(int entry) {
  // Opening changes the recent list, so the path is taken first.
  const std::string path = App().settings.recentCatalogs.paths[entry - 1];
  OpenCatalog(App(), *this, path);
}

void MainWindow::OpenCommandLineCatalog() {
  if (arguments_.empty()) return;
  // Lets the new window handle its waiting messages, painting among them, before the open begins.
  gui::ProcessPendingMessages();
  // Only the first argument counts. It becomes a DOS path where it can, then takes the form
  // catalog paths have, and is opened like any other catalog.
  OpenCatalog(App(), *this, CatalogPathForm(CommandLineCatalogPath(arguments_.front())));
}

// With recreate false, as in SetUp, the list is only made: SetUp lays out the window itself and no
// catalog is open yet. With recreate true the old list is retired first, as the new one takes the
// same control ID.
void MainWindow::CreateVolumeList(bool recreate) {
  if (recreate && volumeListBox_) {
    RetireListBox(*volumeListBox_, displays_.Of(kVolumeListNumber), kVolumeListNumber, handle());
  }
  volumeListBox_ =
      std::make_unique<VolumeListBox>(displays_.Of(kVolumeListNumber), resources_,
                                      [](std::string_view name) { return LoadLanguageMenu(name); });
  volumeListBox_->Create(handle(), res::kIdcVolumeList, kInitialVolumeList);
  // The new list is empty and still at its starting place, so it is laid out and then filled again
  // from the volume table.
  if (recreate) {
    LayOut();
    RefillVolumeList(App().catalog, volumeList());
  }
}

void MainWindow::LayOut() {
  LayOutListWindowControls(handle(),
                           {.list = volumeList(),
                            .leftFrame = res::kIdcLeftStatusFrame,
                            .rightFrame = res::kIdcRightStatusFrame,
                            .leftStatus = res::kIdcLeftStatus,
                            .rightStatus = res::kIdcRightStatus},
                           App().settings.hideToolbar);
}

LResult MainWindow::Resized(WParam sizeKind, LParam) {
  // Stored ahead of the early return, so that Exit also learns of a minimized window and can save
  // that state.
  sizeKind_ = sizeKind;
  // A minimized window has no room to lay out, and a size message may come before SetUp has made
  // the list.
  if (sizeKind == gui::kSizeMinimized || !volumeListBox_) return 0;
  gui::InvalidateRect(handle(), nullptr, true);
  LayOut();
  return 0;
}

// A list with items of one fixed height asks for it just once, when it is made. The displays must
// therefore be measured before that, and a new height takes effect only with a new list.
LResult MainWindow::MeasureItem(WParam, LParam request) {
  return AnswerMeasureItem(request, res::kIdcVolumeList,
                           displays_.Of(kVolumeListNumber).itemHeight);
}

LResult MainWindow::DrawItem(WParam, LParam request) {
  const auto* draw = gui::ParamAs<gui::DrawItemRequest>(request);
  if (draw == nullptr || draw->dc == nullptr) return 0;
  if (draw->controlId == res::kIdcLogo) {
    // The background is filled first because the bitmap is drawn from the top left corner and may
    // not cover the whole control. Without a bitmap the plain background is the finished drawing.
    draw->dc->FillRect(draw->itemRect, gui::Brush{.colour = gui::system_colour::kButtonFace});
    if (resources_.logo)
      draw->dc->DrawBitmap(*resources_.logo, {draw->itemRect.left, draw->itemRect.top});
    return 1;
  }
  return PassDrawItem(request, res::kIdcVolumeList, volumeListBox_.get());
}

void MainWindow::SetStatusText(std::string_view text) {
  gui::SetDlgItemText(handle(), res::kIdcLeftStatus, text);
}

LResult MainWindow::ButtonHover(WParam buttonId, LParam) {
  if (!App().catalog.open) return 0;
  const int command = HintCommandOfButton(buttonId);
  // Skips a repeated hover over the same button, so the text is not written again and again. A
  // negative command never counts as a repeat. After MouseMove has set lastHint_ to 0, the same
  // button shows its hint afresh.
  if (lastHint_ >= 0 && lastHint_ == command) return 0;
  lastHint_ = command;
  const std::string hint = CommandHint(command);
  if (!hint.empty()) SetStatusText(hint);
  return 0;
}

LResult MainWindow::MenuSelect(WParam itemId, LParam) {
  // Unlike the button hints, these need no open catalog. An item without a hint leaves the present
  // text standing.
  const std::string hint = CommandHint(HintCommandOfMenuItem(itemId));
  if (!hint.empty()) SetStatusText(hint);
  return 0;
}

LResult MainWindow::MouseMove(WParam, LParam) {
  // The pointer has left the buttons for the window itself: the last hint is forgotten and the
  // catalog's path takes its place.
  lastHint_ = 0;
  SetStatusText(App().catalog.path);
  return 0;
}

// Callers need not ask whether the window exists, as the first call makes it with the display as
// it is then. Code that must not create it tests fileListWindow_ instead.
FileListWindow& MainWindow::FileList() {
  if (!fileListWindow_) {
    fileListWindow_ = std::make_unique<FileListWindow>(displays_.Of(kFileListNumber), resources_);
    fileListWindow_->Open(handle());
  }
  return *fileListWindow_;
}

ArchiveListWindow& MainWindow::ArchiveList() {
  if (!archiveListWindow_) {
    archiveListWindow_ =
        std::make_unique<ArchiveListWindow>(displays_.Of(kArchiveListNumber), resources_);
    archiveListWindow_->Open(handle());
  }
  return *archiveListWindow_;
}

void MainWindow::ShowSelectedVolumeFiles() {
  AppState& app = App();
  // Stored even when the lookup refuses, so a failed command leaves no selected volume behind; the
  // lookup has already told the user why.
  app.selectedVolume = SelectedVolumeLookup(handle(), app.catalog.open, volumeList());
  if (app.selectedVolume == nullptr) return;
  gui::ShowBusyCursor();
  FileList().ShowVolumeFiles(*app.selectedVolume);
}

void MainWindow::ShowTaggedFiles() {
  gui::ShowBusyCursor();
  FileList().ShowTaggedFiles();
}

// The list windows that show what the search finds are made (not shown)
// before the dialog opens.
void MainWindow::SearchFiles() {
  AppState& app = App();
  app.selectedVolume = SelectedVolumeLookup(handle(), app.catalog.open, volumeList());
  if (app.selectedVolume == nullptr) return;
  FileList();
  ArchiveList();
  SearchResultViews views;
  views.showFileResults = [this] { FileList().ShowSearchResult(); };
  // Asked at each call rather than copied now, so a sort key changed while the dialog is open
  // still counts.
  views.archiveSortKey = [] { return App().archiveSortKey; };
  views.showArchiveMatches = [this](ArchiveMatchList found) {
    // The matches are moved into App() before the window is told to show them, since ShowMatches
    // is passed no list.
    App().archiveMatches = std::move(found);
    ArchiveList().ShowMatches();
  };
  gui::ShowBusyCursor();
  SearchDialog dialog(app.catalog, app.searchCriteria, app.settings.fileClasses,
                      app.settings.archiveDirectory, std::move(views));
  dialog.Execute(handle());
  gui::ShowArrowCursor();
}

void MainWindow::ShowDirectoryFiles(Volume& volume, DirectoryRecord& directory) {
  FileList().ShowDirectoryFiles(volume, directory);
}

// The list items are addresses of Volume records, so they are dropped before the records go, and
// the windows showing those records are told too. Windows not made yet are passed over, but the
// volume list itself must exist, so SetUp has to have made it.
void MainWindow::ClearVolumeList() {
  volumeListBox_->list().ResetContent();
  directories_.CatalogClosing();
  if (fileListWindow_) fileListWindow_->CatalogClosing();
  if (archiveListWindow_) archiveListWindow_->Close();
}

// A double click acts as the files button, and then a directory window on
// the screen follows the volume clicked.
void MainWindow::VolumeListDoubleClicked() {
  ShowSelectedVolumeFiles();
  directories_.ReloadForCurrentVolume(volumeList());
}

void MainWindow::ShowOpenedCatalog() {
  // The load has put every volume into the group, as the caption says.
  ForgetVolumeGroup(App());
  // Comes after the group is forgotten, because the list takes in only volumes of the current
  // group.
  RefillVolumeList(App().catalog, volumeList());
  SetStatusText(App().catalog.path);
  gui::SetWindowText(handle(), kCaption);
}

void MainWindow::EnableCatalogCommands() {
  // The namespace is needed: inside the class the bare name finds this method, which takes no
  // argument.
  voldex::EnableCatalogCommands(handle());
}

void MainWindow::AddRecentCatalog(std::string_view path) {
  // Without the namespace this would call itself without end, as the method and the function take
  // the same argument.
  voldex::AddRecentCatalog(path);
}

void MainWindow::Exit() {
  AppState& app = App();
  // When the exit is refused, nothing has been saved or hidden yet, and the program goes on as
  // before.
  if (!SettleExit(app, handle())) return;
  // The program ends either way; settings that cannot be written keep their
  // last values.
  static_cast<void>(
      SaveWindowPlacement(kVolumeListNumber, ScreenRectOf(handle()), ShowStateOf(sizeKind_)));
  // Another running program may have written its list since this one
  // read it.
  static_cast<void>(SaveRecentCatalogs(
      MergeRecentCatalogs(app.settings.recentCatalogs, app.catalogsOpened, LoadRecentCatalogs())));
  const std::array<std::pair<gui::Hwnd, int>, 3> listWindows = {{
      {app.fileListWindow, kFileListNumber},
      {app.archiveListWindow, kArchiveListNumber},
      {app.directoryListWindow, kDirectoryListNumber},
  }};
  for (const auto& [window, list] : listWindows) {
    // Handle 0 is a list window that was not made in this run, so its saved placement is left as
    // it was.
    if (window == 0) continue;
    gui::ShowWindow(window, gui::kSwHide);
    // Hiding a window does not move it, so its rectangle can still be read here. The state is
    // saved as normal whatever the window's state was.
    static_cast<void>(SaveWindowPlacement(list, ScreenRectOf(window), WindowShowState::kNormal));
  }
  gui::ProcessPendingMessages();
  // Stays last, as the steps above still need the window's handle and rectangle.
  Destroy();
}

}  // namespace voldex
