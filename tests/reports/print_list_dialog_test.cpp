// The print listing dialog: its set-up from the stored print options, OK
// storing only what changed, VOLDEX.LST appended to, created or
// overwritten and shown in the editor, Cancel storing and writing nothing.
#include "reports/dialogs/print_list_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/services/program_start.h"
#include "platform/gui/windows/window.h"
#include "resources/command_ids.h"
#include "resources/dialogs/printing_dialogs.h"
#include "settings/profile_values.h"
#include "settings/setting_sections.h"
#include "tests/reports/print_job_fixture.h"
#include "tests/reports/report_dialog_fixture.h"
#include "tests/reports/report_file_text.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_printers.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr char kEditor[] = "c:\\windows\\notepad.exe";

// The default "absent" is none of the values these tests expect to be stored, so a key left alone
// can be told from one written with its default value.
std::string Stored(std::string_view key) {
  return ReadSettingText(kOptionsSection, key, "absent", 79);
}

// Opens the dialog on a catalog of three small volumes, with VOLDEX.LST and the print file in C:\.
// The expected text comes from the same context_ that the dialog is given.
class PrintListTest : public test::ReportDialogTest {
 protected:
  // The base SetUp comes first because it shows the host window that owns the dialog. Each volume
  // then gets a description and one file, so that the reports have something to list.
  void SetUp() override {
    ReportDialogTest::SetUp();
    printers_.Add({.name = "Laser", .pdf = LaserPdf(), .format = test::PageOfLines(kFont, 60)});
    printers_.SetHostDefault("Laser");
    for (const char* id : {"ARCHIVE1", "GAMES", "TOOLS"}) {
      std::unique_ptr<Volume> volume = test::MakeVolume(id, 1'200'000, 3'400'000);
      volume->SetDescription(std::string("The disk ") + id);
      test::AddFile(*volume,
                    test::FileSpec("README  TXT", 0, 1234, "Read me", test::kTodayDosDate));
      catalog_.volumes.push_back(std::move(volume));
    }
    // The context keeps a bare pointer, so catalog_ is declared before context_ and outlives it.
    context_.catalog = &catalog_;
    context_.reportOptions = "XYYNNYYYYYNNY";
    context_.catalogPath = "C:\\CATS\\MAIN.CAT";
    context_.today = test::kTodayDosDate;
  }

  // The generator itself makes the expected text, so these tests check where a report goes and
  // that it arrives whole, not how its lines are laid out.
  std::string ReportText(ReportKind kind) const { return test::ReportFileText(kind, context_); }

  // Runs the dialog for the report with the step inside it.
  bool InPrintList(ReportKind kind, const std::function<void(gui::Hwnd)>& step,
                   const std::string& editor = kEditor) {
    const ReportRequest request{.kind = kind, .context = &context_};
    return InModal([&] { ShowPrintList(host(), request, editor); }, step);
  }

  // Chooses the radio button as a click does.
  static void Choose(gui::Hwnd dialog, int first, int last, int id) {
    // Checks id and clears the other buttons from first to last, so the ids of a group must follow
    // each other without a stranger between them.
    gui::CheckRadioButton(dialog, first, last, id);
  }
  // The destination and the way of writing are two separate groups; each range takes in its own
  // buttons alone, so choosing in one leaves the other as it was.
  static void ChooseDestination(gui::Hwnd dialog, int id) {
    Choose(dialog, res::kIdcPrintToFile, res::kIdcPrintToPrinter, id);
  }
  static void ChooseWay(gui::Hwnd dialog, int id) {
    Choose(dialog, res::kIdcPrintAppend, res::kIdcPrintOverwrite, id);
  }

  std::filesystem::path Listing() const { return InCurrentDirectory("VOLDEX.LST"); }
  std::filesystem::path PrintFile() const { return InCurrentDirectory("~~VOLDEX.TMP"); }
  std::filesystem::path LaserPdf() const { return home_.home() / "Laser.pdf"; }

  static constexpr gui::Font kFont{.face = "Courier New", .height = -12};
  // The default printer prints into Laser.pdf; the stop dialog shows while
  // it prints.
  test::ScriptedPrinters printers_;
  test::ScopedDialogTemplates printingTemplates_{resources::PrintingDialogTemplates()};
  Catalog catalog_;
  ReportContext context_;
};

