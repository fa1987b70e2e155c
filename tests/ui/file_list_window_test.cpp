// The file list window as the main window opens it: its modes and
// captions, the purges after a volume was erased or recatalogued, the
// table's capacity, hiding and showing, its placement and layout, its
// hints, help and editor.
#include "ui/file_list/file_list_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/format/whole_disk_names.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "platform/shell/message_box.h"
#include "resources/strings/hint_strings.h"
#include "settings/list_display_settings.h"
#include "settings/profile_values.h"
#include "tests/ui/file_list_fixture.h"
#include "tests/ui/recording_help.h"
#include "tests/ui/recording_starter.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/lists/list_window_layout.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using test::FileListTest;

// Drives the real windows by commands and messages and reads back what a user would see: caption,
// listed names, status fields, visibility and focus. A test usually selects a volume and sends the
// main window a command, which makes or reuses the one file list window; further commands go to
// that window by its handle in the shared application state. Answers to message boxes are queued
// before the command that asks. The list's items carry pointers to catalog records, which is why
// several tests check that the list is emptied when those records go.
const std::vector<std::string> kDisk1ByName = {"BUDGET.XLS", "COMMAND.COM", "CONFIG.SYS",
                                               "LETTER.DOC", "README.TXT"};

// Compares the whole path as the host spells it, without a closing backslash for a long name such
// as Holiday Photos 2024. A miss is recorded as a failure, but a reference must still be returned,
// so the test goes on with the first directory.
DirectoryRecord& DirectoryWithPath(Volume& volume, std::string_view wholePath) {
  for (DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next) {
    if (WholeDirectoryPath(*d) == wholePath) return *d;
  }
  ADD_FAILURE() << wholePath << " is not on " << volume.Id();
  return *volume.firstDirectory;
}

// Whether the keyboard focus lies in the window or one of its controls.
bool FocusIsIn(gui::Hwnd window) {
  // Starts at the focused control and climbs through its parents, so a focused button or list
  // counts for the window that holds it. With no focus at all the loop does not run and the answer
  // is false.
  for (gui::Hwnd w = gui::GetFocus(); w != 0; w = gui::GetParent(w)) {
    if (w == window) return true;
  }
  return false;
}

class FileListWindowTest : public FileListTest {
 protected:
  // Opens the main window again, as a new run does, on the same catalog.
  void Reopen() {
    // The old window goes first, while the state it works with still exists. Settings written by a
    // test are not reset here, so a test that changes them calls this to get windows made with the
    // new values.
    window_.reset();
    ResetAppState();
    OpenWindow({"C:\\CATS\\HOME.CAT"});
  }
};

