#include "catalog/format/whole_disk_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

// 5 March 1994, 13:07:58 as MS-DOS words.
constexpr std::uint16_t kDate = (14 << 9) | (3 << 5) | 5;
constexpr std::uint16_t kTime = (13 << 11) | (7 << 5) | 29;
// 1 March 2150, 09:20:31 UTC.
constexpr std::int64_t kYear2150 = 5'685'412'831;

// A scanned volume: [root], Docs\ and Docs\Letters 2024\ in the 16-bit view
// (the second under its alias), a host-only directory seven levels down,
// DOS\UTILS\ known only from its record, and a file in each.
class WholeDiskNamesTest : public ::testing::Test {
 protected:
  WholeDiskNamesTest() {
    DirectoryRecord& root = *volume_->firstDirectory;
    DirectoryRecord& docs = test::AddDirectory(*volume_, "DOCS\\", 1);
    test::SetHostDirectory(*volume_, docs, root, "Docs");
    DirectoryRecord& letters = test::AddDirectory(*volume_, "DOCS\\LETTER~1\\", 2);
    test::SetHostDirectory(*volume_, letters, docs, "Letters 2024");
    test::AddDirectory(*volume_, "DOS\\UTILS\\", 3);
    readme_ = &test::AddFile(*volume_, {"README  TXT", 0, 42, "", kDate, kTime});
    reply_ = &test::AddFile(*volume_, {"REPLYT~1ODT", 2, 1000, "", kDate, kTime});
    test::SetHostFile(*volume_, *reply_, "reply to Zo\xC3\xAB.odt", 5'368'709'120, kYear2150);
    utility_ = &test::AddFile(*volume_, {"CAF\xC9    COM", 3, 7, "", kDate, kTime});
    DirectoryRecord* deep = &letters;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
      deep = &test::AddHostOnlyDirectory(*volume_, *deep, name, "DOCS\\LETTER~1\\A\\B\\");
    }
    deepFile_ = &test::AddHostOnlyFile(*volume_, *deep, {"DEEP~1  TXT", 0, 9, "", kDate, kTime},
                                       "deep \xE2\x80\x94 note.txt", 9, kNoHostTime);
  }

  std::unique_ptr<Volume> volume_ = test::MakeVolume("DISK");
  FileRecord* readme_ = nullptr;
  FileRecord* reply_ = nullptr;
  FileRecord* utility_ = nullptr;
  FileRecord* deepFile_ = nullptr;
};

TEST_F(WholeDiskNamesTest, PathsTakeTheHostsNamesAndTheRecordsWhereTheHostGaveNone) {
  struct Case {
    const FileRecord* file;
    const char* name;
    const char* path;
    const char* dosPath;
  };
  for (const Case& c : {
           Case{readme_, "README.TXT", "README.TXT", "README.TXT"},
           Case{reply_, "reply to Zo\xC3\xAB.odt", "Docs/Letters 2024/reply to Zo\xC3\xAB.odt",
                "DOCS\\LETTER~1\\REPLYT~1.ODT"},
           // A directory without a parent link is its record's path; the
           // record's Windows-1252 comes out as UTF-8.
           Case{utility_, "CAF\xC3\x89.COM", "DOS/UTILS/CAF\xC3\x89.COM",
                "DOS\\UTILS\\CAF\xC3\x89.COM"},
           // Outside the 16-bit view there is no DOS path.
           Case{deepFile_, "deep \xE2\x80\x94 note.txt",
                "Docs/Letters 2024/a/b/c/d/e/f/deep \xE2\x80\x94 note.txt", ""},
       }) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WholeFileName(*c.file), c.name);
    EXPECT_EQ(WholeFilePath(*c.file), c.path);
    EXPECT_EQ(WholeFilePath(WholeDirectoryPath(*c.file->directory), *c.file), c.path);
    EXPECT_EQ(DosFilePath(*c.file), c.dosPath);
  }
  EXPECT_EQ(WholeDirectoryPath(*volume_->firstDirectory), "");
}

TEST_F(WholeDiskNamesTest, TheHostsTimeComesFirstAndTheRecordsReadsAsLocalTime) {
  const test::ScopedTimeZone zone(test::kCentralEurope);
  // 13:07:58 in Central Europe in March is 12:07:58 UTC.
  constexpr std::int64_t kRecordTime = 762'869'278;
  EXPECT_EQ(WholeModifiedTime(*readme_), kRecordTime);
  EXPECT_EQ(DosModifiedTime(*readme_), kRecordTime);
  EXPECT_EQ(WholeModifiedTime(*reply_), kYear2150);
  EXPECT_EQ(DosModifiedTime(*reply_), kRecordTime);
  EXPECT_EQ(WholeModifiedTime(*deepFile_), kRecordTime);
}

}  // namespace
}  // namespace voldex
