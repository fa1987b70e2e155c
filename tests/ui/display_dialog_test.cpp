// The list display dialog run from the main window's four commands: its
// set-up for each list, the font and colour choosers, what OK stores and
// how each list is rebuilt or measured afterwards, and Cancel.
#include "ui/display_dialog/display_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/services/common_dialogs.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/profile/private_profile.h"
#include "resources/command_ids.h"
#include "settings/list_display_settings.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/modal_steps.h"
#include "tests/ui/volume_dialogs_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// Answers the font and colour choosers from a script; no answer cancels.
class ScriptedChoosers : public gui::FontDialogService, public gui::ColourDialogService {
 public:
  // Registered here and withdrawn in the destructor, so the dialog's chooser buttons reach this
  // object for as long as the fixture holds it.
  ScriptedChoosers() {
    gui::SetFontDialogService(this);
    gui::SetColourDialogService(this);
  }
  // Clears both registrations before the object goes, or the services would keep a pointer to a
  // destroyed fixture member when the next test starts.
  ~ScriptedChoosers() override {
    gui::SetFontDialogService(nullptr);
    gui::SetColourDialogService(nullptr);
  }
  // The offer is recorded first, since an accepted answer overwrites choice. A cancelled call
  // therefore still counts in fontOffered, and choice is left untouched.
  bool ChooseFont(gui::Hwnd, gui::FontChoice& choice) override {
    fontOffered.push_back(choice);
    if (!font) return false;
    choice = *font;
    return true;
  }
  // Here colour is the caller's value, passed in and out, while colour_ is the scripted answer.
  // The offer is recorded before the one replaces the other.
  bool ChooseColour(gui::Hwnd, gui::Colour& colour, gui::CustomColours&) override {
    colourOffered.push_back(colour);
    if (!colour_) return false;
    colour = *colour_;
    return true;
  }

  // An answer stays set once given, so it serves each later call too, until a test changes it.
  std::optional<gui::FontChoice> font;
  std::optional<gui::Colour> colour_;
  std::vector<gui::FontChoice> fontOffered;
  std::vector<gui::Colour> colourOffered;
};

// A large bold italic font in blue, struck out.
const gui::FontChoice kLargeFont{
    .font = {.face = "Courier New", .height = -27, .weight = 700, .italic = true},
    .strikeOut = true,
    .colour = gui::Rgb(0, 0, 255),
    .pointSizeTenths = 200};
constexpr gui::Colour kYellow = gui::Rgb(255, 255, 0);

// Ties together what a test needs for one list: the command that opens the dialog, the number that
// finds its settings in the window, and the caption by which the open dialog is recognised.
struct ListCase {
  int command;
  int list;
  const char* caption;
};
// The order matters. Tests pick rows by position, and one looks them up as kLists[list - 1], so
// the archive and directory rows must stay at their list number minus one.
constexpr ListCase kLists[] = {
    {res::kCmdCustomizeVolumeList, kVolumeListNumber, "Customize Volume List Display"},
    {res::kCmdCustomizeFileList, kFileListNumber, "Customize File List Display"},
    {res::kCmdCustomizeArchiveList, kArchiveListNumber, "Customize Archive List Display"},
    {res::kCmdCustomizeDirectoryList, kDirectoryListNumber, "Customize Directory List Display"},
};

class DisplayDialogTest : public test::VolumeDialogTest {
 protected:
  // Two volumes keep the volume list filled. That matters to the Cancel test, because an empty
  // volume list is made anew even when nothing was chosen.
  MainWindow& OpenTwo() {
    PutVolumes("two.cat", {{{.id = "ALPHA"}, ""}, {{.id = "BRAVO"}, ""}});
    return OpenWithCatalog("TWO.CAT");
  }

  // Runs the list's command with the step inside its dialog; false when
  // the dialog never came.
  bool InCustomize(const ListCase& list, const std::function<void(gui::Hwnd)>& step) {
    // The callback captures came and step by reference. This works because the dialog is modal: it
    // runs inside the SendMessage below, while both are still alive.
    bool came = false;
    test::WhenShown(list.caption, [&](gui::Hwnd dialog) {
      came = true;
      step(dialog);
      // A step that pressed OK or Cancel has already closed the dialog. One that only looked
      // leaves it open, and it must be ended here or SendMessage would not return.
      if (gui::IsWindow(dialog)) Press(dialog, platform::kIdCancel);
    });
    gui::SendMessage(window_->handle(), gui::kWmCommand, static_cast<gui::WParam>(list.command), 0);
    // Lets messages left over from the closing dialog run before the caller looks at the lists.
    gui::ProcessPendingMessages();
    return came;
  }

