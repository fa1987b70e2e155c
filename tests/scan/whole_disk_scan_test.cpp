/*
 * Scans real directory trees mapped as a DOS drive and checks that one volume carries two views:
 * 16-bit records with their limits, and the host's own names, sizes, times and counts beside them.
 * The tests write a tree, scan it, then walk the volume's linked lists and compare them with an
 * independent read of the same tree or with limits worked out by hand. ReadHostTree and VolumeTree
 * bring both sides into one form, so that they compare by value. A tree must be complete on the
 * host before the scan starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "catalog/format/whole_disk_names.h"
#include "catalog/model/volume.h"
#include "tests/scan/mapped_disk.h"
#include "tests/scan/whole_disk_tree.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

using test::DriveAt;
using test::FindDirectory;
using test::FindFile;

// Byte counts in the records stop at this value; a larger one is stored as this and the true
// number goes into a host field.
constexpr std::int32_t kLargestRecordSize = std::numeric_limits<std::int32_t>::max();

struct HostFile {
  std::int64_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const HostFile&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints sizes and
// times instead of raw bytes.
void PrintTo(const HostFile& file, std::ostream* out) {
  *out << "{" << file.size << " bytes, " << file.modified << "}";
}

// What the host itself says of the tree, read without the scan.
struct HostTree {
  std::map<std::string, HostFile> files;
  std::set<std::string> directories;
};

// Keys are paths relative to the root, the form WholeFilePath and WholeDirectoryPath give. The
// iterator does not yield the root itself, so it is missing from the directories.
HostTree ReadHostTree(const std::filesystem::path& root) {
  HostTree tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative = entry.path().lexically_relative(root).string();
    // This test follows links while the iterator does not enter them, so the trees compared this
    // way hold no directory links.
    if (entry.is_directory()) {
      tree.directories.insert(relative);
      continue;
    }
    struct stat info;
    EXPECT_EQ(stat(entry.path().c_str(), &info), 0);
    tree.files[relative] = {info.st_size, info.st_mtim.tv_sec};
  }
  return tree;
}

// Runs both lists to their null ends instead of stopping at the 16-bit counts, so host-only
// records are included.
HostTree VolumeTree(const Volume& volume) {
  HostTree tree;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    tree.files[WholeFilePath(*file)] = {file->WholeSize(), WholeModifiedTime(*file)};
  }
  // The first record is the root, which ReadHostTree does not list either. The list must therefore
  // not be empty.
  for (const DirectoryRecord* directory = volume.firstDirectory->next; directory != nullptr;
       directory = directory->next) {
    tree.directories.insert(WholeDirectoryPath(*directory));
  }
  return tree;
}

class WholeDiskScanTest : public test::MappedDiskTest {
 protected:
  // DOS date words do not depend on where the tests run.
  test::ScopedTimeZone utc_{"UTC0"};
};

TEST_F(WholeDiskScanTest, EveryFileOfTheTreeIsInTheVolumeWithItsNameSizeAndTime) {
  test::MakeWholeDiskTree(Root());
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  const HostTree host = ReadHostTree(Root());
  const HostTree scanned = VolumeTree(*scan.volume);
  EXPECT_EQ(scanned.files, host.files);
  EXPECT_EQ(scanned.directories, host.directories);
  // A map or set would hide a record listed twice, so the counts are compared as well.
  EXPECT_EQ(scan.volume->WholeFileCount(), static_cast<std::int64_t>(host.files.size()));
  // One more than the host lists, because the volume counts its root.
  EXPECT_EQ(scan.volume->WholeDirectoryCount(),
            static_cast<std::int64_t>(host.directories.size()) + 1);
}

// The first DirectoryCount() and FileCount() records of the lists are the 16-bit view and
// host-only records follow. Code that stops at those counts relies on this order.
TEST_F(WholeDiskScanTest, TheViewComesFirstThenWhatOnlyTheHostSees) {
  test::MakeWholeDiskTree(Root());
  const ScanVolume scan = Scan();
  const Volume& volume = *scan.volume;
  EXPECT_TRUE(CheckVolume(volume));
  // Below d6 (level 7), below the fourth 8.3 directory (a path of 52 + 13).
  EXPECT_EQ(volume.HostOnlyDirectoryCount(), 3 + 2);
  // Each of the five directories holds one file: level.txt in d7, d8 and d9, in.txt in the fifth
  // and sixth 8.3 directory.
  EXPECT_EQ(volume.HostOnlyFileCount(), 3 + 2);

  std::int32_t index = 0;
  const DirectoryRecord* last = nullptr;
  for (const DirectoryRecord* directory = volume.firstDirectory; directory != nullptr;
       directory = directory->next, ++index) {
    // Compares both ways: a host-only record among the first ones fails, and so does a view record
    // after them.
    EXPECT_EQ(directory->inDosView, index < volume.DirectoryCount()) << directory->Path();
    if (!directory->inDosView) {
      ASSERT_NE(directory->parent, nullptr);
      EXPECT_FALSE(directory->hostName.empty());
    }
    last = directory;
  }
  EXPECT_EQ(index, volume.WholeDirectoryCount());
  // The host-only directories in the order the walk found them.
  EXPECT_EQ(WholeDirectoryPath(*last), "d1/d2/d3/d4/d5/d6/d7/d8/d9");

  index = 0;
  std::string_view previousHostOnly;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next, ++index) {
    EXPECT_EQ(file->inDosView, index < volume.FileCount()) << WholeFilePath(*file);
    // This holds for this tree because its names all have a DOS form. A hidden file in a visible
    // directory is host-only although its directory is not.
    EXPECT_EQ(file->inDosView, file->directory->inDosView) << WholeFilePath(*file);
    if (!file->inDosView) {
      // Host-only files are ordered by record name across directories, so the two "IN" files come
      // before the three "LEVEL" files. Equal names are allowed, and the empty start value sorts
      // before every name.
      EXPECT_LE(previousHostOnly, file->Name());
      previousHostOnly = file->Name();
    }
  }
  EXPECT_EQ(index, volume.WholeFileCount());

  const FileRecord* deepest = nullptr;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (WholeFilePath(*file) == "d1/d2/d3/d4/d5/d6/d7/d8/d9/level.txt") deepest = file;
  }
  ASSERT_NE(deepest, nullptr);
  // Record names are eight characters and three, padded with blanks and without the dot.
  EXPECT_EQ(deepest->Name(), "LEVEL   TXT");
  EXPECT_EQ(deepest->Size(), 9);
  EXPECT_EQ(deepest->directory->Path(), "D1\\D2\\D3\\D4\\D5\\D6\\D7\\D8\\D9\\");
  // The directory path above has only 27 characters, so depth and not length keeps this file out
  // of the DOS view. An empty DOS path is how that shows.
  EXPECT_EQ(DosFilePath(*deepest), "");
}

// A host field is filled where the record loses something. An empty name or -1 means that the
// record's own value is exact; 0 could not serve, being a valid size.
TEST_F(WholeDiskScanTest, HostFieldsHoldOnlyWhatTheRecordsCannot) {
  const test::WholeDiskTree tree = test::MakeWholeDiskTree(Root());
  const ScanVolume scan = Scan();
  const Volume& volume = *scan.volume;

  const FileRecord& readme = *FindFile(volume, "[root]", "README.TXT");
  EXPECT_EQ(readme.hostName, "");
  EXPECT_EQ(readme.hostSize, -1);
  // DOS times step by two seconds, so the odd second of 05:06:07 survives only here.
  EXPECT_EQ(readme.hostTime, test::kFixtureTime);
  EXPECT_EQ(FindFile(volume, "[root]", "NOTES.TXT")->hostName, "notes.txt");
  // The record holds the upper-case name with one byte for each accented letter, the host name the
  // original case in UTF-8.
  EXPECT_EQ(FindFile(volume, "[root]", "R\xC9SUM\xC9.TXT")->hostName, "R\xC3\xA9sum\xC3\xA9.txt");
  EXPECT_EQ(FindFile(volume, "[root]", "DATA.TXT")->hostName, "");
  EXPECT_EQ(FindFile(volume, "PAIRS\\", "COM3YG~2.TXT")->hostName, tree.secondTwin);

  const FileRecord& sparse = *FindFile(volume, "BIG\\", "SPARSE.BIN");
  // 5 GiB is 5368709120 bytes, beyond the 2147483647 a record can hold.
  EXPECT_EQ(sparse.Size(), kLargestRecordSize);
  EXPECT_EQ(sparse.hostSize, test::kSparseSize);
  const DirectoryRecord& big = *FindDirectory(volume, "BIG\\");
  EXPECT_EQ(big.hostName, "big");
  EXPECT_EQ(big.Bytes(), kLargestRecordSize);
  EXPECT_EQ(big.hostBytes, test::kSparseSize);
  // The byte total overflows the record but the single file does not, so each host field is
  // decided on its own.
  EXPECT_EQ(big.hostFiles, -1);
  EXPECT_EQ(FindDirectory(volume, "DATES\\")->hostBytes, -1);

  // The words clamp to 1980 and 2107; the host's seconds keep the year
  // and the odd second.
  const FileRecord& epoch = *FindFile(volume, "DATES\\", "EPOCH.TXT");
  // A date word holds the year since 1980 from bit 9, the month from bit 5 and the day below. 1970
  // becomes 1 January 1980, which is 33.
  EXPECT_EQ(epoch.Date(), (0 << 9) | (1 << 5) | 1);
  EXPECT_EQ(epoch.hostTime, test::kEpochFileTime);
  const FileRecord& future = *FindFile(volume, "DATES\\", "FUTURE.TXT");
  // Year 127 is 2107, the last that seven bits can hold; 2150 becomes 31 December of it.
  EXPECT_EQ(future.Date(), (127 << 9) | (12 << 5) | 31);
  EXPECT_EQ(future.hostTime, test::kFutureFileTime);
  EXPECT_EQ(WholeModifiedTime(future), test::kFutureFileTime);
}

TEST_F(WholeDiskScanTest, SpaceBeyondTwoGigabytesIsKeptBesideTheRecord) {
  const std::filesystem::path sparse = Root() / "sparse.bin";
  WriteFile("sparse.bin");
  std::filesystem::resize_file(sparse, static_cast<std::uintmax_t>(test::kSparseSize));
  // Too deep for the 16-bit view, yet its 100 bytes must count in the host's used space.
  WriteFile("d1/d2/d3/d4/d5/d6/d7/deep.txt", std::string(100, 'x'));
  ScanVolume scan;
  // The two steps of a scan are called separately because the medium code has to be changed after
  // the volume is prepared and before its directories are read.
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  // A compressed drive: its used space is the sum of its files.
  scan.volume->SetMediumCode(0xF8);
  ASSERT_EQ(ScanDirectories(scan, {}), 0);
  EXPECT_EQ(scan.volume->UsedBytes(), kLargestRecordSize);
  EXPECT_EQ(scan.volume->hostUsedBytes, test::kSparseSize + 100);
  EXPECT_EQ(scan.volume->WholeUsedBytes(), test::kSparseSize + 100);
}

TEST_F(WholeDiskScanTest, TheVolumesSpaceIsTheHostsWhereTheRecordSaturates) {
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  struct statvfs disk;
  ASSERT_EQ(statvfs(Root().c_str(), &disk), 0);
  // Blocks are counted in units of f_frsize. Free is what an ordinary user may take, so blocks
  // reserved for the superuser fall under used.
  const auto free = static_cast<std::int64_t>(disk.f_bavail) * disk.f_frsize;
  const auto used = static_cast<std::int64_t>(disk.f_blocks) * disk.f_frsize - free;
  // Others write to the same disk meanwhile.
  constexpr double kSlack = 256.0 * 1024 * 1024;
  EXPECT_NEAR(static_cast<double>(scan.volume->WholeFreeBytes()), static_cast<double>(free),
              kSlack);
  EXPECT_NEAR(static_cast<double>(scan.volume->WholeUsedBytes()), static_cast<double>(used),
              kSlack);
  // The host field is set exactly when the record is saturated and stays negative otherwise,
  // whatever the size of the disk the test runs on.
  EXPECT_EQ(scan.volume->hostFreeBytes >= 0, scan.volume->FreeBytes() == kLargestRecordSize);
  EXPECT_EQ(scan.volume->hostUsedBytes >= 0, scan.volume->UsedBytes() == kLargestRecordSize);
}

TEST_F(WholeDiskScanTest, ATreeAHundredLevelsDeepIsWalkedToItsBottom) {
  std::filesystem::path deep;
  for (int level = 1; level <= 100; ++level) deep /= "level " + std::to_string(level);
  WriteFile((deep / "bottom.txt").string(), "x");
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  // A hundred levels and the root.
  EXPECT_EQ(scan.volume->WholeDirectoryCount(), 101);
  ASSERT_EQ(scan.volume->WholeFileCount(), 1);
  EXPECT_EQ(WholeFilePath(*scan.volume->firstFile), (deep / "bottom.txt").string());
  // The view ends at the root and the first six levels. The only file lies far below, so the view
  // has none.
  EXPECT_EQ(scan.volume->DirectoryCount(), 7);
  EXPECT_EQ(scan.volume->FileCount(), 0);
}

TEST_F(WholeDiskScanTest, LinksBackUpTheTreeDoNotLeadTheWalkRoundInCircles) {
  WriteFile("a/b/file.txt", "x");
  // The target is relative to the link's own directory, a/b, and so leads to the root; the next
  // link reaches it by an absolute path.
  std::filesystem::create_directory_symlink("../..", Root() / "a/b/up");
  std::filesystem::create_directory_symlink(Root(), Root() / "a/root");
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  // The root, a and a/b. The links themselves appear neither as directories nor as files.
  EXPECT_EQ(scan.volume->WholeDirectoryCount(), 3);
  ASSERT_EQ(scan.volume->WholeFileCount(), 1);
  EXPECT_EQ(WholeFilePath(*scan.volume->firstFile), "a/b/file.txt");
}

// A directory in memory where the host has one: tens of thousands of
// directories made and removed on a disk cost half a minute, in memory a
// few seconds.
class MemoryDirectory {
 public:
  explicit MemoryDirectory(const std::filesystem::path& fallback) {
    std::string pattern = "/dev/shm/voldex-test-XXXXXX";
    // mkdtemp writes the final name over the X characters in place, so the pattern is a usable
    // path only after the call has succeeded.
    path_ = std::filesystem::is_directory("/dev/shm") && mkdtemp(pattern.data()) != nullptr
                ? std::filesystem::path(pattern)
                : fallback / "many";
    std::filesystem::create_directories(path_);
  }
  ~MemoryDirectory() {
    // The overload with an error code does not report a failed removal by an exception, which
    // would end the program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory while the other object still uses it.
  MemoryDirectory(const MemoryDirectory&) = delete;
  MemoryDirectory& operator=(const MemoryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST_F(WholeDiskScanTest, DirectoriesPastTheLastNumberAreTheHostsOnly) {
  const MemoryDirectory disk(Root());
  // Points the drive at this directory, so the scan reads it instead of the fixture's root.
  platform::dos::Drives().Map(DriveAt(kDrive, disk.path()));
  // The root and 65,535 more fill the 16-bit numbers; two are left over.
  constexpr int kDirectories = 65537;
  // Starting at 100000 gives every name six digits, so name order equals number order and d165536
  // is the last.
  for (int i = 0; i < kDirectories; ++i) {
    std::filesystem::create_directory(disk.path() / ("d" + std::to_string(100000 + i)));
  }
  std::ofstream(disk.path() / "d165536/last.txt") << "x";
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  EXPECT_EQ(scan.volume->DirectoryCount(), 65536);
  EXPECT_EQ(scan.volume->HostOnlyDirectoryCount(), 2);
  // The file's directory got no 16-bit number, so the file is left out of the view too.
  EXPECT_EQ(scan.volume->FileCount(), 0);
  ASSERT_EQ(scan.volume->HostOnlyFileCount(), 1);
  EXPECT_EQ(WholeFilePath(*scan.volume->firstFile), "d165536/last.txt");
  EXPECT_EQ(WholeDirectoryPath(*scan.volume->firstFile->directory), "d165536");
}

TEST_F(WholeDiskScanTest, ADirectoryOfMoreFilesThanItsRecordCountsKeepsItsTrueCount) {
  const MemoryDirectory disk(Root());
  platform::dos::Drives().Map(DriveAt(kDrive, disk.path()));
  // One more than a signed 16-bit count can hold.
  constexpr int kFiles = 32768;
  std::filesystem::create_directory(disk.path() / "crowd");
  for (int i = 0; i < kFiles; ++i) {
    // The temporary stream creates an empty file and closes it at the end of the statement.
    std::ofstream(disk.path() / "crowd" / ("f" + std::to_string(i)));
  }
  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  const DirectoryRecord& crowd = *FindDirectory(*scan.volume, "CROWD\\");
  // The count stops at its maximum instead of wrapping to a negative number.
  EXPECT_EQ(crowd.Files(), 32767);
  EXPECT_EQ(crowd.hostFiles, kFiles);
  EXPECT_EQ(crowd.WholeFiles(), kFiles);
  // The count covers a directory's own files only; those in crowd do not add to the root's.
  EXPECT_EQ(FindDirectory(*scan.volume, "[root]")->hostFiles, -1);
}

// The 16-bit view's directory and file records in list order, as bytes.
std::string DosViewRecords(const Volume& volume) {
  std::string bytes;
  const DirectoryRecord* directory = volume.firstDirectory;
  // Stops at the count and not at null, which leaves out the host-only records behind the view.
  for (std::int32_t i = 0; i < volume.DirectoryCount(); ++i, directory = directory->next) {
    bytes.append(directory->bytes.begin(), directory->bytes.end());
  }
  const FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount(); ++i, file = file->next) {
    bytes.append(file->bytes.begin(), file->bytes.end());
  }
  return bytes;
}

// Hidden host names (".bashrc", ".config/") have no DOS form: the 16-bit
// view passes them over as it always did, the host's view holds them.
TEST_F(WholeDiskScanTest, HiddenNamesAreInTheHostsViewOnly) {
  WriteFile("visible.txt", "seen");
  WriteFile("docs/letter.txt", "dear");
  // Copied out as bytes because the first scan ends with the block below.
  std::string viewBefore;
  {
    const ScanVolume scan = Scan();
    ASSERT_NE(scan.volume, nullptr);
    viewBefore = DosViewRecords(*scan.volume);
  }
  WriteFile(".bashrc", "alias ll='ls -l'");
  WriteFile("docs/.hidden note", "secret");
  WriteFile(".config/app/settings.conf", "key=value");

  const ScanVolume scan = Scan();
  ASSERT_NE(scan.volume, nullptr);
  const Volume& volume = *scan.volume;
  EXPECT_EQ(DosViewRecords(volume), viewBefore);
  EXPECT_EQ(VolumeTree(volume).files, ReadHostTree(Root()).files);
  EXPECT_EQ(VolumeTree(volume).directories, ReadHostTree(Root()).directories);
  EXPECT_EQ(volume.HostOnlyFileCount(), 3);
  // .config and .config/app: a name that DOS could hold is still host-only below a directory that
  // it could not.
  EXPECT_EQ(volume.HostOnlyDirectoryCount(), 2);
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (file->inDosView) continue;
    EXPECT_EQ(DosFilePath(*file), "") << WholeFilePath(*file);
    // This holds even for the hidden note, whose directory docs is in the view.
    EXPECT_EQ(file->DirectoryNumber(), 0xFFFF) << WholeFilePath(*file);
  }
  const DirectoryRecord* docs = FindDirectory(volume, "DOCS\\");
  ASSERT_NE(docs, nullptr);
  EXPECT_EQ(docs->Files(), 1);
  EXPECT_EQ(docs->WholeFiles(), 2);
  // "dear" has 4 bytes and "secret" 6; the record counts just the first file.
  EXPECT_EQ(docs->WholeBytes(), 4 + 6);
}

}  // namespace
}  // namespace voldex
