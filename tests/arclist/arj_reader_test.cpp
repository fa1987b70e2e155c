#include <gtest/gtest.h>

#include <filesystem>

#include "arclist/archive_state.h"
#include "arclist/arj_reader.h"
#include "platform/bytes/little_endian.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/arclist/legacy_fixtures.h"

namespace voldex::test {
namespace {

using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::kScanWrongFormat;
using arclist::ReadArj;

class ArjReaderTest : public SampleArchiveTest {
 protected:
  // -2d: a DOS archive, with DOS dates and times.
  ArjReaderTest()
      : SampleArchiveTest("arj", "arj a -2d -y T.ARJ a.txt b.dat docs/readme.txt", "T.ARJ",
                          ReadArj) {}
};

TEST_F(ArjReaderTest, ListsEveryMemberButTheMainHeader) {
  const ReaderRun run = Read(archive_);
  EXPECT_EQ(run.scanStatus, kScanOk);
  ASSERT_EQ(PaddedNames(run.members), kSamplePaddedNames);
  EXPECT_EQ(run.members[0].date, 0x5264);  // 2021-03-04
  EXPECT_EQ(run.members[0].time, 0x28C4);  // 05:06:08
  EXPECT_EQ(run.members[1].date, 0x279F);
  EXPECT_EQ(run.members[1].time, 0xBF7D);
  EXPECT_EQ(run.members[1].originalSize, 3000u);
  EXPECT_EQ(run.members[2].originalSize, std::filesystem::file_size(workspace_.dir() / files_[2]));
  EXPECT_LT(run.members[2].packedSize, run.members[2].originalSize);
  EXPECT_EQ(run.latestDate, 0x5264);

  ASSERT_EQ(workspace_.Run("arj a -2d -y ONE.ARJ a.txt"), 0);
  EXPECT_EQ(PaddedNames(Read(workspace_.Read("ONE.ARJ")).members),
            std::vector<std::string>{"a       txt"});
}

TEST_F(ArjReaderTest, NamesLoseTheirDirectoryWhicheverTheSeparator) {
  std::string edited = archive_;
  edited.replace(edited.find("docs/readme.txt"), 15, "docs\\readme.txt");
  EXPECT_EQ(PaddedNames(Read(edited).members), kSamplePaddedNames);
}

// Regression: ARJ for Unix's seconds since 1970 were listed as DOS words.
TEST_F(ArjReaderTest, UnixSecondsAreListedAsLocalDosWords) {
  ASSERT_EQ(workspace_.Run("arj a -y UNIX.ARJ a.txt"), 0);
  const std::string unixArchive = workspace_.Read("UNIX.ARJ");
  // The member header follows the main header, its CRC and the 0 that ends
  // its extended headers; the host byte is its 8th, the time its 13th to
  // 16th.
  const std::size_t member =
      4 + platform::ReadU16(reinterpret_cast<const std::uint8_t*>(&unixArchive[2])) + 4 + 2;
  ASSERT_EQ(unixArchive.substr(member, 2), "\x60\xEA");
  const std::uint32_t seconds = 1614834368;  // 2021-03-04 05:06:08 UTC
  const ScopedTestTimeZone zone;
  const struct {
    std::uint8_t host;
    std::uint32_t listed;
  } cases[] = {
      {0, seconds},                                        // MS-DOS: the words as stored
      {2, ScopedTestTimeZone::LocalDosDateTime(seconds)},  // Unix
      {3, seconds},                                        // Amiga keeps DOS words
      {8, ScopedTestTimeZone::LocalDosDateTime(seconds)},  // NeXT, as arj reads it
  };
  for (const auto& c : cases) {
    std::string bytes = unixArchive;
    bytes[member + 7] = static_cast<char>(c.host);
    const ReaderRun run = Read(bytes);
    ASSERT_EQ(run.members.size(), 1u) << int(c.host);
    EXPECT_EQ(run.members[0].DosDateTime(), c.listed) << int(c.host);
  }

  // Seconds before 1980 (here 1970) list as the first DOS date.
  std::string early = unixArchive;
  early.replace(member + 12, 4, std::string(4, '\0'));
  EXPECT_EQ(Read(early).members.at(0).DosDateTime(), (std::uint32_t{0x21} << 16) | 0);
}

// Regression: the extended header ARJ for Unix writes with each member's
// owner ended the walk.
TEST_F(ArjReaderTest, ReadsPastEveryMembersExtendedHeaders) {
  ASSERT_EQ(workspace_.Run("arj a -2d -2o -y OWNER.ARJ a.txt b.dat docs/readme.txt"), 0);
  const std::string owner = workspace_.Read("OWNER.ARJ");
  ASSERT_NE(owner.find("root"), std::string::npos);
  const ReaderRun run = Read(owner);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(Listed(run), Listed(Read(archive_)));
}

TEST_F(ArjReaderTest, EveryVolumeOfAMultiVolumeSetIsAnArchiveOfItsOwn) {
  workspace_.Write("big.bin", PseudoRandomBytes(120000, 3));
  ASSERT_EQ(workspace_.Run("arj a -2d -v50k -y MV.ARJ big.bin a.txt"), 0);
  const std::pair<std::string_view, std::vector<std::string>> volumes[] = {
      {"MV.ARJ", {"big     bin"}},
      {"MV.A01", {"big     bin"}},
      {"MV.A02", {"big     bin", "a       txt"}},
  };
  std::uint64_t bigTotal = 0;
  for (const auto& [volume, names] : volumes) {
    const ReaderRun run = Read(workspace_.Read(volume));
    EXPECT_EQ(run.scanStatus, kScanOk) << volume;
    EXPECT_EQ(PaddedNames(run.members), names) << volume;
    if (!run.members.empty()) bigTotal += run.members[0].originalSize;
  }
  // The member split across the volumes is listed in each with its part.
  EXPECT_EQ(bigTotal, 120000u);
}

// Regression: the size 0 that ends the main header's extended headers was
// read as the next header, and the archive listed nothing.
TEST_F(ArjReaderTest, SkipsTheMainHeadersExtendedHeaders) {
  for (const std::string_view extended : {"x", "EXTENDED HEADER OF THE ARCHIVE"}) {
    const ReaderRun run = Read(WithMainExtendedHeader(archive_, extended));
    EXPECT_EQ(run.scanStatus, kScanOk) << extended;
    EXPECT_EQ(PaddedNames(run.members), kSamplePaddedNames) << extended;
  }
  // A chain of two.
  const ReaderRun run =
      Read(WithMainExtendedHeader(WithMainExtendedHeader(archive_, "one"), "two"));
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_EQ(PaddedNames(run.members), kSamplePaddedNames);
}

TEST_F(ArjReaderTest, AnotherFirstByteIsTheWrongFormat) {
  for (const char first : {'\x00', '\x61', 'P', '\xEA'}) {
    std::string bytes = archive_;
    bytes[0] = first;
    const ReaderRun run = Read(bytes);
    EXPECT_EQ(run.scanStatus, kScanWrongFormat) << int(first);
    EXPECT_TRUE(run.members.empty());
  }
  EXPECT_EQ(Read("").scanStatus, kScanWrongFormat);
}

TEST_F(ArjReaderTest, ANameWithoutItsNulRunsIntoTheEnd) {
  std::string header = "\x60\xEA\x40";
  header += '\0';
  header += '\x1E';                   // first header size 30
  header += std::string(29, '\x01');  // the rest of the fixed part
  const std::string endlessName(5000, 'n');
  // As the main header, and as a member header in place of the end marker.
  EXPECT_EQ(Read(header + endlessName).scanStatus, kScanEndOfFile);
  const ReaderRun member = Read(archive_.substr(0, archive_.size() - 4) + header + endlessName);
  EXPECT_EQ(member.scanStatus, kScanEndOfFile);
  EXPECT_EQ(member.members.size(), kSamplePaddedNames.size());
}

TEST_F(ArjReaderTest, ACutArchiveListsOnlyWhenCutAtAHeader) {
  // Cut within a header's id, or right after it, the zeros read as the end
  // marker's basic header size.
  ExpectCutsListOnlyAtHeaders(2);
}

TEST_F(ArjReaderTest, GarbageWritesNothing) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    std::string bytes = PseudoRandomBytes(seed * 499, seed);
    bytes[0] = '\x60';
    EXPECT_FALSE(ListingWritten(Read(bytes))) << seed;
  }
}

}  // namespace
}  // namespace voldex::test