  // Picks the layout, the large font and yellow, then OK.
  void ChooseAll(gui::Hwnd dialog, int layout) {
    // The answers must be in place before the buttons are pressed, because an empty one makes the
    // chooser report a cancel.
    choosers_.font = kLargeFont;
    choosers_.colour_ = kYellow;
    // Layouts count from 1 and the radio button ids run on from the first, so layout 2 checks
    // kIdcFirstDisplayMode + 1.
    gui::CheckRadioButton(dialog, res::kIdcFirstDisplayMode, res::kIdcLastDisplayMode,
                          res::kIdcFirstDisplayMode + layout - 1);
    Press(dialog, res::kIdcDisplayFont);
    Press(dialog, res::kIdcDisplayColour);
    Press(dialog, res::kIdcOk);
  }

  // Asks the control itself, so a test can compare the height in use with the itemHeight kept in
  // the window's ListDisplay. The two could drift apart if a list were not rebuilt.
  static int ItemHeightOf(gui::Hwnd list) {
    return static_cast<int>(gui::SendMessage(list, gui::kLbGetItemHeight, 0, 0));
  }

  // The framework makes a new fixture for each test, so each starts with no scripted answers and
  // empty records of offers.
  ScriptedChoosers choosers_;
};

TEST_F(DisplayDialogTest, EachCommandOpensTheDialogForItsList) {
  OpenTwo();
  for (const ListCase& list : kLists) {
    SCOPED_TRACE(list.caption);
    // The step only looks and presses nothing, so InCustomize cancels the dialog and the settings
    // are the same for the next list.
    ASSERT_TRUE(InCustomize(list, [&](gui::Hwnd dialog) {
      const bool directory = list.list == kDirectoryListNumber;
      EXPECT_EQ(gui::GetWindowText(gui::GetDlgItem(dialog, res::kIdcFirstDisplayMode)),
                directory ? "Tree List, 3D" : "Icon, dual line, 3D");
      EXPECT_EQ(gui::GetWindowText(gui::GetDlgItem(dialog, res::kIdcFirstDisplayMode + 3)),
                directory ? "Full Pathname" : "Single line, 3D-button");
      // The directory list has a layout fewer to offer, so its last button exists but is hidden.
      EXPECT_EQ(gui::IsWindowVisible(gui::GetDlgItem(dialog, res::kIdcLastDisplayMode)),
                !directory);
      // The stored default layout is 1.
      EXPECT_EQ(gui::IsDlgButtonChecked(dialog, res::kIdcFirstDisplayMode), 1u);
    }));
  }
}

TEST_F(DisplayDialogTest, TheChoosersStartFromTheListsSettings) {
  OpenTwo();
  // With no answers scripted both choosers cancel, and InCustomize then cancels the dialog. The
  // settings read below are thus still those the choosers were offered.
  ASSERT_TRUE(InCustomize(kLists[1], [&](gui::Hwnd dialog) {
    Press(dialog, res::kIdcDisplayFont);
    Press(dialog, res::kIdcDisplayColour);
  }));
  const ListDisplay& file = window_->display(kFileListNumber);
  // Stops the test here if no font was offered, as the lines below index the first entry.
  ASSERT_EQ(choosers_.fontOffered.size(), 1u);
  EXPECT_EQ(choosers_.fontOffered[0].font.face, file.fontDescription.faceName);
  EXPECT_EQ(choosers_.fontOffered[0].font.height, file.fontDescription.height);
  EXPECT_EQ(choosers_.fontOffered[0].pointSizeTenths, file.fontSize);
  EXPECT_EQ(choosers_.fontOffered[0].colour, file.textColour);
  // Comparing the whole vector checks the number of offers as well as the colour.
  EXPECT_EQ(choosers_.colourOffered, std::vector<gui::Colour>{file.backgroundColour});
}

