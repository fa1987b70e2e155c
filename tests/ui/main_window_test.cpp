// The main window: set-up, the catalog of the command line, the status
// line and its hints, the layout, and the exit questions.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/profile/private_profile.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/strings/hint_strings.h"
#include "settings/profile_values.h"
#include "settings/recent_catalogs.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/app_fixture.h"
#include "tests/ui/recording_help.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/lists/list_window_layout.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using test::AppTest;

// The text comes back exactly as the control holds it, so expected values must include a leading
// blank where there is one, as in the opening prompt.
std::string Status(const MainWindow& window, int id) {
  return gui::GetDlgItemText(window.handle(), id, 200);
}

// Each item's data is the address of a Volume in the open catalog, so this may be called only
// while that catalog is loaded and its volumes stay in place.
std::vector<std::string> ListedIds(const MainWindow& window) {
  const gui::ListBox list(window.volumeList());
  std::vector<std::string> ids;
  for (int i = 0; i < list.Count(); ++i) {
    ids.emplace_back(reinterpret_cast<const Volume*>(list.Data(i))->Id());
  }
  return ids;
}

using MainWindowTest = AppTest;

// A key pressed where the keyboard focus of the windows lies.
void PressKey(gui::Hwnd focus, Qt::Key key) {
  // The events go straight to the widget given, not to whatever Qt thinks has the focus, so
  // callers set the focus first. A failed assertion here leaves only this helper; the calling test
  // carries on.
  QWidget* widget = gui::qt::FrameWidget(focus);
  ASSERT_NE(widget, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // sendEvent handles the event before it returns and does not take ownership, which is why events
  // on the stack will do.
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

using test::RecordingHelp;

TEST_F(MainWindowTest, SetUpShowsThePromptAndTheVersionAndNoCatalog) {
  MainWindow& window = OpenWindow();
  EXPECT_EQ(App().mainWindow, window.handle());
  EXPECT_EQ(gui::GetWindowText(window.handle()), "Voldex Disk Catalog");
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), " Open a catalog : select CATALOG menu");
  EXPECT_EQ(Status(window, res::kIdcRightStatus), " Voldex/PRO 3.4.0");
  EXPECT_FALSE(App().catalog.open);
  EXPECT_NE(window.volumeList(), 0);
  EXPECT_EQ(gui::GetDlgCtrlID(window.volumeList()), res::kIdcVolumeList);
  EXPECT_NE(gui::GetMenu(window.handle()), 0);
  // The fixture supplies a fixed day, so the date does not depend on when the test runs.
  EXPECT_EQ(App().today, test::kTodayDosDate);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(MainWindowTest, TheCommandLineCatalogOpensAsAHostOrADosPath) {
  const std::filesystem::path host = PutCatalog("home.cat", {"DISK1", "DISK2", "CDROM"});
  // Both spellings name the same file, so everything after opening must be identical: the DOS path
  // in capitals, the recent entry in small letters and the volumes in ID order, although CDROM was
  // put in last.
  for (const std::string& argument : {host.string(), std::string("c:\\cats\\home.cat")}) {
    // The state left by the first pass would otherwise still hold its open catalog, and the second
    // argument could pass without being opened at all.
    ResetAppState();
    MainWindow& window = OpenWindow({argument});
    EXPECT_TRUE(App().catalog.open) << argument;
    EXPECT_EQ(App().catalog.path, "C:\\CATS\\HOME.CAT") << argument;
    EXPECT_EQ(ListedIds(window), (std::vector<std::string>{"CDROM", "DISK1", "DISK2"}));
    EXPECT_EQ(Status(window, res::kIdcLeftStatus), "C:\\CATS\\HOME.CAT");
    EXPECT_EQ(App().settings.recentCatalogs.paths[0], "c:\\cats\\home.cat");
    EXPECT_TRUE(boxes_.shown().empty()) << argument;
  }
}

TEST_F(MainWindowTest, AnUnusableCommandLineCatalogLeavesTheWindowOpenWithoutOne) {
  // The argument is refused with one message, and the window stays usable as if no catalog had
  // been named.
  MainWindow& window = OpenWindow({"c:\\cats\\notes.txt"});
  EXPECT_TRUE(gui::IsWindow(window.handle()));
  EXPECT_FALSE(App().catalog.open);
  // An assertion rather than an expectation, because the next line reads the first box and would
  // be out of range if none was shown.
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Invalid filename");
}

TEST_F(MainWindowTest, AChangedProgramFileEndsTheProgramWithAWarning) {
  // The contents must change before the window opens, since Open() is where the difference is
  // noticed.
  test::WriteHostFile(program_, "the program file, patched");
  // Built directly instead of through OpenWindow(), because here Open() is expected to return
  // false and leave no window behind.
  MainWindow window({});
  EXPECT_FALSE(window.Open());
  EXPECT_FALSE(gui::IsWindow(window.handle()));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Voldex");
  EXPECT_NE(boxes_.shown()[0].text.find("voldex"), std::string::npos);
}

TEST_F(MainWindowTest, HintsNeedAnOpenCatalogAndFollowTheButtonsMenusAndBackground) {
  PutCatalog("home.cat", {"DISK1"});
  MainWindow& window = OpenWindow();
  const gui::Hwnd main = window.handle();
  const std::string prompt = Status(window, res::kIdcLeftStatus);
  // With no catalog open a hover over a button is ignored and the prompt stays.
  gui::SendMessage(main, gui::kWmButtonHover, res::kIdcSearch, 0);
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), prompt) << "no catalog yet";
  // A move over the background writes the catalog path, which is still empty, so it wipes the
  // prompt.
  gui::SendMessage(main, gui::kWmMouseMove, 0, 0);
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), "") << "no catalog path yet";

  OpenCatalog(App(), window, "C:\\CATS\\HOME.CAT");
  ASSERT_TRUE(App().catalog.open);
  const struct {
    int button;
    int hint;  // English hint number, 0 for none
  } buttons[] = {{res::kIdcSearch, 2950},
                 {res::kIdcExit, 2902},
                 {res::kIdcFileManager, 2318},
                 {res::kIdcLogo, 0}};
  for (const auto& b : buttons) {
    // Going over the background first puts the path back and forgets the last button. A button
    // without a hint, like the logo, must then leave that path standing.
    gui::SendMessage(main, gui::kWmMouseMove, 0, 0);
    gui::SendMessage(main, gui::kWmButtonHover, static_cast<gui::WParam>(b.button), 0);
    const std::string expected =
        b.hint != 0 ? std::string(resources::LoadHintString(b.hint)) : "C:\\CATS\\HOME.CAT";
    // Guards against a missing hint string: an empty text would match an empty status line and
    // prove nothing.
    EXPECT_FALSE(expected.empty()) << b.button;
    EXPECT_EQ(Status(window, res::kIdcLeftStatus), expected) << b.button;
  }
  // The same button again changes nothing, even after the text changed.
  gui::SendMessage(main, gui::kWmButtonHover, res::kIdcSearch, 0);
  // The text is changed behind the window's back. If the second hover wrote the hint again,
  // "elsewhere" would be gone; that it stays shows the repeat is recognised by the button and not
  // by the text.
  gui::SetDlgItemText(main, res::kIdcLeftStatus, "elsewhere");
  gui::SendMessage(main, gui::kWmButtonHover, res::kIdcSearch, 0);
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), "elsewhere");

  // The first, a middle and the last of these item numbers share a single hint, so the lookup has
  // to treat them as a range.
  for (const unsigned recent : {951u, 953u, 955u}) {
    gui::SendMessage(main, gui::kWmMenuSelect, recent, 0);
    EXPECT_EQ(Status(window, res::kIdcLeftStatus), resources::LoadHintString(2951)) << recent;
  }
  // Closing the menu must not clear the line: the hint of the last highlighted item stays until
  // something else replaces it.
  gui::SendMessage(main, gui::kWmMenuSelect, 0, gui::kMenuClosed);
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), resources::LoadHintString(2951));
}

