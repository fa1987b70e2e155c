// The members of one archive as the archive contents dialog shows them:
// found in hand-made archive contents files (which archive, where its
// members end, what is missing), and in the listing of real zip archives
// with long names, catalogued through the cataloguing service.
#include "scan/archive_contents_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/format/text_format.h"
#include "catalog/volumes/catalog_views.h"
#include "platform/dos/drive_table.h"
#include "scan/cataloguing.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

namespace fs = std::filesystem;
using Outcome = ArchiveContents::Outcome;

// 12 June 1993 and 3 February 1995 as MS-DOS date words.
constexpr std::uint16_t kJune93 = (13 << 9) | (6 << 5) | 12;
constexpr std::uint16_t kFebruary95 = (15 << 9) | (2 << 5) | 3;

// One 25-byte record, written from its field offsets here rather than by
// the code under test.
std::string Record(char kind, std::string_view name, std::uint16_t date = 0,
                   std::uint32_t packed = 0, std::uint32_t original = 0) {
  std::string record(25, '\0');
  record[0] = kind;
  record.replace(1, name.size(), name);
  const auto put = [&record](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) record[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(15, date, 2);
  put(17, packed, 4);
  put(21, original, 4);
  return record;
}

std::string Member(std::string_view name, std::uint32_t original, std::uint32_t packed = 10,
                   std::uint16_t date = kJune93) {
  return Record('F', name, date, packed, original);
}

// The member line as its columns are laid out: base, extension, original
// and packed size, date.
std::string LineOf(std::string_view base, std::string_view extension, std::int64_t original,
                   std::int64_t packed, std::uint16_t date) {
  return std::string(base) + " " + std::string(extension) + " " + FormatSizeColumn(original) +
         FormatSizeColumn(packed) + " " + FormatDate(date, DateOrder::kDayFirst) + "  ";
}

// Volume DISK1 with its archive contents file F0000001.ACT in C:\ARCS, made
// by hand, and a few archive files.
class ArchiveContentsFileTest : public ::testing::Test {
 protected:
  ArchiveContentsFileTest() {
    SetDateOrder(DateOrder::kDayFirst);
    fs::create_directories(home_.DriveC() / "arcs");
    volume_->SetListingName("F0000001");
  }

  void PutListing(const std::string& records) const {
    test::WriteHostFile(home_.DriveC() / "arcs" / "F0000001.ACT", records);
  }
  FileRecord& Archive(std::string_view storedName, std::int64_t size = 1000) {
    return test::AddFile(*volume_, {storedName, 0, size});
  }
  ArchiveContents Read(const FileRecord& archive) const {
    return ReadArchiveContents(archive, "C:\\ARCS");
  }

  test::ScopedVoldexHome home_;
  std::unique_ptr<Volume> volume_ = test::MakeVolume("DISK1");
};

TEST_F(ArchiveContentsFileTest, TheFirstArchiveOfTheNameGivesItsSummaryAndMembersInOrder) {
  // Two BACKUP.ZIP from different directories: the second is never reached.
  PutListing(Record('V', "DISK1") + Record('A', "BACKUP  ZIP", kFebruary95, 2, 7000) +
             Member("ZETA    TXT", 4000, 1000) + Member("ALPHA   C  ", 3000, 1500, kFebruary95) +
             Record('A', "BACKUP  ZIP", kJune93, 1, 10) + Member("OTHER   TXT", 10));
  const ArchiveContents contents = Read(Archive("BACKUP  ZIP", 3500));
  ASSERT_EQ(contents.outcome, Outcome::kListed);
  EXPECT_EQ(contents.archiveSize, 3500);
  EXPECT_EQ(contents.originalTotal, 7000);
  EXPECT_EQ(contents.memberCount, 2);
  EXPECT_EQ(contents.latestDate, kFebruary95);
  EXPECT_EQ(contents.ratioPercent, 50);
  EXPECT_EQ(contents.lines,
            (std::vector<std::string>{LineOf("ZETA    ", "TXT", 4000, 1000, kJune93),
                                      LineOf("ALPHA   ", "C  ", 3000, 1500, kFebruary95)}));
}

TEST_F(ArchiveContentsFileTest, MembersEndAtTheNextArchiveOrAtTheEndOfTheFile) {
  PutListing(Record('V', "DISK1") + Record('A', "FIRST   ZIP", 0, 2, 30) +
             Member("ONE     TXT", 10) + Member("TWO     TXT", 20) +
             Record('A', "LAST    ARJ", 0, 3, 60) + Member("THREE   TXT", 10) +
             Member("FOUR    TXT", 20) + Member("FIVE    TXT", 30));
  const struct {
    const char* archive;
    std::vector<std::string> bases;
  } cases[] = {
      {"FIRST   ZIP", {"ONE     ", "TWO     "}},
      {"LAST    ARJ", {"THREE   ", "FOUR    ", "FIVE    "}},
  };
  for (const auto& c : cases) {
    const ArchiveContents contents = Read(Archive(c.archive));
    ASSERT_EQ(contents.outcome, Outcome::kListed) << c.archive;
    std::vector<std::string> bases;
    for (const std::string& line : contents.lines) bases.push_back(line.substr(0, 8));
    EXPECT_EQ(bases, c.bases) << c.archive;
  }
}

TEST_F(ArchiveContentsFileTest, AMissingFileAndAnArchiveNotListedAreToldApart) {
  FileRecord& archive = Archive("BACKUP  ZIP");
  const ArchiveContents missing = Read(archive);
  EXPECT_EQ(missing.outcome, Outcome::kFileMissing);
  EXPECT_EQ(missing.listingFile, "F0000001.ACT");

  // Members of another archive, and a member record before any archive.
  PutListing(Record('V', "DISK1") + Member("BACKUP  ZIP", 10) +
             Record('A', "OTHER   ZIP", 0, 1, 10) + Member("BACKUP  ZIP", 10));
  const ArchiveContents notListed = Read(archive);
  EXPECT_EQ(notListed.outcome, Outcome::kNoData);
  EXPECT_EQ(notListed.listingFile, "F0000001.ACT");
  EXPECT_TRUE(notListed.lines.empty());
}

TEST_F(ArchiveContentsFileTest, AnArchiveOfEmptyFilesHasARatioOfNothing) {
  PutListing(Record('V', "DISK1") + Record('A', "EMPTY   ZIP", kJune93, 2, 0) +
             Member("A       TXT", 0, 0) + Member("B       TXT", 0, 0));
  const ArchiveContents contents = Read(Archive("EMPTY   ZIP", 210));
  ASSERT_EQ(contents.outcome, Outcome::kListed);
  EXPECT_EQ(contents.originalTotal, 0);
  EXPECT_EQ(contents.ratioPercent, 0);
  EXPECT_EQ(contents.lines.size(), 2u);
}

TEST(CompressionRatioTest, IsWhatTheArchiveSavesOfTheOriginalsRounded) {
  const struct {
    std::int64_t size, total, percent;
  } cases[] = {
      {1000, 4000, 75},
      {1, 3, 67},         // 33.3 % of the original rounds to 33
      {1, 200, 99},       // half a percent rounds up
      {5000, 4000, -25},  // stored, with headers: larger than its members
      {210, 0, 0},        // nothing to compare
      {5'000'000'000, 1, -499'999'999'900},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompressionRatio(c.size, c.total), c.percent) << c.size << " of " << c.total;
  }
}