// The volume list is rebuilt from the section at once: the weight and the
// strike-out, which the section does not keep, are gone.
TEST_F(DisplayDialogTest, OkStoresTheVolumeListsChoiceAndRebuildsTheList) {
  MainWindow& window = OpenTwo();
  // Taken as a plain number before the dialog runs, because display() gives access to settings
  // that the rebuild changes.
  const int oldHeight = window.display(kVolumeListNumber).itemHeight;
  ASSERT_TRUE(InCustomize(kLists[0], [&](gui::Hwnd dialog) { ChooseAll(dialog, 2); }));

  const ListDisplaySettings stored = LoadListDisplay("VL_Display");
  EXPECT_EQ(stored.listType, 2);
  EXPECT_EQ(stored.faceName, "Courier New");
  EXPECT_EQ(stored.lfHeight, -27);
  // The chooser's flag becomes a number in the section, and the size stays in tenths of a point:
  // 200 stands for 20 points.
  EXPECT_EQ(stored.lfItalic, 1);
  EXPECT_EQ(stored.fontSize, 200);
  EXPECT_EQ(stored.textColor, gui::Rgb(0, 0, 255));
  EXPECT_EQ(stored.backColor, kYellow);

  const ListDisplay& volumes = window.display(kVolumeListNumber);
  EXPECT_EQ(volumes.listType, 2);
  EXPECT_EQ(volumes.normalFont.face, "Courier New");
  // The font chosen had weight 700. Finding 400 here shows that the list's font came from the
  // section and not straight from the chooser.
  EXPECT_EQ(volumes.normalFont.weight, 400);
  EXPECT_EQ(volumes.boldFont.weight, 700);
  EXPECT_EQ(volumes.fontDescription.strikeOut, 0);
  EXPECT_EQ(volumes.backgroundBrush.colour, kYellow);
  EXPECT_GT(volumes.itemHeight, oldHeight);
  EXPECT_EQ(ItemHeightOf(window.volumeList()), volumes.itemHeight);
  // The rebuilt list must be filled again: ALPHA and BRAVO are both back.
  EXPECT_EQ(gui::ListBox(window.volumeList()).Count(), 2);
}

// Customised before its window was ever made, the file list keeps even
// what the section does not store, and its window draws with it.
TEST_F(DisplayDialogTest, AFileListWindowMadeLaterTakesTheNewSettings) {
  MainWindow& window = OpenTwo();
  const int oldHeight = window.display(kFileListNumber).itemHeight;
  // FileList() below makes the window, so the dialog has to run before it. fileListWindow() only
  // looks and gives null until then.
  ASSERT_EQ(window.fileListWindow(), nullptr);
  ASSERT_TRUE(InCustomize(kLists[1], [&](gui::Hwnd dialog) { ChooseAll(dialog, 1); }));
  EXPECT_EQ(LoadListDisplay("FL_Display").listType, 1);
  EXPECT_EQ(LoadListDisplay("FL_Display").backColor, kYellow);

  const ListDisplay& files = window.display(kFileListNumber);
  EXPECT_GT(files.itemHeight, oldHeight);
  // The two records differ on this path: the font used for drawing has the chosen 700, while the
  // description beside it says 400 and yet carries the strike-out.
  EXPECT_EQ(files.normalFont.weight, 700);
  EXPECT_EQ(files.fontDescription.weight, 400);
  EXPECT_EQ(files.fontDescription.strikeOut, 1);

  // Copied before the window is made, since files is a reference and would follow any change that
  // making it caused.
  const int measured = files.itemHeight;
  FileListWindow& fileList = window.FileList();
  EXPECT_EQ(ItemHeightOf(fileList.list()), measured);
  // The window has to be shown and its paint messages handled before the capture, or there would
  // be no drawn background to sample.
  gui::ShowWindow(fileList.handle(), gui::kSwShowNormal);
  gui::ProcessPendingMessages();
  const std::unique_ptr<gui::Bitmap> shot = gui::CaptureWindow(fileList.list());
  ASSERT_NE(shot, nullptr);
  const gui::ImageSurface surface(*shot);
  // Samples a point near the bottom right corner, 30 pixels in and 3 up, where the list's
  // background is expected. In a picture 300 by 200 that is (270, 197).
  EXPECT_EQ(surface.Pixel(surface.Width() - 30, surface.Height() - 3), kYellow);
}

// An open file list window is rebuilt from the section.
TEST_F(DisplayDialogTest, AnOpenFileListIsRebuiltWithTheNewFont) {
  MainWindow& window = OpenTwo();
  // Making the window first is what sets this test apart from the one before: OK now finds an open
  // list, and the weight comes out as 400 instead of 700.
  FileListWindow& fileList = window.FileList();
  const int oldHeight = ItemHeightOf(fileList.list());
  ASSERT_TRUE(InCustomize(kLists[1], [&](gui::Hwnd dialog) { ChooseAll(dialog, 2); }));
  const ListDisplay& files = window.display(kFileListNumber);
  EXPECT_EQ(files.listType, 2);
  EXPECT_EQ(files.normalFont.weight, 400);
  // list() is asked again after the dialog, so the height is read from whichever list box the
  // window has now.
  EXPECT_GT(ItemHeightOf(fileList.list()), oldHeight);
  EXPECT_EQ(ItemHeightOf(fileList.list()), files.itemHeight);
}