TEST_F(FileListWindowTest, TheFilesButtonTheCommandAndADoubleClickShowTheSelectedVolume) {
  const struct {
    const char* how;
    std::function<void()> show;
  } ways[] = {
      {"button 311", [&] { MainCommand(res::kIdcFiles); }},
      {"command 941", [&] { MainCommand(res::kCmdVolumeFiles); }},
      {"double click",
       [&] {
         // The item's place is asked for when the lambda runs, after the window was reopened. The
         // click at x 20 and 5 below the item's top falls on the first item, DISK1.
         const gui::Rect item = gui::ListBox(window_->volumeList()).ItemRect(0);
         gui::SendMessage(window_->volumeList(), gui::kWmLButtonDblClk, 0,
                          gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
       }},
  };
  for (const auto& way : ways) {
    // A fresh main window for each way, otherwise the second and third would only find the file
    // list window the first one made.
    Reopen();
    ASSERT_EQ(window_->fileListWindow(), nullptr) << "made on first use only";
    gui::ListBox(window_->volumeList()).SetCurSel(0);
    way.show();
    ASSERT_NE(App().fileListWindow, 0) << way.how;
    EXPECT_TRUE(gui::IsWindowVisible(App().fileListWindow)) << way.how;
    EXPECT_EQ(App().selectedVolume, &VolumeWithId("DISK1")) << way.how;
    EXPECT_EQ(Caption(), "Volume DISK1   [ 5 files, 1,234,000 bytes free space ]") << way.how;
    EXPECT_EQ(Listed(), kDisk1ByName) << way.how;
    EXPECT_EQ(CurrentItem(), 0) << way.how;
    EXPECT_EQ(Field(res::kIdcFileListLeftStatus), "All entries sorted by Filename ; 5 entries");
    // The right field tells where the current item lies: BUDGET.XLS is in DOCS\LETTERS\, and its
    // location is written with forward slashes.
    EXPECT_TRUE(Field(res::kIdcFileListRightStatus).ends_with("LETTERS/BUDGET.XLS")) << way.how;
    EXPECT_TRUE(boxes_.shown().empty()) << way.how;
  }
}

TEST_F(FileListWindowTest, OneWindowServesTheRunAndClosingOnlyHidesIt) {
  ShowFilesOf("DISK1");
  const gui::Hwnd first = App().fileListWindow;
  FileCommand(res::kCmdSortFilesBySizeDescending);
  for (const int close : {res::kIdcExit, res::kCmdCloseFileList}) {
    FileCommand(close);
    EXPECT_TRUE(gui::IsWindow(first));
    EXPECT_FALSE(gui::IsWindowVisible(first)) << close;
    EXPECT_TRUE(FocusIsIn(window_->handle())) << close;
    // Showing the files again must bring back the hidden window under the same handle, not make a
    // second one.
    ShowFilesOf("DISK1");
    EXPECT_EQ(App().fileListWindow, first);
    EXPECT_TRUE(gui::IsWindowVisible(first));
  }
  // The order chosen before stays the window's.
  EXPECT_EQ(Listed().front(), "BUDGET.XLS");
  // BUDGET.XLS leads by name as well as by size, so it is this label that shows the order was
  // kept.
  EXPECT_EQ(window_->fileListWindow()->sortLabel(), "Size");
  // Escape is no way out, and a close from the desktop hides it too.
  FileCommand(platform::kIdCancel);
  EXPECT_TRUE(gui::IsWindowVisible(first));
  gui::SendMessage(first, gui::kWmClose, 0, 0);
  EXPECT_TRUE(gui::IsWindow(first));
  EXPECT_FALSE(gui::IsWindowVisible(first));
}

TEST_F(FileListWindowTest, AVolumeWithLongNamesShowsItsWholeDiskInTheCaption) {
  CataloguePhotos();
  ShowFilesOf("PHOTOS");
  const std::string caption = Caption();
  // The free space is that of the real disk under the test and changes from run to run, so only
  // the text before and after the number is compared.
  EXPECT_EQ(caption.rfind("Volume PHOTOS   [ 7 files, ", 0), 0u) << caption;
  EXPECT_TRUE(caption.ends_with(" bytes free space ]")) << caption;
  // Upper and lower case sort together: beach comes before DESCRIPT.ION, which plain byte order
  // would put first. The two DESCRIPT.ION files lie in different directories and are both listed.
  EXPECT_EQ(Listed(), (std::vector<std::string>{
                          "beach at sunset on the very last evening.jpeg", "DESCRIPT.ION",
                          "DESCRIPT.ION", "disk image backup.iso", "harbour.jpeg", "readme.txt",
                          "reply about the parking permit.odt"}));
}

TEST_F(FileListWindowTest, TheFilesOfADirectoryComeWithItsVolumeAndPathAndTakeTheFocus) {
  CataloguePhotos();
  Volume& disk1 = VolumeWithId("DISK1");
  Volume& photos = VolumeWithId("PHOTOS");
  const struct {
    Volume* volume;
    DirectoryRecord* directory;
    const char* caption;
    std::vector<std::string> files;
  } cases[] = {
      {&disk1,
       disk1.firstDirectory->next,
       "Vol. DISK1 Dir. DOCS\\LETTERS\\   [ 2 files, 52,789 bytes ]",
       {"BUDGET.XLS", "LETTER.DOC"}},
      {&disk1,
       disk1.firstDirectory,
       "Vol. DISK1 Dir. [root]   [ 3 files, 4,000 bytes ]",
       {"COMMAND.COM", "CONFIG.SYS", "README.TXT"}},
      {&photos,
       &DirectoryWithPath(photos, "Holiday Photos 2024"),
       "Vol. PHOTOS Dir. Holiday Photos 2024   [ 3 files, 5,066 bytes ]",
       {"beach at sunset on the very last evening.jpeg", "DESCRIPT.ION", "harbour.jpeg"}},
  };
  // The totals are those of the one directory: 50,000 + 2,789 gives 52,789 for DOCS\LETTERS\, and
  // 3,000 + 2,000 + 66 for the description file gives 5,066 for the photos. The same window is
  // refilled from case to case.
  for (const auto& c : cases) {
    window_->ShowDirectoryFiles(*c.volume, *c.directory);
    EXPECT_EQ(App().fileList.mode, FileListMode::kDirectoryFiles);
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(Listed(), c.files) << c.caption;
    EXPECT_TRUE(gui::IsWindowVisible(App().fileListWindow));
    EXPECT_EQ(gui::GetFocus(), FileList()) << c.caption;
  }
}

TEST_F(FileListWindowTest, TaggedFilesComeFromEveryVolumeAndTaggingLeavesTheCaption) {
  CataloguePhotos();
  // PHOTOS is taken out of the group, yet its tagged readme.txt must still be listed: the tagged
  // files do not depend on the group.
  for (const auto& volume : App().catalog.volumes) volume->inGroup = volume->Id() != "PHOTOS";
  for (const auto& volume : App().catalog.volumes) {
    for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      const std::string name = WholeFileName(*file);
      // The comparison minds case, so README.TXT on DISK1 stays untagged. The assignment also
      // clears tags on the other files, which makes the total exactly 3.
      file->tagged = name == "readme.txt" || name == "LETTER.DOC" || name == "COMMAND.COM";
    }
  }
  MainCommand(res::kCmdTaggedFiles);
  EXPECT_EQ(App().fileList.mode, FileListMode::kTaggedFiles);
  EXPECT_TRUE(gui::IsWindowVisible(App().fileListWindow));
  EXPECT_EQ(Caption(), "3 Tagged Files");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"COMMAND.COM", "LETTER.DOC", "readme.txt"}));
  // The command takes the tag off the current item, COMMAND.COM. Two tagged files are left, but
  // the caption keeps the count from when the list was collected.
  FileCommand(res::kCmdTagFile);
  EXPECT_FALSE(ListedFile(0).tagged);
  EXPECT_EQ(Caption(), "3 Tagged Files");
}