TEST_F(MainWindowTest, TheListAndStatusLineFollowTheWindowSize) {
  for (const bool hide : {false, true}) {
    ResetAppState();
    // Written before the window opens, so that the set-up finds it; changing the profile
    // afterwards would not test the start.
    platform::profile::WritePrivateProfileString("Options", "Hide_Toolbar", hide ? "YES" : "NO",
                                                 "VOLDEX.INI");
    MainWindow& window = OpenWindow();
    gui::MoveWindow(window.handle(), 10, 10, 640, 480, true);
    const gui::Rect client = gui::GetClientRect(window.handle());
    // Without the toolbar the list moves up from y 50 to y 4 and gains the 46 pixels.
    const int top = hide ? 4 : 50;
    const gui::Rect list = gui::GetWindowRect(window.volumeList());
    const gui::Point origin = gui::ScreenToClient(window.handle(), {list.left, list.top});
    EXPECT_EQ(origin.x, 4);
    EXPECT_EQ(origin.y, top);
    EXPECT_EQ(list.Width(), client.Width() - 8);
    // The list leaves 4 pixels on either side and 20 below for the status line. A client area 440
    // high with the toolbar shown gives 440 - 50 - 20 = 370.
    EXPECT_EQ(list.Height(), client.Height() - top - 20);
    // The status line hangs from the list's inner height, not from the bottom of the window, so it
    // is measured from the real control.
    const int bottom = gui::GetClientRect(window.volumeList()).Height() + top;
    const gui::Rect field =
        gui::GetWindowRect(gui::GetDlgItem(window.handle(), res::kIdcRightStatus));
    const gui::Point fieldOrigin = gui::ScreenToClient(window.handle(), {field.left, field.top});
    EXPECT_EQ(fieldOrigin.x, client.Width() / 2 + 8);
    EXPECT_EQ(fieldOrigin.y, bottom + 5);
    EXPECT_EQ(gui::IsWindowVisible(gui::GetDlgItem(window.handle(), res::kIdcSearch)), !hide);
  }
}

