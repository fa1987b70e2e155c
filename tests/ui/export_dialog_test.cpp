// The export dialog over the main window's command 927: its check boxes
// from DBF_Fields, OK's export beside the catalog, the message of a table
// that cannot be written, Cancel, Help, and its picture.
#include "reports/export_dialog/export_dialog.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/menus/menu.h"
#include "platform/profile/private_profile.h"
#include "tests/gui/image_screenshots.h"
#include "tests/support/dbfread_reading.h"
#include "tests/ui/recording_help.h"
#include "tests/ui/volume_dialogs_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// A packed DOS date: years since 1980 from bit 9, the month from bit 5, the day in the low five
// bits. 14 gives 1994, and the whole is 7168 + 96 + 12 = 7276.
constexpr std::uint16_t kMarch12th1994 = (14 << 9) | (3 << 5) | 12;
// The order is that of the letters in DBF_Fields, and Checked and Choose rely on it: YNYNY stands
// for directory, date and description.
constexpr std::array kFieldBoxes = {res::kIdcExportDirectory, res::kIdcExportVolumeId,
                                    res::kIdcExportDate, res::kIdcExportSize,
                                    res::kIdcExportDescription};

class ExportDialogTest : public test::VolumeDialogTest {
 protected:
  // C:\CATS\HOME.CAT: PHOTOS with a file in the root and one in SUB\, and
  // WORK with one file.
  void OpenHomeCatalog() {
    // The counts given to V match the records after it, and the number after a file's name picks
    // its directory: TRIP has 1 and so lies in SUB\.
    test::RawCatalog raw;
    raw.S(kCreated, kUpdated);
    raw.V({.id = "PHOTOS", .fileCount = 2, .directoryCount = 2})
        .W("Photos")
        .P("[root]", 0)
        .P("SUB\\", 1)
        .F({"README  TXT", 0, 1234, "Read me first", kMarch12th1994})
        .F({"TRIP    JPG", 1, 200'000'000, "", kMarch12th1994});
    raw.V({.id = "WORK", .fileCount = 1}).W("").P("[root]", 0).F({"PLAN    DOC", 0, 5});
    std::filesystem::create_directories(CatsDirectory());
    test::WriteHostFile(CatsDirectory() / "HOME.CAT", raw.bytes());
    OpenWithCatalog("HOME.CAT");
  }

  // A path on the host, for preparing and inspecting files. The program names the same place
  // C:\CATS.
  std::filesystem::path CatsDirectory() const { return home_.DriveC() / "cats"; }
  std::filesystem::path Table() const { return CatsDirectory() / "HOME.DBF"; }

  static std::vector<bool> Checked(gui::Hwnd dialog) {
    std::vector<bool> checked;
    for (const int id : kFieldBoxes) checked.push_back(gui::IsDlgButtonChecked(dialog, id) != 0);
    return checked;
  }
  // Sets boxes off as well as on, so the result does not depend on what the dialog loaded. The
  // vector may hold at most five entries, one for each of kFieldBoxes.
  static void Choose(gui::Hwnd dialog, const std::vector<bool>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      gui::CheckDlgButton(dialog, kFieldBoxes[i], fields[i] ? 1 : 0);
    }
  }
  static std::string DbfFieldsSetting() {
    return platform::profile::GetPrivateProfileString("Options", "DBF_Fields", "<none>", 20,
                                                      "VOLDEX.INI");
  }

  // Runs the dialog modal over the main window and presses the button in
  // it once it shows, after the step; answers how the dialog ended. One
  // that the press left open is cancelled once it is seen to stay.
  int EndAfterPress(int button, const std::function<void(gui::Hwnd)>& step = {}) {
    ExportDialog dialog(App().catalog);
    // The function holds a shared pointer to itself so that it can queue itself again. Clearing it
    // at the end breaks that cycle. The timer runs its own copy, so clearing the original does not
    // destroy the code being run.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&dialog, poll, button, step] {
      // The first rounds may come before Execute has made or shown the window. Each then queues
      // another try for the next turn of the event loop.
      const gui::Hwnd handle = dialog.handle();
      if (handle == 0 || !gui::IsWindowVisible(handle)) {
        QTimer::singleShot(0, *poll);
        return;
      }
      if (step) step(handle);
      Press(handle, button);
      // Runs after the press has been handled. It captures only the handle, and by value, so it
      // does nothing if OK or Cancel has already destroyed the window.
      QTimer::singleShot(0, [handle] {
        if (gui::IsWindow(handle)) Press(handle, platform::kIdCancel);
      });
      *poll = nullptr;
    };
    // Must be queued before Execute, which does not return until the dialog ends. The dialog's own
    // event loop is what runs the timer.
    QTimer::singleShot(0, *poll);
    const int result = dialog.Execute(window_->handle());
    gui::ProcessPendingMessages();
    return result;
  }

  test::RecordingHelp help_;
};

