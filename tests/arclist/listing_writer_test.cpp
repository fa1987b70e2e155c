#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
#include "arclist/companion_file.h"
#include "arclist/listing_companion.h"
#include "arclist/listing_writer.h"
#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

using arclist::ArchiveState;
using arclist::kMemberRecordSize;

// Lets a write run into a file size limit and fail part-way, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class ListingWriterTest : public ::testing::Test {
 protected:
  ListingWriterTest() : state_(none_, 0) {
    state_.AddMember("docs/README.TXT", 0x5264, 0x28C3, 1000, 400);
    state_.AddMember("IO.C", 0x5301, 0x0001, 20, 20);
    state_.AddMember("MAKEFILE", 0x4000, 0x0002, 3, 3);
  }

  bool Write(std::string_view listingName, std::string_view archivePath = "C:\\DISK\\TOOLS.ZIP") {
    return arclist::WriteListing(state_, archivePath, workspace_.DosPath(listingName));
  }

  static std::string VolumeRecord() {
    std::string record(kMemberRecordSize, '\0');
    record.replace(0, 5, "VDISK");
    return record;
  }

  ArchiveWorkspace workspace_;
  platform::dos::DosFile none_;
  ArchiveState state_;
};

TEST_F(ListingWriterTest, CreatesAMissingListingWithTheArchiveRecordFirst) {
  ASSERT_TRUE(Write("NEW.ACT"));
  const auto records = DecodeRecords(workspace_.Read("NEW.ACT"));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(workspace_.Read("NEW.ACT").size(), 4 * kMemberRecordSize);

  const ListedRecord& archive = records[0];
  EXPECT_EQ(archive.kind, 'A');
  EXPECT_EQ(archive.name, std::string("TOOLS   ZIP\0", 12));
  EXPECT_EQ(archive.time, 0);
  EXPECT_EQ(archive.date, 0x5301);
  EXPECT_EQ(archive.packedSize, 3u);
  EXPECT_EQ(archive.originalSize, 1023u);

  EXPECT_EQ(PaddedNames({records.begin() + 1, records.end()}),
            (std::vector<std::string>{"README  TXT", "IO      C  ", "MAKEFILE   "}));
  EXPECT_EQ(records[1].kind, 'F');
  EXPECT_EQ(records[1].packedSize, 400u);
  EXPECT_EQ(records[3].time, 2);
}

TEST_F(ListingWriterTest, AppendsAfterWhatIsThere) {
  workspace_.Write("VOL.ACT", VolumeRecord());
  ASSERT_TRUE(Write("VOL.ACT", "C:\\DISK\\FIRST.ZIP"));
  const std::string afterFirst = workspace_.Read("VOL.ACT");
  ASSERT_TRUE(Write("VOL.ACT", "C:\\DISK\\SECOND.ARJ"));

  const std::string listing = workspace_.Read("VOL.ACT");
  ASSERT_EQ(listing.size(), 9 * kMemberRecordSize);
  EXPECT_EQ(listing.substr(0, afterFirst.size()), afterFirst);
  EXPECT_EQ(listing.substr(0, kMemberRecordSize), VolumeRecord());
  const auto records = DecodeRecords(listing);
  EXPECT_EQ(records[1].PaddedName(), "FIRST   ZIP");
  EXPECT_EQ(records[5].PaddedName(), "SECOND  ARJ");
  EXPECT_EQ(records[5].kind, 'A');
}

TEST_F(ListingWriterTest, ContinuesAfterTheLastWholeRecord) {
  const std::string whole = VolumeRecord() + VolumeRecord();
  workspace_.Write("CUT.ACT", whole + "partial");
  ASSERT_TRUE(Write("CUT.ACT"));
  const std::string listing = workspace_.Read("CUT.ACT");
  ASSERT_EQ(listing.size(), whole.size() + 4 * kMemberRecordSize);
  EXPECT_EQ(listing.substr(0, whole.size()), whole);
  EXPECT_EQ(DecodeRecords(listing)[2].kind, 'A');
}

TEST_F(ListingWriterTest, TakesTheArchiveNameAfterItsDirectories) {
  for (const std::string_view path :
       {"C:\\DISK\\SUB\\TOOLS.ZIP", "TOOLS.ZIP", "C:TOOLS.ZIP", "C:/DISK/TOOLS.ZIP"}) {
    std::filesystem::remove(workspace_.dir() / "NAME.ACT");
    ASSERT_TRUE(Write("NAME.ACT", path));
    EXPECT_EQ(DecodeRecords(workspace_.Read("NAME.ACT"))[0].PaddedName(), "TOOLS   ZIP") << path;
  }
}

TEST_F(ListingWriterTest, AListingThatCannotBeOpenedStaysAsItWas) {
  std::filesystem::create_directory(workspace_.dir() / "ADIR.ACT");
  EXPECT_FALSE(Write("ADIR.ACT"));
  EXPECT_TRUE(std::filesystem::is_directory(workspace_.dir() / "ADIR.ACT"));

  EXPECT_FALSE(Write("MISSING\\NEW.ACT"));
  EXPECT_FALSE(std::filesystem::exists(workspace_.dir() / "MISSING"));
}

TEST_F(ListingWriterTest, AFailedWriteLeavesNoPartialGroup) {
  // Whole records, and whole records followed by an unfinished one.
  const std::string befores[] = {VolumeRecord(), VolumeRecord() + "partial"};
  for (const std::string& before : befores) {
    workspace_.Write("FULL.ACT", before);
    {
      // Room for the archive record and a little more, not for the members.
      const FileSizeLimit limit(kMemberRecordSize * 2 + 10);
      EXPECT_FALSE(Write("FULL.ACT"));
      EXPECT_FALSE(Write("NEWFULL.ACT"));
    }
    EXPECT_EQ(workspace_.Read("FULL.ACT"), before);
    EXPECT_FALSE(std::filesystem::exists(workspace_.dir() / "NEWFULL.ACT"));
  }
}

