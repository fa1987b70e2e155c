#include "scan/archive_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arclist/companion_file.h"
#include "arclist/listing_companion.h"
#include "catalog/model/stored_name.h"
#include "catalog/volumes/archive_contents.h"
#include "catalog/volumes/catalog_views.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/short_name.h"
#include "scan/cataloguing.h"
#include "scan/directory_scan.h"
#include "scan/scan_volume.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecord = 25;
constexpr std::string_view kVolumeId = "ARCHIVEDISK";  // 11 characters, stored whole
// 16 December 2026 10:00:00 gives y = 46 - 9 * 5 = 1, d = 416 + 12 * 32 + 16
// = 816, t = 816 * 86400 + 36000 = 70,538,400 = 0x43454A0.
constexpr std::string_view kFirstName = "F43454A0";
constexpr std::string_view kCopying = "Copying archive contents data from old ACT file...";

struct ListingNameCase {
  platform::DateTime now;
  std::string name;
};

TEST(MakeListingNameTest, CountsSecondsInAFiveYearCycle) {
  const std::vector<ListingNameCase> cases = {
      // y = 14 - 5 - 5 = 4, d = 4 * 416 + 3 * 32 + 5 = 1765,
      // t = 1765 * 86400 + 45015 = 152,541,015 = 0x9179757.
      {{1994, 3, 5, 12, 30, 15}, "F9179757"},
      // y = 5 stays, d = 5 * 416 + 32 + 1 = 2113, t = 182,563,200 = 0xAE1B180.
      {{1985, 1, 1, 0, 0, 0}, "FAE1B180"},
      {{1990, 1, 1, 0, 0, 0}, "FAE1B180"},
      // d = 33, t = 2,851,200 = 0x2B8180: six digits, padded to seven.
      {{1980, 1, 1, 0, 0, 0}, "F02B8180"},
      {{2026, 12, 16, 10, 0, 0}, std::string(kFirstName)},
  };
  for (const ListingNameCase& c : cases) {
    test::FixedClock clock(c.now);
    EXPECT_EQ(MakeListingName(), c.name) << c.now.year;
  }
}

// One record of an archive contents file, read from its bytes here rather
// than by the code under test.
struct ActRecord {
  char kind;
  std::string name;
  std::uint32_t packedSize;
};

std::vector<ActRecord> ParseAct(const std::string& bytes) {
  std::vector<ActRecord> records;
  for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
    const std::string name = bytes.substr(at + 1, 12);
    const auto byte = [&](std::size_t offset) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + offset]));
    };
    records.push_back({bytes[at], name.substr(0, name.find('\0')),
                       byte(17) | byte(18) << 8 | byte(19) << 16 | byte(20) << 24});
  }
  return records;
}

std::vector<std::string> ArchiveNames(const std::string& bytes) {
  std::vector<std::string> names;
  for (const ActRecord& record : ParseAct(bytes)) {
    if (record.kind == 'A') names.push_back(record.name);
  }
  return names;
}

// The bytes of every group whose archive record has this name, in file order.
std::string GroupsNamed(const std::string& bytes, std::string_view name) {
  std::string groups;
  bool inGroup = false;
  for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
    const std::string record = bytes.substr(at, kRecord);
    if (record[0] != 'F') inGroup = record[0] == 'A' && record.substr(1, name.size()) == name;
    if (inGroup) groups += record;
  }
  return groups;
}

std::string VolumeRecord(std::string_view id) {
  std::string record(kRecord, '\0');
  record[0] = 'V';
  record.replace(1, id.size(), id);
  return record;
}

class ScriptedEvents : public CataloguingEvents {
 public:
  void Progress(std::string_view text) override { progress.emplace_back(text); }
  bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return cancel; }
  void ClearCancelRequest() override { ++cleared; }

  bool Showed(std::string_view text) const {
    return std::find(progress.begin(), progress.end(), text) != progress.end();
  }
  int ScanProgressCount() const {
    return static_cast<int>(std::count_if(progress.begin(), progress.end(), [](const auto& text) {
      return text.starts_with("Scanning archive ");
    }));
  }

  bool cancel = false;
  int cleared = 0;
  std::vector<std::string> progress;
};

