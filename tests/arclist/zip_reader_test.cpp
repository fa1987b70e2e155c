#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "arclist/archive_state.h"
#include "arclist/zip_reader.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/arclist/legacy_fixtures.h"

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

// Regression: written to a pipe, every member keeps its sizes in a data
// descriptor after its data, and the walk listed the first member with a
// packed size of 0 and ended in its data.
TEST_F(ZipReaderTest, StreamedMembersTakeTheirSizesFromTheCentralDirectory) {
  struct Case {
    std::string_view command;
    std::vector<std::string> names;
    std::vector<std::uint32_t> originalSizes;
  };
  const Case cases[] = {
      {"printf 'hello world\\n' | zip -q -fz- - - a.txt | cat > STREAM.ZIP",
       {"-          ", "a       txt"},
       {12, 12}},
      {"zip -q -fz- - a.txt b.dat | cat > STREAM.ZIP", {"a       txt", "b       dat"}, {12, 3000}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(workspace_.Run(c.command), 0);
    const std::string stream = workspace_.Read("STREAM.ZIP");
    const ReaderRun run = Read(stream);
    EXPECT_EQ(run.scanStatus, kScanOk) << c.command;
    ASSERT_EQ(PaddedNames(run.members), c.names) << c.command;
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(run.members[i].originalSize, c.originalSizes[i]) << c.command;
      EXPECT_GT(run.members[i].packedSize, 0u) << c.command;
    }

    // Without its central directory the first member lists as its header
    // says, and the walk ends in its data.
    const ReaderRun cut = Read(stream.substr(0, stream.find("PK\x01\x02")));
    EXPECT_EQ(cut.scanStatus, kScanOk) << c.command;
    ASSERT_EQ(cut.members.size(), 1u) << c.command;
    EXPECT_EQ(cut.members[0].packedSize, 0u) << c.command;
  }
}

// Regression: zip keeps the sizes of a member it reads from its standard
// input in a ZIP64 field, and the walk ran past the end with the 32-bit
// fields' FFFFFFFF.
TEST_F(ZipReaderTest, AMemberFromStandardInputTakesItsSizesFromItsZip64Field) {
  ASSERT_EQ(workspace_.Run("printf data | zip -q PIPED.ZIP -"), 0);
  const std::string piped = workspace_.Read("PIPED.ZIP");
  ASSERT_EQ(piped.substr(18, 8), std::string(8, '\xFF'));
  for (const std::string& bytes : {piped, ExtractorStub(64) + piped}) {
    const ReaderRun run = Read(bytes);
    EXPECT_EQ(run.scanStatus, kScanOk);
    ASSERT_EQ(PaddedNames(run.members), std::vector<std::string>{"-          "});
    EXPECT_EQ(run.members[0].originalSize, 4u);
    EXPECT_EQ(run.members[0].packedSize, 4u);
  }
}

TEST_F(ZipReaderTest, ASizeThatWrapsEndsTheWalk) {
  // A compressed size that takes the next header past 4 GiB.
  std::string wrapped = archive_;
  wrapped.replace(18, 4, "\xF0\xFF\xFF\xFF");
  const ReaderRun run = Read(wrapped);
  EXPECT_EQ(run.scanStatus, kScanEndOfFile);
  EXPECT_FALSE(ListingWritten(run));

  // Behind a stub the member found is kept.
  const ReaderRun found = Read(ExtractorStub(64) + wrapped);
  EXPECT_EQ(found.scanStatus, kScanEndOfFile);
  EXPECT_EQ(found.members.size(), 1u);
  EXPECT_TRUE(ListingWritten(found));
}

// Regression: directory entries were listed as members with blank names.
TEST_F(ZipReaderTest, DirectoryEntriesAreNoMembers) {
  ASSERT_EQ(workspace_.Run("zip -q -r DIRS.ZIP a.txt docs"), 0);
  const std::string dirs = workspace_.Read("DIRS.ZIP");
  // Three local headers: a.txt, the entry "docs/" and docs/readme.txt.
  std::size_t headers = 0;
  for (std::size_t at = dirs.find("PK\x03\x04"); at != std::string::npos;
       at = dirs.find("PK\x03\x04", at + 1)) {
    ++headers;
  }
  ASSERT_EQ(headers, 3u);
  EXPECT_EQ(PaddedNames(Read(dirs).members),
            (std::vector<std::string>{"a       txt", "readme  txt"}));
}

