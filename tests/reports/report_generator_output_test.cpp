/*
 * Checks how report lines reach a DOS file: each gets a carriage return and line feed, passes
 * through a buffer, and is written by Flush at the latest or when the output object goes. The
 * object must therefore go, or be flushed, before its file is closed.
 */
#include "reports/generator/dos_file_report_output.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos_file.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

using platform::dos::DosFile;
using platform::dos::kNoError;

class DosFileReportOutputTest : public ::testing::Test {
 protected:
  // Maps drive C: to a host directory, so the tests can write through DosFile and read the bytes
  // back through DriveC().
  test::ScopedVoldexHome home_;
};

TEST_F(DosFileReportOutputTest, EveryLineEndsWithCarriageReturnAndLineFeed) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\VOLDEX.LST"), kNoError);
  {
    DosFileReportOutput out(file);
    out.WriteLine("Voldex/PRO Disk Catalog V3.4");
    out.WriteLine("");
    out.WriteLine("Caf\xE9  ");
    EXPECT_EQ(out.Flush(), kNoError);
  }
  ASSERT_EQ(file.Close(), kNoError);
  EXPECT_EQ(test::ReadHostFile(home_.DriveC() / "VOLDEX.LST"),
            "Voldex/PRO Disk Catalog V3.4\r\n\r\nCaf\xE9  \r\n");
}

// More than the buffer holds, and what is left is written when the output
// goes even without a last Flush.
TEST_F(DosFileReportOutputTest, LongReportsArriveWholeAndInOrder) {
  DosFile file;
  ASSERT_EQ(file.Create("C:\\VOLDEX.LST"), kNoError);
  std::string expected;
  {
    // The inner block ends the output's life before file.Close(), so the last buffered lines still
    // find an open file.
    DosFileReportOutput out(file);
    for (int i = 0; i < 20'000; ++i) {
      const std::string line = "line " + std::to_string(i);
      out.WriteLine(line);
      expected += line + "\r\n";
    }
  }
  ASSERT_EQ(file.Close(), kNoError);
  // The lines come to 228,890 bytes: 20,000 times 7 for "line " and the line end, plus 88,890
  // digits.
  EXPECT_GT(expected.size(), 200'000u);
  EXPECT_EQ(test::ReadHostFile(home_.DriveC() / "VOLDEX.LST"), expected);
}

TEST_F(DosFileReportOutputTest, AWriteErrorIsKeptAndStopsTheWriting) {
  test::WriteHostFile(home_.DriveC() / "VOLDEX.LST", "old\r\n");
  DosFile file;
  ASSERT_EQ(file.Open("C:\\VOLDEX.LST", platform::dos::OpenMode::kRead), kNoError);
  DosFileReportOutput out(file);
  out.WriteLine("cannot go into a file open for reading");
  // WriteLine returns nothing, so Flush is where a caller learns of the error. Later calls give
  // the same one.
  const platform::dos::DosError error = out.Flush();
  EXPECT_NE(error, kNoError);
  out.WriteLine("nor can this");
  EXPECT_EQ(out.Flush(), error);
  EXPECT_EQ(test::ReadHostFile(home_.DriveC() / "VOLDEX.LST"), "old\r\n");
}

}  // namespace
}  // namespace voldex