// A disk pinned to D: (so that the archive library, which finds the drive
// letters on its own, reads it too), archive contents files in C:\ARCS, and
// ZIP archives made by the zip tool.
class ArchiveScanTest : public ::testing::Test {
 protected:
  ArchiveScanTest() {
    fs::create_directories(home_.DriveC() / "arcs");
    fs::create_directories(home_.home() / "dosdevices");
    fs::create_directory_symlink(disk_.path(), home_.home() / "dosdevices" / "d:");
    platform::dos::Drives().Refresh();
    options_.archiveDirectory = "C:\\ARCS";
    options_.confirmRecatalog = false;
    options_.volumeIdText = kVolumeId;
  }

  // Zips the members (name and content each) into the disk's archive at
  // relative; the archive is made anew.
  void Zip(const std::string& relative, const std::vector<std::string>& members) {
    const test::TempDir staging;
    std::string names;
    for (const std::string& member : members) {
      staging.WriteFile(member, "content of " + member);
      names += " " + member;
    }
    const fs::path archive = disk_.path() / relative;
    fs::create_directories(archive.parent_path());
    fs::remove(archive);
    const std::string command =
        "cd '" + staging.path().string() + "' && zip -q -X '" + archive.string() + "'" + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  CatalogueResult Catalogue() {
    return CatalogueDrive(catalog_, 'D', options_, events_, views_, 0);
  }
  // Catalogues the disk again in place of its volume, as "voldex-cli
  // catalog --replace" does: the recatalogue is confirmed.
  CatalogueResult Recatalogue() {
    options_.confirmRecatalog = true;
    events_.progress.clear();
    const CatalogueResult result = Catalogue();
    EXPECT_TRUE(result.recatalogued);
    return result;
  }
  // The stored name the disk's host file has in the catalog, found by the
  // platform's own name for it.
  std::string StoredNameOf(const fs::path& relative) const {
    const std::optional<std::string> dosName = platform::dos::DosNameOf(
        (disk_.path() / relative).parent_path(), relative.filename().string());
    return MakeStoredName(dosName.value_or(""));
  }
  // The volume's record of a host file of the disk, or nullptr.
  FileRecord* FindFile(const Volume& volume, const fs::path& relative) const {
    const std::string name = StoredNameOf(relative);
    std::string directory = relative.parent_path().empty()
                                ? std::string("[root]")
                                : platform::dos::UpperDos(relative.parent_path().string() + "\\");
    for (FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
      if (file->Name() == name && file->directory->Path() == directory) return file;
    }
    return nullptr;
  }
  // Gives a host file of the disk a fixed modification time.
  void Age(const fs::path& relative) const {
    fs::last_write_time(disk_.path() / relative,
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  }
  fs::path ActPath(std::string_view listingName) const {
    return home_.DriveC() / "arcs" / (std::string(listingName) + ".ACT");
  }
  std::string Act(std::string_view listingName) const {
    return test::ReadHostFile(ActPath(listingName));
  }

  test::ScopedVoldexHome home_;
  test::FixedClock clock_{{2026, 12, 16, 10, 0, 0}};
  test::ScriptedMessageBox boxes_;
  test::TempDir disk_;
  Catalog catalog_;
  CatalogueOptions options_;
  ScriptedEvents events_;
  NoCatalogViews views_;
};

TEST_F(ArchiveScanTest, NewVolumeListsArchivesByDirectoryNumberThenName) {
  Zip("C.ZIP", {"c1.txt"});
  Zip("B.ZIP", {"b1.txt", "b2.txt"});
  Zip("SUB/A0.ZIP", {"a1.txt"});
  disk_.WriteFile("SUB/NOTES.TXT", "not an archive");

  const CatalogueResult result = Catalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(result.volume->ListingName(), kFirstName);
  const std::string act = Act(kFirstName);
  EXPECT_EQ(act.substr(0, kRecord), VolumeRecord(kVolumeId));
  EXPECT_EQ(ArchiveNames(act),
            (std::vector<std::string>{"B       ZIP", "C       ZIP", "A0      ZIP"}));
  const std::vector<ActRecord> records = ParseAct(act);
  ASSERT_EQ(records.size(), 8u);  // V, A F F, A F, A F
  EXPECT_EQ(records[1].packedSize, 2u);
  EXPECT_EQ(records[2].name, "b1      txt");
  EXPECT_FALSE(events_.Showed(kCopying));
  EXPECT_TRUE(events_.Showed("Scanning archive 1/3\rD:\\B.ZIP"));
  EXPECT_TRUE(events_.Showed("Scanning archive 3/3\rD:\\SUB\\A0.ZIP"));
  EXPECT_EQ(events_.cleared, 1);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ArchiveScanTest, NothingIsListedWhenSwitchedOffOrWithoutArchives) {
  struct Case {
    bool scanArchives;
    bool withArchive;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    Catalog catalog;
    fs::remove_all(disk_.path() / "X.ZIP");
    if (c.withArchive) Zip("X.ZIP", {"x.txt"});
    disk_.WriteFile("README.TXT", "text");
    options_.scanArchives = c.scanArchives;
    const CatalogueResult result = CatalogueDrive(catalog, 'D', options_, events_, views_, 0);
    ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
    EXPECT_EQ(result.volume->ListingName(), "");
    EXPECT_TRUE(fs::is_empty(home_.DriveC() / "arcs")) << c.scanArchives;
  }
}

TEST_F(ArchiveScanTest, RecatalogueCopiesUnchangedGroupsAndListsChangedArchives) {
  Zip("CHANGE.ZIP", {"d.txt"});
  Zip("KEEP.ZIP", {"a.txt", "b.txt"});
  // More than one 15000-byte block of records, so the copy crosses blocks.
  std::vector<std::string> many;
  for (int i = 0; i < 700; ++i) many.push_back("m" + std::to_string(i) + ".txt");
  Zip("SUB/KEEP.ZIP", many);
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);

  // Marks the old members so that a copy can be told from a new listing.
  std::string old = Act(kFirstName);
  for (std::size_t at = kRecord; at < old.size(); at += kRecord) {
    if (old[at] == 'F') old.replace(at + 17, 4, "\x7F\x7F\x7F\x7F");
  }
  test::WriteHostFile(ActPath(kFirstName), old);
  Zip("CHANGE.ZIP", {"d.txt", "e.txt"});
  events_.progress.clear();

  const CatalogueResult result = Catalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  ASSERT_TRUE(result.recatalogued);
  EXPECT_EQ(result.archivesToScan, 1);
  EXPECT_EQ(result.archivesUnchanged, 2);
  // The old file still existed when the name was made: the next second's.
  EXPECT_EQ(result.volume->ListingName(), "F43454A1");
  EXPECT_FALSE(fs::exists(ActPath(kFirstName)));

  const std::string act = Act("F43454A1");
  const std::string copied = GroupsNamed(old, "KEEP    ZIP");
  ASSERT_EQ(copied.size(), (1 + 2 + 1 + 700) * kRecord);
  EXPECT_EQ(act.substr(0, kRecord), VolumeRecord(kVolumeId));
  EXPECT_EQ(act.substr(kRecord, copied.size()), copied);
  const std::vector<ActRecord> relisted = ParseAct(act.substr(kRecord + copied.size()));
  ASSERT_EQ(relisted.size(), 3u);
  EXPECT_EQ(relisted[0].name, "CHANGE  ZIP");
  EXPECT_EQ(relisted[0].packedSize, 2u);
  EXPECT_NE(relisted[1].packedSize, 0x7F7F7F7Fu);
  EXPECT_TRUE(events_.Showed(kCopying));
  EXPECT_EQ(events_.ScanProgressCount(), 1);
  EXPECT_TRUE(events_.Showed("Scanning archive 1/1\rD:\\CHANGE.ZIP"));
  for (const FileRecord* file = result.volume->firstFile; file; file = file->next) {
    EXPECT_FALSE(file->tagged);
  }
}

TEST_F(ArchiveScanTest, ALongCopyOfUnchangedListingsShowsItsTextAgainAsItGoes) {
  // The library lists at most 2048 members of one archive: three archives.
  constexpr int kArchives = 3;
  constexpr int kMembersEach = 1000;
  std::vector<std::string> many;
  for (int i = 0; i < kMembersEach; ++i) many.push_back("m" + std::to_string(i) + ".txt");
  for (int archive = 0; archive < kArchives; ++archive) {
    Zip("KEEP" + std::to_string(archive) + ".ZIP", many);
  }
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  const std::string old = Act(kFirstName);
  ASSERT_EQ(old.size(), (1 + kArchives * (1 + kMembersEach)) * kRecord);

  const CatalogueResult result = Recatalogue();
  ASSERT_EQ(result.archivesUnchanged, kArchives);
  EXPECT_EQ(Act(result.volume->ListingName()), old);
  EXPECT_GE(std::count(events_.progress.begin(), events_.progress.end(), kCopying),
            1 + kArchives * kMembersEach / kArchiveRecordsPerProgress);
}

TEST_F(ArchiveScanTest, WithoutTheOldFileEveryArchiveIsListed) {
  Zip("ONE.ZIP", {"1.txt"});
  Zip("TWO.ZIP", {"2.txt"});
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  fs::remove(ActPath(kFirstName));
  events_.progress.clear();

  const CatalogueResult result = Catalogue();
  ASSERT_TRUE(result.recatalogued);
  EXPECT_EQ(result.archivesUnchanged, 2);
  // The old name is not taken again even though its file is gone.
  EXPECT_EQ(result.volume->ListingName(), "F43454A1");
  EXPECT_EQ(ArchiveNames(Act("F43454A1")),
            (std::vector<std::string>{"ONE     ZIP", "TWO     ZIP"}));
  EXPECT_FALSE(events_.Showed(kCopying));
  EXPECT_TRUE(events_.Showed("Scanning archive 1/2\rD:\\ONE.ZIP"));
  EXPECT_TRUE(events_.Showed("Scanning archive 2/2\rD:\\TWO.ZIP"));
}

TEST_F(ArchiveScanTest, AFileThatCannotBeMadeStopsTheScanAndKeepsTheOldListing) {
  Zip("ONE.ZIP", {"1.txt"});
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  const std::string old = Act(kFirstName);
  Zip("ONE.ZIP", {"1.txt", "2.txt"});
  options_.archiveDirectory = "C:\\MISSING\\";
  events_.progress.clear();

  const CatalogueResult result = Catalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(result.volume->ListingName(), kFirstName);
  EXPECT_EQ(Act(kFirstName), old);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Unable to create file C:\\MISSING\\F43454A1.ACT !");
  EXPECT_EQ(boxes_.shown()[0].caption, "Archive-scan aborted");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
  EXPECT_EQ(events_.ScanProgressCount(), 0);
  EXPECT_FALSE(fs::exists(home_.DriveC() / "MISSING"));
}

TEST_F(ArchiveScanTest, ACancelRequestIsAskedAfterEveryFileUntilYes) {
  struct Case {
    std::vector<int> answers;
    std::vector<std::string> listed;
    std::size_t questions;
  };
  const std::vector<Case> cases = {
      {{platform::kIdYes}, {"A       ZIP"}, 1},
      {{platform::kIdNo, platform::kIdYes}, {"A       ZIP", "B       ZIP"}, 2},
      // The question comes after a file that is no archive too.
      {{platform::kIdNo, platform::kIdNo, platform::kIdNo}, {"A       ZIP", "B       ZIP"}, 3},
  };
  Zip("A.ZIP", {"a.txt"});
  Zip("B.ZIP", {"b.txt"});
  disk_.WriteFile("C.TXT", "not an archive");
  events_.cancel = true;
  for (const Case& c : cases) {
    test::ScriptedMessageBox boxes;
    for (const int answer : c.answers) boxes.Answer(answer);
    ScanVolume scan;
    ASSERT_EQ(PrepareScanVolume('D', scan, 0), 0);
    ASSERT_EQ(ScanDirectories(scan, {}), 0);
    Catalog catalog;
    events_.cleared = 0;

    const CatalogueResult result = CatalogueScanVolume(catalog, scan, options_, events_, views_, 0);
    ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
    const std::string name(result.volume->ListingName());
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(ArchiveNames(Act(name)), c.listed);
    EXPECT_EQ(events_.cleared, 1);
    ASSERT_EQ(boxes.shown().size(), c.questions);
    for (const test::ShownMessage& shown : boxes.shown()) {
      EXPECT_EQ(shown.text, "Click YES to stop, or NO to continue scanning archives");
      EXPECT_EQ(shown.caption, "Cancel archive scan");
      EXPECT_EQ(shown.flags, 0x44u);
    }
  }
}

// Members of every group with this archive name, each group as its members'
// names joined by spaces, in file order.
std::vector<std::string> MembersOf(const std::string& act, std::string_view name) {
  std::vector<std::string> groups;
  bool inGroup = false;
  for (const ActRecord& record : ParseAct(act)) {
    if (record.kind != 'F') {
      inGroup = record.kind == 'A' && record.name == name;
      if (inGroup) groups.emplace_back();
    } else if (inGroup) {
      groups.back() += (groups.back().empty() ? "" : " ") + record.name;
    }
  }
  return groups;
}

// Regression: a new sibling renumbered the aliases, and the recatalogue,
// matching by stored name, gave each description to a neighbour and each
// listing of two archives of one size and date to the other.
TEST_F(ArchiveScanTest, ReplaceKeepsDescriptionsAndListingsWithTheirOwnFiles) {
  for (const char* name : {"LongName1.txt", "LongName2.txt", "LongName3.txt"}) {
    disk_.WriteFile(name, name);
  }
  Zip("backup one.zip", {"one.txt"});
  Zip("backup two.zip", {"two.txt"});
  Age("backup one.zip");
  fs::last_write_time(disk_.path() / "backup two.zip",
                      fs::last_write_time(disk_.path() / "backup one.zip"));
  ASSERT_EQ(fs::file_size(disk_.path() / "backup one.zip"),
            fs::file_size(disk_.path() / "backup two.zip"));
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  for (const char* name : {"LongName1.txt", "LongName2.txt", "LongName3.txt", "backup one.zip"}) {
    FileRecord* file = FindFile(*catalog_.volumes[0], name);
    ASSERT_NE(file, nullptr) << name;
    file->SetDescription(std::string("about ") + name);
  }
  const std::string aliasOfOne = StoredNameOf("backup one.zip");

  disk_.WriteFile("LongName0.txt", "new");
  Zip("backup 0.zip", {"zero.txt"});
  const CatalogueResult result = Recatalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);

