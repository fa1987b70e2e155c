/*
 * Points the test drive letter at a temporary tree, runs the two scan steps over it in order, and
 * reads the resulting volume back as plain strings or as pointers to its records. The header's
 * constructor has already mapped the drive once, so a test calls MapDisk again when it needs
 * another descriptor, label or kind.
 */
#include "tests/scan/mapped_disk.h"

#include "catalog/format/text_format.h"

namespace voldex::test {

namespace {

// Paths below the root already end in a backslash, so "BIG\" and "A.TXT" join to "BIG\A.TXT" with
// no separator added.
std::string PathAndName(const FileRecord& file) {
  const std::string_view path = file.directory->Path();
  return (path == "[root]" ? std::string() : std::string(path)) + DisplayName(file.Name());
}

}  // namespace

void MappedDiskTest::MapDisk(std::uint8_t descriptor, std::optional<std::string> label,
                             platform::dos::DriveKind kind) {
  platform::dos::Drive drive;
  drive.letter = kDrive;
  drive.root = tree_.path();
  drive.kind = kind;
  drive.mediaDescriptor = descriptor;
  drive.label = std::move(label);
  platform::dos::Drives().Map(drive);
}

void MappedDiskTest::MakeDirectory(std::string_view relative) const {
  std::filesystem::create_directories(tree_.path() / relative);
}

ScanVolume MappedDiskTest::Scan(const ScanProgress& progress) {
  ScanVolume scan;
  EXPECT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  // With no volume the second step is skipped, and the caller gets the null volume back to check.
  if (scan.volume) {
    EXPECT_EQ(ScanDirectories(scan, progress), 0);
  }
  return scan;
}

std::vector<std::string> ListedFiles(const Volume& volume) {
  std::vector<std::string> files;
  const FileRecord* file = volume.firstFile;
  // The count ends the walk because the list can run on past the 16-bit view into files only the
  // host sees.
  for (std::int32_t i = 0; i < volume.FileCount(); ++i, file = file->next) {
    files.push_back(PathAndName(*file));
  }
  return files;
}

std::vector<std::string> DirectoryPaths(const Volume& volume) {
  std::vector<std::string> paths;
  const DirectoryRecord* directory = volume.firstDirectory;
  for (std::int32_t i = 0; i < volume.DirectoryCount(); ++i, directory = directory->next) {
    paths.emplace_back(directory->Path());
  }
  return paths;
}

const DirectoryRecord* FindDirectory(const Volume& volume, std::string_view path) {
  for (const DirectoryRecord* directory = volume.firstDirectory; directory != nullptr;
       directory = directory->next) {
    if (directory->Path() == path) return directory;
  }
  return nullptr;
}

FileRecord* FindFile(const Volume& volume, std::string_view directoryPath,
                     std::string_view dottedName) {
  // Walks to the end of the list, not to the count; the first match in list order wins.
  for (FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (file->directory->Path() == directoryPath && DisplayName(file->Name()) == dottedName) {
      return file;
    }
  }
  return nullptr;
}

}  // namespace voldex::test
