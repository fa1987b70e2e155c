// The archive list window as the main window keeps it: filled from the
// search in archives over real zip archives, or from matches made by hand;
// its caption, status line, orders and view classes, the contents of a
// member's archive and the cases where the catalog no longer holds it,
// closing, a catalog opened, its placement, layout, hints and popup, and
// its picture (VOLDEX_SCREENSHOTS=DIR writes DIR/ARCFILES.png).
#include "ui/archive_list/archive_list_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "catalog/search/archive_sort.h"
#include "platform/bytes/little_endian.h"
#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "platform/shell/message_box.h"
#include "resources/strings/hint_strings.h"
#include "scan/archive_search.h"
#include "settings/list_display_settings.h"
#include "settings/profile_values.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/archive_views_fixture.h"
#include "tests/ui/modal_steps.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/lists/list_window_layout.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using test::WhenShown;

constexpr int kSources = 4;
// 3 February 1995 and 12 June 1993.
constexpr std::uint16_t kFebruary95 = (15 << 9) | (2 << 5) | 3;
// The packed DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day
// below: 13 is 1993, and the whole is 6656 + 192 + 12 = 6860. Later dates thus compare as larger
// numbers.
constexpr std::uint16_t kJune93 = (13 << 9) | (6 << 5) | 12;

// The defaults let a test name only the fields it is about. Designated initializers must follow
// the order of declaration, so moving a field breaks the tests that set several.
struct Entry {
  std::string name;  // padded 8.3
  std::uint16_t date = kJune93;
  std::uint32_t size = 100;
  std::string archive = "BACKUP  ZIP";
  std::string volume = "DISK1";
};

// A padded 8.3 name with its dot and without its padding.
std::string Dotted(std::string_view padded) {
  // For a part of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, so the
  // result is empty rather than the blanks.
  const auto trimmed = [](std::string_view part) {
    return std::string(part.substr(0, part.find_last_not_of(' ') + 1));
  };
  // The start is held to the length because substr throws when it begins past the end; a name
  // shorter than eight characters gets an empty extension. "README  TXT" becomes "README.TXT", and
  // "MAKEFILE   " stays without a dot.
  const std::string extension = trimmed(padded.substr(std::min<std::size_t>(8, padded.size())));
  return trimmed(padded.substr(0, 8)) + (extension.empty() ? "" : "." + extension);
}

// Lays out the member record by hand: the name from byte 1, the date as 16 bits at byte 15 and the
// size as 32 bits at byte 21, with the other bytes after the first left zero. The copy stops at 11
// characters, so a longer name can't run into the fields behind it.
ArchiveMatch MatchOf(const Entry& entry) {
  std::uint8_t record[ArchiveMatch::kMemberRecordSize] = {'F'};
  entry.name.copy(reinterpret_cast<char*>(record + 1), 11);
  platform::WriteU16(record + 15, entry.date);
  platform::WriteU32(record + 21, entry.size);
  ArchiveMatch match;
  match.SetMemberRecord(record);
  match.SetArchiveName(entry.archive);
  match.SetVolumeId(entry.volume);
  return match;
}

// Whether the keyboard focus lies in the window or one of its controls.
bool FocusIsIn(gui::Hwnd window) {
  // Climbs from the focused control through its parents, so focus on a nested control counts as
  // well; the loop ends when there is no further parent.
  for (gui::Hwnd w = gui::GetFocus(); w != 0; w = gui::GetParent(w)) {
    if (w == window) return true;
  }
  return false;
}

class ArchiveListWindowTest : public test::ArchiveViewsTest {
 protected:
  // Asks the main window each time instead of keeping a reference, so it stays right after Reopen
  // replaces window_. The first call makes the archive list window, and Handle and List go through
  // here too, so any of them can bring it into being.
  ArchiveListWindow& Window() const { return window_->ArchiveList(); }
  gui::Hwnd Handle() const { return Window().handle(); }
  gui::Hwnd List() const { return Window().list(); }

