/*
 * Real archives made by zip, arj and arc in a temporary workspace go through VIEWARCHIVE, and the
 * listing file it appends to is decoded into records and compared with the files that went in. The
 * fixture packs the same three sample files as T.ZIP and T.ARJ, so either one listed in full adds
 * four records: the archive's own, then its members. Since listings grow from call to call, a test
 * that needs a known start writes or removes LIST.ACT first. The last tests look at the library
 * from outside: its read and write calls, its exported symbols and the drive letters it can see.
 */
#include "arclist/view_archive.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "platform/dos/drive_table.h"
#include "tests/arclist/archive_fixtures.h"

namespace voldex::test {
namespace {

// Zero bytes after the five letters are enough here: the tests need a listing that already holds
// one whole record, which decodes as kind 'V'.
std::string VolumeRecord() {
  std::string record(arclist::kMemberRecordSize, '\0');
  record.replace(0, 5, "VDISK");
  return record;
}

class ViewArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a missing tool is reported as
    // such and not as a wrong listing.
    ASSERT_TRUE(ArchiveWorkspace::HasTool("zip"));
    ASSERT_TRUE(ArchiveWorkspace::HasTool("arj"));
    files_ = workspace_.WriteSampleFiles();
    ASSERT_EQ(workspace_.Run("zip -q T.ZIP a.txt b.dat docs/readme.txt"), 0);
    ASSERT_EQ(workspace_.Run("arj a -2d -y T.ARJ a.txt b.dat docs/readme.txt"), 0);
  }

  bool ListingExists() const { return std::filesystem::exists(workspace_.dir() / "LIST.ACT"); }

  ArchiveWorkspace workspace_;
  // Relative to the workspace directory, so a test joins them to dir() before it asks for a size.
  std::vector<std::string> files_;
};

TEST_F(ViewArchiveTest, AppendsTheArchiveRecordAndOneRecordPerMember) {
  const auto records = workspace_.View("T.ZIP");
  ASSERT_EQ(records.size(), 4u);

  // A new listing starts with the archive record: no volume record.
  const ListedRecord& archive = records[0];
  EXPECT_EQ(archive.kind, 'A');
  // Eight characters of base, three of extension, both padded with spaces, and a closing zero. The
  // length is given because a plain literal would end at that zero.
  EXPECT_EQ(archive.name, std::string("T       ZIP\0", 12));
  EXPECT_EQ(archive.time, 0);
  // 2021-03-04, the latest date among the members: 41 years after 1980 times 512, plus 3 times 32,
  // plus 4, is 21092 or 0x5264.
  EXPECT_EQ(archive.date, 0x5264);
  // In an archive record this field holds the number of members, not a size in bytes.
  EXPECT_EQ(archive.packedSize, 3u);
  std::uint32_t total = 0;
  for (const std::string& file : files_) {
    total += static_cast<std::uint32_t>(std::filesystem::file_size(workspace_.dir() / file));
  }
  EXPECT_EQ(archive.originalSize, total);

  const std::vector<ListedRecord> members(records.begin() + 1, records.end());
  EXPECT_EQ(PaddedNames(members), kSamplePaddedNames);
  for (const ListedRecord& member : members) EXPECT_EQ(member.kind, 'F');
}

TEST_F(ViewArchiveTest, ASecondArchiveGoesAfterTheFirst) {
  workspace_.Write("LIST.ACT", VolumeRecord());
  workspace_.View("T.ZIP");
  const std::string afterFirst = workspace_.Read("LIST.ACT");
  const auto records = workspace_.View("T.ARJ");

  // One volume record and twice four: the second archive's record is at index 5 and its members at
  // 6 to 8.
  ASSERT_EQ(records.size(), 9u);
  EXPECT_EQ(workspace_.Read("LIST.ACT").substr(0, afterFirst.size()), afterFirst);
  EXPECT_EQ(records[0].kind, 'V');
  EXPECT_EQ(records[5].name, std::string("T       ARJ\0", 12));
  EXPECT_EQ(records[5].packedSize, 3u);
  EXPECT_EQ(PaddedNames({records.begin() + 6, records.end()}), kSamplePaddedNames);
}

