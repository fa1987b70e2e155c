/*
 * Prints small jobs to a PDF in a temporary directory and checks the text on its pages, or that no
 * file was made or changed. A job goes through StartDocument, drawing on dc(), a NewPage for each
 * page to eject, and EndDocument; a result above 0 is success and 0 or less is failure. The last
 * two tests need no printer and check the default font and the locale's page format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/drawing/fonts.h"
#include "platform/gui/printing/pdf_printer.h"
#include "tests/support/scripted_printers.h"
#include "tests/support/temp_dir.h"

namespace voldex::test {
namespace {

using Pages = std::vector<std::vector<std::string>>;

const gui::Font kFont{.face = "Courier New", .height = -12};

class PdfPrinterTest : public testing::Test {
 protected:
  std::unique_ptr<gui::PrinterDevice> Open() {
    return gui::OpenPdfPrinter(pdf_, PageOfLines(kFont, 20));
  }

  TempDir dir_;
  // Built from dir_, so it has to be declared after it.
  std::filesystem::path pdf_ = dir_.path() / "out.pdf";
};

// Three ejects and one page left open make four pages: the third has no lines, and EndDocument
// brings out the fourth without a NewPage.
TEST_F(PdfPrinterTest, EachEjectedPageComesOutWithWhatWasDrawnOnIt) {
  auto printer = Open();
  ASSERT_GT(printer->StartDocument("Voldex"), 0);
  printer->dc().TextOut({10, 40}, "first page");
  EXPECT_GT(printer->NewPage(), 0);
  printer->dc().TextOut({10, 40}, "second page, top");
  printer->dc().TextOut({10, 80}, "second page, below");
  EXPECT_GT(printer->NewPage(), 0);
  // Ejected with nothing on it: a blank page.
  EXPECT_GT(printer->NewPage(), 0);
  printer->dc().TextOut({10, 40}, "last page, not ejected");
  EXPECT_GT(printer->EndDocument(), 0);

  EXPECT_EQ(PdfPageLines(pdf_), (Pages{{"first page"},
                                       {"second page, top", "second page, below"},
                                       {},
                                       {"last page, not ejected"}}));
}

TEST_F(PdfPrinterTest, MeasuresInTheFormatsFontAndPage) {
  auto printer = Open();
  const gui::TextMetrics metrics = gui::MeasureFont(kFont);
  EXPECT_EQ(printer->dc().GetTextMetrics().height, metrics.height);
  // A line takes the font's height and half of it again, the half rounded down: a height of 15
  // would give 15 + 7 = 22 for a line and 440 for the page.
  EXPECT_EQ(printer->PageHeight(), 20 * (metrics.height + metrics.height / 2));
}

// With nothing drawn and nothing ejected, ending the job still counts as success.
TEST_F(PdfPrinterTest, ADocumentWithoutPagesWritesNoFile) {
  auto printer = Open();
  ASSERT_GT(printer->StartDocument("Voldex"), 0);
  EXPECT_GT(printer->EndDocument(), 0);
  EXPECT_FALSE(std::filesystem::exists(pdf_));
}

TEST_F(PdfPrinterTest, AStoppedJobLeavesTheOldFileAsItWas) {
  dir_.WriteFile("out.pdf", "the old listing");
  auto printer = Open();
  int asked = 0;
  // Answers true the first time and false the second, so the job stops at the second NewPage. The
  // count still being 2 at the end shows that a stopped job doesn't ask again.
  printer->SetAbortProcedure([&asked] { return ++asked < 2; });
  ASSERT_GT(printer->StartDocument("Voldex"), 0);
  printer->dc().TextOut({10, 40}, "page one");
  EXPECT_GT(printer->NewPage(), 0);
  printer->dc().TextOut({10, 40}, "page two");
  EXPECT_LE(printer->NewPage(), 0);
  // Once stopped, nothing more goes through.
  printer->dc().TextOut({10, 40}, "page three");
  EXPECT_LE(printer->NewPage(), 0);
  EXPECT_LE(printer->EndDocument(), 0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(dir_.ReadFile("out.pdf"), "the old listing");
  // The old listing is the only entry, so the stopped job left no partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

// The inner block destroys the printer without EndDocument; even the page already ejected must
// leave nothing in the directory.
TEST_F(PdfPrinterTest, AJobNeverEndedIsDropped) {
  {
    auto printer = Open();
    ASSERT_GT(printer->StartDocument("Voldex"), 0);
    printer->dc().TextOut({10, 40}, "lost");
    EXPECT_GT(printer->NewPage(), 0);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

// Opening still gives a printer object; the missing directory shows only when the document starts,
// and the later calls fail too.
TEST_F(PdfPrinterTest, AFileThatCannotBeMadeFailsTheStart) {
  auto printer =
      gui::OpenPdfPrinter(dir_.path() / "no such directory" / "out.pdf", PageOfLines(kFont, 20));
  EXPECT_LE(printer->StartDocument("Voldex"), 0);
  EXPECT_LE(printer->NewPage(), 0);
  EXPECT_LE(printer->EndDocument(), 0);
}

// Ten points are 10/72 of an inch: at 1200 dots per inch that is 166.67, cut to 166. The height is
// negative, as for a font asked for by character height.
TEST(PrinterFontTest, IsTenPointsOfAFixedPitchFace) {
  EXPECT_EQ(gui::PrinterFont(72).height, -10);
  EXPECT_EQ(gui::PrinterFont(1200).height, -166);
  EXPECT_EQ(gui::HostFontFamily(gui::PrinterFont(300).face), gui::HostFontFamily("Courier"));
}

// At 1200 dots per inch, 709 dots are about 15 mm, the margin checked at the left and at the
// bottom.
TEST(LocalePdfPageFormatTest, DrawsInsideMarginsAtPrinterResolution) {
  const gui::PdfPageFormat format = gui::LocalePdfPageFormat();
  EXPECT_EQ(format.dotsPerInch, 1200);
  EXPECT_GT(format.page.height, format.page.width);
  EXPECT_EQ(format.printable.left, 709);
  EXPECT_EQ(format.page.height - format.printable.bottom, 709);
  EXPECT_EQ(format.font, gui::PrinterFont(1200));
}

}  // namespace
}  // namespace voldex::test