// A line with each run of blanks as one blank and none at its end: the
// text laid out from a PDF page spaces its columns in its own way.
std::string Words(std::string_view line) {
  // A blank is kept only after a character that is not one, so "  A   B " loses its leading blanks
  // and two of the three in the middle, and the last blank is popped at the end: "A B".
  std::string words;
  for (const char c : line) {
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words.push_back(c);
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

// The lines of a report text as the printed pages show them: without its
// blank lines.
std::vector<std::string> PrintedLines(const std::string& text) {
  // Each line of the text, the last one too, must end with CR LF as ReportFileText makes it, since
  // start moves on to two characters past the end found. "A\r\n\r\nB\r\n" gives A and B: the empty
  // line between them is dropped.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    const std::string line = Words(text.substr(start, end - start));
    if (!line.empty()) lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

TEST_F(PrintListTest, SetsUpFromTheStoredOptionsAndTheirDefaults) {
  // The settings carry over from case to case, so the defaults have to be tried first, and each
  // later case stores all three keys.
  struct Case {
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<int> checked;
  };
  const std::vector<Case> cases = {
      {{}, {res::kIdcPrintAppend, res::kIdcPrintToFile, res::kIdcPrintShowFile}},
      {{{"PrintDest", "Printer"}, {"PrintAppend", "NO"}, {"PrintEdit", "no"}},
       {res::kIdcPrintOverwrite, res::kIdcPrintToPrinter}},
      // Only "F" is a file, and only "Y" is yes.
      {{{"PrintDest", "file"}, {"PrintAppend", "Yes"}, {"PrintEdit", "YES"}},
       {res::kIdcPrintAppend, res::kIdcPrintToPrinter, res::kIdcPrintShowFile}},
  };
  for (const Case& c : cases) {
    for (const auto& [key, value] : c.stored)
      ASSERT_TRUE(WriteSettingText(kOptionsSection, key, value));
    std::vector<int> checked;
    std::string caption;
    ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
      caption = gui::GetWindowText(dialog);
      // The ids are walked in rising order across both groups and the check box, so the expected
      // lists name the buttons in that order and a button checked too many is caught as well.
      for (int id = res::kIdcPrintAppend; id <= res::kIdcPrintShowFile; ++id) {
        if (Checked(dialog, id)) checked.push_back(id);
      }
    }));
    EXPECT_EQ(caption, "Print Listing");
    EXPECT_EQ(checked, c.checked) << (c.stored.empty() ? "defaults" : c.stored[0].second);
  }
}

TEST_F(PrintListTest, TheDestinationAndTheFilesWayAreChosenApart) {
  std::vector<int> checked;
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
    // Real mouse clicks, because CheckRadioButton would clear the right group by itself and prove
    // nothing about the dialog. The second click must leave Printer checked, as it falls in the
    // other group.
    for (const int id : {res::kIdcPrintToPrinter, res::kIdcPrintOverwrite}) {
      QWidget* button = test::FrameOf(gui::GetDlgItem(dialog, id));
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
      test::Settle();
    }
    for (int id = res::kIdcPrintAppend; id <= res::kIdcPrintShowFile; ++id) {
      if (Checked(dialog, id)) checked.push_back(id);
    }
  }));
  EXPECT_EQ(checked, (std::vector<int>{res::kIdcPrintOverwrite, res::kIdcPrintToPrinter,
                                       res::kIdcPrintShowFile}));
}

