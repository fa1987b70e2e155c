// The commands the main window carries out itself: the volume orders with
// their check marks, erasing a volume, resetting tags, the list colour, the
// recent catalogs and the About window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/model/catalog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/services/common_dialogs.h"
#include "platform/gui/services/program_start.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "platform/profile/private_profile.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "tests/gui/image_screenshots.h"
#include "tests/gui/popup_frame_checks.h"
#include "tests/ui/app_fixture.h"
#include "tests/ui/recording_starter.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/command_map/about_window.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

class CommandMapTest : public test::AppTest {
 protected:
  // A catalog at C:\CATS\<name> from full volume records, each with its
  // root directory and the files named.
  void PutVolumes(const std::string& name, const std::vector<test::RawVolume>& volumes,
                  const std::vector<std::string>& files = {}) {
    // Writes a catalog file byte for byte, without the program's own saving code. The volumes are
    // copied because fileCount is overwritten with the number of names in files; a count set by
    // the caller is lost. Every volume gets the same files, so two volumes with two names give
    // four file records.
    test::RawCatalog raw;
    raw.S();
    for (test::RawVolume volume : volumes) {
      volume.fileCount = static_cast<std::int16_t>(files.size());
      raw.V(volume).W("").P("[root]", 0);
      for (const std::string& file : files) raw.F(test::FileSpec(file, 0, 10));
    }
    // The host path is in small letters while the tests open C:\CATS\HOME.CAT; DOS names do not
    // tell capitals from small letters.
    const std::filesystem::path path = home_.DriveC() / "cats" / name;
    std::filesystem::create_directories(path.parent_path());
    test::WriteHostFile(path, raw.bytes());
  }

  // Opens the main window with the catalog on its command line. PutVolumes must have written the
  // file before.
  MainWindow& OpenWithCatalog(const std::string& name) {
    MainWindow& window = OpenWindow({"C:\\CATS\\" + name});
    EXPECT_TRUE(App().catalog.open);
    return window;
  }

  // Returns when the command has been carried out, message boxes included, so any answer must be
  // queued before the call.
  void Command(const MainWindow& window, int id) {
    gui::SendMessage(window.handle(), gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }

  // Returns the IDs from top to bottom. Each item's data points to a Volume of the open catalog,
  // so the IDs are copied as strings that outlast an erase or a change of catalog.
  static std::vector<std::string> Listed(const MainWindow& window) {
    const gui::ListBox list(window.volumeList());
    std::vector<std::string> ids;
    for (int i = 0; i < list.Count(); ++i) {
      ids.emplace_back(reinterpret_cast<const Volume*>(list.Data(i))->Id());
    }
    return ids;
  }

  // Gives the ID of the selected volume, or an empty string when nothing is selected and the index
  // is negative.
  static std::string Current(const MainWindow& window) {
    const gui::ListBox list(window.volumeList());
    const int index = list.CurSel();
    if (index < 0) return {};
    return std::string(reinterpret_cast<const Volume*>(list.Data(index))->Id());
  }

  // Collects every checked item and not just the first, so a mark that was left behind shows up as
  // a second entry. It relies on the sort commands having consecutive IDs between the two ends of
  // the loop.
  static std::vector<int> CheckedSortItems(const MainWindow& window) {
    std::vector<int> checked;
    for (int id = res::kCmdSortById; id <= res::kCmdSortByFreeDescending; ++id) {
      const int state = gui::GetMenuState(gui::GetMenu(window.handle()), id, gui::kMfByCommand);
      // A negative state means there is no such item. It has to be ruled out first, because -1 has
      // all its bits set and would pass for checked.
      if (state >= 0 && (state & gui::kMfChecked) != 0) checked.push_back(id);
    }
    return checked;
  }

  // Captions of all the boxes shown so far in the test, oldest first.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& box : boxes_.shown()) captions.push_back(box.caption);
    return captions;
  }
};