TEST_F(ViewArchiveTest, ChoosesTheReaderByTheExtension) {
  ASSERT_TRUE(ArchiveWorkspace::HasTool("arc"));
  ASSERT_EQ(workspace_.Run("arc a T.ARC a.txt b.dat"), 0);
  // A directory with an extension of its own: in DIR.ZIP\NOEXT the dot before the last separator
  // must not choose the zip reader.
  std::filesystem::create_directories(workspace_.dir() / "DIR.ZIP");
  struct Case {
    std::string_view source;  // the archive whose bytes the file holds
    std::string_view name;
    bool listed;
  };
  // Both the extension and the bytes have to fit. Zip bytes named X.ARJ reach a reader that
  // refuses them, and arj bytes named X.ARC do too, although other extensions starting with A,
  // such as A03 or ABC, go to the arj reader. Lower case does not match.
  const Case cases[] = {
      {"T.ZIP", "X.ZIP", true},  {"T.ZIP", "X.ARJ", false},
      {"T.ZIP", "X.ZOO", false}, {"T.ZIP", "X.TXT", false},
      {"T.ZIP", "x.zip", false}, {"T.ZIP", "X.ZIP.BAK", false},
      {"T.ZIP", "NOEXT", false}, {"T.ZIP", "DIR.ZIP\\NOEXT", false},
      {"T.ARJ", "X.ARJ", true},  {"T.ARJ", "X.A03", true},
      {"T.ARJ", "X.A", true},    {"T.ARJ", "X.ABC", true},
      {"T.ARJ", "X.ARC", false}, {"T.ARJ", "X.PAK", false},
      {"T.ARJ", "X.ZIP", false}, {"T.ARC", "X.ARC", true},
      {"T.ARC", "X.PAK", true},  {"T.ARC", "X.ARJ", false},
  };
  for (const Case& c : cases) {
    // Without this the records of an earlier case would make a refused file look listed.
    std::filesystem::remove(workspace_.dir() / "LIST.ACT");
    std::string file(c.name);
    // The table holds DOS paths, as View takes them; writing and removing the file needs the
    // host's separator.
    std::replace(file.begin(), file.end(), '\\', '/');
    workspace_.Write(file, workspace_.Read(c.source));
    const auto records = workspace_.View(c.name);
    EXPECT_EQ(!records.empty(), c.listed) << c.source << " as " << c.name;
    std::filesystem::remove(workspace_.dir() / file);
  }
}

TEST_F(ViewArchiveTest, WritesNothingForWhatItCannotList) {
  // With one record in place, a stray append and a truncation both show up in the comparison.
  workspace_.Write("LIST.ACT", VolumeRecord());
  const std::string zip = workspace_.Read("T.ZIP");
  std::string notArj = workspace_.Read("T.ARJ");
  // An ARJ header starts with the bytes 60 EA, so changing the first one removes the signature.
  notArj[0] = '\x61';
  workspace_.Write("CUT.ZIP", zip.substr(0, zip.size() / 2));
  workspace_.Write("EMPTY.ZIP", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  workspace_.Write("NOT.ARJ", notArj);
  workspace_.Write("CUT.ARJ", workspace_.Read("T.ARJ").substr(0, 200));
  for (const std::string_view name :
       {"MISSING.ZIP", "CUT.ZIP", "EMPTY.ZIP", "NOT.ARJ", "CUT.ARJ"}) {
    workspace_.View(name);
    EXPECT_EQ(workspace_.Read("LIST.ACT"), VolumeRecord()) << name;
  }
  // These two calls only have to return.
  VIEWARCHIVE(nullptr, nullptr);
  VIEWARCHIVE(workspace_.DosPath("T.ZIP").c_str(), nullptr);

  // A failed call must also not create a listing where there was none.
  std::filesystem::remove(workspace_.dir() / "LIST.ACT");
  workspace_.View("MISSING.ZIP");
  EXPECT_FALSE(ListingExists());
}

TEST_F(ViewArchiveTest, ASpannedPartIsListedAsFarAsItReaches) {
  workspace_.Write("big.bin", PseudoRandomBytes(150000, 5));
  // Random bytes do not compress, so big.bin runs past the first 64k part and a.txt starts in a
  // later one. The part is renamed because the reader is chosen by the extension.
  ASSERT_EQ(workspace_.Run("zip -q -s 64k SPAN.ZIP big.bin a.txt && mv SPAN.z01 DISK1.ZIP"), 0);
  const auto records = workspace_.View("DISK1.ZIP");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].PaddedName(), "big     bin");
  EXPECT_EQ(records[0].packedSize, 1u);
}