TEST_F(ExportDialogTest, TheBoxesShowDbfFieldsCompletedWithN) {
  OpenHomeCatalog();
  // The case with no setting has to come first, because a value written by one case stays for the
  // next. YNY is short by two letters, and the last two boxes come up clear.
  const struct {
    std::string setting;
    std::vector<bool> checked;
  } cases[] = {
      {"<none>", {false, false, false, false, false}},
      {"YNY", {true, false, true, false, false}},
      {"NYNYY", {false, true, false, true, true}},
  };
  for (const auto& c : cases) {
    if (c.setting != "<none>") {
      ASSERT_TRUE(platform::profile::WritePrivateProfileString("Options", "DBF_Fields", c.setting,
                                                               "VOLDEX.INI"));
    }
    std::vector<bool> checked;
    ASSERT_TRUE(InDialog(res::kCmdExport, [&](gui::Hwnd dialog) {
      EXPECT_EQ(gui::GetWindowText(dialog), "Export to .DBF file");
      checked = Checked(dialog);
      // Cancel leaves the setting and writes no table.
      Choose(dialog, {true, true, true, true, true});
      Press(dialog, res::kIdcCancel);
    }));
    EXPECT_EQ(checked, c.checked) << c.setting;
    // The setting must read back as it was, so YNY is not even lengthened to five letters.
    EXPECT_EQ(DbfFieldsSetting(), c.setting);
  }
  EXPECT_FALSE(std::filesystem::exists(Table()));
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ExportDialogTest, OkRemembersTheChoiceAndExportsTheGroupBesideTheCatalog) {
  OpenHomeCatalog();
  // WORK is outside the current group.
  VolumeWithId("WORK").inGroup = false;
  // Boxes are set to directory, date and description, which the setting below spells as YNYNY.
  ASSERT_TRUE(InDialog(res::kCmdExport, [&](gui::Hwnd dialog) {
    Choose(dialog, {true, false, true, false, true});
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(DbfFieldsSetting(), "YNYNY");
  // FILE has no box and is there regardless; volume id and size are left out. The count is 2
  // because only PHOTOS is in the group, the root's path is empty, and the doubled backslashes are
  // escapes for the single one in SUB\.
  EXPECT_EQ(test::DbfreadReading(Table()),
            "fields FILE:C:11:0 PATH:C:36:0 DATE:D:8:0 DESC:C:51:0\n"
            "count 2 held 2\n"
            "'README  TXT' | '' | datetime.date(1994, 3, 12) | 'Read me first'\n"
            "'TRIP    JPG' | 'SUB\\\\' | datetime.date(1994, 3, 12) | ''\n");
  EXPECT_FALSE(App().catalog.modified);
}

TEST_F(ExportDialogTest, ATableThatCannotBeWrittenIsNamedAndWhatWasThereStays) {
  OpenHomeCatalog();
  // A directory of the table's name stands in the way.
  std::filesystem::create_directories(Table());
  // Gives the directory some content, so that removing or replacing it to make room for the table
  // would be noticed.
  test::WriteHostFile(Table() / "kept.txt", "mine");
  // The message says what to mend; the dialog closes after it.
  EXPECT_EQ(EndAfterPress(res::kIdcOk), platform::kIdOk);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Export failed");
  // The match stops at the opening bracket, leaving the reason that follows it unchecked.
  EXPECT_NE(boxes_.shown()[0].text.find("Unable to write the database file C:\\CATS\\HOME.DBF ("),
            std::string::npos)
      << boxes_.shown()[0].text;
  EXPECT_EQ(test::ReadHostFile(Table() / "kept.txt"), "mine");
  // Listing the whole directory also shows that the failed export left no partial file behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(CatsDirectory())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives names in no set order, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"HOME.CAT", "HOME.DBF"}));
}

TEST_F(ExportDialogTest, OkAndCancelCloseTheDialogAndHelpLeavesItOpen) {
  OpenHomeCatalog();
  EXPECT_EQ(EndAfterPress(res::kIdcOk), platform::kIdOk);
  EXPECT_TRUE(std::filesystem::exists(Table()));
  // Removed so that the check after Cancel tells of that run and not of this one.
  std::filesystem::remove(Table());
  EXPECT_EQ(
      EndAfterPress(res::kIdcCancel,
                    [](gui::Hwnd dialog) { gui::CheckDlgButton(dialog, res::kIdcExportSize, 1); }),
      platform::kIdCancel);
  EXPECT_FALSE(std::filesystem::exists(Table()));
  // Help's press leaves the dialog to the Cancel that follows.
  EXPECT_EQ(EndAfterPress(res::kIdcHelp), platform::kIdCancel);
  // The two earlier runs share this recorder, so a count of one also shows that OK and Cancel
  // asked for no help.
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].command, gui::kHelpContext);
  EXPECT_EQ(help_.requests[0].data, 1080u);
}

TEST_F(ExportDialogTest, WithoutACatalogTheItemIsGrayedAndTheCommandOpensNothing) {
  MainWindow& window = OpenWindow();
  const int state =
      gui::GetMenuState(gui::GetMenu(window.handle()), res::kCmdExport, gui::kMfByCommand);
  // GetMenuState gives -1 for an item that is not there, and every bit of that is set. Without
  // this check a missing item would pass as grayed.
  ASSERT_GE(state, 0);
  EXPECT_NE(state & gui::kMfGrayed, 0);
  // The command is sent even though the item is grayed, so the handler itself must refuse it,
  // which it does with a message.
  EXPECT_FALSE(InDialog(res::kCmdExport, [](gui::Hwnd) {}));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "You must open a catalog before this function can be used !");
}

TEST_F(ExportDialogTest, Screenshot) {
  OpenHomeCatalog();
  // Stored before the dialog opens, so that the picture shows both checked and clear boxes.
  ASSERT_TRUE(
      platform::profile::WritePrivateProfileString("Options", "DBF_Fields", "YNYNY", "VOLDEX.INI"));
  std::unique_ptr<gui::Bitmap> shot;
  ASSERT_TRUE(InDialog(res::kCmdExport, [&](gui::Hwnd dialog) {
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "Export");
  EXPECT_GT(shot->Width(), 250);
}

}  // namespace
}  // namespace voldex
