#include "platform/dos/dos_find.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/dos_wildcard.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/listing_cache.h"
#include "platform/dos/listing_pulse.h"
#include "platform/dos/volume_label.h"

namespace platform::dos {
namespace {

constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();
// The bits that keep an entry out of a search that does not ask for them.
constexpr std::uint8_t kExclusiveAttributes =
    kAttributeHidden | kAttributeSystem | kAttributeDirectory;

char DriveLetterOf(std::string_view pattern) {
  return (pattern.size() >= 2 && pattern[1] == ':') ? pattern[0] : CurrentDosDirectory().front();
}

// What a search delivers for one host entry. Only regular files and real
// directories are delivered: a symbolic link stands for the file it points
// to, but never for a directory, which could lead the walk out of the
// medium or round in a circle.
bool Describe(int directoryFd, const ListedName& listed, FindEntry& entry) {
  struct stat info;
  if (fstatat(directoryFd, listed.hostName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(info.st_mode) &&
      (fstatat(directoryFd, listed.hostName.c_str(), &info, 0) != 0 || S_ISDIR(info.st_mode))) {
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    entry.attributes = kAttributeDirectory;
    entry.size = 0;
    entry.hostSize = 0;
  } else if (S_ISREG(info.st_mode)) {
    entry.attributes = kAttributeArchive;
    entry.size = static_cast<std::int32_t>(std::min<std::int64_t>(info.st_size, kLargestSize));
    entry.hostSize = info.st_size;
  } else {
    return false;
  }
  if ((info.st_mode & S_IWUSR) == 0) entry.attributes |= kAttributeReadOnly;
  const DosTimestamp stamp = ToDosTimestamp(info.st_mtim.tv_sec);
  entry.date = stamp.date;
  entry.time = stamp.time;
  entry.hostTime = info.st_mtim.tv_sec;
  entry.name = listed.dosName;
  entry.hostName = listed.hostName;
  return true;
}

}  // namespace

struct DosFind::State {
  std::vector<FindEntry> entries;
  std::size_t next = 0;
  // Keeps the names of the directory resolving as they were delivered while
  // the search is under way (see HeldListing).
  std::shared_ptr<const NameListing> listing;
};

DosFind::DosFind() = default;
DosFind::~DosFind() = default;
DosFind::DosFind(DosFind&&) noexcept = default;
DosFind& DosFind::operator=(DosFind&&) noexcept = default;

DosError DosFind::First(std::string_view pattern, std::uint8_t attributes, FindEntry& entry) {
  // A search that fails to start delivers nothing, not the rest of the last.
  state_.reset();
  std::string_view directoryPart;
  std::string_view names;
  SplitLastName(pattern, directoryPart, names);
  std::filesystem::path directory;
  DosError error = ResolveDosPath(directoryPart, PathUse::kExisting, directory);
  if (error == kFileNotFound) return kPathNotFound;
  if (error != kNoError) return error;

  if (attributes == kAttributeVolumeLabel) {
    state_ = std::make_unique<State>();
    const Drive* drive = Drives().Find(DriveLetterOf(pattern));
    if (drive != nullptr && directory == drive->root) {
      const std::optional<std::string> label = VolumeLabelEntryName(*drive);
      if (label && MatchesDosPattern(names, *label)) {
        FindEntry found;
        found.name = *label;
        found.attributes = kAttributeVolumeLabel;
        state_->entries.push_back(std::move(found));
      }
    }
    return Next(entry);
  }
  return FirstInDirectory(directory, names, attributes, entry);
}

DosError DosFind::FirstInDirectory(const std::filesystem::path& directory, std::string_view names,
                                   std::uint8_t attributes, FindEntry& entry) {
  state_ = std::make_unique<State>();
  DosError error = kNoError;
  int fd = -1;
  if ((error = OpenHostDirectory(directory, fd))) return error;
  struct stat info;
  error = fstat(fd, &info) == 0 ? ReadListing(directory, fd, info, state_->listing)
                                : DosErrorFromErrno(errno);
  if (error == kNoError) {
    FindEntry found;
    // Room for them all at once: growing would move every entry found so
    // far, many thousand at a time, between two steps of the pulse.
    state_->entries.reserve(state_->listing->entries().size());
    for (const ListedName& listed : state_->listing->entries()) {
      ListingStep();
      if (!MatchesDosPattern(names, listed.dosName) || !Describe(fd, listed, found)) continue;
      if ((found.attributes & kExclusiveAttributes & ~attributes) != 0) continue;
      state_->entries.push_back(std::move(found));
    }
  }
  close(fd);
  if (error != kNoError) return error;
  return Next(entry);
}

DosError DosFind::Next(FindEntry& entry) {
  if (!state_ || state_->next == state_->entries.size()) {
    if (state_) state_->listing.reset();
    return kNoMoreFiles;
  }
  entry = std::move(state_->entries[state_->next++]);
  return kNoError;
}

}  // namespace platform::dos