TEST_F(FileListWindowTest, ErasingTheVolumeOfTheListPurgesItAndAnotherLeavesItInCatalogOrder) {
  ShowFilesOf("DISK1");
  FileCommand(res::kCmdSortFilesBySizeDescending);
  ASSERT_EQ(Listed().front(), "BUDGET.XLS");
  // By falling size LETTER.DOC comes second, by name COMMAND.COM does. This makes sure the order
  // really changed, so that the check after the erase means something.
  ASSERT_NE(Listed(), kDisk1ByName);
  // Another volume goes: the list is rebuilt from what is still listed, in
  // catalog order.
  gui::ListBox(window_->volumeList()).SetCurSel(FindListIndex(window_->volumeList(), "EMPTY"));
  boxes_.Answer(platform::kIdOk);
  MainCommand(res::kIdcErase);
  // The records of DISK1 were written in name order, so catalog order and name order are the same
  // here. The size order is not applied again.
  EXPECT_EQ(Listed(), kDisk1ByName);
  EXPECT_EQ(Caption(), "Volume DISK1   [ 5 files, 1,234,000 bytes free space ]");
  // Its own volume goes: nothing is left.
  gui::ListBox(window_->volumeList()).SetCurSel(FindListIndex(window_->volumeList(), "DISK1"));
  boxes_.Answer(platform::kIdOk);
  MainCommand(res::kIdcErase);
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(App().fileList.mode, FileListMode::kPurged);
  EXPECT_EQ(Caption(), "Files purged (volume recataloged or deleted)");
  // The purge empties the table but leaves the sort label as it was chosen.
  EXPECT_EQ(Field(res::kIdcFileListLeftStatus), "All entries sorted by Size ; 0 entries");
}

