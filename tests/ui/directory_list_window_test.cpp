// The directory list window driven from the main window as a user drives
// it: the directories command, the filter, the files of a directory, and
// what erasing, renaming and opening another catalog do to it.
#include "ui/directory_list/directory_list_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/volumes/volume_table.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/recording_device_context.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window_geometry.h"
#include "scan/cataloguing.h"
#include "settings/list_display_settings.h"
#include "tests/gui/image_screenshots.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/volume_dialogs_fixture.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/lists/volume_list.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// The paths of the catalog's volume TOOLS, in catalog order: the root
// first, the others out of path order.
constexpr const char* kToolsPaths[] = {"[root]",  "WINDOWS\\",       "DOS\\UTILS\\",
                                       "GAMES\\", "GAMES\\DOSBOX\\", "DOS\\"};

struct OpenedFiles {
  std::string volume;
  std::string directory;
  bool operator==(const OpenedFiles&) const = default;
};

// A catalog of two volumes: DISK2 with its root alone, TOOLS with six
// directories and three files. The main window lists DISK2 first.
class DirectoryListWindowTest : public test::VolumeDialogTest {
 protected:
  void SetUp() override {
    // The catalog must be on the disk before the window opens it. The opener set here takes the
    // place of the file list window: it notes the request, so a test sees which directory was
    // asked for and in which order.
    PutToolsCatalog("home.cat");
    OpenWithCatalog("HOME.CAT");
    window_->directories().SetFilesOpener([this](Volume& volume, DirectoryRecord& directory) {
      opened_.push_back({std::string(volume.Id()), std::string(directory.Path())});
    });
  }

  void PutToolsCatalog(const std::string& name) {
    test::RawCatalog raw;
    raw.S(kCreated, kUpdated);
    raw.V({.id = "DISK2"}).W("").P("[root]", 0);
    // The second argument of P is the directory's number, by which F places a file: COMMAND COM
    // names 1 and so lies in DOS\, whose totals of 5000 bytes and one file agree with it. Numbers
    // follow path order while the records do not, so the list has to sort to pass the tests.
    raw.V({.id = "TOOLS", .fileCount = 3, .directoryCount = 6})
        .W("")
        .P(kToolsPaths[0], 0, 100, 1)
        .P(kToolsPaths[1], 5)
        .P(kToolsPaths[2], 2, 300, 1)
        .P(kToolsPaths[3], 3)
        .P(kToolsPaths[4], 4)
        .P(kToolsPaths[5], 1, 5000, 1)
        .F({"COMMAND COM", 1, 5000})
        .F({"README  TXT", 0, 100})
        .F({"XCOPY   EXE", 2, 300});
    const std::filesystem::path path = home_.DriveC() / "cats" / name;
    std::filesystem::create_directories(path.parent_path());
    test::WriteHostFile(path, raw.bytes());
  }