// The listing named in upper case is the file spelled so when there is one,
// otherwise the one its directory gives that DOS name; no other listing is
// made beside it, only its companion, spelled after the listing that grew.
TEST_F(ListingWriterTest, AppendsToTheFileTheListingsNameStandsFor) {
  const struct {
    std::vector<std::string> hostNames;  // each holds a volume record
    std::string_view dosName;
    std::string_view grows;
  } cases[] = {
      {{"VOL.ACT"}, "VOL.ACT", "VOL.ACT"},
      {{"vol.act"}, "VOL.ACT", "vol.act"},
      {{"Vol.Act", "vol.act"}, "VOL.ACT", "Vol.Act"},
      {{"VOL.ACT", "vol.act"}, "VOL.ACT", "VOL.ACT"},
      {{"VOL.ACT", "vol.act"}, "vol.act", "vol.act"},
      {{"Volume Listing.act"}, "VOBB29~1.ACT", "Volume Listing.act"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(workspace_.dir() / "LISTS");
    std::filesystem::create_directory(workspace_.dir() / "LISTS");
    for (const std::string& name : c.hostNames) workspace_.Write("LISTS/" + name, VolumeRecord());
    ASSERT_TRUE(Write("LISTS\\" + std::string(c.dosName)));
    std::vector<std::string> present;
    const std::string companion = arclist::CompanionPathOf(c.grows);
    for (const auto& entry : std::filesystem::directory_iterator(workspace_.dir() / "LISTS")) {
      const std::string name = entry.path().filename();
      present.push_back(name);
      if (name == companion) continue;
      const std::string listing = workspace_.Read("LISTS/" + name);
      EXPECT_EQ(DecodeRecords(listing).size(), name == c.grows ? 5u : 1u)
          << c.dosName << " " << name;
    }
    std::vector<std::string> expected = c.hostNames;
    expected.push_back(companion);
    std::sort(present.begin(), present.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(present, expected) << c.dosName;
  }
}

// What the companion of LIST.ACT holds for the group at record number.
const arclist::ArchiveDetail* CompanionDetail(const arclist::ListingCompanion& companion,
                                              const std::string& listing, std::size_t number) {
  const std::vector<arclist::MemberRecord> records = StoredRecords(listing);
  return companion.Find(number, std::span(records).subspan(number));
}

TEST_F(ListingWriterTest, TheCompanionGetsTheGroupsBlockAfterTheRecords) {
  workspace_.Write("LIST.ACT", VolumeRecord());
  ASSERT_TRUE(Write("LIST.ACT"));
  const arclist::ListingCompanion companion =
      arclist::ReadCompanionOf(workspace_.DosPath("LIST.ACT"));
  const arclist::ArchiveDetail* detail = CompanionDetail(companion, workspace_.Read("LIST.ACT"), 1);
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->members.size(), 3u);
  EXPECT_EQ(detail->members[0].path, "docs/README.TXT");
  EXPECT_EQ(detail->members[0].originalSize, 1000u);
  EXPECT_EQ(detail->members[2].path, "MAKEFILE");
}

// A file under the companion's name that is not a companion of this
// version is someone else's: it is never written to.
TEST_F(ListingWriterTest, ACompanionThatIsNotOursIsLeftAlone) {
  std::string later(arclist::CompanionHeader());
  later[4] = 2;
  for (const std::string& other : {std::string("someone's notes"), later}) {
    workspace_.Write("LIST.ACT", VolumeRecord());
    workspace_.Write("LIST.LFN", other);
    ASSERT_TRUE(Write("LIST.ACT"));
    EXPECT_EQ(DecodeRecords(workspace_.Read("LIST.ACT")).size(), 5u);
    EXPECT_EQ(workspace_.Read("LIST.LFN"), other);
  }
}

// A companion that cannot take the block is put back as it was; the
// records went in all the same, and show alone.
TEST_F(ListingWriterTest, ACompanionThatCannotGrowIsPutBack) {
  const std::string companion = std::string(arclist::CompanionHeader()) + std::string(400, 'x');
  workspace_.Write("LIST.ACT", VolumeRecord());
  workspace_.Write("LIST.LFN", companion);
  {
    // Room for the listing's records and a few bytes of the block.
    const FileSizeLimit limit(companion.size() + 10);
    EXPECT_TRUE(Write("LIST.ACT"));
  }
  EXPECT_EQ(DecodeRecords(workspace_.Read("LIST.ACT")).size(), 5u);
  EXPECT_EQ(workspace_.Read("LIST.LFN"), companion);
}

// A listing made anew starts its companion anew: blocks left by an earlier
// listing of the name go.
TEST_F(ListingWriterTest, ANewListingCutsAnOldCompanionBack) {
  ASSERT_TRUE(Write("LIST.ACT"));
  const std::string first = workspace_.Read("LIST.LFN");
  std::filesystem::remove(workspace_.dir() / "LIST.ACT");
  ASSERT_TRUE(Write("LIST.ACT"));
  EXPECT_EQ(workspace_.Read("LIST.LFN"), first);
  ASSERT_TRUE(Write("LIST.ACT"));
  EXPECT_GT(workspace_.Read("LIST.LFN").size(), first.size());
}

}  // namespace
}  // namespace voldex::test