// A local header of a stored member with this name, flags and extra field,
// then its data: the header variants that no tool here writes.
std::string LocalHeader(std::string_view name, std::uint16_t flags, std::string_view extra,
                        std::string_view data) {
  return std::string("PK\x03\x04\x0A\x00", 6) + U16Bytes(flags) + std::string(10, '\0') +
         U32Bytes(static_cast<std::uint32_t>(data.size())) +
         U32Bytes(static_cast<std::uint32_t>(data.size())) +
         U16Bytes(static_cast<std::uint16_t>(name.size())) +
         U16Bytes(static_cast<std::uint16_t>(extra.size())) + std::string(name) +
         std::string(extra) + std::string(data);
}

// An Info-ZIP Unicode path field for a stored name whose CRC-32 is given.
std::string UnicodePath(std::uint32_t storedNameCrc, std::string_view utf8) {
  return U16Bytes(0x7075) + U16Bytes(static_cast<std::uint16_t>(5 + utf8.size())) + "\x01" +
         U32Bytes(storedNameCrc) + std::string(utf8);
}

// Regression: UTF-8 names were listed as their bytes, not in the Windows
// code page that names on disk are listed in.
TEST_F(ZipReaderTest, Utf8NamesAreListedInTheWindowsCodePage) {
  // Names from real tools with the UTF-8 flag.
  ASSERT_EQ(
      workspace_.Run("cp a.txt 'd\xc3\xa9j\xc3\xa0.txt' && "
                     "bsdtar --format zip -cf BSD.ZIP 'd\xc3\xa9j\xc3\xa0.txt' && "
                     "zip -q INFO.ZIP 'd\xc3\xa9j\xc3\xa0.txt' && "
                     "python3 -c \"import zipfile; "
                     "zipfile.ZipFile('PY.ZIP', 'w').writestr('dir/\\u00e9t\\u00e9.txt', 'x')\""),
      0);
  EXPECT_EQ(PaddedNames(Read(workspace_.Read("BSD.ZIP")).members),
            std::vector<std::string>{"d\xE9j\xE0    txt"});
  EXPECT_EQ(PaddedNames(Read(workspace_.Read("PY.ZIP")).members),
            std::vector<std::string>{"\xE9t\xE9     txt"});
  // Zip on Linux stores the bytes of the host name and says nothing of UTF-8.
  EXPECT_EQ(PaddedNames(Read(workspace_.Read("INFO.ZIP")).members),
            std::vector<std::string>{"d\xE9j\xE0    txt"});

  // The DOS name "caf\x82.txt" (code page 437) with a Unicode path field.
  const std::string dosName = "caf\x82.txt";
  const std::uint32_t dosNameCrc = 0xA0976E8F;
  const struct {
    std::string header;
    std::string listed;
  } cases[] = {
      {LocalHeader(dosName, 0, UnicodePath(dosNameCrc, "caf\xc3\xa9.txt"), "x"), "caf\xE9    txt"},
      // A field left from an earlier name is not the name's.
      {LocalHeader(dosName, 0, UnicodePath(dosNameCrc ^ 1, "caf\xc3\xa9.txt"), "x"),
       "caf\x82    txt"},
      // Characters the code page lacks.
      {LocalHeader("\xe6\x97\xa5.txt", 1 << 11, "", "x"), "_       txt"},
      {LocalHeader(dosName, 0, "", "x"), "caf\x82    txt"},
      // UTF-8 without the flag or a field is still UTF-8.
      {LocalHeader("caf\xc3\xa9.txt", 0, "", "x"), "caf\xE9    txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaddedNames(Read(c.header).members), std::vector<std::string>{c.listed}) << c.listed;
  }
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