  // The directories command on the volume list's item.
  DirectoryListWindow& ShowDirectoriesOf(int item) {
    // Item 0 is DISK2 and item 1 TOOLS in the catalog made by SetUp. The command works on the
    // selected volume, so the selection comes first.
    SelectItem(item);
    Command(res::kCmdVolumeDirectories);
    DirectoryListWindow* window = window_->directories().window();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  static gui::Hwnd Combo(const DirectoryListWindow& window) {
    return gui::GetDlgItem(window.handle(), res::kIdcDirectoryFilter);
  }

  static void Filter(const DirectoryListWindow& window, const std::string& typed) {
    gui::SetWindowText(Combo(window), typed);
    Press(window.handle(), res::kIdcOk);
  }

  // The item data of the list are pointers to directory records, so this tells which records are
  // listed and in which order, whatever layout draws them. It must be called while those records
  // exist.
  static std::vector<std::string> ListedPaths(const DirectoryListWindow& window) {
    const gui::ListBox list(window.list());
    std::vector<std::string> paths;
    for (int i = 0; i < list.Count(); ++i) {
      paths.emplace_back(reinterpret_cast<const DirectoryRecord*>(list.Data(i))->Path());
    }
    return paths;
  }

  // The path text the window has its list's item drawn with, through the
  // item-drawing request the list sends it.
  static std::string DrawnPath(const DirectoryListWindow& window, int index) {
    // The window gets the same request a list box would send for one whole item, but with a
    // recording context in it, so the drawn text can be read without looking at pixels. The item
    // is given 600 pixels, whatever the list's real width, so that deep indentation leaves room
    // for the name.
    gui::RecordingDeviceContext dc;
    gui::DrawItemRequest request;
    request.controlType = gui::kOdtListBox;
    request.controlId = res::kIdcDirectoryList;
    request.itemId = index;
    request.itemAction = gui::kOdaDrawEntire;
    request.control = window.list();
    request.dc = &dc;
    request.itemRect = {0, 0, 600, 20};
    request.itemData = gui::ListBox(window.list()).Data(index);
    const gui::MessagePointer token(&request);
    gui::SendMessage(window.handle(), gui::kWmDrawItem, res::kIdcDirectoryList, token.param());
    const std::vector<gui::RecordedCall> texts = dc.Texts();
    // Size and file count are drawn before the path, which makes the last text the path.
    return texts.empty() ? std::string() : texts.back().text;
  }

  static std::string Caption(const DirectoryListWindow& window) {
    return gui::GetWindowText(window.handle());
  }

  static void DoubleClickItem(const DirectoryListWindow& window, int index) {
    // The point is 20 pixels from the left and 5 below the item's top, in the list's own client
    // coordinates, as a mouse message carries them.
    const gui::Rect item = gui::ListBox(window.list()).ItemRect(index);
    gui::SendMessage(window.list(), gui::kWmLButtonDblClk, gui::kMkLButton,
                     gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
  }

  std::vector<OpenedFiles> opened_;
};

TEST_F(DirectoryListWindowTest, TheCommandShowsTheSelectedVolumesDirectoriesInPathOrder) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  EXPECT_TRUE(gui::IsWindowVisible(window.handle()));
  EXPECT_EQ(App().directoryListWindow, window.handle());
  EXPECT_EQ(Caption(window), "6 directories on volume TOOLS");
  EXPECT_EQ(ListedPaths(window),
            (std::vector<std::string>{"[root]", "DOS\\", "DOS\\UTILS\\", "GAMES\\",
                                      "GAMES\\DOSBOX\\", "WINDOWS\\"}));
  EXPECT_EQ(gui::ListBox(window.list()).CurSel(), 0);
  // The tree shows the last component.
  EXPECT_EQ(DrawnPath(window, 2), "UTILS");

  // The toolbar button does the same in the window made the first time.
  const gui::Hwnd made = window.handle();
  // Item 0 is DISK2, so the button must load another volume into the existing window; the handle
  // is compared to prove that no second window is made.
  SelectItem(0);
  Press(window_->handle(), res::kIdcDirectories);
  EXPECT_EQ(window_->directories().window()->handle(), made);
  EXPECT_EQ(Caption(window), "1 directories on volume DISK2");
  EXPECT_EQ(ListedPaths(window), std::vector<std::string>{"[root]"});
}

TEST_F(DirectoryListWindowTest, AFilterTypedAsDosShowsFullPathsWithTheFilterInTheCaption) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  Filter(window, "dos");
  EXPECT_EQ(window.filter(), "DOS");
  EXPECT_EQ(ListedPaths(window),
            (std::vector<std::string>{"DOS\\", "DOS\\UTILS\\", "GAMES\\DOSBOX\\"}));
  // All six count, though three show.
  EXPECT_EQ(Caption(window), "6 directories on volume TOOLS [DOS]");
  EXPECT_EQ(DrawnPath(window, 1), "DOS\\UTILS\\");
  EXPECT_EQ(gui::ListBox(window.list()).CurSel(), 0);
  // The filter as typed joins the combo box's list, once.
  Filter(window, "dos ");
  const gui::ComboBox combo(Combo(window));
  ASSERT_EQ(combo.Count(), 1);
  EXPECT_EQ(combo.Text(0), "dos");
  EXPECT_EQ(boxes_.beeps(), 0);
}

