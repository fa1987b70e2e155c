#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "arclist/archive_state.h"
#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

using arclist::kScanEndOfFile;
using arclist::kScanOk;
using arclist::ReadZip;

class ZipReaderTest : public SampleArchiveTest {
 protected:
  // b.dat does not compress: stored; the text files are deflated.
  ZipReaderTest()
      : SampleArchiveTest("zip", "zip -q -n .dat T.ZIP a.txt b.dat docs/readme.txt", "T.ZIP",
                          ReadZip) {}
};

TEST_F(ZipReaderTest, WalksTheLocalHeadersUpToTheCentralDirectory) {
  const ReaderRun run = Read(archive_);
  EXPECT_EQ(run.scanStatus, kScanOk);
  EXPECT_FALSE(run.startFound);
  EXPECT_EQ(PaddedNames(run.members), kSamplePaddedNames);

  const ListedRecord& stored = run.members[1];
  EXPECT_EQ(stored.originalSize, 3000u);
  EXPECT_EQ(stored.packedSize, 3000u);
  EXPECT_EQ(stored.date, 0x279F);  // 1999-12-31
  EXPECT_EQ(stored.time, 0xBF7D);  // 23:59:58
  const ListedRecord& deflated = run.members[2];
  EXPECT_EQ(deflated.originalSize, std::filesystem::file_size(workspace_.dir() / files_[2]));
  EXPECT_LT(deflated.packedSize, deflated.originalSize);
  EXPECT_EQ(run.members[0].date, 0x5264);  // 2021-03-04
  EXPECT_EQ(run.members[0].time, 0x28C4);  // 05:06:08
  EXPECT_EQ(run.latestDate, 0x5264);
  EXPECT_EQ(run.totalOriginalSize, 12u + 3000u + deflated.originalSize);
}

TEST_F(ZipReaderTest, NamesLoseTheirDirectoryWhicheverTheSeparator) {
  for (const std::string_view stored : {"docs/readme.txt", "docs\\readme.txt"}) {
    const std::string edited = ReplaceAll(archive_, "docs/readme.txt", stored);
    EXPECT_EQ(PaddedNames(Read(edited).members), kSamplePaddedNames) << stored;
  }
}

// Stub sizes around the search's block boundaries, so that the signature
// lies across two blocks.
TEST_F(ZipReaderTest, FindsTheFirstHeaderBehindAnExtractorStub) {
  for (const std::size_t stubSize :
       {std::size_t{1}, std::size_t{3}, std::size_t{4097}, std::size_t{32765}, std::size_t{32766},
        std::size_t{32767}, std::size_t{32768}, std::size_t{32769}, std::size_t{65533},
        std::size_t{70000}}) {
    const ReaderRun run = Read(ExtractorStub(stubSize) + archive_);
    EXPECT_TRUE(run.startFound) << stubSize;
    EXPECT_EQ(run.scanStatus, kScanOk) << stubSize;
    EXPECT_EQ(PaddedNames(run.members), kSamplePaddedNames) << stubSize;
  }
}

TEST_F(ZipReaderTest, TheFirstSignatureWinsEvenInsideTheStub) {
  // An empty local header whose next header is the archive's first.
  const std::string fakeHeader = std::string("PK\x03\x04", 4) + std::string(26, '\0');
  const ReaderRun run = Read(ExtractorStub(10) + fakeHeader + archive_);
  EXPECT_TRUE(run.startFound);
  std::vector<std::string> expected = {std::string(11, ' ')};
  expected.insert(expected.end(), kSamplePaddedNames.begin(), kSamplePaddedNames.end());
  EXPECT_EQ(PaddedNames(run.members), expected);
}

TEST_F(ZipReaderTest, ASpannedSetsFirstPartListsWhatItHolds) {
  workspace_.Write("big.bin", PseudoRandomBytes(150000, 5));
  ASSERT_EQ(workspace_.Run("zip -q -s 64k SPAN.ZIP big.bin a.txt"), 0);
  const std::string firstPart = workspace_.Read("SPAN.z01");
  ASSERT_EQ(firstPart.substr(0, 4), std::string("PK\x07\x08", 4));

  const ReaderRun run = Read(firstPart);
  EXPECT_TRUE(run.startFound);
  EXPECT_EQ(run.scanStatus, kScanEndOfFile);
  ASSERT_EQ(PaddedNames(run.members), std::vector<std::string>{"big     bin"});
  EXPECT_EQ(run.members[0].originalSize, 150000u);
  EXPECT_TRUE(ListingWritten(run));

  // A marker not followed by a header: the search finds the first one.
  const ReaderRun searched = Read(std::string("PK\x07\x08", 4) + ExtractorStub(100) + archive_);
  EXPECT_TRUE(searched.startFound);
  EXPECT_EQ(PaddedNames(searched.members), kSamplePaddedNames);
}

