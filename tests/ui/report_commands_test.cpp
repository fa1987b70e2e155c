// The report commands of the main window and the file list window's print:
// each report through the print listing dialog over the application's
// state, the report options that the next report follows, and the disk
// labels of the open catalog.
#include "ui/command_map/report_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window.h"
#include "reports/generator/report_generator.h"
#include "resources/command_ids.h"
#include "tests/gui/modal_step.h"
#include "tests/reports/report_file_text.h"
#include "tests/ui/file_list_fixture.h"
#include "tests/ui/recording_starter.h"
#include "ui/app/print_listing.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// The tests drive the real command through its dialog and compare the file it leaves with text the
// generator writes directly over the same state. They check which report, source and options a
// command passes on, while the exact layout is checked only where a test reads single lines.
class ReportCommandsTest : public test::FileListTest {
 protected:
  // Sends the command to the window and runs the step in the dialog it
  // opens. Answers whether a dialog came.
  bool InDialogOf(gui::Hwnd window, int command, const std::function<void(gui::Hwnd)>& step) {
    // The command is handed over as a callable, not sent here, because SendMessage comes back only
    // after the command's handler has finished; the step has to be arranged before that.
    return test::InModalDialog(
        window,
        [&] { gui::SendMessage(window, gui::kWmCommand, static_cast<gui::WParam>(command), 0); },
        step);
  }
  // The command's print listing dialog, confirmed as it opens: the report
  // goes to VOLDEX.LST.
  void ReportToListing(gui::Hwnd window, int command) {
    // A failed ASSERT leaves only this helper, so the calling test goes on to read the listing.
    ASSERT_TRUE(
        InDialogOf(window, command, [](gui::Hwnd dialog) { PressIn(dialog, res::kIdcOk); }));
  }
  // Static, so that steps without captures can call it.
  static void PressIn(gui::Hwnd dialog, int id) {
    gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }

  // Reading consumes the report: the file is removed, so a later command that writes nothing can't
  // pass on an old listing. Call it once per report and keep the text if it is needed twice.
  static std::string Listing() {
    std::filesystem::path host;
    // EXPECT, since ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(platform::dos::ResolveDosPath("VOLDEX.LST", platform::dos::PathUse::kExisting, host),
              platform::dos::kNoError);
    const std::string text = test::ReadHostFile(host);
    std::filesystem::remove(host);
    return text;
  }
  static std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      // getline cuts at the line feed and leaves the carriage return: "a\r\n\r\n" gives "a" and
      // "". Trailing spaces stay, and the column checks depend on them.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The report as the generator writes it over the application's state.
  static std::string Expected(ReportKind kind, const ReportSource* source = nullptr) {
    // Reads the state at the time of the call, so a test must not change settings or catalog
    // between the command and this.
    return test::ReportFileText(kind, ReportContextOf(App()), source);
  }

  // Takes the place of the program starter for the whole test, so showing a report only records a
  // command line.
  test::RecordingStarter starter_;
};

TEST_F(ReportCommandsTest, EachReportCommandWritesItsKindOfTheOpenCatalog) {
  const std::vector<std::pair<int, ReportKind>> commands = {
      {res::kCmdVolumeSummary, ReportKind::kVolumeSummary},
      {res::kCmdVolumeContents, ReportKind::kVolumeContents},
      {res::kCmdAllFilesSorted, ReportKind::kAllFilesSorted},
      {res::kCmdDuplicateFiles, ReportKind::kDuplicateFiles},
      {res::kCmdArchiveContents, ReportKind::kAllArchiveContents},
  };
  for (const auto& [command, kind] : commands) {
    ReportToListing(window_->handle(), command);
    EXPECT_EQ(Listing(), Expected(kind)) << command;
  }
  // Each report was shown in the editor of the settings.
  EXPECT_EQ(starter_.started.size(), commands.size());
}

TEST_F(ReportCommandsTest, TheStatisticsNameTheCatalogAndTheGroupChosen) {
  App().groupCaption = "Group WORK";
  ReportToListing(window_->handle(), res::kCmdVolumeSummary);
  const std::vector<std::string> lines = LinesOf(Listing());
  // Compares whole lines, padding before the colon included.
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("Catalog name        : C:\\CATS\\HOME.CAT"));
  EXPECT_TRUE(has("Selected volumes    : Group WORK"));
  EXPECT_TRUE(has("List created on     : 05-03-94"));
}

