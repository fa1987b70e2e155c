/*
 * Runs whole print jobs on scripted printers and checks the lines read back from the PDF, the
 * calls the printer got and the message boxes shown. A test picks the printer first, then calls
 * Start, which opens the stop dialog, then prints its lines and calls EndPrintJob, which ejects a
 * page still open. The tests hold no job object, so the order of these calls is what ties them
 * together. After a failed start or a stop, further lines and the end have no effect, and a new
 * Start begins a fresh job.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "tests/reports/print_job_fixture.h"

namespace voldex::test {
namespace {

using Pages = std::vector<std::vector<std::string>>;

// Pages of 60 lines carry the report's lines 4 to 57 of each page: 54.
TEST_F(PrintJobTest, SixtyLinePagesCarryFiftyFourReportLinesEach) {
  ASSERT_TRUE(Start());
  PrintLines(1, 130);
  EndPrintJob();
  EXPECT_EQ(PdfPageLines(PdfOf("Laser")),
            (Pages{ReportLines(1, 54), ReportLines(55, 108), ReportLines(109, 130)}));
  EXPECT_EQ(printers_.requests().newPage, 3);
  EXPECT_EQ(printers_.requests().endDocument, 1);
  EXPECT_TRUE(boxes_.shown().empty());
}

// On a real page (A4 or Letter, margins, 1200 dots per inch, the 10-point
// printer font) the pages break where the job's own figures say; with
// VOLDEX_SCREENSHOTS=DIR the listing stays as DIR/report.pdf.
TEST_F(PrintJobTest, PrintsAListingOnARealPage) {
  // An empty variable counts as unset; the listing then goes to the test's own home directory.
  const char* screenshots = std::getenv("VOLDEX_SCREENSHOTS");
  const std::filesystem::path pdf = screenshots != nullptr && *screenshots != '\0'
                                        ? std::filesystem::path(screenshots) / "report.pdf"
                                        : home_.home() / "report.pdf";
  std::filesystem::create_directories(pdf.parent_path());
  const gui::PdfPageFormat format = gui::LocalePdfPageFormat();
  printers_.Add({.name = "Paper", .pdf = pdf, .format = format});
  // The fixture made "Laser" the host's default, so the new printer has to be named in the device
  // entry before the job starts.
  ASSERT_TRUE(gui::SetDefaultPrinterDevice("Paper,CUPS,CUPS:"));
  ASSERT_TRUE(Start());
  PrintLine("Voldex/PRO Disk Catalog V3.4   Files Sorted By Filename");
  PrintLine("");
  PrintLine("Filename      Size      Date      Description");
  PrintLine("------------  --------  --------  ------------------------------------");
  // The four heading lines come first, so n is also the line's position in the listing. The
  // remainder keeps the file name at one width.
  for (int n = 5; n <= 130; ++n) {
    PrintLine("REPORT" + std::to_string(n % 10) + "  TXT     " + std::to_string(1000 + n) +
              "  01-02-95  " + ReportLine(n));
  }
  EndPrintJob();

  // The test works the page out again from the font: a line takes one and a half character
  // heights, and a page counts at least seven lines.
  const int characterHeight = gui::MeasureFont(format.font).height;
  const int lineHeight = characterHeight + characterHeight / 2;
  const int linesPerPage = std::max(7, format.printable.Height() / lineHeight);
  // Three lines at the top and three at the foot carry no report text, so 60 lines leave 54. The
  // minimum of seven leaves one, which also keeps the division below from dividing by zero.
  const int perPage = linesPerPage - 6;
  const Pages pages = PdfPageLines(pdf);
  // Rounds up to whole pages: with 54 lines a page, (130 + 53) / 54 gives 3.
  ASSERT_EQ(static_cast<int>(pages.size()), (130 + perPage - 1) / perPage);
  // The last page is left out because it holds only the remainder. The first shows one line fewer,
  // as the empty second line leaves no text in the PDF.
  for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
    EXPECT_EQ(static_cast<int>(pages[page].size()), perPage - (page == 0 ? 1 : 0)) << page;
  }
  EXPECT_EQ(pages.back().back().substr(pages.back().back().size() - 8), "Line 130");
}

// The page break already put the line number back, so the end ejects
// nothing more.
TEST_F(PrintJobTest, ALastPageExactlyFullGivesNoBlankPage) {
  ASSERT_TRUE(Start());
  PrintLines(1, 108);
  EndPrintJob();
  EXPECT_EQ(PdfPageLines(PdfOf("Laser")), (Pages{ReportLines(1, 54), ReportLines(55, 108)}));
  // One for each full page; a third would be the blank page.
  EXPECT_EQ(printers_.requests().newPage, 2);
}

// The document is still opened and closed on the printer, but with no line on a page there is
// nothing to eject.
TEST_F(PrintJobTest, AnEmptyReportStartsAndEndsWithoutANewPage) {
  ASSERT_TRUE(Start());
  EndPrintJob();
  EXPECT_EQ(printers_.requests().startDocument, 1);
  EXPECT_EQ(printers_.requests().newPage, 0);
  EXPECT_EQ(printers_.requests().endDocument, 1);
  // Nothing to print: no paper, no file.
  EXPECT_FALSE(std::filesystem::exists(PdfOf("Laser")));
  EXPECT_TRUE(boxes_.shown().empty());
}

// A page too small for seven lines of the font still counts seven, so each
// page carries line 4 alone.
TEST_F(PrintJobTest, AHugeFontPrintsOneLinePerPage) {
  AddPrinter("Banner", PageOfLines(kFont, 5));
  ASSERT_TRUE(gui::SetDefaultPrinterDevice("Banner,CUPS,CUPS:"));
  ASSERT_TRUE(Start());
  PrintLines(1, 3);
  EndPrintJob();
  EXPECT_EQ(PdfPageLines(PdfOf("Banner")),
            (Pages{ReportLines(1, 1), ReportLines(2, 2), ReportLines(3, 3)}));
}

// "Laser" stays the host's default throughout, so this shows that the device entry goes before it.
TEST_F(PrintJobTest, PrintsOnThePrinterWinIniNames) {
  AddPrinter("Other", PageOfLines(kFont, 60));
  ASSERT_TRUE(gui::SetDefaultPrinterDevice("Other,CUPS,CUPS:"));
  ASSERT_TRUE(Start());
  PrintLines(1, 2);
  EndPrintJob();
  EXPECT_EQ(PdfPageLines(PdfOf("Other")), (Pages{ReportLines(1, 2)}));
  EXPECT_FALSE(std::filesystem::exists(PdfOf("Laser")));
}

// One way for a start to find no usable printer. "Laser" itself stays installed in each case,
// which is why no file dialog takes part here.
struct FailedStartCase {
  const char* name;
  const char* device;  // WIN.INI's entry; nullptr for none
  const char* hostDefault;
};

class PrintJobStartTest : public PrintJobTest,
                          public testing::WithParamInterface<FailedStartCase> {};

TEST_P(PrintJobStartTest, FailsWithPrinterInitializationFailed) {
  printers_.SetHostDefault(GetParam().hostDefault);
  // A null device leaves the entry unwritten, which differs from an empty one: without an entry
  // the host's default is used, while an empty entry fails even though "Laser" is the default.
  if (GetParam().device != nullptr) {
    ASSERT_TRUE(gui::SetDefaultPrinterDevice(GetParam().device));
  }
  EXPECT_FALSE(Start());
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Printer initialization failed");
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbOk | platform::kMbIconExclamation);
  EXPECT_EQ(boxes_.shown()[0].owner, owner_.handle());
  // The failure comes before the printer sees a document, so there is nothing to take back.
  EXPECT_EQ(printers_.requests().startDocument, 0);
  // The lines that follow a failed start go nowhere.
  PrintLines(1, 3);
  EndPrintJob();
  EXPECT_EQ(boxes_.shown().size(), 1u);
}

// A printer named in the entry but gone is not replaced by the host's default. The case names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintJobStartTest,
    testing::Values(FailedStartCase{"NoDeviceEntry", nullptr, ""},
                    FailedStartCase{"EmptyDeviceEntry", "", "Laser"},
                    FailedStartCase{"PrinterGone", "Gone,CUPS,CUPS:", "Laser"}),
    [](const testing::TestParamInfo<FailedStartCase>& param) { return param.param.name; });

TEST_F(PrintJobTest, AFailingPrinterTellsThatTheListingWasNotPrinted) {
  const std::filesystem::path gone = home_.home() / "gone";
  // The directory has to be there for the start to succeed; it is taken away only after the lines
  // are printed.
  std::filesystem::create_directories(gone);
  printers_.Add({.name = "Broken", .pdf = gone / "Broken.pdf", .format = PageOfLines(kFont, 60)});
  printers_.SetHostDefault("Broken");
  ASSERT_TRUE(Start());
  PrintLines(1, 3);
  // The document has nowhere to go any more.
  std::filesystem::remove_all(gone);
  // Three lines do not fill a page, so the loss comes to light only here, and under a caption
  // other than that of a failed start.
  EndPrintJob();
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "The listing could not be printed");
  EXPECT_EQ(boxes_.shown()[0].caption, "Print Error");
}

// ---- The stop dialog ----

class StopDialogTest : public PrintJobTest {
 protected:
  // The control with the focus once the job started: the stop button.
  static gui::Hwnd StopButton() { return gui::GetFocus(); }
};

TEST_F(StopDialogTest, OpensWithTheFocusOnItsStopButton) {
  ASSERT_TRUE(Start());
  // Read at once after the start, since the helper simply returns whatever has the focus.
  const gui::Hwnd stop = StopButton();
  EXPECT_EQ(gui::GetDlgCtrlID(stop), resources::kIdcStopPrinting);
  const gui::Hwnd dialog = gui::GetParent(stop);
  EXPECT_EQ(gui::GetWindowText(dialog), "Printing Voldex Listing...");
  EXPECT_TRUE(gui::IsWindowVisible(dialog));
  EXPECT_TRUE(SaveDialogScreenshot(dialog, "ABORTDIAG"));
  EndPrintJob();
  // The dialog lives only as long as the job, so the screenshot has to be taken before the end.
  EXPECT_FALSE(gui::IsWindow(dialog));
}

struct StopCase {
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture; they reach the dialog
  // through the button alone.
  void (*press)(gui::Hwnd stopButton);
};

class StopPressTest : public StopDialogTest, public testing::WithParamInterface<StopCase> {};

// Pressed while page 2 prints: the printer drops the job at the next page
// break, the remaining lines pass without effect, and nothing comes out.
TEST_P(StopPressTest, DropsTheJobAndSendsNothingMore) {
  ASSERT_TRUE(Start());
  const gui::Hwnd stop = StopButton();
  ASSERT_EQ(gui::GetDlgCtrlID(stop), resources::kIdcStopPrinting);
  PrintLines(1, 60);
  GetParam().press(stop);
  PrintLines(61, 300);
  EndPrintJob();
  EXPECT_EQ(printers_.requests().newPage, 2);
  EXPECT_EQ(printers_.requests().afterStop, 0);
  EXPECT_EQ(printers_.requests().endDocument, 0);
  EXPECT_FALSE(std::filesystem::exists(PdfOf("Laser")));
  // A stop is the user's own wish, so it is not reported as an error.
  EXPECT_TRUE(boxes_.shown().empty());
  // The next job starts afresh.
  ASSERT_TRUE(Start());
  PrintLines(1, 1);
  EndPrintJob();
  EXPECT_EQ(PdfPageLines(PdfOf("Laser")), (Pages{ReportLines(1, 1)}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopPressTest,
    testing::Values(
        StopCase{"StopButton",
                 [](gui::Hwnd stop) { QTest::mouseClick(ClientOf(stop), Qt::LeftButton); }},
        StopCase{"Escape", [](gui::Hwnd stop) { QTest::keyClick(KeysOf(stop), Qt::Key_Escape); }},
        // Waiting in the queue until the printer asks whether to go on.
        StopCase{"PostedCommand",
                 [](gui::Hwnd stop) {
                   // Sent to the dialog as its button would send it, but only queued: nothing
                   // happens until the job handles messages.
                   gui::PostMessage(gui::GetParent(stop), gui::kWmCommand,
                                    resources::kIdcStopPrinting, 0);
                 }}),
    [](const testing::TestParamInfo<StopCase>& param) { return param.param.name; });

// ---- No printer on the host ----

class NoPrinterTest : public PrintJobTest {
 protected:
  // Undoes what the base constructor set up: both the printer and its place as the host's default
  // must go before a start asks for a file.
  NoPrinterTest() {
    printers_.Remove("Laser");
    printers_.SetHostDefault("");
  }
};

TEST_F(NoPrinterTest, PrintsIntoThePdfFileTheUserChooses) {
  // Registers itself as the file dialog service while it lives, so it must be made before the
  // start.
  OneFileAnswer answer("C:\\LISTING.PDF");
  ASSERT_TRUE(Start());
  PrintLine("Voldex/PRO Disk Catalog V3.4");
  EndPrintJob();
  ASSERT_EQ(answer.kinds, std::vector<gui::FileDialogKind>{gui::FileDialogKind::kSave});
  EXPECT_EQ(answer.requests[0].owner, owner_.handle());
  EXPECT_EQ(answer.requests[0].defaultExtension, "PDF");
  EXPECT_EQ(PdfPageLines(home_.DriveC() / "LISTING.PDF"),
            (Pages{{"Voldex/PRO Disk Catalog V3.4"}}));
  EXPECT_TRUE(boxes_.shown().empty());
}

// The start fails as it does without a usable printer, but a cancel brings no message box.
TEST_F(NoPrinterTest, CancellingTheChoicePrintsNothingAndSaysNothing) {
  OneFileAnswer answer(std::nullopt);
  EXPECT_FALSE(Start());
  PrintLine("lost");
  EndPrintJob();
  // Neither the line nor the end asks for a file again.
  EXPECT_EQ(answer.kinds.size(), 1u);
  EXPECT_TRUE(boxes_.shown().empty());
}

// An unusable path is found at the start, not when the listing is written at the end.
TEST_F(NoPrinterTest, AFileOnAMissingDirectoryFailsTheStart) {
  OneFileAnswer answer("C:\\NO\\SUCH\\LISTING.PDF");
  EXPECT_FALSE(Start());
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Printer initialization failed");
}

}  // namespace
}  // namespace voldex::test