TEST_F(ViewArchiveTest, TakesPathsUpTo255Characters) {
  const std::string prefix = workspace_.DosPath("");
  const std::string longName = std::string(255 - prefix.size() - 4, 'L') + ".ZIP";
  workspace_.Write(longName, workspace_.Read("T.ZIP"));
  const std::string listingName = std::string(255 - prefix.size() - 4, 'S') + ".ACT";

  // Both paths reach exactly 255 characters before their endings: with a prefix of 20, 231 letters
  // and 4 for the extension. What follows must be cut off, or the calls would name other files.
  VIEWARCHIVE((prefix + longName + "IGNORED").c_str(), (prefix + listingName + ".MORE").c_str());
  const auto records = DecodeRecords(workspace_.Read(listingName));
  ASSERT_EQ(records.size(), 4u);
  // A base longer than 8 characters is kept whole, then cut at 11.
  EXPECT_EQ(records[0].PaddedName(), "LLLLLLLLLLL");
}

TEST_F(ViewArchiveTest, ListsAndCountsTheFirst2047Members) {
  std::uint32_t total = 0;
  std::filesystem::create_directory(workspace_.dir() / "many");
  for (int i = 1; i <= 2100; ++i) {
    char name[16];
    // The zero padding makes the shell's sorted order the numeric one, so zip stores the members
    // by number.
    std::snprintf(name, sizeof name, "M%04d.TXT", i);
    const std::string text(static_cast<std::size_t>(i % 7), 'x');
    workspace_.Write(std::string("many/") + name, text);
    // Sizes run from 0 to 6 bytes, so the sum shows where counting stopped: member 2048 has 4
    // bytes and would change it.
    if (i <= 2047) total += static_cast<std::uint32_t>(text.size());
  }
  ASSERT_EQ(workspace_.Run("cd many && zip -q ../MANY.ZIP M*.TXT"), 0);

  const auto records = workspace_.View("MANY.ZIP");
  ASSERT_EQ(records.size(), 2048u);
  EXPECT_EQ(records[0].packedSize, 2047u);
  EXPECT_EQ(records[0].originalSize, total);
  EXPECT_EQ(records[1].PaddedName(), "M0001   TXT");
  EXPECT_EQ(records[2047].PaddedName(), "M2047   TXT");
}

// Read and write calls this process made so far, as the kernel counts them.
struct TransferCalls {
  std::uint64_t reads = 0;
  std::uint64_t writes = 0;
};