TEST_F(DirectoryListWindowTest, ClearingTheFilterBringsTheTreeBack) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  Filter(window, "utils");
  ASSERT_EQ(ListedPaths(window), std::vector<std::string>{"DOS\\UTILS\\"});
  // kIdcCancel is the button that clears the filter and brings all directories back; closing with
  // Escape goes through platform::kIdCancel instead, so the two must not be mixed up.
  Press(window.handle(), res::kIdcCancel);
  EXPECT_EQ(window.filter(), "");
  EXPECT_EQ(gui::GetWindowText(Combo(window)), "");
  EXPECT_EQ(ListedPaths(window).size(), 6u);
  EXPECT_EQ(Caption(window), "6 directories on volume TOOLS");
  EXPECT_EQ(DrawnPath(window, 2), "UTILS");
}

TEST_F(DirectoryListWindowTest, AnEmptyOrBlankFilterOnlyBeeps) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  Filter(window, "dos");
  for (const char* typed : {"", "    "}) {
    SCOPED_TRACE(std::string("\"") + typed + "\"");
    // Taken anew in each pass, since the count goes on rising through the test. The old filter,
    // its three paths and the combo box's single entry must survive the refusal.
    const int beeps = boxes_.beeps();
    Filter(window, typed);
    EXPECT_EQ(boxes_.beeps(), beeps + 1);
    EXPECT_EQ(window.filter(), "DOS");
    EXPECT_EQ(ListedPaths(window).size(), 3u);
    EXPECT_EQ(Caption(window), "6 directories on volume TOOLS [DOS]");
    EXPECT_EQ(gui::ComboBox(Combo(window)).Count(), 1);
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(DirectoryListWindowTest, ADoubleClickOrTheFilesButtonOpensTheFilesOfTheDirectory) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  DoubleClickItem(window, 2);
  // A directory without files opens too.
  DoubleClickItem(window, 4);
  gui::ListBox(window.list()).SetCurSel(1);
  Press(window.handle(), res::kIdcFiles);
  EXPECT_EQ(opened_,
            (std::vector<OpenedFiles>{
                {"TOOLS", "DOS\\UTILS\\"}, {"TOOLS", "GAMES\\DOSBOX\\"}, {"TOOLS", "DOS\\"}}));

  // Without an item there is nothing to open.
  Filter(window, "nowhere");
  ASSERT_EQ(gui::ListBox(window.list()).Count(), 0);
  Press(window.handle(), res::kIdcFiles);
  EXPECT_EQ(opened_.size(), 3u);
}

TEST_F(DirectoryListWindowTest, DirectoriesOnlyTheHostSeesAreListedAndCounted) {
  Volume& tools = VolumeWithId("TOOLS");
  // The host's view links every directory to the one it lies in.
  std::vector<DirectoryRecord*> records;
  for (DirectoryRecord* d = tools.firstDirectory; d != nullptr; d = d->next) records.push_back(d);
  DirectoryRecord& root = *records[0];
  DirectoryRecord& dos = *records[5];
  test::SetHostDirectory(tools, dos, root, "DOS");
  test::SetHostDirectory(tools, *records[1], root, "WINDOWS");
  test::SetHostDirectory(tools, *records[3], root, "GAMES");
  test::SetHostDirectory(tools, *records[2], dos, "UTILS");
  test::SetHostDirectory(tools, *records[4], *records[3], "DOSBOX");
  DirectoryRecord* deeper =
      &test::AddHostOnlyDirectory(tools, dos, "Old drivers", "DOS\\OLDDRI~1\\");
  // Each pass adds below the directory of the last, so seven nested ones follow Old drivers. With
  // the six from the catalog that makes 14.
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
    deeper = &test::AddHostOnlyDirectory(tools, *deeper, name, "ALIAS\\");
  }

  DirectoryListWindow& window = ShowDirectoriesOf(1);
  EXPECT_EQ(Caption(window), "14 directories on volume TOOLS");
  ASSERT_EQ(gui::ListBox(window.list()).Count(), 14);
  // Below DOS its host-only directories come before UTILS, each one step
  // further right, the deepest nine levels below the root.
  EXPECT_EQ(DrawnPath(window, 2), "Old drivers");
  // Root at 0, DOS at 1 and Old drivers at 2 put a at 3 and g at 9; UTILS waits until that whole
  // branch is done.
  EXPECT_EQ(DrawnPath(window, 9), "g");
  EXPECT_EQ(DrawnPath(window, 10), "UTILS");

  Filter(window, "DRIVERS\\");
  EXPECT_EQ(gui::ListBox(window.list()).Count(), 8);
  EXPECT_EQ(DrawnPath(window, 7), "DOS\\Old drivers\\a\\b\\c\\d\\e\\f\\g\\");
  EXPECT_EQ(Caption(window), "14 directories on volume TOOLS [DRIVERS\\]");
}

