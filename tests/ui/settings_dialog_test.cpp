// The settings dialog run from the main window by command 911: what it
// shows, what OK stores and applies at once, and what Cancel leaves alone.
#include "ui/settings_dialog/settings_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/window.h"
#include "tests/gui/dialog_fixture.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/recording_help.h"
#include "tests/ui/volume_dialogs_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// Fields() answers in this order, and the expected texts in the tests are written in it.
constexpr int kFieldIds[] = {res::kIdcSettingsArchiveDirectory,
                             res::kIdcSettingsCatalogDirectory,
                             res::kIdcSettingsRestoreDirectory,
                             res::kIdcSettingsEditor,
                             res::kIdcSettingsWuna,
                             res::kIdcSettingsWinzip};
// Boxes() answers in this order. The four language buttons take places 10 to 13, which the
// language test computes with, so a box added before them moves that offset.
constexpr int kBoxIds[] = {
    res::kIdcSettingsUse4Dos,          res::kIdcSettingsRep4Dos,     res::kIdcSettingsScanArchives,
    res::kIdcSettingsConfirmRecatalog, res::kIdcSettingsUpdateLabel, res::kIdcSettingsDispVolInfo,
    res::kIdcSettingsShowToolbar,      res::kIdcSettingsAutoSave,    res::kIdcSettingsMonthFirst,
    res::kIdcSettingsDayFirst,         res::kIdcFirstLanguage,       res::kIdcFirstLanguage + 1,
    res::kIdcFirstLanguage + 2,        res::kIdcLastLanguage};

// Each test starts with a catalog of two volumes open in the main window. The dialog is worked
// through mouse clicks and typed keys, and the results are read in three places: the settings in
// memory, the bytes of the settings file, and the menus and toolbars of the windows.
class SettingsDialogTest : public test::VolumeDialogTest {
 protected:
  void SetUp() override {
    PutCatalog("HOME.CAT", {"ALPHA", "BRAVO"});
    OpenWithCatalog("HOME.CAT");
  }

  std::filesystem::path IniPath() const { return home_.WindowsDir() / "VOLDEX.INI"; }
  // A file that does not exist reads as an empty string, so a test can tell that nothing was
  // written, and can compare before and after whether or not there was a file.
  std::string IniBytes() const {
    return std::filesystem::exists(IniPath()) ? test::ReadHostFile(IniPath()) : std::string();
  }

  bool InSettings(const std::function<void(gui::Hwnd)>& step) {
    return InDialog(res::kCmdConfigure, step);
  }

  static std::vector<std::string> Fields(gui::Hwnd dialog) {
    std::vector<std::string> texts;
    for (const int id : kFieldIds) texts.push_back(gui::GetDlgItemText(dialog, id, 256));
    return texts;
  }
  static std::vector<int> Boxes(gui::Hwnd dialog) {
    std::vector<int> checked;
    for (const int id : kBoxIds) {
      // Reduced to 1 or 0, so that the expected values can be written as one row of numbers.
      checked.push_back(gui::IsDlgButtonChecked(dialog, id) == gui::kBstChecked ? 1 : 0);
    }
    return checked;
  }
  // A mouse click through Qt, so that the control changes its own state. It turns a check box from
  // whatever it was, so the outcome depends on the setting shown when the dialog opened.
  static void Click(gui::Hwnd dialog, int id) {
    QTest::mouseClick(test::KeysOf(gui::GetDlgItem(dialog, id)), Qt::LeftButton);
  }
  // Emptied first, because typing adds to the text. The new text is typed and not set, so that the
  // limit on the field's length applies to it.
  static void Retype(gui::Hwnd dialog, int id, const std::string& text) {
    gui::SetDlgItemText(dialog, id, "");
    QTest::keyClicks(test::KeysOf(gui::GetDlgItem(dialog, id)), QString::fromStdString(text));
  }

  // An item the menu does not have (a file class without a name) is not checked.
  static bool IsChecked(gui::Hwnd window, int id) {
    const int state =
        gui::GetMenuState(gui::GetMenu(window), static_cast<unsigned>(id), gui::kMfByCommand);
    // GetMenuState answers -1 for an item that is not there. That value has every bit set, so
    // without the first test a missing item would count as checked.
    return state >= 0 && (state & gui::kMfChecked) != 0;
  }
  static std::string ItemText(gui::Hwnd window, int id) {
    return gui::GetMenuString(gui::GetMenu(window), static_cast<unsigned>(id), gui::kMfByCommand);
  }
  // IsWindowVisible is true only when the parents are visible too, so a toolbar in a hidden window
  // counts as not shown.
  static bool ToolbarShown(gui::Hwnd window) {
    // The "Exit" picture button is on every toolbar.
    return gui::IsWindowVisible(gui::GetDlgItem(window, 302));
  }
};