  EXPECT_EQ(StoredNameOf("backup one.zip"), aliasOfOne);
  for (const char* name : {"LongName1.txt", "LongName2.txt", "LongName3.txt", "backup one.zip"}) {
    const FileRecord* file = FindFile(*result.volume, name);
    ASSERT_NE(file, nullptr) << name;
    EXPECT_EQ(file->Description(), std::string("about ") + name);
  }
  EXPECT_EQ(FindFile(*result.volume, "LongName0.txt")->Description(), "");
  EXPECT_EQ(result.archivesUnchanged, 2);
  const std::string act = Act(result.volume->ListingName());
  const struct {
    const char* archive;
    const char* members;
  } listings[] = {{"backup 0.zip", "zero    txt"},
                  {"backup one.zip", "one     txt"},
                  {"backup two.zip", "two     txt"}};
  for (const auto& listing : listings) {
    EXPECT_EQ(MembersOf(act, StoredNameOf(listing.archive)),
              std::vector<std::string>{listing.members})
        << listing.archive;
  }
}

// Regression: of two archives of one name, the second was always taken as
// unchanged, so a changed D2\SAME.ZIP kept its old listing beside the new.
TEST_F(ArchiveScanTest, ReplaceTellsNamesakeArchivesApartByDirectory) {
  Zip("D1/SAME.ZIP", {"a.txt"});
  Zip("D2/SAME.ZIP", {"b.txt"});
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  FindFile(*catalog_.volumes[0], "D1/SAME.ZIP")->SetDescription("first");
  FindFile(*catalog_.volumes[0], "D2/SAME.ZIP")->SetDescription("second");

  // D0 comes first in the walk, so both old directory numbers move.
  Zip("D0/OTHER.ZIP", {"o.txt"});
  Zip("D2/SAME.ZIP", {"b.txt", "c.txt"});
  const CatalogueResult result = Recatalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);

  EXPECT_EQ(FindFile(*result.volume, "D1/SAME.ZIP")->Description(), "first");
  EXPECT_EQ(FindFile(*result.volume, "D2/SAME.ZIP")->Description(), "second");
  std::vector<std::string> groups = MembersOf(Act(result.volume->ListingName()), "SAME    ZIP");
  std::ranges::sort(groups);
  EXPECT_EQ(groups, (std::vector<std::string>{"a       txt", "b       txt c       txt"}));
}