TEST_F(DirectoryListWindowTest, ErasingTheShownVolumePurgesItsDirectories) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  // Another volume's erase leaves the window as it was.
  SelectItem(0);
  boxes_.Answer(platform::kIdOk);
  Command(res::kCmdEraseVolume);
  EXPECT_EQ(Caption(window), "6 directories on volume TOOLS");
  EXPECT_EQ(ListedPaths(window).size(), 6u);

  // With DISK2 gone TOOLS has moved up to item 0, so this second erase takes the shown volume and
  // leaves the catalog empty.
  SelectItem(0);
  boxes_.Answer(platform::kIdOk);
  Command(res::kCmdEraseVolume);
  ASSERT_TRUE(App().catalog.volumes.empty());
  EXPECT_EQ(Caption(window), "Directories purged (recatalog/erase)");
  EXPECT_EQ(gui::ListBox(window.list()).Count(), 0);
  EXPECT_EQ(window.volume(), nullptr);
  // With no volume left to show, a filter hides the window.
  Filter(window, "dos");
  EXPECT_FALSE(gui::IsWindowVisible(window.handle()));
}

TEST_F(DirectoryListWindowTest, AVolumeThatLeftTheTableIsPurgedAndARenamedOneReloaded) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  // Fetched before the rename, as the id TOOLS finds nothing afterwards. The rename changes the
  // volume in place, so the window is expected to show this same object under its new id.
  Volume& tools = VolumeWithId("TOOLS");
  SelectItem(1);
  EXPECT_TRUE(InDialog(res::kCmdRenameVolume, [](gui::Hwnd dialog) {
    gui::SetDlgItemText(dialog, res::kIdcNewVolumeId, "KIT");
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(Caption(window), "6 directories on volume KIT");
  EXPECT_EQ(window.volume(), &tools);

  // As a recatalogue tells of the volume it replaced.
  const std::unique_ptr<Volume> replaced = RemoveVolume(App().catalog, &tools);
  // The volume has left the table but still lives in replaced, so the reference passed on is
  // valid. It is the missing table entry that makes the window purge instead of reload.
  App().directoriesChanged(*replaced);
  EXPECT_EQ(Caption(window), "Directories purged (recatalog/erase)");
  EXPECT_EQ(gui::ListBox(window.list()).Count(), 0);
}

TEST_F(DirectoryListWindowTest, ClosingHidesTheWindowAndClearsItsFilter) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  struct Closing {
    const char* how;
    std::function<void(gui::Hwnd)> close;
  };
  // Three ways of closing with one result: the window is hidden, not destroyed, so the same object
  // and handle serve every pass. The filter goes with it, while the combo box keeps the one entry
  // dos, added in the first pass and not repeated.
  const Closing ways[] = {
      {"button 302", [](gui::Hwnd w) { Press(w, res::kIdcExit); }},
      {"Escape", [](gui::Hwnd w) { Press(w, platform::kIdCancel); }},
      {"the frame", [](gui::Hwnd w) { gui::SendMessage(w, gui::kWmClose, 0, 0); }},
  };
  for (const Closing& way : ways) {
    SCOPED_TRACE(way.how);
    Filter(window, "dos");
    way.close(window.handle());
    EXPECT_TRUE(gui::IsWindow(window.handle()));
    EXPECT_FALSE(gui::IsWindowVisible(window.handle()));
    EXPECT_EQ(window.filter(), "");
    EXPECT_EQ(gui::GetWindowText(Combo(window)), "");
    // Shown again, it is the whole tree; the filters used before stay.
    ShowDirectoriesOf(1);
    EXPECT_EQ(ListedPaths(window).size(), 6u);
    EXPECT_EQ(DrawnPath(window, 2), "UTILS");
    EXPECT_EQ(gui::ComboBox(Combo(window)).Count(), 1);
  }
}

TEST_F(DirectoryListWindowTest, OpeningAnotherCatalogHidesThePurgedWindow) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  PutToolsCatalog("other.cat");
  OpenCatalog(App(), *window_, "C:\\CATS\\OTHER.CAT");
  ASSERT_TRUE(App().catalog.open);
  EXPECT_FALSE(gui::IsWindowVisible(window.handle()));
  // The window's volume and its items' records belong to the catalog that was closed, so neither
  // may be kept, even though the new catalog has a TOOLS volume as well.
  EXPECT_EQ(window.volume(), nullptr);
  EXPECT_EQ(gui::ListBox(window.list()).Count(), 0);
}