TEST_F(ZipReaderTest, NoLocalHeaderAnywhereWritesNothing) {
  const std::string endOfCentralDirectory = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  const std::string cases[] = {
      "",
      endOfCentralDirectory,
      std::string("PK\x07\x08", 4) + ExtractorStub(5000),
      ExtractorStub(100000),
  };
  for (const std::string& bytes : cases) {
    const ReaderRun run = Read(bytes);
    EXPECT_EQ(run.scanStatus, kScanEndOfFile) << bytes.size();
    EXPECT_FALSE(run.startFound) << bytes.size();
    EXPECT_FALSE(ListingWritten(run)) << bytes.size();
  }
}

TEST_F(ZipReaderTest, AStreamedMemberListsTheSizesOfItsHeaderAndEndsTheWalk) {
  // Written to a pipe, every member keeps its sizes in a data descriptor
  // after its data; the local header carries only what zip knew before.
  struct Case {
    std::string_view command;
    std::string_view name;
    std::uint32_t originalSize;
  };
  const Case cases[] = {
      {"printf 'hello world\\n' | zip -q -fz- - - a.txt | cat > STREAM.ZIP", "-          ", 0},
      {"zip -q -fz- - a.txt b.dat | cat > STREAM.ZIP", "a       txt", 12},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(workspace_.Run(c.command), 0);
    const ReaderRun run = Read(workspace_.Read("STREAM.ZIP"));
    EXPECT_EQ(run.scanStatus, kScanOk) << c.command;
    ASSERT_EQ(PaddedNames(run.members), std::vector<std::string>{std::string(c.name)});
    EXPECT_EQ(run.members[0].packedSize, 0u);
    EXPECT_EQ(run.members[0].originalSize, c.originalSize);
  }
}

TEST_F(ZipReaderTest, ASizeThatWrapsEndsTheWalk) {
  // zip writes sizes of FFFFFFFF for a member it streams into a file.
  ASSERT_EQ(workspace_.Run("printf data | zip -q PIPED.ZIP -"), 0);
  const ReaderRun piped = Read(workspace_.Read("PIPED.ZIP"));
  EXPECT_EQ(piped.scanStatus, kScanEndOfFile);
  EXPECT_FALSE(ListingWritten(piped));

  // Behind a stub the member found is kept.
  const ReaderRun found = Read(ExtractorStub(64) + workspace_.Read("PIPED.ZIP"));
  EXPECT_EQ(found.scanStatus, kScanEndOfFile);
  EXPECT_EQ(found.members.size(), 1u);
  EXPECT_TRUE(ListingWritten(found));
}

TEST_F(ZipReaderTest, ACutArchiveListsOnlyWhenCutAtAHeader) {
  // Cut within a header's signature the walk ends normally.
  ExpectCutsListOnlyAtHeaders(3);
}

TEST_F(ZipReaderTest, ACutArchiveBehindAStubListsWhatItRead) {
  const std::string stub = ExtractorStub(2000);
  for (std::size_t length = stub.size() + 34; length < stub.size() + archive_.size(); length += 7) {
    const ReaderRun run = Read((stub + archive_).substr(0, length));
    ASSERT_TRUE(run.startFound) << length;
    ASSERT_TRUE(ListingWritten(run)) << length;
    // The last member's name may be cut itself.
    ASSERT_LE(run.members.size(), kSamplePaddedNames.size());
    const std::vector<std::string> names = PaddedNames(run.members);
    EXPECT_TRUE(std::equal(names.begin(), names.end() - 1, kSamplePaddedNames.begin())) << length;
  }
}

TEST_F(ZipReaderTest, GarbageWritesNothing) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const ReaderRun run = Read(PseudoRandomBytes(seed * 997, seed));
    EXPECT_FALSE(ListingWritten(run)) << seed;
  }
}

}  // namespace
}  // namespace voldex::test