TEST_F(ArchiveScanTest, ReplaceCopiesNamesakeArchivesThatAllStayedAsTheyWere) {
  Zip("D1/SAME.ZIP", {"a.txt"});
  Zip("D2/SAME.ZIP", {"b.txt"});
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  disk_.WriteFile("D1/NOTES.TXT", "not an archive");

  const CatalogueResult result = Recatalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(result.archivesUnchanged, 2);
  EXPECT_TRUE(events_.Showed(kCopying));
  EXPECT_EQ(events_.ScanProgressCount(), 0);
  EXPECT_EQ(MembersOf(Act(result.volume->ListingName()), "SAME    ZIP"),
            (std::vector<std::string>{"a       txt", "b       txt"}));
}

// Regression: a recatalogue that found no archive kept the listing of the
// archives that were gone.
TEST_F(ArchiveScanTest, ReplaceWithoutArchivesLeftDropsTheOldListing) {
  Zip("X.ZIP", {"x.txt"});
  disk_.WriteFile("README.TXT", "text");
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  ASSERT_TRUE(fs::exists(ActPath(kFirstName)));

  // Without archive scanning the old listing stays as it is.
  fs::remove(disk_.path() / "X.ZIP");
  options_.scanArchives = false;
  CatalogueResult result = Recatalogue();
  EXPECT_EQ(result.volume->ListingName(), kFirstName);
  EXPECT_TRUE(fs::exists(ActPath(kFirstName)));

  options_.scanArchives = true;
  result = Recatalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  EXPECT_EQ(result.volume->ListingName(), "");
  EXPECT_TRUE(fs::is_empty(home_.DriveC() / "arcs"));
  EXPECT_TRUE(boxes_.shown().empty());
}