TEST_F(FileListWindowTest, RecataloguingTheVolumeOfTheListPurgesIt) {
  CataloguePhotos();
  ShowFilesOf("PHOTOS");
  ASSERT_EQ(Listed().size(), 7u);
  // The same id recatalogues the volume: the run confirms the question by itself and passes the
  // purge on to the window as a message. The list must drop its items then, since they point to
  // records of the volume being replaced.
  CataloguePhotos();
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Caption(), "Files purged (volume recataloged or deleted)");
  // The window shows the new volume's files when asked.
  ShowFilesOf("PHOTOS");
  EXPECT_EQ(Listed().size(), 7u);
}

TEST_F(FileListWindowTest, OpeningAnotherCatalogHidesTheWindow) {
  ShowFilesOf("DISK1");
  ASSERT_TRUE(gui::IsWindowVisible(App().fileListWindow));
  // The same file is loaded again, but its records are new ones, so pointers kept from the first
  // load would be stale.
  OpenCatalog(App(), *window_, "C:\\CATS\\HOME.CAT");
  ASSERT_TRUE(App().catalog.open);
  EXPECT_FALSE(gui::IsWindowVisible(App().fileListWindow));
  // Nothing of the catalog that went is left behind in the hidden window.
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(App().fileList.table.empty());
  EXPECT_EQ(App().fileList.volume, nullptr);
  ShowFilesOf("DISK1");
  EXPECT_EQ(Listed(), kDisk1ByName);
}