TEST_F(SettingsDialogTest, ShowsTheSettingsAndHelp) {
  // The settings are changed in memory directly, without the dialog, so what the fields show must
  // come from there and not from the file.
  ProgramSettings& s = App().settings;
  s.archiveDirectory = "D:\\LISTS\\";
  s.catalogDirectory = "C:\\CATS";
  s.restoreDirectory = "A:\\";
  s.editor = "EDIT.EXE";
  s.wuna = "WUNA <";
  s.winzip = "WZ <";
  s.use4Dos = false;
  s.rep4Dos = true;
  s.scanArchives = false;
  s.confirmRecatalog = true;
  s.updateLabel = true;
  s.dispVolInfo = false;
  s.hideToolbar = true;
  s.autoSave = true;
  s.monthFirst = true;
  s.languageBase = 5000;
  test::RecordingHelp help;
  std::string caption;
  std::vector<std::string> fields;
  std::vector<int> boxes;
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    caption = gui::GetWindowText(dialog);
    fields = Fields(dialog);
    boxes = Boxes(dialog);
    Press(dialog, res::kIdcHelp);
  }));
  EXPECT_EQ(caption, "Configure Voldex");
  EXPECT_EQ(fields, (std::vector<std::string>{"D:\\LISTS\\", "C:\\CATS", "A:\\", "EDIT.EXE",
                                              "WUNA <", "WZ <"}));
  // The seventh value is 0 because the box says "show" while the setting says "hide": hideToolbar
  // = true leaves it unchecked. Month first is 1 and day first 0, from the single setting
  // monthFirst. Base 5000 checks the last of the four languages.
  EXPECT_EQ(boxes, (std::vector<int>{0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1}));
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].data, 1050u);
  // Opening the dialog and asking for help must not create the settings file.
  EXPECT_EQ(IniBytes(), "");
}

TEST_F(SettingsDialogTest, EachLanguageBaseChecksItsButtonAndAnUnknownOneEnglish) {
  struct Case {
    int base;
    int button;
  };
  // The known bases go up by 1000 with the buttons, 2000 to 5000 for 121 to 124. The last two
  // cases, one below and one above that range, must fall back to button 121.
  for (const Case c : {Case{2000, 121}, Case{3000, 122}, Case{4000, 123}, Case{5000, 124},
                       Case{0, 121}, Case{9000, 121}}) {
    App().settings.languageBase = c.base;
    std::vector<int> boxes;
    ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) { boxes = Boxes(dialog); }));
    // All four buttons are looked at, so that a second one checked by mistake is found too. For
    // button 123 the place in the row is 10 + 123 - 121 = 12.
    for (int button = res::kIdcFirstLanguage; button <= res::kIdcLastLanguage; ++button) {
      EXPECT_EQ(boxes[static_cast<std::size_t>(10 + button - res::kIdcFirstLanguage)],
                button == c.button ? 1 : 0)
          << c.base << " " << button;
    }
  }
}

TEST_F(SettingsDialogTest, OkStoresEverySettingAndWritesTheFile) {
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Retype(dialog, res::kIdcSettingsArchiveDirectory, "D:\\ACT\\");
    Retype(dialog, res::kIdcSettingsCatalogDirectory, "C:\\MINE");
    Retype(dialog, res::kIdcSettingsRestoreDirectory, "B:\\");
    Retype(dialog, res::kIdcSettingsEditor, "E.EXE");
    Retype(dialog, res::kIdcSettingsWuna, "W1");
    Retype(dialog, res::kIdcSettingsWinzip, "W2");
    // Each is clicked once, which turns it from its default. The toolbar box is left out on
    // purpose, so hideToolbar must still be false after OK.
    for (const int id :
         {res::kIdcSettingsUse4Dos, res::kIdcSettingsRep4Dos, res::kIdcSettingsScanArchives,
          res::kIdcSettingsConfirmRecatalog, res::kIdcSettingsUpdateLabel,
          res::kIdcSettingsDispVolInfo, res::kIdcSettingsAutoSave, res::kIdcSettingsMonthFirst}) {
      Click(dialog, id);
    }
    Press(dialog, res::kIdcOk);
  }));
  const ProgramSettings& s = App().settings;
  EXPECT_EQ(s.archiveDirectory, "D:\\ACT\\");
  EXPECT_EQ(s.catalogDirectory, "C:\\MINE");
  EXPECT_EQ(s.restoreDirectory, "B:\\");
  EXPECT_EQ(s.editor, "E.EXE");
  EXPECT_EQ(s.wuna, "W1");
  EXPECT_EQ(s.winzip, "W2");
  // Every box turned from its default.
  EXPECT_FALSE(s.use4Dos);
  EXPECT_TRUE(s.rep4Dos);
  EXPECT_FALSE(s.scanArchives);
  EXPECT_FALSE(s.confirmRecatalog);
  EXPECT_TRUE(s.updateLabel);
  EXPECT_FALSE(s.dispVolInfo);
  EXPECT_TRUE(s.autoSave);
  EXPECT_TRUE(s.monthFirst);
  EXPECT_FALSE(s.hideToolbar);
  // What was written reads back the same.
  ProgramSettings reread = LoadSettings(0);
  // The list of recent catalogs is taken over from memory, so that the comparison is about the
  // remaining settings only.
  reread.recentCatalogs = s.recentCatalogs;
  EXPECT_EQ(reread, s);
}