TEST_F(DirectoryListWindowTest, ADoubleClickInTheVolumeListReloadsAWindowOnTheScreen) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  Filter(window, "dos");
  // The filter dos matches nothing on DISK2, whose single path is [root]; the caption still counts
  // that one directory.
  SelectItem(0);
  // Sends the main window what its list box would send on a double click: the control's id in
  // wParam, and in lParam the list's handle in the low word and the notification code in the high
  // one.
  gui::SendMessage(window_->handle(), gui::kWmCommand, res::kIdcVolumeList,
                   gui::MakeLParam(static_cast<std::uint16_t>(window_->volumeList()),
                                   static_cast<std::uint16_t>(gui::kLbnDblClk)));
  // The filter stays applied.
  EXPECT_EQ(Caption(window), "1 directories on volume DISK2 [DOS]");
  EXPECT_EQ(App().selectedVolume, &VolumeWithId("DISK2"));

  // A hidden window waits for the next directories command.
  Press(window.handle(), res::kIdcExit);
  SelectItem(1);
  gui::SendMessage(window_->handle(), gui::kWmCommand, res::kIdcVolumeList,
                   gui::MakeLParam(static_cast<std::uint16_t>(window_->volumeList()),
                                   static_cast<std::uint16_t>(gui::kLbnDblClk)));
  // TOOLS is selected now, but the hidden window still holds DISK2.
  EXPECT_EQ(window.volume(), &VolumeWithId("DISK2"));
}

TEST_F(DirectoryListWindowTest, TheListFillsTheWindowBelowTheToolbar) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  gui::MoveWindow(window.handle(), 40, 40, 520, 430, true);
  const gui::Rect client = gui::GetClientRect(window.handle());
  // Window rectangles are in screen coordinates, so the client area's origin is converted to the
  // screen before the two are compared. The list keeps 4 pixels free at the left, right and bottom
  // and 50 at the top: a client area of 500 by 400 gives a list of 492 by 346.
  const gui::Rect list = gui::GetWindowRect(window.list());
  const gui::Point origin = gui::ClientToScreen(window.handle(), {0, 0});
  EXPECT_EQ(list.left - origin.x, 4);
  EXPECT_EQ(list.top - origin.y, 50);
  EXPECT_EQ(list.Width(), client.Width() - 8);
  EXPECT_EQ(list.Height(), client.Height() - 54);
}

TEST_F(DirectoryListWindowTest, RecreatingTheListLoadsTheDirectoriesIntoTheNewOne) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  Filter(window, "dos");
  // Kept to prove that the old list box is destroyed and replaced. The new one has to be loaded
  // again with the filter still in force: three paths, drawn in full, the first selected.
  const gui::Hwnd old = window.list();
  window.CreateDirectoryList(true);
  EXPECT_NE(window.list(), old);
  EXPECT_FALSE(gui::IsWindow(old));
  EXPECT_EQ(ListedPaths(window).size(), 3u);
  EXPECT_EQ(DrawnPath(window, 1), "DOS\\UTILS\\");
  EXPECT_EQ(gui::ListBox(window.list()).CurSel(), 0);
}