// Only the top left corner is converted; the size is the same in both coordinate systems and is
// added back on.
gui::Rect PlaceInClient(gui::Hwnd window, gui::Hwnd control) {
  const gui::Rect screen = gui::GetWindowRect(control);
  const gui::Point origin = gui::ScreenToClient(window, {screen.left, screen.top});
  return {origin.x, origin.y, origin.x + screen.Width(), origin.y + screen.Height()};
}

// The status line was laid out before the window had its size and stayed
// out of sight until the first resize.
TEST_F(MainWindowTest, TheStatusLineFollowsTheLayoutRuleFromTheFirstPaint) {
  MainWindow& window = OpenWindow();
  // Lets the first layout and paint finish. The window is deliberately not resized here, since a
  // resize would lay everything out again and hide a bad first placement.
  gui::ProcessPendingMessages();
  const gui::Hwnd main = window.handle();
  const gui::Rect client = gui::GetClientRect(main);
  // The expected places come from the same layout function, fed with the sizes the real window
  // has, so the test holds for any start size.
  const ListWindowLayout rule = LayOutListWindow(client.Width(), client.Height(), false,
                                                 gui::GetClientRect(window.volumeList()).Height());
  EXPECT_EQ(PlaceInClient(main, window.volumeList()), rule.list);
  const struct {
    int id;
    gui::Rect place;
  } fields[] = {{res::kIdcLeftStatusFrame, rule.leftFrame},
                {res::kIdcRightStatusFrame, rule.rightFrame},
                {res::kIdcLeftStatus, rule.leftStatus},
                {res::kIdcRightStatus, rule.rightStatus}};
  for (const auto& field : fields) {
    const gui::Hwnd control = gui::GetDlgItem(main, field.id);
    EXPECT_EQ(PlaceInClient(main, control), field.place) << field.id;
    EXPECT_TRUE(gui::IsWindowVisible(control)) << field.id;
    // A control can count as visible and still lie below the client area, so its lower edge is
    // checked as well.
    EXPECT_LE(field.place.bottom, client.bottom) << field.id;
  }
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), " Open a catalog : select CATALOG menu");
}