// The 90 characters typed are more than kMaxDirectoryChars. The field itself stops at the limit,
// so what the user sees, what is stored and what is read back from the file are the same text; a
// longer field would lose its end at the next start.
TEST_F(SettingsDialogTest, AFieldKeepsNoMoreThanTheFileReadsBack) {
  const std::string typed(90, 'x');
  std::string shown;
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Retype(dialog, res::kIdcSettingsEditor, typed);
    shown = gui::GetDlgItemText(dialog, res::kIdcSettingsEditor, 256);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(shown, std::string(kMaxDirectoryChars, 'x'));
  EXPECT_EQ(App().settings.editor, shown);
  EXPECT_EQ(LoadSettings(0).editor, shown);
}

TEST_F(SettingsDialogTest, UncheckingTheToolbarHidesEveryToolbarAtOnce) {
  // These two calls are what bring the file list and archive list windows into being, so that
  // there are three toolbars to hide.
  window_->FileList();
  window_->ArchiveList();
  const AppState& app = App();
  // Shown, so that their toolbars can show.
  gui::ShowWindow(app.fileListWindow, gui::kSwShow);
  gui::ShowWindow(app.archiveListWindow, gui::kSwShow);
  // Checked beforehand, because a window that did not exist would also pass as one whose toolbar
  // is hidden.
  ASSERT_TRUE(gui::IsWindow(app.fileListWindow));
  ASSERT_TRUE(gui::IsWindow(app.archiveListWindow));
  ASSERT_TRUE(ToolbarShown(app.mainWindow));
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Click(dialog, res::kIdcSettingsShowToolbar);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_TRUE(app.settings.hideToolbar);
  for (const gui::Hwnd window : {app.mainWindow, app.fileListWindow, app.archiveListWindow}) {
    EXPECT_FALSE(ToolbarShown(window)) << window;
  }
  // The file keeps the setting the other way round from the box: unchecking "show" writes YES.
  EXPECT_NE(IniBytes().find("Hide_Toolbar=YES"), std::string::npos) << IniBytes();

  // The second round opens with the box unchecked, so the same click checks it again and the
  // toolbars must come back without a restart.
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Click(dialog, res::kIdcSettingsShowToolbar);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_FALSE(app.settings.hideToolbar);
  for (const gui::Hwnd window : {app.mainWindow, app.fileListWindow, app.archiveListWindow}) {
    EXPECT_TRUE(ToolbarShown(window)) << window;
  }
}