// The volumes are written in none of the orders tested, so a list left unsorted cannot pass.
// Sorted by ID is how a catalog opens.
TEST_F(CommandMapTest, EachSortCommandReordersTheListAndMovesTheCheckMark) {
  PutVolumes("home.cat", {{.id = "DELTA", .freeBytes = 300, .group = "B"},
                          {.id = "ALPHA", .freeBytes = 900, .group = "C"},
                          {.id = "CHARLIE", .freeBytes = 100, .group = "A"},
                          {.id = "BRAVO", .freeBytes = 500, .group = "A"}});
  MainWindow& window = OpenWithCatalog("HOME.CAT");
  EXPECT_EQ(Listed(window), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE", "DELTA"}));
  EXPECT_EQ(CheckedSortItems(window), std::vector<int>{res::kCmdSortById});

  // By free bytes the order is CHARLIE 100, DELTA 300, BRAVO 500, ALPHA 900, and the reverse when
  // descending. By group it is A with BRAVO and CHARLIE, then B with DELTA, then C with ALPHA.
  // Sorting by ID comes last, so that it has to change the list and is not already in force.
  const struct {
    int command;
    VolumeOrder order;
    std::vector<std::string> listed;
  } cases[] = {
      {res::kCmdSortByFreeAscending,
       VolumeOrder::kByFreeAscending,
       {"CHARLIE", "DELTA", "BRAVO", "ALPHA"}},
      {res::kCmdSortByFreeDescending,
       VolumeOrder::kByFreeDescending,
       {"ALPHA", "BRAVO", "DELTA", "CHARLIE"}},
      // Within a group, by volume ID.
      {res::kCmdSortByGroup, VolumeOrder::kByGroup, {"BRAVO", "CHARLIE", "DELTA", "ALPHA"}},
      {res::kCmdSortById, VolumeOrder::kById, {"ALPHA", "BRAVO", "CHARLIE", "DELTA"}},
  };
  for (const auto& c : cases) {
    Command(window, c.command);
    EXPECT_EQ(App().catalog.order, c.order) << c.command;
    EXPECT_EQ(Listed(window), c.listed) << c.command;
    // Each command also selects the first item of the new order.
    EXPECT_EQ(Current(window), c.listed.front()) << c.command;
    EXPECT_EQ(CheckedSortItems(window), std::vector<int>{c.command});
    EXPECT_FALSE(gui::IsBusyCursorShown()) << c.command;
  }
  // The order is a way of looking at the catalog, so changing it must not ask for the catalog to
  // be saved.
  EXPECT_FALSE(App().catalog.modified);
}

// Descending by free bytes puts B (2) before A (1) and Y (9) before X (5). By ID both lists would
// be the other way round, so the second check fails if opening a catalog sets the order back.
TEST_F(CommandMapTest, TheOrderLastsWhenAnotherCatalogIsOpened) {
  PutVolumes("one.cat", {{.id = "A", .freeBytes = 1}, {.id = "B", .freeBytes = 2}});
  PutVolumes("two.cat", {{.id = "X", .freeBytes = 5}, {.id = "Y", .freeBytes = 9}});
  MainWindow& window = OpenWithCatalog("ONE.CAT");
  Command(window, res::kCmdSortByFreeDescending);
  EXPECT_EQ(Listed(window), (std::vector<std::string>{"B", "A"}));
  OpenCatalog(App(), window, "C:\\CATS\\TWO.CAT");
  EXPECT_EQ(Listed(window), (std::vector<std::string>{"Y", "X"}));
}

// Erases three volumes down to none in one run; each step starts from the list and the selection
// that the one before left.
TEST_F(CommandMapTest, ErasingSelectsTheItemThatTookItsPlaceOrTheNewLastOne) {
  PutVolumes("home.cat", {{.id = "A"}, {.id = "B"}, {.id = "C"}});
  MainWindow& window = OpenWithCatalog("HOME.CAT");
  const gui::ListBox list(window.volumeList());

  // Index 1 is B. Once it is gone, C moves up to index 1 and becomes the selected one.
  list.SetCurSel(1);
  boxes_.Answer(platform::kIdOk);
  Command(window, res::kCmdEraseVolume);
  EXPECT_EQ(Listed(window), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(Current(window), "C");
  EXPECT_TRUE(App().catalog.modified);
  EXPECT_EQ(App().catalog.volumes.size(), 2u);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Uncatalog volume");
  EXPECT_NE(boxes_.shown()[0].text.find("Volume B will be erased"), std::string::npos);
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconStop | platform::kMbOkCancel);

  // The toolbar button does the same; erasing the last item selects the new
  // last one.
  boxes_.Answer(platform::kIdOk);
  // C is selected and last, so there is no item to take its place and the selection falls back to
  // A.
  gui::SendMessage(window.handle(), gui::kWmCommand, res::kIdcErase, 0);
  EXPECT_EQ(Listed(window), std::vector<std::string>{"A"});
  EXPECT_EQ(Current(window), "A");

  // The only one leaves an empty list, and the next erase has nothing to
  // erase.
  boxes_.Answer(platform::kIdOk);
  Command(window, res::kCmdEraseVolume);
  EXPECT_TRUE(Listed(window).empty());
  EXPECT_TRUE(App().catalog.volumes.empty());
  // No answer is queued this time: with an empty list the command stops at a message and asks for
  // no confirmation.
  Command(window, res::kCmdEraseVolume);
  EXPECT_EQ(Captions().back(), "Function not available");
  EXPECT_NE(boxes_.shown().back().text.find("First select a volume"), std::string::npos);
}

TEST_F(CommandMapTest, CancellingTheEraseChangesNothing) {
  // A comes first in the list and is selected when the catalog opens, so the erase is aimed at the
  // volume that owns the contents file. Cancelling must therefore keep both the volume and
  // VX000001.ACT.
  PutVolumes("home.cat", {{.id = "A", .listingName = "VX000001"}, {.id = "B"}});
  const std::filesystem::path contents = home_.DriveC() / "windows" / "voldex" / "archives";
  std::filesystem::create_directories(contents);
  test::WriteHostFile(contents / "VX000001.ACT", std::string(25, 'V'));
  MainWindow& window = OpenWithCatalog("HOME.CAT");
  boxes_.Answer(platform::kIdCancel);
  Command(window, res::kCmdEraseVolume);
  EXPECT_EQ(Listed(window), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(App().catalog.modified);
  EXPECT_TRUE(std::filesystem::exists(contents / "VX000001.ACT"));
}

TEST_F(CommandMapTest, ErasingDeletesTheArchiveContentsFileAndTellsTheFileList) {
  // All three volumes name a listing, but only A and C have files on disk. A shows that its files
  // are deleted, B that missing files cause no message, and C that a volume not erased keeps its
  // own.
  PutVolumes("home.cat", {{.id = "A", .listingName = "VX000001"},
                          {.id = "B", .listingName = "VX000002"},
                          {.id = "C", .listingName = "VX000003"}});
  const std::filesystem::path archives = home_.DriveC() / "windows" / "voldex" / "archives";
  std::filesystem::create_directories(archives);
  for (const char* name : {"VX000001.ACT", "VX000003.ACT"}) {
    test::WriteHostFile(archives / name, std::string(25, 'V'));
  }
  // Each listing's companion goes with it.
  for (const char* name : {"VX000001.LFN", "VX000003.LFN"}) {
    test::WriteHostFile(archives / name, "VXLN");
  }
  MainWindow& window = OpenWithCatalog("HOME.CAT");

  // A stand-in for the file list window counts the notice.
  struct FileListStandIn : gui::WindowObject {
    FileListStandIn() {
      OnMessage(gui::kWmFilesPurged, [this](gui::WParam, gui::LParam) {
        ++purges;
        return 0;
      });
    }
    int purges = 0;
  } fileList;
  ASSERT_TRUE(fileList.Create(gui::kWindowObjectClass, "Files", 0, {0, 0, 50, 50}, 0, 0));
  // The notices go to the window named here, so it must be set before the first erase.
  App().fileListWindow = fileList.handle();

  // With and without a contents file: no message either way.
  for (const char* id : {"A", "B"}) {
    // Index 0 both times: with A erased, B has moved to the top. The assertion makes sure of it
    // before anything is deleted.
    gui::ListBox(window.volumeList()).SetCurSel(0);
    ASSERT_EQ(Current(window), id);
    boxes_.Answer(platform::kIdOk);
    Command(window, res::kCmdEraseVolume);
  }
  EXPECT_FALSE(std::filesystem::exists(archives / "VX000001.ACT"));
  EXPECT_FALSE(std::filesystem::exists(archives / "VX000001.LFN"));
  EXPECT_TRUE(std::filesystem::exists(archives / "VX000003.ACT"));
  EXPECT_TRUE(std::filesystem::exists(archives / "VX000003.LFN"));
  EXPECT_EQ(Listed(window), std::vector<std::string>{"C"});
  // One notice for each erased volume, also for B, which had no contents file.
  EXPECT_EQ(fileList.purges, 2);
  EXPECT_EQ(boxes_.shown().size(), 2u) << "only the two confirmations";
  App().fileListWindow = 0;
}

TEST_F(CommandMapTest, EraseNeedsAnOpenCatalog) {
  // Opened without an argument, so no catalog is loaded.
  MainWindow& window = OpenWindow();
  Command(window, res::kCmdEraseVolume);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_NE(boxes_.shown()[0].text.find("You must open a catalog"), std::string::npos);
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
}

TEST_F(CommandMapTest, ResettingTagsClearsEveryFileButLeavesTheCatalogUnmodified) {
  PutVolumes("home.cat", {{.id = "A"}, {.id = "B"}}, {"ONE.TXT", "TWO.TXT"});
  MainWindow& window = OpenWithCatalog("HOME.CAT");
  int tagged = 0;
  // The tags are set directly in the records and not through a command, so nothing but the reset
  // itself could mark the catalog as modified.
  for (const auto& volume : App().catalog.volumes) {
    for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      file->tagged = true;
      ++tagged;
    }
  }
  // Two volumes with two files each. Without this check the loop below would also pass on an empty
  // catalog.
  ASSERT_EQ(tagged, 4);
  Command(window, res::kCmdResetTags);
  for (const auto& volume : App().catalog.volumes) {
    for (const FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      EXPECT_FALSE(file->tagged) << volume->Id() << " " << file->Name();
    }
  }
  // Clearing the tags does not count as a change that has to be saved.
  EXPECT_FALSE(App().catalog.modified);
  EXPECT_FALSE(gui::IsBusyCursorShown());
}

// Answers the colour chooser from a script and records what it was given.
class ScriptedColourChooser : public gui::ColourDialogService {
 public:
  // Serves as the colour chooser while it lives; the destructor sets the service to null, so it
  // must outlive each command that opens the chooser.
  ScriptedColourChooser() { gui::SetColourDialogService(this); }
  ~ScriptedColourChooser() override { gui::SetColourDialogService(nullptr); }
  bool ChooseColour(gui::Hwnd owner, gui::Colour& colour,
                    gui::CustomColours& customColours) override {
    // All three values are recorded before the answer is looked at, so cancelled calls are in the
    // lists too. The colours are copied, because the chooser gets them by reference and may change
    // them.
    owners.push_back(owner);
    offered.push_back(colour);
    customs.push_back(customColours);
    // No answer means cancelled: the caller's colour stays as it was.
    if (!answer) return false;
    colour = *answer;
    return true;
  }
  // Empty at first, so the first choice in a test is cancelled unless the test sets an answer.
  std::optional<gui::Colour> answer;
  std::vector<gui::Hwnd> owners;
  std::vector<gui::Colour> offered;
  std::vector<gui::CustomColours> customs;
};

TEST_F(CommandMapTest, TheListColourIsChosenStoredAndGivesANewBrush) {
  MainWindow& window = OpenWindow();
  ScriptedColourChooser chooser;
  // Taken from the settings and not written as a number, so the test does not depend on the
  // default colour.
  const gui::Colour start = App().settings.listColor;

  Command(window, res::kCmdListColour);  // cancelled
  // After a cancelled choice the setting, the brush and the INI file must all still agree on the
  // old colour. After a real choice the same three are checked against the new one.
  EXPECT_EQ(App().settings.listColor, start);
  EXPECT_EQ(window.displayResources().listColourBrush.colour, start);
  EXPECT_EQ(
      platform::profile::GetPrivateProfileString("Options", "ListColor", "", 20, "VOLDEX.INI"),
      std::to_string(start));

  chooser.answer = gui::Rgb(10, 20, 30);
  Command(window, res::kCmdListColour);
  // The INI file keeps the colour as one decimal number, which is why it is compared with
  // to_string of the value.
  EXPECT_EQ(App().settings.listColor, gui::Rgb(10, 20, 30));
  EXPECT_EQ(window.displayResources().listColourBrush.colour, gui::Rgb(10, 20, 30));
  EXPECT_EQ(
      platform::profile::GetPrivateProfileString("Options", "ListColor", "", 20, "VOLDEX.INI"),
      std::to_string(gui::Rgb(10, 20, 30)));

  // Two commands, two calls. The first was offered the current list colour, with custom colours
  // that were all still white.
  ASSERT_EQ(chooser.offered.size(), 2u);
  EXPECT_EQ(chooser.owners[0], window.handle());
  EXPECT_EQ(chooser.offered[0], start);
  for (const gui::Colour custom : chooser.customs[0]) EXPECT_EQ(custom, gui::Rgb(255, 255, 255));
}

TEST_F(CommandMapTest, ARecentCatalogEntryOpensItsCatalogAndKeepsTheListOrder) {
  PutVolumes("one.cat", {{.id = "ONE"}});
  PutVolumes("two.cat", {{.id = "TWO"}});
  MainWindow& window = OpenWithCatalog("ONE.CAT");
  // Now two.cat is at index 0 and one.cat at index 1, both stored in small letters. The entry
  // opened next is therefore the second one, first command ID plus 1.
  OpenCatalog(App(), window, "C:\\CATS\\TWO.CAT");
  ASSERT_EQ(App().settings.recentCatalogs.paths[1], "c:\\cats\\one.cat");

  Command(window, res::kCmdFirstRecentCatalog + 1);
  // The path in the catalog is in capitals although the entry holds it in small letters.
  EXPECT_EQ(App().catalog.path, "C:\\CATS\\ONE.CAT");
  EXPECT_EQ(Listed(window), std::vector<std::string>{"ONE"});
  // A catalog already in the list keeps its place.
  EXPECT_EQ(App().settings.recentCatalogs.paths[0], "c:\\cats\\two.cat");
  EXPECT_EQ(App().settings.recentCatalogs.paths[1], "c:\\cats\\one.cat");
  const gui::Hmenu catalogMenu = gui::GetSubMenu(gui::GetMenu(window.handle()), 0);
  // The menu numbers its entries from 1, so index 1 reads &2. The unchanged text shows that the
  // menu kept its order along with the settings.
  EXPECT_EQ(gui::GetMenuString(catalogMenu, res::kCmdFirstRecentCatalog + 1, gui::kMfByCommand),
            "&2 c:\\cats\\one.cat");
}

// The About window offered close, minimise, maximise and resize.
TEST_F(CommandMapTest, TheAboutWindowIsACaptionedPopUpOfTheMainWindow) {
  MainWindow& window = OpenWindow();
  // The main window is shown first, since the About window is checked as a pop-up belonging to it.
  gui::ShowWindow(window.handle(), gui::kSwShow);
  Command(window, res::kCmdAbout);
  const std::vector<gui::Hwnd> open = window.aboutWindows().OpenWindows();
  ASSERT_EQ(open.size(), 1u);
  test::ExpectCaptionedPopUp(open[0], window.handle());
  // A capture that yields nothing only leaves out the screenshot; the test does not fail for it.
  if (std::unique_ptr<gui::Bitmap> shot = gui::CaptureWindow(open[0])) {
    test::SaveScreenshot(gui::ImageSurface(*shot), "about");
  }
}

TEST_F(CommandMapTest, EachAboutCommandOpensAWindowOfTheLogosSizeThatItsButtonCloses) {
  MainWindow& window = OpenWindow();
  Command(window, res::kCmdAbout);
  // The second command must open another window and not bring the first to the front, so that two
  // are open.
  Command(window, res::kCmdAbout);
  const std::vector<gui::Hwnd> open = window.aboutWindows().OpenWindows();
  ASSERT_EQ(open.size(), 2u);
  const std::unique_ptr<gui::Bitmap> logo = gui::LoadBitmap(gui::ProgramModule(), "LOGO");
  ASSERT_NE(logo, nullptr);
  for (const gui::Hwnd about : open) {
    // The top left corner is at 50, 50 and the size is that of the logo, so the right and bottom
    // edges are 50 plus its width and height. Both windows lie at the same place.
    EXPECT_EQ(gui::GetWindowRect(about),
              (gui::Rect{50, 50, 50 + logo->Width(), 50 + logo->Height()}));
    EXPECT_TRUE(gui::IsWindowVisible(about));
  }

  // The button covers the window and shows the logo.
  const gui::Hwnd button = gui::GetDlgItem(open[0], res::kIdcAboutClose);
  ASSERT_NE(button, 0);
  const std::unique_ptr<gui::Bitmap> shown = gui::CaptureWindow(button);
  ASSERT_NE(shown, nullptr);
  // The sizes must match before the loop reads pixels of both images by the same coordinates.
  ASSERT_EQ(shown->Width(), logo->Width());
  ASSERT_EQ(shown->Height(), logo->Height());
  int differing = 0;
  for (int y = 0; y < logo->Height(); ++y) {
    for (int x = 0; x < logo->Width(); ++x) differing += shown->Pixel(x, y) != logo->Pixel(x, y);
  }
  EXPECT_EQ(differing, 0);

  // Closes the first window only; the list of open windows must drop it and keep the second.
  gui::SendMessage(open[0], gui::kWmCommand, res::kIdcAboutClose, 0);
  EXPECT_FALSE(gui::IsWindow(open[0]));
  EXPECT_EQ(window.aboutWindows().OpenWindows(), std::vector<gui::Hwnd>{open[1]});
}

using test::RecordingStarter;

TEST_F(CommandMapTest, TheFileAndTaskManagerButtonsStartTheirSettingsPrograms) {
  MainWindow& window = OpenWindow();
  App().settings.fileMan = "C:\\TOOLS\\FM.EXE /X";
  // Records the command lines in place of starting the programs. The file manager is set above,
  // while TASKMAN.EXE comes from the settings as they stand.
  RecordingStarter starter;
  gui::SendMessage(window.handle(), gui::kWmCommand, res::kIdcFileManager, 0);
  gui::SendMessage(window.handle(), gui::kWmCommand, res::kIdcTaskManager, 0);
  // The whole setting is passed on, with the parameter /X, and a successful start shows no
  // message.
  EXPECT_EQ(starter.started, (std::vector<std::string>{"C:\\TOOLS\\FM.EXE /X", "TASKMAN.EXE"}));
  EXPECT_TRUE(boxes_.shown().empty());

  // From here on each start reports that the file was not found; the message must then name the
  // program that could not be started.
  starter.result = gui::kStartFileNotFound;
  gui::SendMessage(window.handle(), gui::kWmCommand, res::kIdcTaskManager, 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_NE(boxes_.shown()[0].text.find("TASKMAN.EXE"), std::string::npos);
}

}  // namespace
}  // namespace voldex