TEST(ArchiveMemberLineTest, PutsEachFieldInItsColumn) {
  SetDateOrder(DateOrder::kDayFirst);
  const struct {
    std::string record;
    std::string line;
  } cases[] = {
      {Member("README  TXT", 12345, 6789, kJune93), "README   TXT    12345    6789 12-06-93  "},
      {Member("MAKEFILE   ", 0, 0, kFebruary95), "MAKEFILE            0       0 03-02-95  "},
      // A nine-character base leaves its ninth in the extension's columns.
      {Member("LONGNAME1C ", 10'000'000, 2'500'000, kJune93),
       "LONGNAME 1C     10.0M 2500000 12-06-93  "},
  };
  for (const auto& c : cases) {
    arclist::MemberRecord record{};
    std::copy(c.record.begin(), c.record.end(), record.begin());
    const std::string line = ArchiveMemberLine(record, nullptr);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.size(), 40u);
  }
}

TEST(ArchiveMemberLineTest, TheCompanionsPathFollowsWhereTheColumnsDoNotShowIt) {
  SetDateOrder(DateOrder::kDayFirst);
  arclist::MemberRecord record{};
  const std::string bytes = Member("reply abodt", 300, 100, kJune93);
  std::copy(bytes.begin(), bytes.end(), record.begin());
  const struct {
    std::string path;
    std::string after;
  } cases[] = {
      {"Letters/reply about the parking permit.odt", "Letters/reply about the parking permit.odt"},
      {"r\xC3\xA9ponse.odt", "r\xE9ponse.odt"},  // Windows-1252, as the list shows it
      {"reply ab.odt", ""},                      // what the columns say already
  };
  for (const auto& c : cases) {
    arclist::MemberDetail detail;
    detail.path = c.path;
    detail.originalSize = 5'000'000'000;
    detail.packedSize = 300;
    const std::string line = ArchiveMemberLine(record, &detail);
    EXPECT_EQ(line.substr(0, 40), LineOf("reply ab", "odt", 5'000'000'000, 300, kJune93)) << c.path;
    EXPECT_EQ(line.substr(40), c.after);
  }
}

// Drive D: a host tree whose zip archives are made by the zip tool and
// catalogued, archive contents included, into C:\ARCS.
class CataloguedArchivesTest : public ::testing::Test {
 protected:
  CataloguedArchivesTest() {
    SetDateOrder(DateOrder::kDayFirst);
    fs::create_directories(home_.DriveC() / "arcs");
    platform::dos::Drives().Map(test::DriveAt('D', disk_.path()));
  }

  // Zips the members, each a relative path and its content, into the
  // disk's archive at relative.
  void Zip(const std::string& relative,
           const std::vector<std::pair<std::string, std::string>>& members) const {
    const test::TempDir staging;
    std::string names;
    for (const auto& [name, content] : members) {
      staging.WriteFile(name, content);
      names += " '" + name + "'";
    }
    const fs::path archive = disk_.path() / relative;
    fs::create_directories(archive.parent_path());
    const std::string command =
        "cd '" + staging.path().string() + "' && zip -q -X '" + archive.string() + "'" + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  Volume& Catalogue() {
    CatalogueOptions options;
    options.volumeIdText = "ZIPS";
    options.archiveDirectory = "C:\\ARCS";
    Quiet quiet;
    NoCatalogViews views;
    const CatalogueResult result = CatalogueDrive(catalog_, 'D', options, quiet, views, 0);
    EXPECT_EQ(result.outcome, CatalogueOutcome::kInserted);
    return *result.volume;
  }

  static const FileRecord& FileNamed(const Volume& volume, std::string_view hostName) {
    for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
      if (file->hostName == hostName || file->Name() == hostName) return *file;
    }
    ADD_FAILURE() << hostName << " is not on " << volume.Id();
    return *volume.firstFile;
  }

  struct Quiet : CataloguingEvents {
    void Progress(std::string_view) override {}
    bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
      return true;
    }
    bool CancelRequested() override { return false; }
  };

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::TempDir disk_;
  Catalog catalog_;
};

TEST_F(CataloguedArchivesTest, LongMemberPathsAndWholeSizesComeFromTheListingsCompanion) {
  const std::string letter(5000, 'l');
  Zip("Holiday backup.zip",
      {{"Letters to the council/reply about the parking permit.odt", letter}, {"a.txt", "short"}});
  Zip("OTHER.ZIP", {{"b.txt", "other"}});
  const Volume& volume = Catalogue();
  ASSERT_FALSE(volume.ListingName().empty());

  // The archive with a long name is found by its alias, as the listing
  // names it.
  const FileRecord& archive = FileNamed(volume, "Holiday backup.zip");
  const ArchiveContents contents = ReadArchiveContents(archive, "C:\\ARCS");
  ASSERT_EQ(contents.outcome, Outcome::kListed);
  EXPECT_EQ(contents.archiveSize,
            static_cast<std::int64_t>(fs::file_size(disk_.path() / "Holiday backup.zip")));
  EXPECT_EQ(contents.originalTotal, 5005);
  EXPECT_EQ(contents.memberCount, 2);
  ASSERT_EQ(contents.lines.size(), 2u);
  EXPECT_EQ(contents.lines[0].substr(0, 12), "reply ab out");
  EXPECT_EQ(contents.lines[0].substr(13, 8), FormatSizeColumn(5000));
  EXPECT_EQ(contents.lines[0].substr(40),
            "Letters to the council/reply about the parking permit.odt");
  EXPECT_EQ(contents.lines[1].substr(0, 12), "a        txt");
  EXPECT_EQ(contents.lines[1].size(), 40u) << "the columns say it all";
  EXPECT_EQ(contents.ratioPercent, CompressionRatio(contents.archiveSize, contents.originalTotal));
  EXPECT_TRUE(boxes_.shown().empty());
}

}  // namespace
}  // namespace voldex
