#include "scan/directory_scan.h"

#include <array>
#include <filesystem>
#include <string>

#include "catalog/model/record_layout.h"
#include "catalog/model/stored_name.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_path.h"
#include "platform/text/ascii_case.h"
#include "scan/file_list_builder.h"
#include "scan/medium.h"

namespace voldex {

namespace {

using platform::dos::DosError;
using platform::dos::FindEntry;

// The root is level 1; directories below level 7 are not catalogued.
constexpr int kLevels = 7;
// The width of a directory record's path, less its terminator.
constexpr std::size_t kLongestPath = directory_field::kPathWidth - 1;
// Directory numbers are 16-bit, the root's is 0.
constexpr std::int32_t kMostDirectories = 0x10000;

constexpr std::string_view kRootPath = "[root]";
constexpr std::string_view kAllNames = "*.*";

bool IsDirectory(const FindEntry& entry) {
  return (entry.attributes & platform::dos::kAttributeDirectory) != 0;
}

// The walk of one drive's directories with its own stack of levels, so that
// its depth is fixed and each level's search can go on after a subdirectory
// has been walked.
class DirectoryWalk {
 public:
  DirectoryWalk(Volume& volume, char drive, const ScanProgress& progress)
      : volume_(volume), drive_(drive), progress_(progress) {}

  DosError Run();

 private:
  struct Level {
    platform::dos::DosFind find;
    DirectoryRecord* directory = nullptr;
    std::string path;  // below the root: "" or "DOS\UTILS\"
    std::int64_t bytes = 0;
    std::int64_t files = 0;
  };

  Level& Current() { return levels_[depth_ - 1]; }
  bool MayEnter(std::string_view name) const;
  DosError EnterRoot();
  DosError EnterDirectory(std::string_view name);
  DosError StartFind(Level& level, std::string_view progressText);
  void AddFile(Level& level, const FindEntry& entry);
  void LeaveDirectory();
  DosError DriveError() const;
  void Finish();
  // The progress text, with the search pattern after it when given.
  void Show(std::string_view text, std::string_view pattern = {}) const;

  Volume& volume_;
  const char drive_;
  const ScanProgress& progress_;
  std::array<Level, kLevels> levels_;
  int depth_ = 0;
  FindEntry entry_;
  std::string pattern_;
  DirectoryRecord* lastDirectory_ = nullptr;
  std::int32_t directoryCount_ = 0;
  std::int32_t fileCount_ = 0;
  std::int64_t totalBytes_ = 0;
  FileListBuilder files_;
};

DosError DirectoryWalk::Run() {
  DosError error = EnterRoot();
  // A root that cannot be listed is a drive that cannot be read at all.
  if (error != platform::dos::kNoError && error != platform::dos::kNoMoreFiles) return error;
  while (depth_ > 0) {
    if (error == platform::dos::kNoError) {
      Level& level = Current();
      // Names starting with "." ("." and "..") are passed over.
      if (!entry_.name.starts_with('.')) {
        if (!IsDirectory(entry_)) {
          AddFile(level, entry_);
        } else if (MayEnter(entry_.name)) {
          error = EnterDirectory(entry_.name);
          continue;
        }
      }
      error = level.find.Next(entry_);
      continue;
    }
    // An unreadable directory is passed over, unless the whole drive is gone.
    if (error != platform::dos::kNoMoreFiles) {
      if (const DosError driveError = DriveError()) return driveError;
    }
    LeaveDirectory();
    if (depth_ > 0) error = Current().find.Next(entry_);
  }
  Finish();
  return platform::dos::kNoError;
}

bool DirectoryWalk::MayEnter(std::string_view name) const {
  // A path that would not fit its record is not cut: the directory is passed
  // over like one too deep.
  return depth_ < kLevels && directoryCount_ < kMostDirectories &&
         levels_[depth_ - 1].path.size() + name.size() + 1 <= kLongestPath;
}

DosError DirectoryWalk::EnterRoot() {
  DirectoryRecord* root = volume_.firstDirectory;
  if (root == nullptr) {
    root = volume_.NewDirectory();
    volume_.firstDirectory = root;
  }
  root->bytes = {};
  root->bytes[0] = kDirectoryKind;
  root->SetPath(kRootPath);
  root->next = nullptr;
  root->firstFile = nullptr;
  root->volume = &volume_;
  lastDirectory_ = root;
  directoryCount_ = 1;
  volume_.SetDirectoryCount(directoryCount_);

  depth_ = 1;
  Level& level = Current();
  level.directory = root;
  level.path.clear();
  return StartFind(level, "Scanning ");
}

DosError DirectoryWalk::EnterDirectory(std::string_view name) {
  const std::string& parentPath = Current().path;
  Level& level = levels_[depth_];
  level.path.assign(parentPath).append(platform::ToUpperAscii(name)).push_back('\\');

  DirectoryRecord* directory = volume_.NewDirectory();
  directory->bytes[0] = kDirectoryKind;
  directory->SetPath(level.path);
  directory->SetNumber(static_cast<std::uint16_t>(directoryCount_));
  lastDirectory_->next = directory;
  lastDirectory_ = directory;
  volume_.SetDirectoryCount(++directoryCount_);

  ++depth_;
  level.directory = directory;
  return StartFind(level, "Scanning directories...\r");
}

DosError DirectoryWalk::StartFind(Level& level, std::string_view progressText) {
  level.bytes = 0;
  level.files = 0;
  pattern_.assign(1, drive_).append(":\\").append(level.path).append(kAllNames);
  Show(progressText, pattern_);
  return level.find.First(pattern_, platform::dos::kAttributeMaskAll, entry_);
}

void DirectoryWalk::AddFile(Level& level, const FindEntry& entry) {
  FileRecord* file = volume_.NewFile();
  file->bytes[0] = kFileKind;
  file->SetName(platform::ToUpperAscii(MakeStoredName(entry.name)));
  file->SetDirectoryNumber(level.directory->Number());
  file->SetSize(entry.size);
  file->SetDate(entry.date);
  file->SetTime(entry.time);
  file->directory = level.directory;

  level.bytes += entry.size;
  ++level.files;
  totalBytes_ += entry.size;
  ++fileCount_;
  files_.InsertFileByName(file);
}

void DirectoryWalk::LeaveDirectory() {
  const Level& level = Current();
  level.directory->SetBytes(level.bytes);
  level.directory->SetFiles(level.files);
  --depth_;
}

DosError DirectoryWalk::DriveError() const {
  std::filesystem::path root;
  return platform::dos::ResolveDosPath(std::string{drive_, ':', '\\'},
                                       platform::dos::PathUse::kExisting, root);
}

void DirectoryWalk::Finish() {
  volume_.firstFile = files_.Finish();
  volume_.SetFileCount(fileCount_);
  if (UsedBytesAreFileSizes(volume_.MediumCode())) volume_.SetUsedBytes(totalBytes_);
  Show({});
}

void DirectoryWalk::Show(std::string_view text, std::string_view pattern) const {
  if (progress_) progress_(std::string(text).append(pattern));
}

}  // namespace

std::uint16_t ScanDirectories(ScanVolume& scan, const ScanProgress& progress) {
  if (!scan.volume) return platform::dos::kInvalidParameter;
  const DosError error = DirectoryWalk(*scan.volume, scan.drive, progress).Run();
  if (error != platform::dos::kNoError) scan.volume.reset();
  return error;
}

}  // namespace voldex