TEST(MainWindowLayoutTest, TheRuleForOneSize) {
  // The middle is 401 / 2 = 200, rounded down, and the list's inner bottom is 50 + 226 = 276. The
  // list itself ends at 300 - 20 = 280. The frames start at 276 + 4 = 280, the left one ending at
  // 200 + 4 and the right one starting at 200 + 6; the texts start one pixel lower, the right one
  // at 200 + 8 = 208.
  const ListWindowLayout layout = LayOutListWindow(401, 300, false, 226);
  EXPECT_EQ(layout.list, (gui::Rect{4, 50, 397, 280}));
  EXPECT_EQ(layout.leftFrame, (gui::Rect{4, 280, 204, 296}));
  EXPECT_EQ(layout.rightFrame, (gui::Rect{206, 280, 397, 296}));
  EXPECT_EQ(layout.leftStatus, (gui::Rect{6, 281, 200, 295}));
  EXPECT_EQ(layout.rightStatus, (gui::Rect{208, 281, 396, 295}));
}

class ExitTest : public AppTest {
 protected:
  // Opens a two-volume catalog and only sets its modified flag; the volumes are unchanged. The
  // Auto_Save value must be in the profile before the window reads its settings.
  MainWindow& OpenModified(bool autoSave) {
    PutCatalog("home.cat", {"DISK1", "DISK2"});
    platform::profile::WritePrivateProfileString("Options", "Auto_Save", autoSave ? "YES" : "NO",
                                                 "VOLDEX.INI");
    MainWindow& window = OpenWindow({"C:\\CATS\\HOME.CAT"});
    EXPECT_TRUE(App().catalog.open);
    MarkCatalogModified(App().catalog);
    return window;
  }
  ino_t CatalogInode() const {
    // Zeroed first, so that a missing file gives 0 rather than a random number.
    struct stat info {};
    stat((home_.DriveC() / "cats" / "home.cat").c_str(), &info);
    return info.st_ino;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& shown : boxes_.shown()) captions.push_back(shown.caption);
    return captions;
  }
};

TEST_F(ExitTest, NoAtTheFirstQuestionKeepsEverything) {
  MainWindow& window = OpenModified(false);
  // Answers are queued before the message is sent, because the question is asked and answered
  // while SendMessage is still running.
  boxes_.Answer(platform::kIdNo);
  gui::SendMessage(window.handle(), gui::kWmClose, 0, 0);
  EXPECT_TRUE(gui::IsWindow(window.handle()));
  EXPECT_TRUE(App().catalog.open);
  EXPECT_TRUE(App().catalog.modified);
  // A single caption shows that the save question was not reached.
  EXPECT_EQ(Captions(), std::vector<std::string>{"Parting is such sweet sorrow..."});
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconStop | platform::kMbYesNo);
}

TEST_F(ExitTest, CancelAtTheSaveQuestionKeepsTheProgramRunning) {
  MainWindow& window = OpenModified(false);
  // Taken before the exit is tried; an equal value afterwards shows that nothing was saved on the
  // way to the question.
  const ino_t before = CatalogInode();
  // Answers are used in the order they are queued: Yes to leaving, then Cancel at the save
  // question, which calls off the whole exit.
  boxes_.Answer(platform::kIdYes);
  boxes_.Answer(platform::kIdCancel);
  gui::SendMessage(window.handle(), gui::kWmCommand, res::kCmdExit, 0);
  EXPECT_TRUE(gui::IsWindow(window.handle()));
  EXPECT_TRUE(App().catalog.open);
  EXPECT_TRUE(App().catalog.modified);
  EXPECT_EQ(CatalogInode(), before);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1].text,
            "Catalog HOME.CAT has been updated. Do you want to save it before ending Voldex ?");
  EXPECT_EQ(boxes_.shown()[1].flags, platform::kMbIconQuestion | platform::kMbYesNoCancel);
}

TEST_F(ExitTest, YesSavesAndNoDiscardsBeforeTheWindowCloses) {
  for (const int answer : {platform::kIdYes, platform::kIdNo}) {
    ResetAppState();
    MainWindow& window = OpenModified(false);
    // A save puts a new file in place, which the old one's identity shows.
    const ino_t before = CatalogInode();
    boxes_.Answer(platform::kIdYes);
    boxes_.Answer(answer);
    // Sent with the Exit button's ID, while other tests here use the menu command or the close
    // message; each way has to lead to the same questions.
    gui::SendMessage(window.handle(), gui::kWmCommand, res::kIdcExit, 0);
    EXPECT_FALSE(gui::IsWindow(window.handle())) << answer;
    EXPECT_FALSE(App().catalog.open);
    // A save leaves the earlier catalog as home.bck, so the backup must exist after Yes and be
    // absent after No.
    const bool backedUp = std::filesystem::exists(home_.DriveC() / "cats" / "home.bck");
    EXPECT_EQ(backedUp, answer == platform::kIdYes);
    EXPECT_EQ(CatalogInode() != before, answer == platform::kIdYes);
    // Removed so that the pass answering No does not find the backup from the pass answering Yes.
    std::filesystem::remove(home_.DriveC() / "cats" / "home.bck");
  }
}