TEST_F(PrintListTest, AppendWithoutAListingWritesANewOneAndShowsItInTheEditor) {
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary,
                          [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_EQ(test::ReadHostFile(Listing()), ReportText(ReportKind::kVolumeSummary));
  EXPECT_EQ(starter_.started,
            (std::vector<std::string>{"c:\\windows\\notepad.exe C:\\VOLDEX.LST"}));
  // Nothing changed, so nothing was stored.
  for (const char* key : {"PrintDest", "PrintAppend", "PrintEdit"})
    EXPECT_EQ(Stored(key), "absent");
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(PrintListTest, AppendAddsTheReportToTheEndOfTheListing) {
  test::WriteHostFile(Listing(), "The listing of yesterday\r\n");
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeContents,
                          [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_EQ(test::ReadHostFile(Listing()),
            "The listing of yesterday\r\n" + ReportText(ReportKind::kVolumeContents));
}

TEST_F(PrintListTest, OverwriteReplacesTheListingAndIsStored) {
  test::WriteHostFile(Listing(), std::string(5000, 'x'));
  ASSERT_TRUE(InPrintList(ReportKind::kAllFilesSorted, [&](gui::Hwnd dialog) {
    ChooseWay(dialog, res::kIdcPrintOverwrite);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(test::ReadHostFile(Listing()), ReportText(ReportKind::kAllFilesSorted));
  // Overwrite differs from the set-up and is stored; the two settings left as they were stay out
  // of the profile instead of being written with their defaults.
  EXPECT_EQ(Stored("PrintAppend"), "NO");
  EXPECT_EQ(Stored("PrintDest"), "absent");
  EXPECT_EQ(Stored("PrintEdit"), "absent");
}

TEST_F(PrintListTest, WithoutDisplayTheEditorIsNotStarted) {
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
    Check(dialog, res::kIdcPrintShowFile, false);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_TRUE(std::filesystem::exists(Listing()));
  EXPECT_TRUE(starter_.started.empty());
  EXPECT_EQ(Stored("PrintEdit"), "NO");
}

TEST_F(PrintListTest, TheEditorOpensTheListingWrittenWhateverTheCaseOfItsName) {
  test::WriteHostFile(InCurrentDirectory("voldex.lst"), "Before\r\n");
  // An editor the host has, so that its command line resolves.
  ASSERT_TRUE(InPrintList(
      ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }, "true"));
  EXPECT_EQ(test::ReadHostFile(InCurrentDirectory("voldex.lst")),
            "Before\r\n" + ReportText(ReportKind::kVolumeSummary));
  ASSERT_EQ(starter_.started.size(), 1u);
  // The recorded command is resolved to host arguments, since its text alone would not show which
  // of two names differing in case is opened. argv[0] is the program and argv[1] the listing.
  const gui::ResolvedCommand command = gui::ResolveCommandLine(starter_.started[0]);
  ASSERT_EQ(command.argv.size(), 2u);
  EXPECT_EQ(std::filesystem::path(command.argv[1]), InCurrentDirectory("voldex.lst"));
}

// The display box is still checked here, yet no editor starts, because a report to the printer
// leaves no listing to show.
TEST_F(PrintListTest, PrinterChosenStoresPrintDestButNotTheUnchangedTwo) {
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
    ChooseDestination(dialog, res::kIdcPrintToPrinter);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(Stored("PrintDest"), "Printer");
  EXPECT_EQ(Stored("PrintAppend"), "absent");
  EXPECT_EQ(Stored("PrintEdit"), "absent");
  EXPECT_FALSE(std::filesystem::exists(Listing()));
  EXPECT_TRUE(starter_.started.empty());
}

TEST_F(PrintListTest, AReportToThePrinterIsPrintedWholeAndLeavesNoPrintFile) {
  ASSERT_TRUE(WriteSettingText(kOptionsSection, "PrintDest", "Printer"));
  // A print file left by a run that ended early is no obstacle.
  test::WriteHostFile(PrintFile(), "stale");
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeContents,
                          [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  // The pages are joined into one list, so the comparison covers the order of the lines and a line
  // lost or doubled at a page break, not where the breaks fall.
  std::vector<std::string> printed;
  for (const std::vector<std::string>& page : test::PdfPageLines(LaserPdf())) {
    for (const std::string& line : page) printed.push_back(Words(line));
  }
  EXPECT_EQ(printed, PrintedLines(ReportText(ReportKind::kVolumeContents)));
  EXPECT_FALSE(std::filesystem::exists(PrintFile()));
  EXPECT_FALSE(std::filesystem::exists(Listing()));
  EXPECT_EQ(printers_.requests().endDocument, 1);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(PrintListTest, APrintJobThatCannotStartStillLeavesNoPrintFile) {
  ASSERT_TRUE(WriteSettingText(kOptionsSection, "PrintDest", "Printer"));
  // Both the printer and the default name go, so the job has nothing to print on and asks for a
  // file once.
  printers_.Remove("Laser");
  printers_.SetHostDefault("");
  // Without a printer the job offers a PDF file instead; the user cancels.
  test::OneFileAnswer noFile(std::nullopt);
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary,
                          [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_EQ(noFile.kinds.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(PrintFile()));
  EXPECT_FALSE(std::filesystem::exists(LaserPdf()));
}

// Writing through the link would destroy precious.txt, and tidying up would remove a link the
// dialog did not make. The job is therefore refused before startDocument, with one error box.
TEST_F(PrintListTest, APrintFileThatIsALinkIsNotWrittenThroughNorRemoved) {
  ASSERT_TRUE(WriteSettingText(kOptionsSection, "PrintDest", "Printer"));
  const std::filesystem::path elsewhere = home_.home() / "precious.txt";
  test::WriteHostFile(elsewhere, "keep me");
  std::filesystem::create_symlink(elsewhere, PrintFile());
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary,
                          [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_EQ(test::ReadHostFile(elsewhere), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(PrintFile()));
  EXPECT_EQ(printers_.requests().startDocument, 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
}

TEST_F(PrintListTest, CancelStoresAndWritesNothing) {
  // The list needs elements of one type, hence the int{} round kIdCancel. The second round starts
  // from the same state because the first must have stored nothing.
  for (const int way : {res::kIdcCancel, int{platform::kIdCancel}}) {
    ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
      // All three settings are moved off their defaults first, so that storing any of them would
      // show.
      ChooseDestination(dialog, res::kIdcPrintToPrinter);
      ChooseWay(dialog, res::kIdcPrintOverwrite);
      Check(dialog, res::kIdcPrintShowFile, false);
      Press(dialog, way);
    }));
    for (const char* key : {"PrintDest", "PrintAppend", "PrintEdit"}) {
      EXPECT_EQ(Stored(key), "absent");
    }
    EXPECT_FALSE(std::filesystem::exists(Listing()));
    EXPECT_FALSE(std::filesystem::exists(InCurrentDirectory("~~VOLDEX.TMP")));
  }
}

TEST_F(PrintListTest, AListingThatIsALinkIsNotWrittenThrough) {
  const std::filesystem::path elsewhere = home_.home() / "precious.txt";
  test::WriteHostFile(elsewhere, "keep me");
  std::filesystem::create_symlink(elsewhere, Listing());
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
    ChooseWay(dialog, res::kIdcPrintOverwrite);
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(test::ReadHostFile(elsewhere), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(Listing()));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "VOLDEX.LST is a symbolic link or not a regular file; nothing was written to it.");
  EXPECT_TRUE(starter_.started.empty());
}

TEST_F(PrintListTest, AListingThatIsADirectoryIsRefusedToo) {
  std::filesystem::create_directory(Listing());
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary,
                          [&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_TRUE(std::filesystem::is_directory(Listing()));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
}

TEST_F(PrintListTest, AWriteThatFailsIsToldAndTheListingShownAsFarAsItGot) {
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
    // The limit is in force only while OK is handled and ends with this step, so the checks after
    // it run without it. The report has to be longer than 100 bytes for the write to fail.
    const test::FileSizeLimit limit(100);
    Press(dialog, res::kIdcOk);
  }));
  // The bound is an upper one because how much of the report gets through depends on how the
  // writing is split. file_size also throws when no listing was made.
  EXPECT_LE(std::filesystem::file_size(Listing()), 100u);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "An error occurred while writing file VOLDEX.LST ; the report is not complete.");
  EXPECT_EQ(starter_.started.size(), 1u);
}

TEST_F(PrintListTest, Screenshot) {
  ASSERT_TRUE(InPrintList(ReportKind::kVolumeSummary, [&](gui::Hwnd dialog) {
    EXPECT_TRUE(test::SaveDialogScreenshot(dialog, "PrintList"));
  }));
}

}  // namespace
}  // namespace voldex