// The archive and directory list windows, once made, rebuild their lists
// from the section: the weight chosen is gone, the item height follows the
// font.
TEST_F(DisplayDialogTest, OpenArchiveAndDirectoryListsAreRebuilt) {
  MainWindow& window = OpenTwo();
  // The directories command works on the selected volume, so one is selected before it is sent.
  SelectItem(0);
  gui::SendMessage(window.handle(), gui::kWmCommand, res::kCmdVolumeDirectories, 0);
  // The next lines go through this pointer, so the test must stop if the command made no window.
  ASSERT_NE(window.directories().window(), nullptr);
  const std::vector<std::pair<int, gui::Hwnd>> lists = {
      {kArchiveListNumber, window.ArchiveList().list()},
      {kDirectoryListNumber, window.directories().window()->list()}};
  for (const auto& [list, listBox] : lists) {
    SCOPED_TRACE(list);
    const int oldHeight = ItemHeightOf(listBox);
    ASSERT_TRUE(InCustomize(kLists[list - 1], [&](gui::Hwnd dialog) { ChooseAll(dialog, 2); }));
    // The handle is fetched again because a rebuild may replace the list box. The one in listBox
    // is good only for the height before the dialog.
    const gui::Hwnd rebuilt = list == kArchiveListNumber ? window.archiveListWindow()->list()
                                                         : window.directories().window()->list();
    const ListDisplay& display = window.display(list);
    EXPECT_EQ(display.listType, 2);
    EXPECT_EQ(display.normalFont.face, "Courier New");
    EXPECT_EQ(display.normalFont.weight, 400);
    EXPECT_GT(ItemHeightOf(rebuilt), oldHeight);
    EXPECT_EQ(ItemHeightOf(rebuilt), display.itemHeight);
  }
}

// An empty volume list is made anew after the dialog, even after Cancel.
TEST_F(DisplayDialogTest, AnEmptyVolumeListIsMadeAnew) {
  MainWindow& window = OpenWindow();
  // Confirms the condition the test rests on: with no catalog open there is nothing in the list.
  ASSERT_EQ(gui::ListBox(window.volumeList()).Count(), 0);
  ASSERT_TRUE(InCustomize(kLists[0], [&](gui::Hwnd dialog) { Press(dialog, res::kIdcCancel); }));
  // The handle is asked for after the dialog, as one taken earlier would belong to the list that
  // was replaced.
  ASSERT_TRUE(gui::IsWindow(window.volumeList()));
  EXPECT_EQ(ItemHeightOf(window.volumeList()), window.display(kVolumeListNumber).itemHeight);
  ASSERT_TRUE(InCustomize(kLists[0], [&](gui::Hwnd dialog) { ChooseAll(dialog, 1); }));
  EXPECT_EQ(window.display(kVolumeListNumber).normalFont.face, "Courier New");
  EXPECT_EQ(ItemHeightOf(window.volumeList()), window.display(kVolumeListNumber).itemHeight);
}

// The lists are rebuilt from the settings file; a choice it cannot take
// is refused aloud rather than shown and then lost.
TEST_F(DisplayDialogTest, AChoiceThatCannotBeStoredLeavesTheListAsItWas) {
  MainWindow& window = OpenTwo();
  // With the window open, a successful OK would rebuild this list, so an unchanged height means
  // something.
  const FileListWindow& fileList = window.FileList();
  // A copy and not a reference, so that it still holds the old values when compared with after.
  const ListDisplay before = window.display(kFileListNumber);
  const int oldHeight = ItemHeightOf(fileList.list());
  // A directory where the settings file should be: every write fails.
  std::filesystem::create_directories(home_.WindowsDir() / "VOLDEX.INI");
  ASSERT_TRUE(InCustomize(kLists[1], [&](gui::Hwnd dialog) { ChooseAll(dialog, 2); }));
  // Exactly one message is expected, however many values the choice tried to store.
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_NE(boxes_.shown()[0].text.find("could not be written"), std::string::npos);
  const ListDisplay& after = window.display(kFileListNumber);
  EXPECT_EQ(after.listType, before.listType);
  EXPECT_EQ(after.normalFont, before.normalFont);
  EXPECT_EQ(after.backgroundBrush.colour, before.backgroundBrush.colour);
  EXPECT_EQ(ItemHeightOf(fileList.list()), oldHeight);
}