TEST_F(ExitTest, AutoSaveSavesWithoutTheSecondQuestion) {
  MainWindow& window = OpenModified(true);
  // One answer is enough here: with Auto_Save on, the catalog is saved without asking.
  boxes_.Answer(platform::kIdYes);
  gui::SendMessage(window.handle(), gui::kWmClose, 0, 0);
  EXPECT_FALSE(gui::IsWindow(window.handle()));
  EXPECT_EQ(Captions(), std::vector<std::string>{"Parting is such sweet sorrow..."});
  EXPECT_TRUE(std::filesystem::exists(home_.DriveC() / "cats" / "home.bck"));
}

TEST_F(ExitTest, AnUnmodifiedCatalogAsksOnlyTheFirstQuestionAndStoresThePlacement) {
  PutCatalog("home.cat", {"DISK1"});
  MainWindow& window = OpenWindow({"C:\\CATS\\HOME.CAT"});
  gui::MoveWindow(window.handle(), 30, 40, 500, 400, true);
  // Read back from the window instead of repeating the numbers above, so the comparison uses the
  // place it was really given.
  const gui::Rect placed = gui::GetWindowRect(window.handle());
  boxes_.Answer(platform::kIdYes);
  gui::SendMessage(window.handle(), gui::kWmClose, 0, 0);
  EXPECT_FALSE(gui::IsWindow(window.handle()));
  EXPECT_EQ(boxes_.shown().size(), 1u);
  // The placement is stored with the display settings of the volume list, and is read from the
  // profile only after the window has closed.
  const ListDisplaySettings stored = LoadListDisplay(ListDisplaySection(kVolumeListNumber));
  EXPECT_EQ(stored.left, placed.left);
  EXPECT_EQ(stored.top, placed.top);
  EXPECT_EQ(stored.width, placed.Width());
  EXPECT_EQ(stored.height, placed.Height());
  EXPECT_EQ(LoadRecentCatalogs().paths[0], "c:\\cats\\home.cat");

  // The next start takes the stored placement.
  ResetAppState();
  MainWindow& again = OpenWindow();
  EXPECT_EQ(gui::GetWindowRect(again.handle()), placed);
}

// Escape went to the dialog manager, which ended the main window as a
// dialog: no question, no save, nothing written.
TEST_F(ExitTest, EscapeLeavesTheWindowOpenAndAsksNothing) {
  MainWindow& window = OpenModified(false);
  gui::ShowWindow(window.handle(), gui::kSwShow);
  // The list and a button may handle keys differently, so Escape is tried from both.
  for (const gui::Hwnd focus :
       {window.volumeList(), gui::GetDlgItem(window.handle(), res::kIdcSearch)}) {
    gui::SetFocus(focus);
    PressKey(focus, Qt::Key_Escape);
    // A close that was only posted would arrive here, before the check that the window still
    // exists.
    gui::ProcessPendingMessages();
    EXPECT_TRUE(gui::IsWindow(window.handle()));
  }
  EXPECT_TRUE(App().catalog.open);
  EXPECT_TRUE(App().catalog.modified);
  EXPECT_TRUE(boxes_.shown().empty());
  // The recent list is written on exit, so an empty first entry shows that no part of the exit
  // ran.
  EXPECT_EQ(LoadRecentCatalogs().paths[0], "") << "nothing written before the exit";
}

