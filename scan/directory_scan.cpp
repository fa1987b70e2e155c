#include "scan/directory_scan.h"

#include <deque>
#include <filesystem>
#include <string>

#include "catalog/model/record_layout.h"
#include "catalog/model/stored_name.h"
#include "platform/base/progress_pulse.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/listing_pulse.h"
#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"
#include "scan/file_list_builder.h"
#include "scan/medium.h"

namespace voldex {

namespace {

using platform::dos::DosError;
using platform::dos::FindEntry;

// The root is level 1; directories below level 7 are not in the 16-bit view.
constexpr int kLevels = 7;
// The width of a directory record's path, less its terminator.
constexpr std::size_t kLongestPath = directory_field::kPathWidth - 1;
// Directory numbers are 16-bit, the root's is 0.
constexpr std::int32_t kMostDirectories = 0x10000;
// The number field of a record outside the 16-bit view: no directory of the
// view, and not the root, whose files show no path.
constexpr std::uint16_t kHostOnlyNumber = 0xFFFF;

constexpr std::string_view kRootPath = "[root]";
constexpr std::string_view kAllNames = "*.*";

bool IsDirectory(const FindEntry& entry) {
  return (entry.attributes & platform::dos::kAttributeDirectory) != 0;
}

// True when the record's DOS name already shows the host's name: an 8.3
// name in upper case. Only ASCII reads the same in UTF-8 and in
// Windows-1252, so bytes that match are enough there.
bool ShownByDosName(std::string_view hostName, std::string_view dosName) {
  if (hostName.size() == dosName.size() && hostName == dosName) {
    for (const char c : dosName) {
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
  }
  return hostName == platform::Cp1252ToUtf8(dosName);
}

// The walk of one drive's directories with its own stack of levels, so that
// a tree of any depth costs no recursion and each level's search can go on
// after a subdirectory has been walked. The 16-bit view is what the
// record fields can hold; everything else of the disk is walked in the same
// pass into records of the host's view only, listed after the view's.
class DirectoryWalk {
 public:
  DirectoryWalk(Volume& volume, char drive, const ScanProgress& progress)
      : volume_(volume),
        drive_(drive),
        progress_(progress),
        pulse_(ShowAgain(), kScanEntriesPerProgress),
        listingPulse_(ShowAgain()) {}

  DosError Run();

 private:
  struct Level {
    platform::dos::DosFind find;
    DirectoryRecord* directory = nullptr;
    std::string path;                // below the root: "" or "DOS\UTILS\", never cut
    std::filesystem::path hostPath;  // the directory on the host
    std::int64_t bytes = 0;          // the true sizes of all its files
    std::int64_t files = 0;
    std::int64_t dosViewBytes = 0;  // those of its files in the 16-bit view
    std::int64_t dosViewFiles = 0;
    bool inDosView = true;
  };

  Level& Current() { return levels_[depth_ - 1]; }
  bool FitsDosView(const Level& parent, std::string_view name) const;
  DosError EnterRoot();
  DosError EnterDirectory(const FindEntry& entry, bool hidden);
  void LinkDirectory(DirectoryRecord* directory);
  DosError StartFind(Level& level, std::string_view progressText);
  void AddFile(Level& level, const FindEntry& entry, bool mayBeInDosView);
  void LeaveDirectory();
  DosError DriveError() const;
  void Finish();
  // The progress text, with the search pattern after it when given.
  void Show(std::string_view text, std::string_view pattern = {});
  // Shows the last text again; nothing when no one listens.
  std::function<void()> ShowAgain();

  Volume& volume_;
  const char drive_;
  const ScanProgress& progress_;
  // A deque keeps each level where it is while deeper ones are added.
  std::deque<Level> levels_;
  std::size_t depth_ = 0;
  FindEntry entry_;
  std::string pattern_;
  std::string shown_;
  // Shows the last text again while one directory's entries go on, and
  // while a search reads a directory before its first entry comes.
  platform::ProgressPulse pulse_;
  platform::dos::ListingPulse listingPulse_;
  DirectoryRecord* lastDirectory_ = nullptr;
  DirectoryRecord* firstHostOnlyDirectory_ = nullptr;
  DirectoryRecord* lastHostOnlyDirectory_ = nullptr;
  std::int32_t directoryCount_ = 0;
  std::int32_t fileCount_ = 0;
  std::int32_t hostOnlyDirectoryCount_ = 0;
  std::int32_t hostOnlyFileCount_ = 0;
  std::int64_t dosViewBytes_ = 0;
  std::int64_t wholeBytes_ = 0;
  FileListBuilder files_;
  FileListBuilder hostOnlyFiles_;
};

DosError DirectoryWalk::Run() {
  DosError error = EnterRoot();
  // A root that cannot be listed is a drive that cannot be read at all.
  if (error != platform::dos::kNoError && error != platform::dos::kNoMoreFiles) return error;
  while (depth_ > 0) {
    if (error == platform::dos::kNoError) {
      Level& level = Current();
      // "." and ".." never come; any other name starting with "." is a
      // hidden host name, which the 16-bit rules pass over: it belongs to
      // the host's view only.
      const bool hidden = entry_.name.starts_with('.');
      if (IsDirectory(entry_)) {
        error = EnterDirectory(entry_, hidden);
        continue;
      }
      AddFile(level, entry_, !hidden);
      pulse_.Step();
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

bool DirectoryWalk::FitsDosView(const Level& parent, std::string_view name) const {
  // A path that would not fit its record is not cut: the directory is left
  // out of the view like one too deep.
  return parent.inDosView && depth_ < kLevels && directoryCount_ < kMostDirectories &&
         parent.path.size() + name.size() + 1 <= kLongestPath;
}

DosError DirectoryWalk::EnterRoot() {
  DirectoryRecord* root = volume_.firstDirectory;
  if (root == nullptr) {
    root = volume_.NewDirectory();
    volume_.firstDirectory = root;
  }
  *root = DirectoryRecord{};
  root->bytes[0] = kDirectoryKind;
  root->SetPath(kRootPath);
  root->volume = &volume_;
  lastDirectory_ = root;
  directoryCount_ = 1;
  volume_.SetDirectoryCount(directoryCount_);

  if (levels_.empty()) levels_.emplace_back();
  depth_ = 1;
  Level& level = Current();
  level.directory = root;
  level.path.clear();
  level.inDosView = true;
  if (const DosError error = platform::dos::ResolveDosPath(
          std::string{drive_, ':', '\\'}, platform::dos::PathUse::kExisting, level.hostPath)) {
    return error;
  }
  return StartFind(level, "Scanning ");
}

DosError DirectoryWalk::EnterDirectory(const FindEntry& entry, bool hidden) {
  if (depth_ == levels_.size()) levels_.emplace_back();
  const Level& parent = Current();
  Level& level = levels_[depth_];
  level.inDosView = !hidden && FitsDosView(parent, entry.name);
  level.path.assign(parent.path).append(platform::ToUpperAscii(entry.name)).push_back('\\');
  level.hostPath = parent.hostPath / entry.hostName;

  DirectoryRecord* directory = volume_.NewDirectory();
  directory->bytes[0] = kDirectoryKind;
  // A path outside the view keeps what fits of it: an alias, not a place.
  directory->SetPath(level.path);
  directory->parent = parent.directory;
  directory->inDosView = level.inDosView;
  // Outside the view the record's path may be cut: the host name is kept.
  if (!level.inDosView || !ShownByDosName(entry.hostName, entry.name)) {
    directory->hostName = volume_.KeepHostName(entry.hostName);
  }
  LinkDirectory(directory);

  ++depth_;
  level.directory = directory;
  return StartFind(level, "Scanning directories...\r");
}

void DirectoryWalk::LinkDirectory(DirectoryRecord* directory) {
  if (directory->inDosView) {
    directory->SetNumber(static_cast<std::uint16_t>(directoryCount_));
    lastDirectory_->next = directory;
    lastDirectory_ = directory;
    volume_.SetDirectoryCount(++directoryCount_);
    return;
  }
  directory->SetNumber(kHostOnlyNumber);
  if (lastHostOnlyDirectory_ == nullptr) {
    firstHostOnlyDirectory_ = directory;
  } else {
    lastHostOnlyDirectory_->next = directory;
  }
  lastHostOnlyDirectory_ = directory;
  ++hostOnlyDirectoryCount_;
}

DosError DirectoryWalk::StartFind(Level& level, std::string_view progressText) {
  level.bytes = 0;
  level.files = 0;
  level.dosViewBytes = 0;
  level.dosViewFiles = 0;
  pattern_.assign(1, drive_).append(":\\").append(level.path).append(kAllNames);
  Show(progressText, pattern_);
  return level.find.FirstInDirectory(level.hostPath, kAllNames, platform::dos::kAttributeMaskAll,
                                     entry_);
}

void DirectoryWalk::AddFile(Level& level, const FindEntry& entry, bool mayBeInDosView) {
  FileRecord* file = volume_.NewFile();
  file->bytes[0] = kFileKind;
  file->SetName(platform::ToUpperAscii(MakeStoredName(entry.name)));
  file->inDosView = level.inDosView && mayBeInDosView;
  file->SetDirectoryNumber(file->inDosView ? level.directory->Number() : kHostOnlyNumber);
  file->SetSize(entry.size);
  file->SetDate(entry.date);
  file->SetTime(entry.time);
  file->directory = level.directory;
  // Outside the view the record's name is only an alias: the host name is kept.
  if (!file->inDosView || !ShownByDosName(entry.hostName, entry.name)) {
    file->hostName = volume_.KeepHostName(entry.hostName);
  }
  if (entry.hostSize != file->Size()) file->hostSize = entry.hostSize;
  // Always: it holds the odd second and any year, which the words cannot.
  file->hostTime = entry.hostTime;

  // True sizes: their sum saturates in a record exactly as the sum of the
  // saturated sizes does.
  level.bytes += entry.hostSize;
  ++level.files;
  wholeBytes_ += entry.hostSize;
  if (file->inDosView) {
    level.dosViewBytes += entry.hostSize;
    ++level.dosViewFiles;
    dosViewBytes_ += entry.hostSize;
    ++fileCount_;
    files_.InsertFileByName(file);
  } else {
    ++hostOnlyFileCount_;
    hostOnlyFiles_.InsertFileByName(file);
  }
}

void DirectoryWalk::LeaveDirectory() {
  const Level& level = Current();
  DirectoryRecord& directory = *level.directory;
  // A directory of the view counts the view's files in its record; one
  // outside it holds no file of the view.
  directory.SetBytes(level.inDosView ? level.dosViewBytes : level.bytes);
  directory.SetFiles(level.inDosView ? level.dosViewFiles : level.files);
  if (level.bytes != directory.Bytes()) directory.hostBytes = level.bytes;
  if (level.files != directory.Files())
    directory.hostFiles = static_cast<std::int32_t>(level.files);
  --depth_;
}

DosError DirectoryWalk::DriveError() const {
  std::filesystem::path root;
  return platform::dos::ResolveDosPath(std::string{drive_, ':', '\\'},
                                       platform::dos::PathUse::kExisting, root);
}

void DirectoryWalk::Finish() {
  lastDirectory_->next = firstHostOnlyDirectory_;
  volume_.firstFile = files_.Finish(hostOnlyFiles_.Finish());
  volume_.SetFileCount(fileCount_);
  volume_.SetHostOnlyCounts(hostOnlyFileCount_, hostOnlyDirectoryCount_);
  if (UsedBytesAreFileSizes(volume_.MediumCode())) {
    volume_.SetUsedBytes(dosViewBytes_);
    volume_.hostUsedBytes = wholeBytes_ != volume_.UsedBytes() ? wholeBytes_ : -1;
  }
  Show({});
}

std::function<void()> DirectoryWalk::ShowAgain() {
  if (!progress_) return {};
  return [this] { progress_(shown_); };
}

void DirectoryWalk::Show(std::string_view text, std::string_view pattern) {
  pulse_.Restart();
  if (!progress_) return;
  shown_.assign(text).append(pattern);
  progress_(shown_);
}

}  // namespace

std::uint16_t ScanDirectories(ScanVolume& scan, const ScanProgress& progress) {
  if (!scan.volume) return platform::dos::kInvalidParameter;
  const DosError error = DirectoryWalk(*scan.volume, scan.drive, progress).Run();
  if (error != platform::dos::kNoError) scan.volume.reset();
  return error;
}

}  // namespace voldex