TEST_F(DisplayDialogTest, TheDirectoryListKeepsALayoutItDoesNotOffer) {
  // Saved before the window is opened, so that layout 5 is in the section when the settings are
  // first read.
  ListDisplaySettings five;
  five.listType = 5;
  ASSERT_TRUE(SaveListDisplay(five, "DL_Display"));
  MainWindow& window = OpenTwo();
  ASSERT_TRUE(InCustomize(kLists[3], [&](gui::Hwnd dialog) {
    // The loop includes the hidden last button. OK is then pressed with none checked, and the
    // layout must stay 5 instead of falling back to a button's number.
    for (int button = res::kIdcFirstDisplayMode; button <= res::kIdcLastDisplayMode; ++button) {
      EXPECT_EQ(gui::IsDlgButtonChecked(dialog, button), 0u) << button;
    }
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(window.display(kDirectoryListNumber).listType, 5);
  EXPECT_EQ(LoadListDisplay("DL_Display").listType, 5);
}

TEST_F(DisplayDialogTest, TheDirectoryListsLayoutsAreStored) {
  MainWindow& window = OpenTwo();
  // Each pass after the first must replace the layout stored by the pass before, so an OK that
  // stored nothing would be noticed.
  for (int layout = kIconDualLine3D; layout <= kSingleLine3DButton; ++layout) {
    SCOPED_TRACE(layout);
    ASSERT_TRUE(InCustomize(kLists[3], [&](gui::Hwnd dialog) {
      gui::CheckRadioButton(dialog, res::kIdcFirstDisplayMode, res::kIdcLastDisplayMode,
                            res::kIdcFirstDisplayMode + layout - 1);
      Press(dialog, res::kIdcOk);
    }));
    EXPECT_EQ(window.display(kDirectoryListNumber).listType, layout);
    EXPECT_EQ(LoadListDisplay("DL_Display").listType, layout);
  }
}

TEST_F(DisplayDialogTest, CancelAfterChoosingChangesNothing) {
  MainWindow& window = OpenTwo();
  for (const ListCase& list : kLists) {
    SCOPED_TRACE(list.caption);
    const std::string section(ListDisplaySection(list.list));
    // Settings and display are copied by value and the list's handle is noted, so each can be
    // compared after the dialog.
    const ListDisplaySettings before = LoadListDisplay(section);
    const ListDisplay shown = window.display(list.list);
    const gui::Hwnd volumeList = window.volumeList();
    ASSERT_TRUE(InCustomize(list, [&](gui::Hwnd dialog) {
      choosers_.font = kLargeFont;
      choosers_.colour_ = kYellow;
      // This checks the third button, layout 3. The default is 1, so a choice that leaked through
      // Cancel would show.
      gui::CheckRadioButton(dialog, res::kIdcFirstDisplayMode, res::kIdcLastDisplayMode,
                            res::kIdcFirstDisplayMode + 2);
      Press(dialog, res::kIdcDisplayFont);
      Press(dialog, res::kIdcDisplayColour);
      Press(dialog, res::kIdcCancel);
    }));
    EXPECT_EQ(LoadListDisplay(section), before);
    // Equal settings alone would not reveal defaults written out by Cancel. Reading the raw key,
    // with "none" as the answer when it is absent, shows that nothing was written.
    EXPECT_EQ(
        platform::profile::GetPrivateProfileString(section, "ListType", "none", 20, "VOLDEX.INI"),
        "none");
    EXPECT_EQ(window.display(list.list).normalFont, shown.normalFont);
    EXPECT_EQ(window.display(list.list).backgroundBrush.colour, shown.backgroundBrush.colour);
    EXPECT_EQ(window.display(list.list).itemHeight, shown.itemHeight);
    // A filled volume list is not rebuilt.
    EXPECT_EQ(window.volumeList(), volumeList);
  }
}

TEST_F(DisplayDialogTest, Screenshot) {
  OpenTwo();
  std::unique_ptr<gui::Bitmap> shot;
  // The capture has to happen inside the step, because the dialog is gone once InCustomize
  // returns. The bitmap is owned outside and outlives it.
  ASSERT_TRUE(InCustomize(kLists[0], [&](gui::Hwnd dialog) {
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "CONFIGDISPLAY");
}

}  // namespace
}  // namespace voldex