// Uses open and read directly, so that one count costs one read call and no write. Returns nothing
// where the kernel does not offer the file or the counters.
std::optional<TransferCalls> CountTransferCalls() {
  const int fd = open("/proc/self/io", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char text[512];
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  if (got <= 0) return std::nullopt;
  text[got] = '\0';
  TransferCalls calls;
  const char* reads = std::strstr(text, "syscr: ");
  const char* writes = std::strstr(text, "syscw: ");
  if (reads == nullptr || writes == nullptr) return std::nullopt;
  calls.reads = std::strtoull(reads + 7, nullptr, 10);
  calls.writes = std::strtoull(writes + 7, nullptr, 10);
  return calls;
}

// A small archive is read once, through the read-ahead and no further than
// its end, and its listing goes to the file in one write, whatever the
// listing held before.
// The listing takes one write; its companion one more, and one read of its
// header when it is there already.
TEST_F(ViewArchiveTest, ASmallArchiveTakesOneReadAndOneWriteAndTheCompanionsOwn) {
  ASSERT_EQ(workspace_.Run("zip -q SMALL.ZIP a.txt docs/readme.txt"), 0);
  ASSERT_LT(workspace_.Read("SMALL.ZIP").size(), arclist::ArchiveState::kReadAheadSize);
  // Leaves anything done only on a first call out of the counts, and uses another listing so that
  // LIST.ACT is untouched.
  workspace_.View("SMALL.ZIP", "WARM.ACT");
  const struct {
    std::string before;
    bool companion;
  } listings[] = {{"", false},
                  {VolumeRecord(), false},
                  {VolumeRecord(), true},
                  {VolumeRecord() + VolumeRecord(), true}};
  for (const auto& [before, companion] : listings) {
    workspace_.Write("LIST.ACT", before);
    // The order of the cases matters: the companion expected in the third case is the one the
    // second call left behind.
    if (!companion) std::filesystem::remove(workspace_.dir() / "LIST.LFN");
    ASSERT_EQ(std::filesystem::exists(workspace_.dir() / "LIST.LFN"), companion);
    // Two counts in a row give the cost of counting. If they show 100 and 101 reads and the last
    // count 103, the call itself made 103 - 101 - 1 = 1.
    const auto start = CountTransferCalls();
    const auto idle = CountTransferCalls();
    if (!start || !idle) GTEST_SKIP() << "the kernel counts no calls here";
    VIEWARCHIVE(workspace_.DosPath("SMALL.ZIP").c_str(), workspace_.DosPath("LIST.ACT").c_str());
    const auto end = CountTransferCalls();
    ASSERT_TRUE(end);
    // Each count includes the read of the count before it.
    const std::uint64_t ownReads = idle->reads - start->reads;
    EXPECT_EQ(end->reads - idle->reads - ownReads, companion ? 2u : 1u) << before.size();
    // The listing and its companion; counting writes nothing, so there is nothing to subtract.
    EXPECT_EQ(end->writes - idle->writes, 2u) << before.size();
    EXPECT_EQ(DecodeRecords(workspace_.Read("LIST.ACT")).size(),
              before.size() / arclist::kMemberRecordSize + 3);
  }
}

// The library file's name, from where VIEWARCHIVE was loaded.
std::filesystem::path LibraryPath() {
  Dl_info info{};
  // EXPECT, since ASSERT cannot be used in a function that returns a value; an empty path then
  // fails the file name check.
  EXPECT_NE(dladdr(reinterpret_cast<void*>(&VIEWARCHIVE), &info), 0);
  return info.dli_fname != nullptr ? info.dli_fname : "";
}

TEST(ViewArchiveLibraryTest, ExportsOnlyViewArchive) {
  const std::filesystem::path library = LibraryPath();
  EXPECT_EQ(library.filename(), "VOLDEXAR.DLL");
  ASSERT_TRUE(ArchiveWorkspace::HasTool("nm"));

  const std::string command = "nm -D --defined-only '" + library.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  // The exit status comes only from pclose, and output from a failed nm would prove nothing about
  // the exports.
  ASSERT_EQ(pclose(pipe), 0);

  // Symbols the linker adds to every shared object.
  const std::set<std::string> runtime = {"_init", "_fini", "_edata", "_end", "__bss_start"};
  std::set<std::string> own;
  std::istringstream lines(output);
  std::string address, type, name;
  // Defined symbols print as address, type and name, so reading three words at a time stays in
  // step with the lines.
  while (lines >> address >> type >> name) {
    if (!runtime.count(name)) own.insert(name);
  }
  EXPECT_EQ(own, std::set<std::string>{"VIEWARCHIVE"}) << output;
}

}  // namespace
}  // namespace voldex::test

namespace voldex::arclist {
namespace {

// The program maps letters while it runs (a directory catalogued from the
// command line gets a free one); the library, with its own copy of the drive
// namespace, must find archives there too.
TEST(ViewArchiveDrivesTest, FindsArchivesOnALetterMappedAtRunTime) {
  test::ArchiveWorkspace workspace;
  test::TempDir media;
  ASSERT_EQ(workspace.Run("cd '" + media.path().string() + "' && printf hello > a.txt && " +
                          "zip -q MEDIA.ZIP a.txt"),
            0);
  // Mapped in the test program's own drive table, after the library was loaded; the call below has
  // to find it from the library's copy.
  platform::dos::Drives().Map(test::DriveAt('R', media.path()));

  VIEWARCHIVE("R:\\MEDIA.ZIP", workspace.DosPath("LIST.ACT").c_str());

  const std::vector<test::ListedRecord> records = test::DecodeRecords(workspace.Read("LIST.ACT"));
  // The archive's record and a.txt.
  ASSERT_EQ(records.size(), 2u);
  platform::dos::Drives().Unmap('R');
}

}  // namespace
}  // namespace voldex::arclist