TEST_F(MainWindowTest, F1OpensTheHelpContentsWhereverTheFocusLies) {
  // Must exist before the keys are pressed, so that it receives the requests.
  RecordingHelp help;
  MainWindow& window = OpenWindow();
  gui::ShowWindow(window.handle(), gui::kSwShow);
  for (const gui::Hwnd focus :
       {window.volumeList(), gui::GetDlgItem(window.handle(), res::kIdcExit)}) {
    gui::SetFocus(focus);
    PressKey(focus, Qt::Key_F1);
  }
  // One request for each focus, and no more: a key handled by both the control and the window
  // would give extra ones.
  ASSERT_EQ(help.requests.size(), 2u);
  for (const gui::HelpRequest& request : help.requests) {
    EXPECT_EQ(request.helpFile, "VOLDEX.HLP");
    EXPECT_EQ(request.command, gui::kHelpContents);
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

// A second program that exited first wrote its own list; this one's exit
// kept it, after this run's own entries.
TEST_F(ExitTest, TheRecentListKeepsWhatAnotherProgramWroteMeanwhile) {
  RecentCatalogs before;
  before.paths = {"c:\\a.cat", "c:\\b.cat", "c:\\c.cat", "", ""};
  // Order matters: this list is in the profile when the window starts, and the other one replaces
  // it while the window is open.
  ASSERT_TRUE(SaveRecentCatalogs(before));
  PutCatalog("home.cat", {"DISK1"});
  MainWindow& window = OpenWindow({"C:\\CATS\\HOME.CAT"});
  RecentCatalogs other;
  other.paths = {"c:\\x.cat", "c:\\a.cat", "c:\\b.cat", "c:\\c.cat", ""};
  ASSERT_TRUE(SaveRecentCatalogs(other));
  boxes_.Answer(platform::kIdYes);
  gui::SendMessage(window.handle(), gui::kWmClose, 0, 0);
  ASSERT_FALSE(gui::IsWindow(window.handle()));
  // This run's entry goes first, followed by the list found in the profile at exit. The other
  // program's four entries then fill the five places, and its empty one drops off. Writing back
  // the list read at the start would lose c:\x.cat.
  const std::array<std::string, kRecentCatalogCount> expected = {
      "c:\\cats\\home.cat", "c:\\x.cat", "c:\\a.cat", "c:\\b.cat", "c:\\c.cat"};
  EXPECT_EQ(LoadRecentCatalogs().paths, expected);
}

// Moving from a button onto the logo reached the main window as a move
// over its own background, which shows the catalog path.
TEST_F(MainWindowTest, MovingOntoTheLogoKeepsTheHint) {
  PutCatalog("home.cat", {"DISK1"});
  MainWindow& window = OpenWindow({"C:\\CATS\\HOME.CAT"});
  gui::ShowWindow(window.handle(), gui::kSwShow);
  QApplication::processEvents();
  gui::SendMessage(window.handle(), gui::kWmButtonHover, res::kIdcSearch, 0);
  const std::string hint(resources::LoadHintString(2950));
  // Confirms that the hover took effect; otherwise the check after the move could pass for the
  // wrong reason.
  ASSERT_EQ(Status(window, res::kIdcLeftStatus), hint);
  QWidget* logo = gui::qt::FrameWidget(gui::GetDlgItem(window.handle(), res::kIdcLogo));
  ASSERT_NE(logo, nullptr);
  const QPointF inside(10, 10);
  // The event needs both positions: the one inside the widget and the same point on the screen. It
  // is sent straight to the logo, so the real pointer does not matter.
  QMouseEvent move(QEvent::MouseMove, inside, logo->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(logo, &move);
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), hint);
  // The status line lets the mouse through to the window's background.
  QWidget* field = gui::qt::FrameWidget(gui::GetDlgItem(window.handle(), res::kIdcLeftStatus));
  // The same kind of move over the status text must reach the window behind it, which answers by
  // showing the catalog path.
  QMouseEvent overField(QEvent::MouseMove, inside, field->mapToGlobal(inside), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(field, &overField);
  EXPECT_EQ(Status(window, res::kIdcLeftStatus), "C:\\CATS\\HOME.CAT");
}

// The popup's notices went to the list, which did nothing with them.
TEST_F(MainWindowTest, TheVolumePopupShowsTheHintOfTheHighlightedItem) {
  PutCatalog("home.cat", {"DISK1", "DISK2"});
  MainWindow& window = OpenWindow({"C:\\CATS\\HOME.CAT"});
  gui::ShowWindow(window.handle(), gui::kSwShow);
  QApplication::processEvents();
  std::string shownWhileOpen;
  // Set before the click, because the popup runs its own event loop and SendMessage does not
  // return until it closes. The timer fires inside that loop, which is the only moment the open
  // menu can be examined.
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Without a popup the string stays empty, and the comparison at the end fails.
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) {
      if (action->text() == "&Directories...") popup->setActiveAction(action);
    }
    // Read before the popup is closed, so that it holds what the user sees while the item is
    // highlighted.
    shownWhileOpen = Status(window, res::kIdcLeftStatus);
    popup->close();
  });
  // Item 1 is the second volume. The click lands 5 pixels below its top, with x in the low half
  // and y in the high half of the message's parameter.
  const gui::Rect item = gui::ListBox(window.volumeList()).ItemRect(1);
  gui::SendMessage(window.volumeList(), gui::kWmRButtonDown, gui::kMkRButton,
                   gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
  QApplication::processEvents();
  EXPECT_EQ(shownWhileOpen, resources::LoadHintString(2942));
}