std::vector<arclist::MemberRecord> RecordsOf(const std::string& bytes) {
  std::vector<arclist::MemberRecord> records(bytes.size() / kRecord);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecord), kRecord,
                records[i].begin());
  }
  return records;
}

// What the companion of a listing holds for each of its archives, in file
// order: the archive's path and its members' paths, or "-" for none.
std::vector<std::string> CompanionPaths(const std::string& listing, std::string_view listingName) {
  const arclist::ListingCompanion companion =
      arclist::ReadCompanionOf(ArchiveContentsPath("C:\\ARCS", listingName));
  const std::vector<arclist::MemberRecord> records = RecordsOf(listing);
  std::vector<std::string> paths;
  for (std::size_t at = 0; at < records.size(); ++at) {
    if (records[at][0] != 'A') continue;
    std::size_t end = at + 1;
    while (end < records.size() && records[end][0] == 'F') ++end;
    const arclist::ArchiveDetail* detail =
        companion.Find(at, std::span(records).subspan(at, end - at));
    if (detail == nullptr) {
      paths.push_back("-");
      continue;
    }
    std::string text = detail->path + ":";
    for (const arclist::MemberDetail& member : detail->members) text += " " + member.path;
    paths.push_back(text);
  }
  return paths;
}

TEST(ArchiveCompanionPathTest, TheCatalogNamesTheCompanionAsTheLibraryDoes) {
  for (const std::string_view directory : {"C:\\ARCS", "C:\\ARCS\\"}) {
    for (const std::string_view name : {"F43454A0", "f43454a0"}) {
      EXPECT_EQ(arclist::CompanionPathOf(ArchiveContentsPath(directory, name)),
                ArchiveCompanionPath(directory, name));
    }
  }
}