// The main window before the directory window is made.
class DirectoryCommandTest : public test::VolumeDialogTest {};

TEST_F(DirectoryCommandTest, TheCommandNeedsASelectedVolume) {
  // First no catalog is open, then one without volumes is; each state has its own message, checked
  // below in the order shown. In neither may the window be made.
  OpenWindow();
  Command(res::kCmdVolumeDirectories);
  PutVolumes("empty.cat", {});
  OpenWithCatalog("EMPTY.CAT");
  Press(window_->handle(), res::kIdcDirectories);
  EXPECT_EQ(window_->directories().window(), nullptr);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_NE(boxes_.shown()[0].text.find("You must open a catalog"), std::string::npos);
  EXPECT_NE(boxes_.shown()[1].text.find("First select a volume"), std::string::npos);
}

// Without a test's own opener, the files of a directory open in the
// program's file list window, which the directories command made first.
TEST_F(DirectoryCommandTest, ADoubleClickedDirectoryShowsItsFilesInTheFileListWindow) {
  test::RawCatalog raw;
  raw.S(kCreated, kUpdated);
  raw.V({.id = "TOOLS", .fileCount = 2, .directoryCount = 2})
      .W("")
      .P("[root]", 0, 100, 1)
      .P("DOS\\", 1, 5300, 1)
      .F({"COMMAND COM", 1, 5300})
      .F({"README  TXT", 0, 100});
  const std::filesystem::path path = home_.DriveC() / "cats" / "tools.cat";
  std::filesystem::create_directories(path.parent_path());
  test::WriteHostFile(path, raw.bytes());
  OpenWithCatalog("TOOLS.CAT");
  SelectItem(0);
  Command(res::kCmdVolumeDirectories);
  ASSERT_NE(window_->fileListWindow(), nullptr) << "made before the directory window";
  const gui::Hwnd files = window_->fileListWindow()->handle();
  EXPECT_FALSE(gui::IsWindowVisible(files));

  DirectoryListWindow& directories = *window_->directories().window();
  const gui::Rect item = gui::ListBox(directories.list()).ItemRect(1);
  gui::SendMessage(directories.list(), gui::kWmLButtonDblClk, gui::kMkLButton,
                   gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));

  EXPECT_TRUE(gui::IsWindowVisible(files));
  // A prefix is compared, since rfind with position 0 can match at the start and nowhere else;
  // what follows the directory's name is left open.
  EXPECT_EQ(gui::GetWindowText(files).rfind("Vol. TOOLS Dir. DOS", 0), 0u)
      << gui::GetWindowText(files);
  const gui::ListBox listed(window_->fileListWindow()->list());
  ASSERT_EQ(listed.Count(), 1);
  EXPECT_EQ(reinterpret_cast<const FileRecord*>(listed.Data(0))->Name(), "COMMAND COM");
}

// A fresh program reads where the window stood last from DL_Display.
TEST_F(DirectoryCommandTest, TheWindowStandsWhereItWasLastPut) {
  // Saved before the main window opens, so that the placement is there when the directory window
  // is made. The rectangle gives edges, not sizes: 60, 70, 460, 420 is 400 wide and 350 high.
  ASSERT_TRUE(SaveWindowPlacement(kDirectoryListNumber, ScreenRect{60, 70, 460, 420},
                                  WindowShowState::kNormal));
  PutVolumes("home.cat", {{{.id = "A"}, ""}});
  OpenWithCatalog("HOME.CAT");
  SelectItem(0);
  Command(res::kCmdVolumeDirectories);
  ASSERT_NE(window_->directories().window(), nullptr);
  const gui::Rect placed = gui::GetWindowRect(window_->directories().window()->handle());
  EXPECT_EQ(placed, (gui::Rect{60, 70, 460, 420}));
}

