#include "catalog/volumes/volume_merge.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/format/whole_disk_names.h"
#include "catalog/model/stored_name.h"
#include "platform/base/progress_pulse.h"

namespace voldex {

namespace {

void CarryOverVolumeFields(Volume& newVolume, Volume& oldVolume) {
  newVolume.SetGroup(oldVolume.Group());
  newVolume.SetLocation(oldVolume.Location());
  newVolume.SetOwner(oldVolume.Owner());
  newVolume.SetListingName(oldVolume.ListingName());
  newVolume.record[volume_field::kReserved] = oldVolume.record[volume_field::kReserved];
  newVolume.SetDescription(oldVolume.Description());
  newVolume.inGroup = oldVolume.inGroup;
  newVolume.iconRecord = oldVolume.iconRecord;
  newVolume.iconHandle = oldVolume.iconHandle;
  oldVolume.iconHandle = 0;
}

// Directory numbers change when directories come or go; paths do not.
std::string_view DirectoryPathOf(const FileRecord& file) {
  return file.directory == nullptr ? std::string_view() : file.directory->Path();
}

std::string_view DirectoryPathOfOld(const FileRecord* file) {
  return DirectoryPathOf(*file);
}

// A file the host described when it was catalogued: its host path says
// which file it is, its stored name only where the 8.3 alias happened to
// fall.
bool HostDescribed(const FileRecord& file) {
  return file.hostTime != kNoHostTime;
}

void TakeOver(FileRecord& file, const FileRecord& old) {
  // The host path pairs the descriptions of what the host described.
  if (!HostDescribed(old)) file.SetDescription(old.Description());
  file.tagged =
      IsArchiveFile(file.Name()) && file.Size() == old.Size() && file.Date() == old.Date();
}

// Every file of the new volume, in the view or not, takes the description of
// the old file the host described at the same path, though its 8.3 alias
// may have changed (a long name beside it came or went).
void TakeDescriptionsByHostPath(Volume& newVolume, const Volume& oldVolume,
                                platform::ProgressPulse& pulse) {
  std::unordered_map<std::string, const FileRecord*> oldByPath;
  for (const FileRecord* old = oldVolume.firstFile; old != nullptr; old = old->next) {
    pulse.Step();
    if (HostDescribed(*old)) oldByPath.try_emplace(WholeFilePath(*old), old);
  }
  if (oldByPath.empty()) return;
  for (FileRecord* file = newVolume.firstFile; file != nullptr; file = file->next) {
    pulse.Step();
    const auto old = oldByPath.find(WholeFilePath(*file));
    if (old != oldByPath.end()) file->SetDescription(old->second->Description());
  }
  // A path apiece: letting them all go at once is a silence of its own.
  for (auto path = oldByPath.begin(); path != oldByPath.end(); path = oldByPath.erase(path)) {
    pulse.Step();
  }
}

// The files of both volumes that share one stored name, paired by the path
// of their directories. The buffers are kept from name to name.
class NameGroupMerge {
 public:
  void Merge(const std::vector<FileRecord*>& newFiles, std::vector<const FileRecord*>& oldFiles) {
    if (newFiles.size() == 1 && oldFiles.size() == 1) {
      if (DirectoryPathOf(*newFiles[0]) == DirectoryPathOf(*oldFiles[0])) {
        TakeOver(*newFiles[0], *oldFiles[0]);
      }
      return;
    }
    // A name in many directories (INDEX.HTM of a web site) is paired by a
    // sort of the old files, not by a look at all of them per new file.
    std::ranges::stable_sort(oldFiles, {}, DirectoryPathOfOld);
    taken_.assign(oldFiles.size(), false);
    std::size_t unchanged = 0;
    for (FileRecord* file : newFiles) {
      const auto samePath =
          std::ranges::equal_range(oldFiles, DirectoryPathOf(*file), {}, DirectoryPathOfOld);
      for (auto old = samePath.begin(); old != samePath.end(); ++old) {
        const auto slot = static_cast<std::size_t>(old - oldFiles.begin());
        if (taken_[slot]) continue;
        taken_[slot] = true;
        TakeOver(*file, **old);
        if (file->tagged) ++unchanged;
        break;
      }
    }
    // Copying by name would bring the old listing of a changed or gone
    // namesake along: all of them are listed afresh instead.
    if (unchanged < oldFiles.size()) {
      for (FileRecord* file : newFiles) file->tagged = false;
    }
  }

 private:
  std::vector<bool> taken_;
};

}  // namespace

void MergeOldVolume(Volume& newVolume, Volume& oldVolume, const std::function<void()>& pulse) {
  CarryOverVolumeFields(newVolume, oldVolume);
  platform::ProgressPulse filesGone(pulse, kMergeFilesPerPulse);

  // The 16-bit views of both file lists are in stored-name order: one
  // forward walk of each gathers the files of one name at a time.
  const FileRecord* old = oldVolume.firstFile;
  std::int32_t oldLeft = oldVolume.FileCount();
  std::vector<FileRecord*> newFiles;
  std::vector<const FileRecord*> oldFiles;
  NameGroupMerge merge;
  FileRecord* file = newVolume.firstFile;
  std::int32_t newLeft = newVolume.FileCount();
  while (newLeft > 0 && file != nullptr) {
    const std::string_view name = file->Name();
    newFiles.clear();
    for (; newLeft > 0 && file != nullptr && file->Name() == name; file = file->next, --newLeft) {
      newFiles.push_back(file);
      filesGone.Step();
    }
    while (oldLeft > 0 && old != nullptr && old->Name() < name) {
      old = old->next;
      --oldLeft;
    }
    oldFiles.clear();
    for (; oldLeft > 0 && old != nullptr && old->Name() == name; old = old->next, --oldLeft) {
      oldFiles.push_back(old);
    }
    if (!oldFiles.empty()) merge.Merge(newFiles, oldFiles);
  }
  TakeDescriptionsByHostPath(newVolume, oldVolume, filesGone);
}

}  // namespace voldex
