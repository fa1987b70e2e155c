/*
 * Checks what a directory scan makes of a small tree built on the host: which entries reach the
 * volume, their order and numbering, their totals, and the errors that end a scan. A test writes
 * files below the mapped root and then scans. Either the fixture's helper does the whole scan, or
 * the test calls PrepareScanVolume and ScanDirectories itself, in that order, to step in between
 * them. Results are read from the volume the ScanVolume owns, through its linked directory and
 * file lists. Progress texts arrive through a callback, which one test also uses to remove the
 * disk mid-scan.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/listing_pulse.h"
#include "scan/directory_scan.h"
#include "scan/scan_volume.h"
#include "tests/scan/mapped_disk.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::DirectoryPaths;
using test::FileNamesInDirectory;
using test::FindDirectory;
using test::FindFile;
using test::ListedFiles;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Eq;

// GoogleTest constructs the fixture anew for each test, so no test sees files that another one
// wrote.
class DirectoryScanTest : public test::MappedDiskTest {};

TEST_F(DirectoryScanTest, AnEmptyDiskHasOnlyItsRoot) {
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  const Volume& volume = *scan.volume;
  EXPECT_THAT(DirectoryPaths(volume), ElementsAre("[root]"));
  EXPECT_EQ(volume.DirectoryCount(), 1);
  EXPECT_EQ(volume.FileCount(), 0);
  EXPECT_EQ(volume.firstFile, nullptr);
  const DirectoryRecord& root = *volume.firstDirectory;
  // The first byte tells the record kinds apart: 'P' for a directory here, 'F' for a file further
  // down.
  EXPECT_EQ(root.bytes[0], 'P');
  EXPECT_EQ(root.Number(), 0);
  EXPECT_EQ(root.Files(), 0);
  EXPECT_EQ(root.firstFile, nullptr);
  EXPECT_EQ(root.volume, &volume);
  EXPECT_TRUE(CheckVolume(volume));
}

// A skipped directory takes its contents with it: settings.ini has no leading dot, yet it is
// missing because the walk never enters .config.
TEST_F(DirectoryScanTest, NamesStartingWithADotArePassedOver) {
  WriteFile(".profile", "x");
  WriteFile(".config/settings.ini", "x");
  WriteFile("readme.txt", "x");
  const ScanVolume scan = Scan();
  EXPECT_THAT(ListedFiles(*scan.volume), ElementsAre("README.TXT"));
  EXPECT_THAT(DirectoryPaths(*scan.volume), ElementsAre("[root]"));
}

// The limit counts levels below the root, so the root and L1 to L6 make seven directories. Each of
// the six holds one file, which gives the count of 6; the files in L7 and L8 are lost with their
// directories.
TEST_F(DirectoryScanTest, TheSixthLevelBelowTheRootIsCataloguedTheSeventhNot) {
  std::string path;
  for (const char* name : {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"}) {
    path += std::string(name) + "/";
    WriteFile(path + "FILE.TXT", "x");
  }
  const ScanVolume scan = Scan();
  EXPECT_THAT(DirectoryPaths(*scan.volume),
              ElementsAre("[root]", "L1\\", "L1\\L2\\", "L1\\L2\\L3\\", "L1\\L2\\L3\\L4\\",
                          "L1\\L2\\L3\\L4\\L5\\", "L1\\L2\\L3\\L4\\L5\\L6\\"));
  EXPECT_EQ(scan.volume->FileCount(), 6);
  EXPECT_NE(FindFile(*scan.volume, "L1\\L2\\L3\\L4\\L5\\L6\\", "FILE.TXT"), nullptr);
}

// A directory's subtree is finished before its next sibling starts: A\A2\DEEP comes before B. The
// directories are made in another order, so the result cannot come from creation order.
TEST_F(DirectoryScanTest, DirectoriesAreNumberedDepthFirstInListingOrder) {
  for (const char* directory : {"B/B1", "A/A2/DEEP", "A/A1", "C"}) MakeDirectory(directory);
  const ScanVolume scan = Scan();
  EXPECT_THAT(DirectoryPaths(*scan.volume), ElementsAre("[root]", "A\\", "A\\A1\\", "A\\A2\\",
                                                        "A\\A2\\DEEP\\", "B\\", "B\\B1\\", "C\\"));
  // Numbers equal positions in the linked list, starting with 0 for the root. File records refer
  // to their directory by this number.
  std::uint16_t expected = 0;
  for (const DirectoryRecord* directory = scan.volume->firstDirectory; directory != nullptr;
       directory = directory->next) {
    EXPECT_EQ(directory->Number(), expected++) << directory->Path();
    EXPECT_EQ(directory->volume, scan.volume.get());
  }
  EXPECT_EQ(scan.volume->DirectoryCount(), 8);
  EXPECT_TRUE(CheckVolume(*scan.volume));
}

TEST_F(DirectoryScanTest, EqualNamesStayInTheOrderTheWalkFoundThem) {
  WriteFile("aaa.txt", "x");
  WriteFile("one/readme.txt", "x");
  WriteFile("two/readme.txt", "x");
  WriteFile("readme.txt", "x");
  WriteFile("zzz.txt", "x");
  const ScanVolume scan = Scan();
  // The root lists ONE, then README.TXT, then TWO.
  EXPECT_THAT(ListedFiles(*scan.volume), ElementsAre("AAA.TXT", "ONE\\README.TXT", "README.TXT",
                                                     "TWO\\README.TXT", "ZZZ.TXT"));
}

// Sorting goes by the stored form, where the name is padded to eight columns before the extension
// and the dot is dropped. So a.b becomes A, seven spaces and B, while a name without an extension
// keeps no trailing spaces.
TEST_F(DirectoryScanTest, StoredNamesOrderTheListAcrossDirectories) {
  WriteFile("ab", "x");
  WriteFile("sub/a.b", "x");
  WriteFile("sub/a-b", "x");
  WriteFile("sub/makefile", "x");
  const ScanVolume scan = Scan();
  // "A       B" < "A-B" < "AB": a space sorts before every name character.
  EXPECT_THAT(ListedFiles(*scan.volume),
              ElementsAre("SUB\\A.B", "SUB\\A-B", "AB", "SUB\\MAKEFILE"));
  EXPECT_THAT(FileNamesInDirectory(*FindDirectory(*scan.volume, "SUB\\")),
              ElementsAre("A       B", "A-B", "MAKEFILE"));
  EXPECT_THAT(FileNamesInDirectory(*FindDirectory(*scan.volume, "[root]")), ElementsAre("AB"));
}

TEST_F(DirectoryScanTest, FilesCarryTheirEntryAndDirectoriesTheirTotals) {
  WriteFile("one.dat", std::string(10, 'x'));
  WriteFile("two.dat", std::string(20, 'x'));
  WriteFile("docs/three.dat", std::string(5, 'x'));
  std::tm when{};
  when.tm_year = 2021 - 1900;
  when.tm_mon = 3 - 1;
  when.tm_mday = 4;
  when.tm_hour = 5;
  when.tm_min = 6;
  when.tm_sec = 8;
  // A negative value lets mktime work out daylight saving, so the stamp reads 05:06:08 in whatever
  // local zone the test runs.
  when.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&when), 0}, {std::mktime(&when), 0}};
  // Set after the file is written, because writing would move the modification time again.
  ASSERT_EQ(utimensat(AT_FDCWD, (Root() / "docs/three.dat").c_str(), times, 0), 0);

  const ScanVolume scan = Scan();
  const Volume& volume = *scan.volume;
  EXPECT_EQ(volume.FileCount(), 3);
  const DirectoryRecord& root = *FindDirectory(volume, "[root]");
  // Totals cover a directory's own files only: 10 + 20 = 30, without the 5 bytes in DOCS.
  EXPECT_EQ(root.Bytes(), 30);
  EXPECT_EQ(root.Files(), 2);
  const DirectoryRecord& docs = *FindDirectory(volume, "DOCS\\");
  EXPECT_EQ(docs.Bytes(), 5);
  EXPECT_EQ(docs.Files(), 1);

  const FileRecord& file = *FindFile(volume, "DOCS\\", "THREE.DAT");
  EXPECT_EQ(file.bytes[0], 'F');
  EXPECT_EQ(file.Name(), "THREE   DAT");
  EXPECT_EQ(file.Size(), 5);
  EXPECT_EQ(file.DirectoryNumber(), docs.Number());
  EXPECT_EQ(file.directory, &docs);
  EXPECT_EQ(file.volume, &volume);
  // A DOS date packs years since 1980, month and day: 2021 gives 41, so the word is 20992 + 96 + 4
  // = 21092.
  EXPECT_EQ(file.Date(), (41 << 9) | (3 << 5) | 4);
  // DOS time keeps seconds in units of two, so 8 seconds are stored as 4. An odd second could not
  // be matched exactly.
  EXPECT_EQ(file.Time(), (5 << 11) | (6 << 5) | 4);
  EXPECT_EQ(file.Description(), "");
  EXPECT_FALSE(file.tagged);
  EXPECT_FALSE(file.listed);
}

TEST_F(DirectoryScanTest, UsedBytesOfHardDisksStayDiskSizeLessFreeSpace) {
  WriteFile("big.dat", std::string(1000, 'x'));
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  // The host's file system is far larger than a compressed drive.
  ASSERT_EQ(scan.volume->MediumCode(), 0xF7);
  // Taken before the scan, so the comparison shows that the 1000 bytes found later do not replace
  // the prepared figure.
  const std::int32_t used = scan.volume->UsedBytes();
  ASSERT_EQ(ScanDirectories(scan, {}), 0);
  EXPECT_EQ(scan.volume->UsedBytes(), used);
}

TEST_F(DirectoryScanTest, UsedBytesOfCompressedDrivesAndCdRomsAreTheFileSizes) {
  WriteFile("big.dat", std::string(1000, 'x'));
  WriteFile("sub/small.dat", std::string(24, 'x'));
  for (const std::uint8_t code : {std::uint8_t{0xF8}, std::uint8_t{0x43}}) {
    ScanVolume scan;
    ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
    // The code has to change between preparing and scanning, since the scan decides by it whether
    // the file sizes become the used bytes. The sum takes in subdirectories: 1000 + 24 = 1024.
    scan.volume->SetMediumCode(code);
    ASSERT_EQ(ScanDirectories(scan, {}), 0);
    EXPECT_EQ(scan.volume->UsedBytes(), 1024) << int{code};
  }
}

// The root's text has no heading line; those below it put one before a carriage return. The final
// empty text clears the display.
TEST_F(DirectoryScanTest, ProgressNamesEachDirectoryAndEndsCleared) {
  MakeDirectory("docs/old");
  std::vector<std::string> texts;
  Scan([&texts](std::string_view text) { texts.emplace_back(text); });
  EXPECT_THAT(texts, ElementsAre("Scanning D:\\*.*", "Scanning directories...\rD:\\DOCS\\*.*",
                                 "Scanning directories...\rD:\\DOCS\\OLD\\*.*", ""));
}

TEST_F(DirectoryScanTest, ADirectoryOfManyFilesShowsItsTextAgainAsItIsRead) {
  constexpr int kFiles = 5000;
  for (int file = 0; file < kFiles; ++file) {
    WriteFile("docs/file" + std::to_string(file) + ".txt");
  }
  std::vector<std::string> texts;
  Scan([&texts](std::string_view text) { texts.emplace_back(text); });
  // Guards the lines below: front and back need an element, and the range that drops both ends
  // needs at least two.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.front(), "Scanning D:\\*.*");
  EXPECT_EQ(texts.back(), "");
  const std::vector<std::string> docs(texts.begin() + 1, texts.end() - 1);
  EXPECT_THAT(docs, Each(Eq("Scanning directories...\rD:\\DOCS\\*.*")));
  // Once as the walk enters the directory; again while its listing is
  // read, named and looked at, before the first entry comes; and again as
  // its entries come.
  EXPECT_GE(docs.size(), 1 + 3 * kFiles / platform::dos::kListingEntriesPerPulse +
                             kFiles / kScanEntriesPerProgress);
}

// ABCDEF.GHI with its backslash adds 11 to 52 and just fits at 63; ABCDEFGH.IJK adds 13, makes 65
// and is dropped along with everything beneath it. The six directories are the root, the four
// levels and the one that fits.
TEST_F(DirectoryScanTest, DirectoriesWhosePathWouldNotFitArePassedOver) {
  // Four levels of 13 characters fill 52 of the 63 a path may hold.
  const std::string base = "director.ex1/director.ex2/director.ex3/director.ex4/";
  WriteFile(base + "abcdef.ghi/fits.txt", "x");
  WriteFile(base + "abcdefgh.ijk/lost.txt", "x");
  WriteFile(base + "abcdefgh.ijk/deeper/lost.txt", "x");
  const ScanVolume scan = Scan();
  const std::string fitting =
      "DIRECTOR.EX1\\DIRECTOR.EX2\\DIRECTOR.EX3\\DIRECTOR.EX4\\ABCDEF.GHI\\";
  ASSERT_EQ(fitting.size(), 63u);
  EXPECT_NE(FindDirectory(*scan.volume, fitting), nullptr);
  EXPECT_THAT(ListedFiles(*scan.volume), ElementsAre(fitting + "FITS.TXT"));
  EXPECT_EQ(scan.volume->DirectoryCount(), 6);
}

TEST_F(DirectoryScanTest, ADriveThatVanishesMidScanAnswersItsErrorAndDropsTheVolume) {
  WriteFile("a/file.txt", "x");
  WriteFile("b/file.txt", "x");
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  const std::filesystem::path root = Root();
  // The root's own text starts differently, so the tree goes only when the walk enters a
  // subdirectory, with the root already being scanned. Later calls do no harm, as remove_all
  // accepts a path that no longer exists.
  const auto pullTheDisk = [&root](std::string_view text) {
    if (text.starts_with("Scanning directories")) std::filesystem::remove_all(root);
  };
  EXPECT_EQ(ScanDirectories(scan, pullTheDisk), platform::dos::kDriveNotReady);
  EXPECT_EQ(scan.volume, nullptr);
}

// Preparation succeeds while the root still exists, so the error has to come from the scan itself.
// Unlike an unreadable subdirectory, a missing root ends the scan and leaves no volume.
TEST_F(DirectoryScanTest, ARootThatIsGoneAnswersItsError) {
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  std::filesystem::remove_all(Root());
  EXPECT_EQ(ScanDirectories(scan, {}), platform::dos::kDriveNotReady);
  EXPECT_EQ(scan.volume, nullptr);
}

// Root reads every directory, so an unreadable one needs an ordinary user:
// a child process takes one and reports what its scan found.
std::string ScanAsOrdinaryUser(char drive) {
  // Outcomes are returned as text, not asserted, because an expectation that fails in a child
  // process does not reach the parent's results.
  ScanVolume scan;
  if (PrepareScanVolume(drive, scan, 0) != 0) return "prepare failed";
  if (ScanDirectories(scan, {}) != 0) return "scan failed";
  std::string found;
  // Every item is followed by a space, so the expected text ends in one too.
  for (const std::string& path : DirectoryPaths(*scan.volume)) found += path + " ";
  for (const std::string& file : ListedFiles(*scan.volume)) found += file + " ";
  return found;
}

TEST_F(DirectoryScanTest, UnreadableDirectoriesArePassedOverAndTheScanGoesOn) {
  WriteFile("a/one.txt", "x");
  WriteFile("locked/secret.txt", "x");
  WriteFile("z/two.txt", "x");
  // The child's user does not own the tree, so it needs read permission to list the root and
  // execute permission to enter it.
  std::filesystem::permissions(
      Root(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                  std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                  std::filesystem::perms::others_exec);
  // LOCKED still appears in the catalog because its entry belongs to the root's listing; only its
  // contents stay unseen.
  std::filesystem::permissions(Root() / "locked", std::filesystem::perms::none);
  const std::string expected = "[root] A\\ LOCKED\\ Z\\ A\\ONE.TXT Z\\TWO.TXT ";
  if (geteuid() != 0) {
    EXPECT_EQ(ScanAsOrdinaryUser(kDrive), expected);
  } else {
    constexpr uid_t kNobody = 65534;
    // The statement runs in a child process, so the parent keeps its rights. The group goes first,
    // since after setuid the process may no longer change it. Exit code 2 means the switch failed,
    // 1 that the scan found something else, and stderr carries what it found.
    EXPECT_EXIT(
        {
          if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::_Exit(2);
          const std::string found = ScanAsOrdinaryUser(kDrive);
          std::fputs(found.c_str(), stderr);
          std::_Exit(found == expected ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
  // Without these rights an ordinary user could not list or empty the directory when the tree is
  // removed.
  std::filesystem::permissions(Root() / "locked", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace voldex