// Items other than the first of their ranges are chosen in three windows before the language
// changes. A freshly loaded menu that simply checked its defaults would then fail the comparison
// at the end.
TEST_F(SettingsDialogTest, DeutschReloadsTheMenusAndKeepsTheirCheckMarks) {
  window_->FileList();
  window_->ArchiveList();
  const AppState& app = App();
  Command(res::kCmdSortByGroup);
  gui::SendMessage(app.fileListWindow, gui::kWmCommand, res::kCmdSortFilesByName + 3, 0);
  gui::SendMessage(app.fileListWindow, gui::kWmCommand, res::kCmdViewAllClasses + 2, 0);
  gui::SendMessage(app.archiveListWindow, gui::kWmCommand, res::kCmdSortMembersByName + 4, 0);
  gui::SendMessage(app.archiveListWindow, gui::kWmCommand, res::kCmdViewAllClasses + 1, 0);
  const gui::Hmenu before = gui::GetMenu(app.mainWindow);

  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Click(dialog, res::kIdcFirstLanguage + 2);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(app.settings.languageBase, 4000);
  // The file holds the number of the language counted from 1, not the base: button 123 is the
  // third, stored as base 4000 in memory and as 3 here.
  EXPECT_NE(IniBytes().find("Language=3"), std::string::npos) << IniBytes();
  // A different handle shows that the menu was replaced by a newly loaded one. The marks belonged
  // to the old menu and must be set again.
  EXPECT_NE(gui::GetMenu(app.mainWindow), before);
  EXPECT_EQ(ItemText(app.mainWindow, res::kCmdConfigure), "Voldex &konfigurieren...");
  EXPECT_EQ(ItemText(app.mainWindow, res::kCmdSortByGroup), "&Gruppe");
  // The orders and views chosen before the switch stay checked, alone.
  struct Mark {
    gui::Hwnd window;
    int first;
    int count;
    int checked;
  };
  // Each entry covers the command range of one choice, and every identifier in it is checked, so
  // the test finds a mark that was lost as well as an extra one.
  for (const Mark& m :
       {Mark{app.mainWindow, res::kCmdSortById, 4, res::kCmdSortByGroup},
        Mark{app.fileListWindow, res::kCmdSortFilesByName, 8, res::kCmdSortFilesByName + 3},
        Mark{app.fileListWindow, res::kCmdViewAllClasses, 10, res::kCmdViewAllClasses + 2},
        Mark{app.archiveListWindow, res::kCmdSortMembersByName, 8, res::kCmdSortMembersByName + 4},
        Mark{app.archiveListWindow, res::kCmdViewAllClasses, 10, res::kCmdViewAllClasses + 1}}) {
    for (int id = m.first; id < m.first + m.count; ++id) {
      EXPECT_EQ(IsChecked(m.window, id), id == m.checked) << id;
    }
  }
}

// The unchanged handle shows that the menus are not loaded again when the language stays the same.
// OK writes the file nevertheless, with the first language as number 1.
TEST_F(SettingsDialogTest, OkWithTheSameLanguageKeepsTheMenus) {
  const gui::Hmenu before = gui::GetMenu(App().mainWindow);
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_EQ(gui::GetMenu(App().mainWindow), before);
  EXPECT_NE(IniBytes().find("Language=1"), std::string::npos) << IniBytes();
}

TEST_F(SettingsDialogTest, CancelAfterChangesLeavesSettingsAndFileUntouched) {
  // Copies taken before the dialog opens. Settings, file and menu are compared with them
  // separately, because OK would change all three.
  const ProgramSettings before = App().settings;
  const std::string iniBefore = IniBytes();
  const gui::Hmenu menu = gui::GetMenu(App().mainWindow);
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Retype(dialog, res::kIdcSettingsEditor, "OTHER.EXE");
    Click(dialog, res::kIdcSettingsShowToolbar);
    Click(dialog, res::kIdcSettingsAutoSave);
    // Another language is chosen as well, since applying it would replace the menu and so show in
    // the handle.
    Click(dialog, res::kIdcFirstLanguage + 1);
    Press(dialog, res::kIdcCancel);
  }));
  EXPECT_EQ(App().settings, before);
  EXPECT_EQ(IniBytes(), iniBefore);
  EXPECT_EQ(gui::GetMenu(App().mainWindow), menu);
  EXPECT_TRUE(ToolbarShown(App().mainWindow));
}

TEST_F(SettingsDialogTest, AFileThatCannotBeWrittenIsToldAndTheSettingsStayInUse) {
  // A folder where the file should be: no write can replace it.
  std::filesystem::create_directories(IniPath());
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    Click(dialog, res::kIdcSettingsAutoSave);
    Press(dialog, res::kIdcOk);
  }));
  // The failed write does not undo the change: the setting applies in memory, and the user is told
  // by one message that names the file.
  EXPECT_TRUE(App().settings.autoSave);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Settings not saved");
  EXPECT_NE(boxes_.shown()[0].text.find("VOLDEX.INI"), std::string::npos);
  // The folder must still be there, so the attempt to save did not remove what stood in its place.
  EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

TEST_F(SettingsDialogTest, Screenshot) {
  std::unique_ptr<gui::Bitmap> shot;
  ASSERT_TRUE(InSettings([&](gui::Hwnd dialog) {
    // Lets the dialog finish painting before it is captured, and the capture is made while its
    // window still exists.
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "Settings");
}

}  // namespace
}  // namespace voldex
