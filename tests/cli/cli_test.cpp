/*
 * Checks the new and info commands by exit status, printed text and the message boxes they raise.
 * Tests create a catalog with the new command, the save functions or raw bytes, then run info on
 * its host path. Problems with the command line or an existing file are expected on stderr, while
 * trouble opening or reading a catalog is expected in a message box, which the scripted box
 * records.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/format/text_format.h"
#include "catalog/model/catalog.h"
#include "catalog/volumes/volume_table.h"
#include "cli/cli_app.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex::cli {
namespace {

class CliTest : public ::testing::Test {
 protected:
  std::string HostPath(const std::string& relative) const {
    // Made on each call, so a test can write to the path at once; an existing directory is left
    // alone.
    std::filesystem::create_directories(home_.DriveC() / "cats");
    return (home_.DriveC() / "cats" / relative).string();
  }

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  // The day is 16, which cannot be a month, so day-first and month-first dates cannot be confused
  // in the checks.
  test::FixedClock clock_{{2026, 12, 16, 9, 30, 0}};
};

// The file name keeps the case it was typed in. A catalog without volumes is exactly one record
// long.
TEST_F(CliTest, NewCreatesAHeaderOnlyCatalogThroughTheDriveNamespace) {
  const CliResult result = RunCommand({"new", HostPath("Home.cat")});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_NE(result.out.find("C:\\CATS\\Home.cat"), std::string::npos) << result.out;
  EXPECT_EQ(std::filesystem::file_size(HostPath("Home.cat")), kRecordSize);
}

// Neither a large file with a catalog's name nor a short text may change by a single byte. The
// refusal goes to stderr, not into a message box.
TEST_F(CliTest, NewLeavesAFileAlreadyThereAsItIs) {
  const std::string catalog = std::string(kRecordSize, 'S') + std::string(40'000, 'x');
  for (const auto& [name, bytes] :
       {std::pair<std::string, std::string>{"OLD.CAT", catalog}, {"notes.txt", "my notes\n"}}) {
    { std::ofstream(HostPath(name), std::ios::binary) << bytes; }
    const CliResult result = RunCommand({"new", HostPath(name)});
    EXPECT_EQ(result.status, kExitFailed) << name;
    EXPECT_NE(result.err.find(name + " already exists; it was left as it is"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "") << name;
    std::ifstream in(HostPath(name), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here. The command
// must turn it away without waiting, or this test hangs.
TEST_F(CliTest, InfoOfAFifoIsRefusedAtOnceAsAccessDenied) {
  ASSERT_EQ(mkfifo(HostPath("FIFO.CAT").c_str(), 0600), 0);
  const CliResult result = RunCommand({"info", HostPath("FIFO.CAT")});
  EXPECT_EQ(result.status, kExitFailed);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Voldex cannot open this catalog ; I/O error 5 returned by DOS  ");
}

TEST_F(CliTest, InfoOfACatalogCutShortWarnsAndShowsWhatIsThere) {
  test::RawCatalog raw;
  // The volume record announces two files. Cutting ten bytes off the end damages only the last
  // record, TWO, so ONE is the single file that info can count.
  raw.S().V({.id = "DISK", .fileCount = 2}).W("").P("[root]", 0).G({"ONE"}).G({"TWO"});
  const std::string bytes = raw.bytes();
  { std::ofstream(HostPath("CUT.CAT"), std::ios::binary) << bytes.substr(0, bytes.size() - 10); }

  const CliResult result = RunCommand({"info", HostPath("CUT.CAT")});

  // An incomplete catalog is a warning, not a failure: the status stays OK and the figures are
  // still printed.
  EXPECT_EQ(result.status, kExitOk) << result.err;
  EXPECT_NE(result.out.find("Files:         1"), std::string::npos) << result.out;
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Catalog incomplete");
  EXPECT_EQ(boxes_.shown()[0].text.rfind("Catalog CUT.CAT (volume DISK) is incomplete", 0), 0u)
      << boxes_.shown()[0].text;
}

TEST_F(CliTest, InfoPrintsDatesVolumesAndTotals) {
  ASSERT_EQ(RunCommand({"new", HostPath("HOME.CAT")}).status, kExitOk);
  Catalog catalog;
  catalog.path = "C:\\CATS\\HOME.CAT";
  // A default LoadResult stands for success.
  ASSERT_EQ(LoadCatalog(catalog), LoadResult{});
  // DISK2 goes in first to show that the table orders by ID. Used bytes add up to 1,200 + 800 =
  // 2,000. Free bytes are 5,000 + 12,345,678 = 12,350,678, shown as 12.3M because the digits after
  // the first decimal are cut, not rounded.
  for (const auto& [id, free, used] : {std::tuple{"DISK2", 5000, 1200}, {"DISK1", 12345678, 800}}) {
    auto volume = std::make_unique<Volume>();
    volume->SetId(id);
    volume->SetFreeBytes(free);
    volume->SetUsedBytes(used);
    volume->SetDescription("Backup");
    InsertVolume(catalog, volume);
  }
  ASSERT_EQ(SaveCatalog(catalog, 0, ""), 0);

  // The file was created as HOME.CAT; the lower-case path must find it even on a host that tells
  // case apart.
  const CliResult result = RunCommand({"info", HostPath("home.cat")});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_NE(result.out.find("Created:       16-12-26"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Volumes:       2"), std::string::npos);
  EXPECT_NE(result.out.find("Used bytes:    2,000"), std::string::npos);
  EXPECT_NE(result.out.find("Free bytes:    12.3M"), std::string::npos);
  EXPECT_LT(result.out.find("DISK1"), result.out.find("DISK2"));
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CliTest, InfoFollowsTheDateOrderOfTheSettingsAndLaysOutTheHome) {
  {
    // The inner block closes the file, so the settings are on disk before a command reads them.
    std::ofstream ini(home_.WindowsDir() / "VOLDEX.INI");
    ini << "[Options]\r\nDate_Format=MMDDYY\r\n";
  }
  ASSERT_EQ(RunCommand({"new", HostPath("HOME.CAT")}).status, kExitOk);
  const CliResult result = RunCommand({"info", HostPath("HOME.CAT")});
  // The date order is kept for the whole process. It is put back before the first ASSERT after the
  // run, since a failing one would return and leave later tests with month-first dates.
  SetDateOrder(DateOrder::kDayFirst);
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_NE(result.out.find("Created:       12-16-26"), std::string::npos) << result.out;
  EXPECT_TRUE(std::filesystem::is_directory(home_.WindowsDir() / "voldex" / "archives"));
}

TEST_F(CliTest, InfoRefusesWhatIsNotACatalogWithTheProgramsMessages) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* expectedText;
  };
  // The length 14 is given because the text holds NUL characters, at which a plain C string would
  // end. With the 61 added it is 75 bytes long, like OTHER.CAT.
  const std::string version2 = std::string("SOLDEX\0\0\0\0\0V 2", 14) + std::string(61, '\0');
  // In turn: too short, long enough but with the wrong contents, and recognised as an older
  // version, which gets its own message.
  const std::vector<Case> cases = {
      {"SHORT.CAT", "S Voldex", "File SHORT.CAT is not a valid Voldex catalog !"},
      {"OTHER.CAT", std::string(75, 'x'), "File OTHER.CAT is not a valid Voldex catalog !"},
      {"OLD.CAT", version2, "File OLD.CAT is a version 2 catalog !"},
  };
  for (const Case& c : cases) {
    test::ScriptedMessageBox boxes;
    { std::ofstream(HostPath(c.name), std::ios::binary) << c.bytes; }
    const CliResult result = RunCommand({"info", HostPath(c.name)});
    EXPECT_EQ(result.status, kExitFailed) << c.name;
    ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
    EXPECT_EQ(boxes.shown()[0].text.rfind(c.expectedText, 0), 0u) << boxes.shown()[0].text;
  }
}

// DOS error 2 is "file not found".
TEST_F(CliTest, InfoOfAMissingFileReportsTheDosError) {
  const CliResult result = RunCommand({"info", HostPath("NONE.CAT")});
  EXPECT_EQ(result.status, kExitFailed);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Voldex cannot open this catalog ; I/O error 2 returned by DOS  ");
}

TEST_F(CliTest, InfoOfADamagedCatalogReportsTheLoadError) {
  const std::string path = HostPath("BAD.CAT");
  {
    std::ofstream file(path, std::ios::binary);
    // The header is valid, so the file passes as a catalog and the failure comes from the record
    // after it. That is why the caption differs from that of a file refused outright.
    const RecordBytes header = NewCatalogHeader(0x5D90);
    file.write(reinterpret_cast<const char*>(header.data()), header.size());
    file << 'X' << std::string(74, '\0');
  }
  const CliResult result = RunCommand({"info", path});
  EXPECT_EQ(result.status, kExitFailed);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Error reading catalog");
  EXPECT_EQ(boxes_.shown()[0].text.rfind("Function returncode = 102 !", 0), 0u);
}

// Covers no command, a missing argument, one too many and an unknown command. With no command
// there is no name to expect, so only the word usage is looked for.
TEST_F(CliTest, UsageErrorsExitWithTwo) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"new"}, {"info", "a", "b"}, {"frobnicate"}}) {
    const CliResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage);
    EXPECT_NE(result.err.find("usage"), std::string::npos);
  }
}

}  // namespace
}  // namespace voldex::cli