TEST_F(ReportCommandsTest, EverythingUncheckedLeavesTheNextVolumeReportOnlyTheVolumeIds) {
  ASSERT_TRUE(InDialogOf(window_->handle(), res::kCmdReportOptions, [](gui::Hwnd dialog) {
    // The boxes have the IDs base + 1 to base + 12, and each gives one N in the stored string,
    // after the leading X.
    for (int position = 1; position <= 12; ++position) {
      gui::CheckDlgButton(dialog, res::kIdcReportOptionBase + position, gui::kBstUnchecked);
    }
    PressIn(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(App().settings.reportOptions, "XNNNNNNNNNNNN");
  ReportToListing(window_->handle(), res::kCmdVolumeSummary);
  const std::vector<std::string> lines = LinesOf(Listing());
  // The head, two blank lines and no statistics; then the volume column
  // alone.
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  // The column is 13 characters wide: 11 for the ID and two blanks, so DISK1 is followed by eight
  // spaces.
  EXPECT_EQ(lines[3], "Volume       ");
  EXPECT_EQ(lines[4], "-----------  ");
  EXPECT_EQ(lines[5], "DISK1        ");
  EXPECT_EQ(lines[6], "EMPTY        ");
}

TEST_F(ReportCommandsTest, TheFileListPrintsItsEntriesAsSelectedFiles) {
  ShowFilesOf("DISK1");
  // The loop below reads entries 0 to 4, so the count must hold first.
  ASSERT_EQ(Listed().size(), 5u);
  ReportToListing(App().fileListWindow, res::kCmdPrintFiles);
  // Built by hand as the window should pass it: its caption, view 1 and the entries in list order.
  ReportSource shown;
  shown.caption = Caption();
  shown.fileView = 1;
  for (int i = 0; i < 5; ++i) shown.files.push_back(&ListedFile(i));
  const std::string listing = Listing();
  EXPECT_EQ(listing, Expected(ReportKind::kSelectedFiles, &shown));
  const std::vector<std::string> lines = LinesOf(listing);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NE(lines[0].find("Selected Files"), std::string::npos);
  EXPECT_EQ(lines[3], Caption());
}

TEST_F(ReportCommandsTest, TheFileListInItsDirectoryDisplayPrintsTheDirectories) {
  ShowFilesOf("DISK1");
  FileCommand(res::kCmdAlternateDisplay);
  ReportToListing(App().fileListWindow, res::kCmdPrintFiles);
  ReportSource shown;
  // Taken after the switch, so it is the caption of the directory display; the view number is now
  // 2.
  shown.caption = Caption();
  shown.fileView = 2;
  for (int i = 0; i < 5; ++i) shown.files.push_back(&ListedFile(i));
  EXPECT_EQ(Listing(), Expected(ReportKind::kSelectedFiles, &shown));
}

TEST_F(ReportCommandsTest, DiskLabelsListTheOpenCatalogsVolumes) {
  int lines = 0;
  // The list is counted inside the step, while the dialog and its controls still exist.
  ASSERT_TRUE(InDialogOf(window_->handle(), res::kCmdPrintLabels, [&](gui::Hwnd dialog) {
    lines = gui::ListBox(gui::GetDlgItem(dialog, res::kIdcLabelVolumes)).Count();
  }));
  EXPECT_EQ(lines, 2);
}

TEST_F(ReportCommandsTest, WithoutACatalogTheReportsAndLabelsSaySoAndTheOptionsOpen) {
  // Only the flag is cleared; it is set again at the end, before the fixture is torn down.
  App().catalog.open = false;
  for (const int command :
       {res::kCmdVolumeSummary, res::kCmdArchiveContents, res::kCmdPrintLabels}) {
    EXPECT_FALSE(InDialogOf(window_->handle(), command, [](gui::Hwnd) {})) << command;
  }
  ASSERT_EQ(boxes_.shown().size(), 3u);
  for (const test::ShownMessage& box : boxes_.shown()) {
    EXPECT_EQ(box.text, "You must open a catalog before this function can be used !");
  }
  // The options belong to the settings, so they need no open catalog.
  EXPECT_TRUE(InDialogOf(window_->handle(), res::kCmdReportOptions, [](gui::Hwnd) {}));
  App().catalog.open = true;
}

}  // namespace
}  // namespace voldex