  // The search in archives of every member of the catalog's archives,
  // sorted by the window's key, and the window shown with them.
  void SearchEveryMember() {
    SearchCriteria criteria = InitialSearchCriteria(App().today);
    // This packs 1 January 1980, value 33. The fixture's members date from 2024, so "newer than"
    // this day lets all of them through.
    criteria.date = (0 << 9) | (1 << 5) | 1;
    criteria.dateMode = DateMode::kNewerThan;
    SearchArchives(App().catalog, App().settings.archiveDirectory, criteria, App().archiveSortKey,
                   App().archiveMatches, {});
    Window().ShowMatches();
  }
  // The entries, in this order, as the matches, and the window shown.
  void ShowEntries(const std::vector<Entry>& entries) {
    // Adds to the matches already there without clearing them, so a test that calls this twice
    // relies on something having emptied them in between. A failed ASSERT here leaves only this
    // helper, not the test.
    for (const Entry& entry : entries) ASSERT_TRUE(App().archiveMatches.Add(MatchOf(entry)));
    Window().ShowMatches();
  }

  // The message is sent, not posted, so tests can check the outcome on the next line. For a
  // command that opens a modal dialog this also means that it doesn't return until the dialog is
  // closed.
  void Command(int id) const {
    gui::SendMessage(Handle(), gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }
  // The list box keeps the address of the match as the item's data. The reference is valid only
  // while App().archiveMatches still holds that match, so Item and Members must not be called
  // between a Clear and the next ShowMatches.
  const ArchiveMatch& Item(int index) const {
    return *reinterpret_cast<const ArchiveMatch*>(gui::ListBox(List()).Data(index));
  }
  // The listed members as "NAME.EXT" (the padding of the parts gone)
  // with their volume when asked.
  std::vector<std::string> Members(bool withVolume = false) const {
    std::vector<std::string> members;
    for (int i = 0; i < gui::ListBox(List()).Count(); ++i) {
      std::string member = Dotted(Item(i).Name());
      if (withVolume) member += "@" + std::string(Item(i).VolumeId());
      members.push_back(member);
    }
    return members;
  }
  std::string Caption() const { return gui::GetWindowText(Handle()); }
  std::string Status() const {
    return gui::GetDlgItemText(Handle(), res::kIdcArchiveListStatus, 300);
  }
  bool Checked(int item) const {
    return (gui::GetMenuState(gui::GetMenu(Handle()), static_cast<unsigned>(item),
                              gui::kMfByCommand) &
            gui::kMfChecked) != 0;
  }
  // Settings are written before calling this, so that the new main window and the archive list
  // made from it start with them. The old window goes before the state is reset, and handles taken
  // earlier are of no use afterwards.
  void Reopen() {
    window_.reset();
    ResetAppState();
    OpenWindow({"C:\\CATS\\HOME.CAT"});
  }
};

TEST_F(ArchiveListWindowTest, MadeHiddenOnFirstUseAndShownWithTheSearchsMatches) {
  // Has to come before the first use of Window(), which would make the window.
  ASSERT_EQ(window_->archiveListWindow(), nullptr);
  CatalogueZips();
  ArchiveListWindow& first = Window();
  EXPECT_EQ(App().archiveListWindow, first.handle());
  EXPECT_FALSE(gui::IsWindowVisible(first.handle()));
  SearchEveryMember();
  EXPECT_EQ(&Window(), &first) << "one window for the run";
  EXPECT_TRUE(gui::IsWindowVisible(Handle()));
  EXPECT_EQ(gui::GetParent(gui::GetFocus()), Handle()) << "made active, the list in focus";
  // Holiday backup.zip gives two members, SRC.ZIP three and each BACKUP.ZIP one, which makes 7.
  // The long member name "reply about the parking permit.odt" is expected below as "reply ab.out":
  // its first eleven characters, split after the eighth.
  EXPECT_EQ(Caption(), "7 Files in archives matched selection criteria");
  EXPECT_EQ(Status(), "Viewing All entries sorted by Filename");
  EXPECT_EQ(gui::ListBox(List()).CurSel(), 0);
  // The search sorted them by name: the members of both BACKUP.ZIP and
  // those whose names the archive keeps in lower case, which sort last.
  EXPECT_EQ(Members(), (std::vector<std::string>{"MAIN.C", "NEW.DOC", "OLD.DOC", "README.TXT",
                                                 "UTIL.H", "a.txt", "reply ab.out"}));
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ArchiveListWindowTest, AViewClassShowsTheMembersOfItsExtensionsAndCountsThem) {
  CatalogueZips();
  SearchEveryMember();
  // The command is the base plus the class number, here 4. Of the seven members only those with
  // the extension C or H belong to it.
  Command(res::kCmdViewAllClasses + kSources);
  EXPECT_EQ(Members(), (std::vector<std::string>{"MAIN.C", "UTIL.H"}));
  EXPECT_EQ(Caption(), "2 Files in archives matched selection criteria");
  EXPECT_EQ(Status(), "Viewing Sources sorted by Filename");
  EXPECT_TRUE(Checked(res::kCmdViewAllClasses + kSources));
  EXPECT_FALSE(Checked(res::kCmdViewAllClasses));
  EXPECT_EQ(App().archiveViewClass, kSources);
  EXPECT_EQ(App().archiveMatches.size(), 7u) << "the view leaves the matches";
  // No search runs again here: all seven come back because the view only chose among matches that
  // stayed in place.
  Command(res::kCmdViewAllClasses);
  EXPECT_EQ(Members().size(), 7u);
  EXPECT_TRUE(Checked(res::kCmdViewAllClasses));
  EXPECT_FALSE(Checked(res::kCmdViewAllClasses + kSources));
}

TEST_F(ArchiveListWindowTest, TheOrdersSortTheMatchesAndCheckTheirItem) {
  // Equal names on three volumes, and two more on the same date.
  ShowEntries({{.name = "SAME    TXT", .date = kFebruary95, .volume = "V1"},
               {.name = "SAME    TXT", .date = kJune93, .volume = "V2"},
               {.name = "ZED     TXT", .date = kJune93, .volume = "V1"},
               {.name = "SAME    TXT", .date = kFebruary95, .volume = "V3"},
               {.name = "ABC     TXT", .date = kJune93, .volume = "V2"}});
  // The rows depend on each other, since each sort starts from the order the last one left. The
  // equal names enter as V1, V2, V3; the date sort leaves V2, V3, V1, and the name sort turns that
  // into V1, V3, V2. Moving or adding a row can therefore change the order expected in those after
  // it.
  const struct {
    int command;
    std::string word;
    std::vector<std::string> order;
  } orders[] = {
      // By date, equal dates in name order; the equal names of one date
      // reversed, as they compare equal in full.
      {res::kCmdSortMembersByDateAscending,
       "Date",
       {"ABC.TXT@V2", "SAME.TXT@V2", "ZED.TXT@V1", "SAME.TXT@V3", "SAME.TXT@V1"}},
      // By name, the equal names reversed from the order before.
      {res::kCmdSortMembersByName,
       "Filename",
       {"ABC.TXT@V2", "SAME.TXT@V1", "SAME.TXT@V3", "SAME.TXT@V2", "ZED.TXT@V1"}},
      {res::kCmdSortMembersByVolume,
       "Volume",
       {"SAME.TXT@V1", "ZED.TXT@V1", "ABC.TXT@V2", "SAME.TXT@V2", "SAME.TXT@V3"}},
  };
  for (const auto& o : orders) {
    Command(o.command);
    EXPECT_EQ(Members(true), o.order) << o.word;
    EXPECT_EQ(Status(), "Viewing All entries sorted by " + o.word);
    // Counts through the sort commands, which need consecutive ids from by name to by size
    // descending. Exactly one of them may be checked, the one just sent.
    for (int command = res::kCmdSortMembersByName; command <= res::kCmdSortMembersBySizeDescending;
         ++command) {
      EXPECT_EQ(Checked(command), command == o.command) << o.word << " " << command;
    }
    EXPECT_EQ(gui::ListBox(List()).CurSel(), 0);
  }
  // The key left over is that of the last row, by volume.
  EXPECT_EQ(App().archiveSortKey, 4);
}

TEST_F(ArchiveListWindowTest, AThousandMatchesAreCountedAndAClassCountsOnlyWhatItShows) {
  std::vector<Entry> entries;
  for (int i = 0; i < 1000; ++i) {
    char name[12];
    // One letter, seven digits and three characters of extension make 11, which with the closing
    // zero fills the 12 bytes exactly. Every fourth name, from 0 to 996, gets the extension C,
    // hence the 250 counted for Sources below.
    std::snprintf(name, sizeof name, "M%07d%s", i, i % 4 == 0 ? "C  " : "TXT");
    entries.push_back({.name = name});
  }
  ShowEntries(entries);
  EXPECT_EQ(Caption(), "1000 Files in archives matched selection criteria");
  EXPECT_EQ(gui::ListBox(List()).Count(), 1000);
  Command(res::kCmdViewAllClasses + kSources);
  EXPECT_EQ(Caption(), "250 Files in archives matched selection criteria");
}

TEST_F(ArchiveListWindowTest, ShowContentsOpensTheArchiveThatHoldsTheCurrentMember) {
  CatalogueZips();
  SearchEveryMember();
  // The button and the menu item have different ids and must do the same, so both go through the
  // same steps.
  for (const int command : {res::kIdcShowContents, res::kCmdShowMemberArchive}) {
    gui::ListBox(List()).SetCurSel(0);  // MAIN.C, of SRC.ZIP
    std::vector<std::string> lines;
    // Set up before the command, because the command returns only after the dialog has closed. The
    // step itself must send the exit, or the test would hang.
    WhenShown("Contents of archive SRC.ZIP", [&](gui::Hwnd dialog) {
      EXPECT_EQ(gui::GetParent(dialog), Handle());
      lines.push_back(gui::ListBox(gui::GetDlgItem(dialog, res::kIdcArchiveMembers)).Text(0));
      gui::SendMessage(dialog, gui::kWmCommand, res::kIdcExit, 0);
    });
    Command(command);
    // The step adds one line when it runs, so an empty vector means that the dialog with this
    // caption never came up.
    ASSERT_EQ(lines.size(), 1u) << command;
    // The first twelve characters are the name padded to eight, a blank and the extension padded
    // to three.
    EXPECT_EQ(lines[0].substr(0, 12), "MAIN     C  ");
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ArchiveListWindowTest, AMemberTheCatalogNoLongerHoldsIsToldAndNothingOpens) {
  // DISK1 holds no BACKUP.ZIP; GONE is no volume of the catalog.
  ShowEntries({{.name = "LOST    TXT", .archive = "BACKUP  ZIP", .volume = "DISK1"},
               {.name = "LOST    TXT", .archive = "BUDGET  XLS", .volume = "GONE"}});
  Command(res::kCmdSortMembersByVolume);  // DISK1 first
  Command(res::kCmdShowMemberArchive);
  // A sort puts the selection on row 0, so the command before this acted on DISK1; row 1 is the
  // member on GONE. The two fail at different steps: DISK1 is found but its archive isn't, while
  // for GONE the volume itself is missing.
  gui::ListBox(List()).SetCurSel(1);
  Command(res::kIdcShowContents);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, "File not cataloged");
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
  EXPECT_EQ(boxes_.shown()[1].text, "Volume not cataloged");
  EXPECT_EQ(boxes_.shown()[1].caption, "Error");

  // An empty list asks for a member first.
  Command(res::kCmdViewAllClasses + kSources);
  // Both entries have the extension TXT, so the Sources view is empty while the matches are still
  // there.
  ASSERT_EQ(gui::ListBox(List()).Count(), 0);
  Command(res::kCmdShowMemberArchive);
  ASSERT_EQ(boxes_.shown().size(), 3u);
  EXPECT_EQ(boxes_.shown()[2].text,
            "First select a file on the file list window before clicking one of these buttons !");
}

// A new search empties the matches while the window still lists the old
// ones: their items are painted blank and show nothing until the refill.
TEST_F(ArchiveListWindowTest, ItemsOfMatchesANewSearchLetGoOfReachNothing) {
  ShowEntries({{.name = "OLD     TXT", .archive = "BUDGET  XLS"}});
  // Clears the matches behind the window's back, so the list box keeps one item whose data points
  // at a match that is gone.
  App().archiveMatches.Clear();
  ASSERT_EQ(gui::ListBox(List()).Count(), 1);
  gui::InvalidateRect(List(), nullptr, true);
  // Capturing makes the list paint the stale row, which must not follow the old address; that a
  // picture comes back at all is the check.
  EXPECT_NE(gui::CaptureWindow(List()), nullptr);
  Command(res::kCmdShowMemberArchive);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  // This message differs from the ones for a missing volume or archive: the item no longer leads
  // to a match, so there is nothing to look up.
  EXPECT_EQ(boxes_.shown()[0].text, "Invalid File Token");
  ASSERT_TRUE(App().archiveMatches.Add(MatchOf({.name = "NEW     TXT"})));
  Window().ShowMatches();
  EXPECT_EQ(Members(), std::vector<std::string>{"NEW.TXT"});
}

TEST_F(ArchiveListWindowTest, ClosingEmptiesTheListAndTheMatchesAndOnlyHides) {
  for (const int close : {res::kIdcExit, res::kCmdCloseArchiveList}) {
    // Runs twice on the same window and adds to the matches, so the second round starts clean only
    // because the first close emptied them.
    ShowEntries({{.name = "ONE     TXT"}, {.name = "TWO     TXT"}});
    // Kept from before the close, so that the checks below are about this very window and can tell
    // hiding from destroying.
    const gui::Hwnd shown = Handle();
    Command(close);
    EXPECT_TRUE(gui::IsWindow(shown));
    EXPECT_FALSE(gui::IsWindowVisible(shown)) << close;
    EXPECT_EQ(gui::ListBox(List()).Count(), 0) << close;
    EXPECT_TRUE(App().archiveMatches.empty()) << close;
    EXPECT_TRUE(FocusIsIn(window_->handle())) << "the main window is active again";
  }
  // Escape is no way out, and the close box hides as the button does.
  ShowEntries({{.name = "ONE     TXT"}});
  Command(platform::kIdCancel);
  EXPECT_TRUE(gui::IsWindowVisible(Handle()));
  gui::SendMessage(Handle(), gui::kWmClose, 0, 0);
  EXPECT_FALSE(gui::IsWindowVisible(Handle()));
  EXPECT_TRUE(App().archiveMatches.empty());
}

TEST_F(ArchiveListWindowTest, OpeningACatalogHidesAndEmptiesTheWindow) {
  ShowEntries({{.name = "ONE     TXT"}});
  OpenCatalog(App(), *window_, "C:\\CATS\\HOME.CAT");
  // Makes sure that the catalog did open, so the emptied window is the result of an opening that
  // succeeded.
  ASSERT_TRUE(App().catalog.open);
  EXPECT_FALSE(gui::IsWindowVisible(Handle()));
  EXPECT_EQ(gui::ListBox(List()).Count(), 0);
  EXPECT_TRUE(App().archiveMatches.empty());
}

TEST_F(ArchiveListWindowTest, ItsPlacementComesFromTheArchiveListSettingsAndTheExitKeepsIt) {
  for (const auto& [key, value] : {std::pair{"Left", 40}, std::pair{"Top", 30},
                                   std::pair{"Width", 500}, std::pair{"Height", 330}}) {
    ASSERT_TRUE(WriteSettingNumber("AL_Display", key, value));
  }
  Reopen();
  // The settings hold a position and a size, the rectangle its edges: 40 + 500 = 540 and 30 + 330
  // = 360.
  EXPECT_EQ(gui::GetWindowRect(Handle()), (gui::Rect{40, 30, 540, 360}));
  gui::MoveWindow(Handle(), 60, 70, 480, 320, true);
  App().catalog.modified = false;
  // The answer is queued before Exit, which has to find it ready when it asks.
  boxes_.Answer(platform::kIdYes);
  window_->Exit();
  // Read back from the stored settings and not from the window. The move to 60, 70 with 480 by 320
  // must come out as the edges 540 and 390.
  const ListDisplaySettings saved = LoadListDisplay(ListDisplaySection(kArchiveListNumber));
  EXPECT_EQ((gui::Rect{saved.left, saved.top, saved.left + saved.width, saved.top + saved.height}),
            (gui::Rect{60, 70, 540, 390}));
}

TEST_F(ArchiveListWindowTest, TheLayoutFollowsTheRuleWithAndWithoutToolbar) {
  for (const bool hide : {false, true}) {
    ASSERT_TRUE(WriteSettingFlag("Options", "Hide_Toolbar", hide));
    Reopen();
    ShowEntries({{.name = "ONE     TXT"}});
    // A new size after showing makes the window lay out its controls again; the pending messages
    // are handled before anything is measured.
    gui::MoveWindow(Handle(), 10, 10, 601, 400, true);
    gui::ProcessPendingMessages();
    const gui::Hwnd window = Handle();
    // Window rectangles are in screen coordinates and the layout rule in those of the client area,
    // so only the corner is converted and the size carried over.
    const auto placeOf = [window](gui::Hwnd control) {
      const gui::Rect screen = gui::GetWindowRect(control);
      const gui::Point origin = gui::ScreenToClient(window, {screen.left, screen.top});
      return gui::Rect{origin.x, origin.y, origin.x + screen.Width(), origin.y + screen.Height()};
    };
    const gui::Rect client = gui::GetClientRect(window);
    // With the toolbar the list starts at 50, below the buttons; without it only the margin of 4
    // remains. Its lower edge is 20 above the client area's in both cases.
    const int top = hide ? 4 : 50;
    const gui::Rect list = placeOf(List());
    EXPECT_EQ(list, (gui::Rect{4, top, client.Width() - 4, client.Height() - 20})) << hide;
    // The status frame hangs on the list's client height, not on the rectangle checked above. It
    // begins 4 below that and is 16 high; the text inside is 14 high, 1 from the frame's top and
    // bottom and 4 from its sides.
    const int listBottom = top + gui::GetClientRect(List()).Height();
    const gui::Rect frame = placeOf(gui::GetDlgItem(window, res::kIdcArchiveListStatusFrame));
    EXPECT_EQ(frame, (gui::Rect{4, listBottom + 4, client.Width() - 4, listBottom + 20})) << hide;
    EXPECT_EQ(placeOf(gui::GetDlgItem(window, res::kIdcArchiveListStatus)),
              (gui::Rect{8, frame.top + 1, frame.right - 4, frame.top + 15}))
        << hide;
    for (const int button : {res::kIdcExit, res::kIdcRestore, res::kIdcShowContents}) {
      EXPECT_EQ(gui::IsWindowVisible(gui::GetDlgItem(window, button)), !hide) << button;
    }
  }
}

TEST_F(ArchiveListWindowTest, HintsShowTheMeaningOfItsCommandsAndTheStatusComesBack) {
  ShowEntries({{.name = "ONE     TXT"}});
  const auto hover = [this](int button) {
    gui::SendMessage(Handle(), gui::kWmButtonHover, static_cast<gui::WParam>(button), 0);
    return Status();
  };
  // Hint strings are numbered 2000 plus the command, and the command is the file list's, not the
  // one that this window sends.
  EXPECT_EQ(hover(res::kIdcRestore), res::LoadHintString(2000 + res::kCmdRestore));
  EXPECT_EQ(hover(res::kIdcShowContents), "Show contents of archive file");
  EXPECT_EQ(hover(res::kIdcExit), res::LoadHintString(2000 + res::kCmdCloseFileList));
  gui::SendMessage(Handle(), gui::kWmMouseMove, 0, 0);
  EXPECT_EQ(Status(), "Viewing All entries sorted by Filename");
  gui::SendMessage(Handle(), gui::kWmMenuSelect, res::kCmdRestoreMember, 0);
  EXPECT_EQ(Status(), res::LoadHintString(2000 + res::kCmdRestore)) << "not file information";
  // Brings the normal status back first, so that the next check can't be confused by the restore
  // hint still standing there.
  gui::SendMessage(Handle(), gui::kWmMouseMove, 0, 0);
  gui::SendMessage(Handle(), gui::kWmMenuSelect, res::kCmdSortMembersByArchive, 0);
  EXPECT_EQ(Status(), "Viewing All entries sorted by Filename") << "no hint of its own";
  // Class 2 has no hint string of its own in this scheme; each class item tested leads to the one
  // for all classes.
  gui::SendMessage(Handle(), gui::kWmMenuSelect, res::kCmdViewAllClasses + 2, 0);
  EXPECT_EQ(Status(), res::LoadHintString(2000 + res::kCmdViewAllClasses));
}

// The right button makes the member under it current and offers "POPARC".
TEST_F(ArchiveListWindowTest, ThePopupOffersRestoreAndShowContentsForTheItemUnderThePointer) {
  ShowEntries({{.name = "ONE     TXT"}, {.name = "TWO     TXT"}, {.name = "SIX     TXT"}});
  std::vector<std::string> offered;
  // Queued before the click, because the open popup runs its own event loop and the step has to
  // fire inside it. It must close the popup to let the click return; if no popup is up, offered
  // stays empty and the comparison below fails.
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) offered.push_back(action->text().toStdString());
    popup->close();
  });
  // Row 2 is the third entry, SIX. The click lands 5 pixels below the top of that row, and since a
  // filled list starts with row 0 selected, a selection of 2 can only come from the click.
  const gui::Rect item = gui::ListBox(List()).ItemRect(2);
  gui::SendMessage(List(), gui::kWmRButtonDown, gui::kMkRButton,
                   gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
  gui::ProcessPendingMessages();
  EXPECT_EQ(offered, (std::vector<std::string>{"&Restore...", "&Show Contents..."}));
  EXPECT_EQ(gui::ListBox(List()).CurSel(), 2);
}