// A recatalogue copies the companion blocks of the archives it copies to
// their new places; a companion already under the new name (left by an
// earlier listing of that name) is cut back first.
TEST_F(ArchiveScanTest, RecatalogueCopiesTheCompanionBlocksOfUnchangedArchives) {
  Zip("A_KEEP.ZIP", {"a_long_member_name.txt", "another_long_one.txt"});
  Zip("B_CHANGE.ZIP", {"changing_member.txt"});
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  ASSERT_EQ(CompanionPaths(Act(kFirstName), kFirstName),
            (std::vector<std::string>{"A_KEEP.ZIP: a_long_member_name.txt another_long_one.txt",
                                      "B_CHANGE.ZIP: changing_member.txt"}));

  // The stale companion has a block for the very records A_KEEP.ZIP's copy
  // will have, at the same place.
  const std::vector<arclist::MemberRecord> keep = RecordsOf(Act(kFirstName).substr(0, 4 * kRecord));
  const arclist::ArchiveDetail stale{"stale.zip",
                                     {{"stale_one", 1, 1, {}, {}}, {"stale_two", 1, 1, {}, {}}}};
  test::WriteHostFile(home_.DriveC() / "arcs" / "F43454A1.LFN",
                      std::string(arclist::CompanionHeader()) +
                          arclist::EncodeCompanionBlock(1, std::span(keep).subspan(1), stale));
  Zip("B_CHANGE.ZIP", {"changing_member.txt", "new_member.txt"});

  const CatalogueResult result = Recatalogue();
  ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
  ASSERT_EQ(result.volume->ListingName(), "F43454A1");
  EXPECT_EQ(CompanionPaths(Act("F43454A1"), "F43454A1"),
            (std::vector<std::string>{"A_KEEP.ZIP: a_long_member_name.txt another_long_one.txt",
                                      "B_CHANGE.ZIP: changing_member.txt new_member.txt"}));
  EXPECT_EQ(test::ReadHostFile(home_.DriveC() / "arcs" / "F43454A1.LFN").find("stale"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(ActPath(kFirstName)));
  EXPECT_FALSE(fs::exists(home_.DriveC() / "arcs" / (std::string(kFirstName) + ".LFN")));
}

// A group appended by a program that does not know the companion, here the
// same records again, shows its records alone.
TEST_F(ArchiveScanTest, AGroupAppendedWithoutTheCompanionHasNoBlock) {
  Zip("KEEP.ZIP", {"a_long_member_name.txt"});
  ASSERT_EQ(Catalogue().outcome, CatalogueOutcome::kInserted);
  // The same records after a volume record and one more group: KEEP.ZIP's
  // block is for record number 1, not 3.
  const std::string act = Act(kFirstName);
  const std::string group = act.substr(kRecord);
  test::WriteHostFile(ActPath(kFirstName), act.substr(0, kRecord) + group + group);
  EXPECT_EQ(CompanionPaths(Act(kFirstName), kFirstName),
            (std::vector<std::string>{"KEEP.ZIP: a_long_member_name.txt", "-"}));
}

}  // namespace
}  // namespace voldex