TEST_F(FileListWindowTest, ASixThousandFileVolumeListsItsFirst4999SortedAndCountsThemAll) {
  test::RawCatalog raw;
  raw.S();
  raw.V({.id = "BIG", .freeBytes = 1000, .fileCount = 6000}).W("").P("[root]", 0);
  for (int i = 0; i < 6000; ++i) {
    char name[12];
    // Seven padded digits after the N fill the 8 characters of a name. The size equals the number,
    // so falling size is exactly the reverse of catalog order.
    std::snprintf(name, sizeof name, "N%07d", i);
    raw.F({name, 0, i, "A description long enough to fill the clipboard"});
  }
  test::WriteHostFile(home_.DriveC() / "cats" / "big.cat", raw.bytes());
  OpenCatalog(App(), *window_, "C:\\CATS\\BIG.CAT");
  ASSERT_TRUE(App().catalog.open);
  ShowFilesOf("BIG");
  // The caption counts the volume's 6000 files, while the status line further down counts the 4999
  // entries the table holds.
  EXPECT_EQ(Caption(), "Volume BIG   [ 6000 files, 1,000 bytes free space ]");
  // The table holds the first 4999 in catalog order, whatever the order.
  FileCommand(res::kCmdSortFilesBySizeDescending);
  const std::vector<std::string> listed = Listed();
  ASSERT_EQ(listed.size(), 4999u);
  // The cut comes before the sort. Had all 6000 been sorted first, N0005999 would lead.
  EXPECT_EQ(listed.front(), "N0004998");
  EXPECT_EQ(listed.back(), "N0000000");
  EXPECT_EQ(Field(res::kIdcFileListLeftStatus), "All entries sorted by Size ; 4999 entries");

  // Copying so many descriptions fills what the clipboard takes.
  test::ScriptedClipboard clipboard;
  // 4999 descriptions of 47 characters are more than 230,000 bytes, far past the limit. The copy
  // stops soon after 32,500 bytes, tells so in one box and still puts the text gathered so far on
  // the clipboard in one piece.
  FileCommand(res::kCmdCopyToClipboard);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Clipboard full");
  ASSERT_EQ(clipboard.set.size(), 1u);
  EXPECT_GT(clipboard.set[0].size(), 32'500u);
  EXPECT_LT(clipboard.set[0].size(), 32'600u);
}

TEST_F(FileListWindowTest, ItsPlacementComesFromTheFileListSettings) {
  for (const auto& [key, value] : {std::pair{"Left", 40}, std::pair{"Top", 30},
                                   std::pair{"Width", 500}, std::pair{"Height", 330}}) {
    ASSERT_TRUE(WriteSettingNumber("FL_Display", key, value));
  }
  Reopen();
  ShowFilesOf("DISK1");
  const gui::Rect placed = gui::GetWindowRect(App().fileListWindow);
  // The settings hold a width and a height, the rectangle a right and a bottom edge: 40 + 500 =
  // 540 and 30 + 330 = 360.
  EXPECT_EQ(placed, (gui::Rect{40, 30, 540, 360}));
}

TEST_F(FileListWindowTest, ARecreatedListTakesTheNewDisplayAndShowsTheFilesAgain) {
  ShowFilesOf("DISK1");
  // Measured before the type changes, because the list box it comes from is destroyed below.
  const int dualLine = gui::ListBox(FileList()).ItemRect(0).Height();
  ListDisplaySettings settings = LoadListDisplay(ListDisplaySection(kFileListNumber));
  settings.listType = 3;
  ASSERT_TRUE(SaveListDisplay(settings, ListDisplaySection(kFileListNumber)));
  const gui::Hwnd before = FileList();
  // The main window's FileList() gives the window object, the fixture's FileList() the handle of
  // the list box inside it. That handle changes here, so it has to be asked for again afterwards.
  window_->FileList().CreateFileList(true);
  EXPECT_NE(FileList(), before);
  EXPECT_FALSE(gui::IsWindow(before));
  const ListDisplay& display = window_->fileListWindow()->display();
  EXPECT_EQ(display.listType, 3);
  // Type 3 shows one text line per item, the type before it two. With a line height of 16 the
  // items would be 20 and 40 high.
  EXPECT_EQ(gui::ListBox(FileList()).ItemRect(0).Height(), display.lineHeight + 4);
  EXPECT_EQ(dualLine, 2 * display.lineHeight + 8);
  EXPECT_EQ(Listed(), kDisk1ByName);
  EXPECT_EQ(CurrentItem(), 0);
  // The new list box takes over the control id, so commands and lookups by id go on working.
  EXPECT_EQ(gui::GetDlgCtrlID(FileList()), res::kIdcFileList);
}

TEST_F(FileListWindowTest, TheExitKeepsWhereTheWindowWasForTheNextRun) {
  ShowFilesOf("DISK1");
  gui::MoveWindow(App().fileListWindow, 60, 70, 480, 320, true);
  App().catalog.modified = false;
  // Queued before Exit(), so that a question asked on the way out finds its answer waiting.
  boxes_.Answer(platform::kIdYes);
  window_->Exit();
  const ListDisplaySettings saved = LoadListDisplay(ListDisplaySection(kFileListNumber));
  // Width and height are turned back into edges: 60 + 480 = 540 and 70 + 320 = 390.
  EXPECT_EQ((gui::Rect{saved.left, saved.top, saved.left + saved.width, saved.top + saved.height}),
            (gui::Rect{60, 70, 540, 390}));
}

// The list and status line follow the main window's rule, from the top of
// the client area without the toolbar.
TEST_F(FileListWindowTest, TheLayoutFollowsTheRuleWithAndWithoutToolbar) {
  for (const bool hide : {false, true}) {
    ASSERT_TRUE(WriteSettingFlag("Options", "Hide_Toolbar", hide));
    Reopen();
    ShowFilesOf("DISK1");
    const gui::Hwnd files = App().fileListWindow;
    gui::MoveWindow(files, 10, 10, 601, 400, true);
    gui::ProcessPendingMessages();
    const gui::Rect client = gui::GetClientRect(files);
    // The last argument is the height the list box really has, so the expected places of the
    // frames and status fields below it follow the real control.
    const ListWindowLayout rule = LayOutListWindow(client.Width(), client.Height(), hide,
                                                   gui::GetClientRect(FileList()).Height());
    // Window rectangles are in screen coordinates, while the rule counts from the client area's
    // corner. Only the corner is converted; the size is added to it.
    const auto placeOf = [files](gui::Hwnd control) {
      const gui::Rect screen = gui::GetWindowRect(control);
      const gui::Point origin = gui::ScreenToClient(files, {screen.left, screen.top});
      return gui::Rect{origin.x, origin.y, origin.x + screen.Width(), origin.y + screen.Height()};
    };
    EXPECT_EQ(placeOf(FileList()), rule.list) << hide;
    // The list starts 46 lower with the toolbar than without it.
    EXPECT_EQ(rule.list.top, hide ? 4 : 50);
    const struct {
      int id;
      gui::Rect place;
    } fields[] = {{res::kIdcFileListLeftStatusFrame, rule.leftFrame},
                  {res::kIdcFileListRightStatusFrame, rule.rightFrame},
                  {res::kIdcFileListLeftStatus, rule.leftStatus},
                  {res::kIdcFileListRightStatus, rule.rightStatus}};
    for (const auto& field : fields) {
      EXPECT_EQ(placeOf(gui::GetDlgItem(files, field.id)), field.place) << field.id << hide;
    }
    for (const int button :
         {res::kIdcExit, res::kIdcInformation, res::kIdcAssociate, res::kIdcRestore,
          res::kIdcShowContents, res::kIdcTagFile, res::kIdcAlternateDisplay, res::kIdcHelp}) {
      // The buttons exist in both cases and can be found by id; hiding the toolbar only makes them
      // invisible.
      EXPECT_EQ(gui::IsWindowVisible(gui::GetDlgItem(files, button)), !hide) << button;
    }
  }
}

TEST_F(FileListWindowTest, HintsFollowTheButtonsAndMenusAndTheBackgroundClearsThem) {
  ShowFilesOf("DISK1");
  const gui::Hwnd files = App().fileListWindow;
  // The hint is set while the message is handled, so the field can be read as soon as SendMessage
  // returns.
  const auto hover = [files](int button) {
    gui::SendMessage(files, gui::kWmButtonHover, static_cast<gui::WParam>(button), 0);
    return Field(res::kIdcFileListRightStatus);
  };
  const struct {
    int button;
    int hint;
  } buttons[] = {{res::kIdcExit, 2810},
                 {res::kIdcInformation, 2801},
                 {res::kIdcAssociate, 2802},
                 {res::kIdcRestore, 2803},
                 {res::kIdcShowContents, 2804},
                 {res::kIdcTagFile, 2819},
                 {res::kIdcAlternateDisplay, 2805},
                 {res::kIdcHelp, 2303}};
  for (const auto& b : buttons) {
    EXPECT_EQ(hover(b.button), res::LoadHintString(b.hint)) << b.button;
  }
  // The same button again changes nothing until the mouse left it.
  gui::SetDlgItemText(files, res::kIdcFileListRightStatus, "kept");
  // Help was the last button of the table above, so this hover repeats it and must leave the
  // marker text alone. Moving the mouse over the background both clears the field and forgets the
  // button, after which the same hover writes its hint again.
  EXPECT_EQ(hover(res::kIdcHelp), "kept");
  gui::SendMessage(files, gui::kWmMouseMove, 0, 0);
  EXPECT_EQ(Field(res::kIdcFileListRightStatus), "");
  EXPECT_EQ(hover(res::kIdcHelp), res::LoadHintString(2303));

  // The class items share one hint: the first and the one five further on both give 2830. Sort
  // items have hints of their own.
  for (const int item : {res::kCmdViewAllClasses, res::kCmdViewAllClasses + 5}) {
    gui::SendMessage(files, gui::kWmMenuSelect, static_cast<gui::WParam>(item), 0);
    EXPECT_EQ(Field(res::kIdcFileListRightStatus), res::LoadHintString(2830)) << item;
  }
  gui::SendMessage(files, gui::kWmMenuSelect, res::kCmdSortFilesByVolume, 0);
  EXPECT_EQ(Field(res::kIdcFileListRightStatus), res::LoadHintString(2813));
}

TEST_F(FileListWindowTest, HelpOpensItsTopicAndTheEditorStartsFromTheSettings) {
  ShowFilesOf("DISK1");
  // The recorder has to exist before the command is sent, as the starter below does, so that the
  // request is noted.
  test::RecordingHelp help;
  FileCommand(res::kIdcHelp);
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].command, gui::kHelpContext);
  EXPECT_EQ(help.requests[0].data, 1100u);

  // Set after the window was opened, which shows that the editor is looked up when the command
  // runs. Its path is started as it stands, with nothing added.
  App().settings.editor = "C:\\TOOLS\\EDIT.EXE";
  test::RecordingStarter starter;
  FileCommand(res::kCmdRunEditor);
  EXPECT_EQ(starter.started, std::vector<std::string>{"C:\\TOOLS\\EDIT.EXE"});
}

}  // namespace
}  // namespace voldex