TEST_F(ArchiveListWindowTest, ARecreatedListTakesTheNewDisplayAndShowsTheMatchesAgain) {
  ShowEntries({{.name = "ONE     TXT"}, {.name = "TWO     TXT"}});
  ListDisplaySettings settings = LoadListDisplay(ListDisplaySection(kArchiveListNumber));
  settings.listType = 3;
  ASSERT_TRUE(SaveListDisplay(settings, ListDisplaySection(kArchiveListNumber)));
  // Taken before the list is made again, to show that a new control replaces the old one and that
  // the old one is destroyed.
  const gui::Hwnd before = List();
  Window().CreateArchiveList(true);
  EXPECT_NE(List(), before);
  EXPECT_FALSE(gui::IsWindow(before));
  EXPECT_EQ(Window().display().listType, 3);
  // Row height follows the font of the new display: one line plus 4 pixels.
  EXPECT_EQ(gui::ListBox(List()).ItemRect(0).Height(), Window().display().lineHeight + 4);
  EXPECT_EQ(Members(), (std::vector<std::string>{"ONE.TXT", "TWO.TXT"}));
  // The new control must carry the same id, since lookups and notifications by id would otherwise
  // miss it.
  EXPECT_EQ(gui::GetDlgCtrlID(List()), res::kIdcArchiveList);
}

TEST_F(ArchiveListWindowTest, Screenshot) {
  CatalogueZips();
  SearchEveryMember();
  // Row 1 instead of the initial 0, so that the picture shows a selection that was made on
  // purpose.
  gui::ListBox(List()).SetCurSel(1);
  gui::MoveWindow(Handle(), 0, 0, 560, 420, true);
  gui::ProcessPendingMessages();
  const std::unique_ptr<gui::Bitmap> shot = gui::CaptureWindow(Handle());
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "ARCFILES");
  // Only a rough check that the capture covers the window, which was made 420 high; the look
  // itself isn't compared.
  EXPECT_GT(shot->Height(), 300);
}

}  // namespace
}  // namespace voldex