// The status fields' frames were never drawn.
TEST_F(MainWindowTest, TheStatusFieldsHaveBlackFrames) {
  MainWindow& window = OpenWindow();
  // Everything waiting to be painted must be done before the window is captured.
  gui::ProcessPendingMessages();
  std::unique_ptr<gui::Bitmap> shot = gui::CaptureWindow(window.handle());
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "main_window_startup");
  const gui::Rect client = gui::GetClientRect(window.handle());
  const ListWindowLayout rule = LayOutListWindow(client.Width(), client.Height(), false,
                                                 gui::GetClientRect(window.volumeList()).Height());
  const gui::Colour black = gui::Rgb(0, 0, 0);
  for (const gui::Rect& frame : {rule.leftFrame, rule.rightFrame}) {
    // Right and bottom edges lie just outside a rectangle, hence the - 1. A frame {4, 280, 204,
    // 296} is read at x 4, 104 and 203 on rows 280 and 295, then at both sides on row 288.
    for (const int x : {frame.left, (frame.left + frame.right) / 2, frame.right - 1}) {
      EXPECT_EQ(shot->Pixel(x, frame.top), black) << x;
      EXPECT_EQ(shot->Pixel(x, frame.bottom - 1), black) << x;
    }
    const int middle = (frame.top + frame.bottom) / 2;
    EXPECT_EQ(shot->Pixel(frame.left, middle), black);
    EXPECT_EQ(shot->Pixel(frame.right - 1, middle), black);
    // Inside, the dialog's face shows through beside the text.
    EXPECT_EQ(shot->Pixel(frame.left + 1, frame.top + 1), gui::system_colour::kButtonFace);
  }
}

