// Showing and hiding the toolbars of the main window and the list windows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "platform/gui/windows/window.h"
#include "tests/ui/languages_fixture.h"
#include "ui/app/app_state.h"
#include "ui/languages/toolbar.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
using test::LanguageTest;

// Every control ID that any of the windows has, toolbar or not.
constexpr std::initializer_list<int> kAllControls = {
    202, 203, 204, 205, 208, 209, 213, 215, 302, 303, 310, 311, 312, 313, 314,
    315, 316, 317, 318, 320, 330, 331, 332, 333, 334, 350, 501, 502, 504};

// The windows in these tests are made with all of kAllControls. A control hidden by mistake,
// outside the toolbar of the window's kind, therefore turns up in the set as well.
std::set<int> HiddenControls(gui::Hwnd window) {
  std::set<int> hidden;
  for (const int id : kAllControls) {
    if (!gui::IsWindowVisible(gui::GetDlgItem(window, id))) hidden.insert(id);
  }
  return hidden;
}

using ToolbarTest = LanguageTest;

// Every window gets the same controls, so the outcome depends on the kind alone: 303 is hidden for
// the file list but stays visible for the other two. Hiding twice in a row shows that the call
// sets a state and does not toggle it.
TEST_F(ToolbarTest, EachWindowHidesAndShowsExactlyItsToolbar) {
  struct Case {
    ToolbarWindow kind;
    std::set<int> toolbar;
  };
  for (const Case& c :
       {Case{ToolbarWindow::kMain, {302, 310, 311, 312, 313, 314, 315, 316, 317, 318, 320, 350}},
        Case{ToolbarWindow::kFileList, {302, 303, 310, 330, 331, 332, 333, 334}},
        Case{ToolbarWindow::kArchiveList, {302, 331, 332}}}) {
    const gui::Hwnd window = MakeWindow(kAllControls);
    ShowToolbar(window, c.kind, false);
    EXPECT_EQ(HiddenControls(window), c.toolbar);
    ShowToolbar(window, c.kind, false);
    EXPECT_EQ(HiddenControls(window), c.toolbar);
    ShowToolbar(window, c.kind, true);
    EXPECT_EQ(HiddenControls(window), std::set<int>{});
  }
}

TEST_F(ToolbarTest, AChangedSettingReachesTheWindowsThatExistWithAZeroSizeMessage) {
  App().mainWindow = MakeWindow(kAllControls);
  App().archiveListWindow = MakeWindow(kAllControls);
  // Discards the size messages heard while the windows were made, so that the list read later
  // holds only what ShowAllToolbars caused.
  TakeHeardSizes();

  ShowAllToolbars(false);
  EXPECT_EQ(HiddenControls(App().mainWindow),
            (std::set<int>{302, 310, 311, 312, 313, 314, 315, 316, 317, 318, 320, 350}));
  EXPECT_EQ(HiddenControls(App().archiveListWindow), (std::set<int>{302, 331, 332}));
  std::vector<gui::Hwnd> resized;
  for (const test::HeardSize& heard : TakeHeardSizes()) {
    // Messages to other windows do not matter here.
    if (heard.window != App().mainWindow && heard.window != App().archiveListWindow) continue;
    EXPECT_EQ(heard.kind, 0u);
    EXPECT_EQ(heard.size, 0);
    resized.push_back(heard.window);
  }
  // Comparing the whole vector demands exactly one message for each window, the main window first.
  // A repeated message would fail as well.
  EXPECT_EQ(resized, (std::vector<gui::Hwnd>{App().mainWindow, App().archiveListWindow}));

  ShowAllToolbars(true);
  EXPECT_EQ(HiddenControls(App().mainWindow), std::set<int>{});
  EXPECT_EQ(HiddenControls(App().archiveListWindow), std::set<int>{});
}

}  // namespace
}  // namespace voldex