// A run without questions: the disk goes into the catalog as it is.
class QuietCataloguing : public CataloguingEvents {
 public:
  void Progress(std::string_view) override {}
  bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return false; }
};

// A host disk catalogued as drive D:, with long names and a directory ten
// levels down, three past the 16-bit records' seven.
class DirectoryListOfAHostDiskTest : public DirectoryListWindowTest {
 protected:
  void SetUp() override {
    DirectoryListWindowTest::SetUp();
    disk_.WriteFile("Documents/Letters 2024/reply to the council.odt", std::string(4200, 'l'));
    disk_.WriteFile("Documents/Tax returns/2023/summary.pdf", std::string(91'000, 't'));
    disk_.WriteFile("Music/Jazz & Blues/Kind of Blue/So What.flac", std::string(350'000, 'm'));
    disk_.WriteFile("DOS/UTILS/XCOPY.EXE", std::string(3878, 'x'));
    disk_.WriteFile("Games/dosbox-staging/dosbox.conf", std::string(1200, 'c'));
    disk_.WriteFile("Projects/voldex/src/ui/lists/painting/tree/far/below/notes.txt", "deep");
    std::filesystem::create_directories(disk_.path() / "Photos" / "Holiday at the seaside 2019");
    platform::dos::Drives().Map(test::DriveAt('D', disk_.path()));
    CatalogueOptions options;
    options.volumeIdText = "HOMEDISK";
    options.scanArchives = false;
    QuietCataloguing events;
    NoCatalogViews views;
    ASSERT_EQ(CatalogueDrive(App().catalog, 'D', options, events, views, window_->handle()).outcome,
              CatalogueOutcome::kInserted);
    // The run had no views to tell, so the volume list is filled again by hand; without it the
    // tests could not select HOMEDISK.
    RefillVolumeList(App().catalog, window_->volumeList());
  }

  // The window at a size that shows the whole tree, painted as it is now.
  static std::unique_ptr<gui::Bitmap> Shot(const DirectoryListWindow& window) {
    gui::MoveWindow(window.handle(), 40, 40, 520, 560, true);
    // Moving the window leaves paint messages waiting; they are handled first, so the picture has
    // the new size and content.
    gui::ProcessPendingMessages();
    return gui::CaptureWindow(window.handle());
  }

  test::TempDir disk_;
};

TEST_F(DirectoryListOfAHostDiskTest, TheTreeShowsLongNamesAtEveryDepth) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  // HOMEDISK is now item 1, the place TOOLS has in the base fixture's tests.
  ASSERT_EQ(window.volume(), &VolumeWithId("HOMEDISK"));
  const Volume& disk = *window.volume();
  ASSERT_GT(disk.HostOnlyDirectoryCount(), 0);
  EXPECT_EQ(Caption(window),
            std::to_string(disk.WholeDirectoryCount()) + " directories on volume HOMEDISK");
  std::vector<std::string> drawn;
  for (int i = 0; i < gui::ListBox(window.list()).Count(); ++i)
    drawn.push_back(DrawnPath(window, i));
  for (const char* name :
       {"Letters 2024", "Holiday at the seaside 2019", "Jazz & Blues", "below"}) {
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
  }
  const std::unique_ptr<gui::Bitmap> shot = Shot(window);
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "DIRECTORIES");
}

TEST_F(DirectoryListOfAHostDiskTest, AFilterShowsTheLongPathsThatHoldIt) {
  DirectoryListWindow& window = ShowDirectoriesOf(1);
  Filter(window, "dos");
  std::vector<std::string> drawn;
  for (int i = 0; i < gui::ListBox(window.list()).Count(); ++i)
    drawn.push_back(DrawnPath(window, i));
  EXPECT_EQ(drawn, (std::vector<std::string>{"DOS\\", "DOS\\UTILS\\", "Games\\dosbox-staging\\"}));
  const std::unique_ptr<gui::Bitmap> shot = Shot(window);
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "DIRECTORIES_paths");
}

}  // namespace
}  // namespace voldex
