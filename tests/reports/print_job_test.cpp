#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace voldex::test