TEST_F(MainWindowTest, TheLogoButtonShowsTheLogoPicture) {
  MainWindow& window = OpenWindow();
  const gui::Hwnd logo = gui::GetDlgItem(window.handle(), res::kIdcLogo);
  std::unique_ptr<gui::Bitmap> capture = gui::CaptureWindow(logo);
  ASSERT_NE(capture, nullptr);
  std::unique_ptr<gui::Bitmap> picture = gui::LoadBitmap(gui::ProgramModule(), "VOLDEXLOGO");
  ASSERT_NE(picture, nullptr);
  // Differences are counted and reported once, rather than as one failure for each pixel.
  int differing = 0;
  // Only the area both pictures share is compared, as the button and the logo may differ in size.
  for (int y = 0; y < std::min(capture->Height(), picture->Height()); ++y) {
    for (int x = 0; x < std::min(capture->Width(), picture->Width()); ++x) {
      differing += capture->Pixel(x, y) != picture->Pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  // The button's last corner is checked on its own, for its light grey.
  EXPECT_EQ(capture->Pixel(capture->Width() - 1, capture->Height() - 1), gui::Rgb(192, 192, 192));
}

// A catalog with a volume of each kind of medium, descriptions, groups and
// archive listings, for the pictures.
void PutScreenshotCatalog(const std::filesystem::path& driveC) {
  // The catalog is written as raw bytes to the place that C:\CATS\HOME.CAT stands for, so the
  // program loads it like any other file.
  test::RawCatalog raw;
  raw.S();
  const struct {
    test::RawVolume volume;
    const char* description;
  } volumes[] = {
      {{.id = "BACKUP",
        .freeBytes = 120000,
        .usedBytes = 1336000,
        .group = "WORK",
        .listingName = "VX000001",
        .mediumCode = 0xF0},
       "Weekly backup of the letters"},
      {{.id = "CDROM", .freeBytes = 0, .usedBytes = 650000000, .group = "MEDIA", .mediumCode = 'C'},
       "Photos 1993"},
      {{.id = "DISK1",
        .freeBytes = 310000,
        .usedBytes = 1147000,
        .group = "WORK",
        .mediumCode = 0xF9},
       "Accounts"},
      {{.id = "HARDDISK",
        .freeBytes = 41000000,
        .usedBytes = 170000000,
        .group = "HOME",
        .listingName = "VX000002",
        .mediumCode = 0xF7},
       ""},
      {{.id = "TOOLS", .freeBytes = 5000, .usedBytes = 355000, .group = "HOME", .mediumCode = 0xFD},
       "Utilities and drivers"},
  };
  for (const auto& v : volumes) raw.V(v.volume).W(v.description).P("[root]", 0);
  const std::filesystem::path path = driveC / "cats" / "home.cat";
  // The folder has to exist before the file can be written into it.
  std::filesystem::create_directories(path.parent_path());
  test::WriteHostFile(path, raw.bytes());
}

// VOLDEX_SCREENSHOTS=DIR writes the main window with a catalog open in each
// of the five volume list layouts (English) and in each language.
TEST_F(MainWindowTest, ScreenshotsOfEachLayoutAndLanguage) {
  const char* directory = std::getenv("VOLDEX_SCREENSHOTS");
  // Skipped unless a directory is named, as the test is there to produce pictures.
  if (directory == nullptr) GTEST_SKIP() << "VOLDEX_SCREENSHOTS is not set";
  PutScreenshotCatalog(home_.DriveC());
  const struct {
    int listType;
    int language;
    const char* name;
  } shots[] = {
      {1, 1, "main_window_layout1.png"},   {2, 1, "main_window_layout2.png"},
      {3, 1, "main_window_layout3.png"},   {4, 1, "main_window_layout4.png"},
      {5, 1, "main_window_layout5.png"},   {1, 2, "main_window_language2.png"},
      {1, 3, "main_window_language3.png"}, {1, 4, "main_window_language4.png"},
  };
  for (const auto& shot : shots) {
    // The settings are loaded first and only the layout is changed, so the other stored values
    // survive the save.
    ListDisplaySettings display = LoadListDisplay(ListDisplaySection(kVolumeListNumber));
    display.listType = shot.listType;
    ASSERT_TRUE(SaveListDisplay(display, ListDisplaySection(kVolumeListNumber)));
    ASSERT_TRUE(WriteSettingNumber("Options", "Language", shot.language));
    // The old window goes first, so that none is alive while the state it uses is reset. The new
    // one then starts from the layout and language just saved.
    window_.reset();
    ResetAppState();
    MainWindow& window = OpenWindow({"C:\\CATS\\HOME.CAT"});
    ASSERT_TRUE(App().catalog.open) << shot.name;
    // One fixed size for all pictures, whatever placement was stored, makes them easy to compare.
    gui::MoveWindow(window.handle(), 0, 0, 640, 440, true);
    // The menu bar lies outside the capture: a menu hint shows the language.
    gui::SendMessage(window.handle(), gui::kWmMenuSelect, res::kCmdOpenCatalog, 0);
    // Paints the new size and the hint before the capture, which would otherwise show the window
    // as it was.
    gui::ProcessPendingMessages();
    std::unique_ptr<gui::Bitmap> capture = gui::CaptureWindow(window.handle());
    ASSERT_NE(capture, nullptr) << shot.name;
    gui::ImageSurface surface(*capture);
    EXPECT_TRUE(surface.SavePng(std::filesystem::path(directory) / shot.name)) << shot.name;
  }
}

}  // namespace
}  // namespace voldex
