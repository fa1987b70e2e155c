/*
 * Covers the settings that are loaded and saved on their own, outside SaveSettings: report
 * options, print options, DBF fields, list colour and volume defaults. The report option tests
 * work on strings; the others write VOLDEX.INI and compare either the loaded value or the exact
 * bytes saved. Flags are letters, on for a capital Y and off for anything else, including a letter
 * that is missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/dbf_fields.h"
#include "settings/list_color.h"
#include "settings/print_options.h"
#include "settings/report_options.h"
#include "settings/volume_defaults.h"
#include "tests/settings/settings_test_fixture.h"

namespace voldex {
namespace {

TEST(ReportOptionsTest, DefaultPositions) {
  // Position 0 of the string is a filler, so options count from 1 and position p is found at
  // expected[p - 1].
  const bool expected[] = {true, true, false, false, true,  true,
                           true, true, true,  false, false, true};
  for (int position = 1; position <= kReportOptionCount; ++position) {
    EXPECT_EQ(IsReportOptionOn(kDefaultReportOptions, position), expected[position - 1])
        << position;
  }
}

TEST(ReportOptionsTest, ShortStringHasOnlyStatisticsOn) {
  // Position 1 is the "Y" in "XY"; the others lie beyond the end of the string and read as off.
  EXPECT_TRUE(IsReportOptionOn("XY", 1));
  for (int position = 2; position <= kReportOptionCount; ++position) {
    EXPECT_FALSE(IsReportOptionOn("XY", position)) << position;
  }
}

TEST(ReportOptionsTest, OnlyUpperCaseYIsOnAndFillerIsNeverRead) {
  EXPECT_FALSE(IsReportOptionOn("Yy", 1));
  EXPECT_FALSE(IsReportOptionOn("YN", 1));
  // The filler is off even when it is a "Y", and so is position 13 in a string long enough to have
  // one.
  EXPECT_FALSE(IsReportOptionOn("YYYYYYYYYYYYY", 0));
  EXPECT_FALSE(IsReportOptionOn("YYYYYYYYYYYYYY", 13));
}

TEST(ReportOptionsTest, AllTwelvePositionsSetFillerAndTailKept) {
  // The braces set all twelve to false; the test then turns on the first and the last, positions 1
  // and 12.
  std::array<bool, kReportOptionCount> flags{};
  flags[0] = true;
  flags[11] = true;
  // The filler "Q" and what follows position 12 are kept. A short string is filled up to 13
  // characters, with "X" in front if it was empty.
  EXPECT_EQ(WithReportOptions("QYYYYYYYYYYYYtail", flags), "QYNNNNNNNNNNYtail");
  EXPECT_EQ(WithReportOptions("XY", flags), "XYNNNNNNNNNNY");
  EXPECT_EQ(WithReportOptions("", flags), "XYNNNNNNNNNNY");
}

class SingleKeyTest : public test::SettingsTest {};

TEST_F(SingleKeyTest, ReportOptionsWrittenWhole) {
  ASSERT_TRUE(SaveReportOptions("XNNNNNNNNNNNY"));
  EXPECT_EQ(ReadIni(), "[Options]\r\nReport_Options=XNNNNNNNNNNNY\r\n");
}

TEST_F(SingleKeyTest, PrintOptionsDefaultsAndReading) {
  EXPECT_EQ(LoadPrintOptions(), (PrintOptions{true, true, true}));
  WriteIni("[Options]\r\nPrintDest=Printer\r\nPrintAppend=yes\r\nPrintEdit=Y\r\n");
  // "yes" in lower case turns appending off, while "Y" alone is enough for editing.
  EXPECT_EQ(LoadPrintOptions(), (PrintOptions{false, false, true}));
  WriteIni("[Options]\r\nPrintDest=Fax\r\n");
  // "Fax" reads as file and "file" in lower case does not, which fits a test for a capital F.
  EXPECT_TRUE(LoadPrintOptions().toFile);
  WriteIni("[Options]\r\nPrintDest=file\r\n");
  EXPECT_FALSE(LoadPrintOptions().toFile);
}

TEST_F(SingleKeyTest, PrintOptionsWriteOnlyWhatChanged) {
  const PrintOptions opened;
  // Nothing differs between the two arguments, so nothing is written and the call still succeeds.
  ASSERT_TRUE(SavePrintOptions(opened, opened));
  EXPECT_FALSE(std::filesystem::exists(WindowsFile("VOLDEX.INI")));

  ASSERT_TRUE(SavePrintOptions(opened, {false, true, true}));
  EXPECT_EQ(ReadIni(), "[Options]\r\nPrintDest=Printer\r\n");

  // All three values differ: PrintDest is replaced where it stands and the other two are added
  // behind it.
  ASSERT_TRUE(SavePrintOptions({false, true, true}, {true, false, false}));
  EXPECT_EQ(ReadIni(), "[Options]\r\nPrintDest=File\r\nPrintAppend=NO\r\nPrintEdit=NO\r\n");
  EXPECT_EQ(LoadPrintOptions(), (PrintOptions{true, false, false}));
}

TEST_F(SingleKeyTest, DbfFieldsReadShortValuesAndWriteFive) {
  EXPECT_EQ(LoadDbfFields(), (DbfFieldChoice{}));
  WriteIni("[Options]\r\nDBF_Fields=YnY\r\n");
  // The small "n" and the two missing letters read as off; saving then writes five letters
  // whatever was there.
  EXPECT_EQ(LoadDbfFields(), (DbfFieldChoice{true, false, true, false, false}));
  ASSERT_TRUE(SaveDbfFields({true, false, true, false, true}));
  EXPECT_EQ(ReadIni(), "[Options]\r\nDBF_Fields=YNYNY\r\n");
  EXPECT_EQ(LoadDbfFields(), (DbfFieldChoice{true, false, true, false, true}));
}

TEST_F(SingleKeyTest, ListColorWrittenAsDecimal) {
  ASSERT_TRUE(SaveListColor(MakeRgb(255, 255, 0)));
  // Red is the lowest byte and green the next: 255 + 255 * 256 = 65535.
  EXPECT_EQ(ReadIni(), "[Options]\r\nListColor=65535\r\n");
  EXPECT_EQ(LoadListColor(), MakeRgb(255, 255, 0));
  ASSERT_TRUE(SaveListColor(0));
  // Black is stored as 0, which loading takes for no colour, so the default comes back.
  EXPECT_EQ(LoadListColor(), kDefaultListColor);
}

TEST_F(SingleKeyTest, VolumeDefaultsWrittenGroupLocationOwnerAndReadBack) {
  ASSERT_TRUE(SaveVolumeDefaults({"HOME", "SHELF 2", "ANN"}));
  EXPECT_EQ(ReadIni(),
            "[Options]\r\nDefault_Group=HOME\r\nDefault_Location=SHELF 2\r\nDefault_Owner=ANN\r\n");
  EXPECT_EQ(LoadVolumeDefaults(), (VolumeDefaults{"HOME", "SHELF 2", "ANN"}));
}

}  // namespace
}  // namespace voldex
