/*
 * Keeps directory listings in one process-wide map and resolves names against them. CurrentListing
 * first asks TrustedListing, which checks a cached entry against a fresh stat; failing that, it
 * opens the directory and hands descriptor and stat data to ReadListing, which builds a new
 * listing and stores it through Remember. HeldListing skips the check and goes by the pointer's
 * owner count instead. Listings are shared as const, so a new read replaces the pointer in the map
 * and leaves earlier holders with the names they had.
 */
#include "platform/dos/listing_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <string>

#include "platform/dos/name_lookup.h"
#include "platform/dos/short_name.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

// Below this many entries a straight look beats building an index.
constexpr std::size_t kIndexThreshold = 32;
// Directories kept; beyond this the cache drops what no search holds.
constexpr std::size_t kCacheCapacity = 1024;
// How far a directory's modification time must lie before the moment it
// was read for the listing to be trusted later: well above the tick of any
// filesystem clock.
constexpr std::time_t kSettleSeconds = 1;

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = LowerDos(c);
  return folded;
}

struct CachedDirectory {
  std::shared_ptr<const NameListing> listing;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  // Decided once, when the directory is read. An entry with false here is never trusted, but
  // HeldListing can still return it.
  bool settled = false;
};

std::unordered_map<std::string, CachedDirectory>& Cache() {
  static std::unordered_map<std::string, CachedDirectory> cache;
  return cache;
}

// The map's own pointer counts as one owner, so a count of 2 or more means that something outside
// the cache keeps the listing.
bool IsHeld(const CachedDirectory& cached) {
  return cached.listing.use_count() > 1;
}

bool SameDirectory(const CachedDirectory& cached, const struct stat& info) {
  return cached.device == info.st_dev && cached.inode == info.st_ino &&
         cached.modified.tv_sec == info.st_mtim.tv_sec &&
         cached.modified.tv_nsec == info.st_mtim.tv_nsec;
}

void Remember(const std::filesystem::path& directory, const struct stat& info, bool settled,
              std::shared_ptr<const NameListing> listing) {
  auto& cache = Cache();
  // A full cache loses all its unheld listings at once, not the oldest. Held ones stay, so the map
  // can grow past the capacity.
  if (cache.size() >= kCacheCapacity)
    std::erase_if(cache, [](const auto& item) { return !IsHeld(item.second); });
  cache[directory.native()] = {std::move(listing), info.st_dev, info.st_ino, info.st_mtim, settled};
}

}  // namespace

NameListing::NameListing(std::vector<ListedName> entries) : entries_(std::move(entries)) {}

const ListedName* NameListing::FindHost(std::string_view hostName) const {
  // The binary search needs entries_ sorted by host name already; the constructor does not sort.
  const auto found = std::ranges::lower_bound(entries_, hostName, {}, &ListedName::hostName);
  return (found != entries_.end() && found->hostName == hostName) ? &*found : nullptr;
}

const ListedName* NameListing::FindByDosName(std::string_view dosName) const {
  if (entries_.size() < kIndexThreshold) {
    const auto found = std::ranges::find_if(entries_, [dosName](const ListedName& entry) {
      return EqualIgnoringCase(entry.dosName, dosName);
    });
    return found == entries_.end() ? nullptr : &*found;
  }
  // An empty map stands for "not built yet". That works because at least 32 entries are present
  // here, so a built index is never empty.
  if (byDosName_.empty()) {
    byDosName_.reserve(entries_.size());
    // try_emplace keeps the first index when two folded names are equal, which matches what the
    // linear search above returns.
    for (std::size_t i = 0; i < entries_.size(); ++i)
      byDosName_.try_emplace(Folded(entries_[i].dosName), i);
  }
  const auto found = byDosName_.find(Folded(dosName));
  return found == byDosName_.end() ? nullptr : &entries_[found->second];
}

const ListedName* NameListing::Find(std::string_view dosName) const {
  if (const ListedName* exact = FindHost(Cp1252ToUtf8(dosName))) return exact;
  if (const ListedName* named = FindByDosName(dosName)) return named;
  const auto found = std::ranges::find_if(entries_, [dosName](const ListedName& entry) {
    const std::optional<std::string> spelled = DosSpellingOf(entry.hostName);
    return spelled && EqualIgnoringCase(*spelled, dosName);
  });
  return found == entries_.end() ? nullptr : &*found;
}

DosError ReadListing(const std::filesystem::path& directory, int directoryFd,
                     const struct stat& info, std::shared_ptr<const NameListing>& listing) {
  // The clock is read before the names, so a change during a slow read cannot count as lying in
  // the past.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::vector<ListedName> entries;
  if (const DosError error = ReadDirectoryNames(directoryFd, entries)) return error;
  listing = std::make_shared<const NameListing>(std::move(entries));
  // With a modification time in second 100, a read in second 101 is not settled (101 < 101 fails),
  // while one in second 102 is.
  Remember(directory, info, info.st_mtim.tv_sec + kSettleSeconds < now.tv_sec, listing);
  return kNoError;
}

DosError OpenHostDirectory(const std::filesystem::path& directory, int& fd) {
  do {
    fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) return kNoError;
  return (errno == ENOENT || errno == ENOTDIR) ? kPathNotFound : DosErrorFromErrno(errno);
}

std::shared_ptr<const NameListing> TrustedListing(const std::filesystem::path& directory) {
  struct stat info;
  const auto cached = Cache().find(directory.native());
  // The settled flag is tested before stat, so an entry that cannot be trusted costs no system
  // call.
  if (cached != Cache().end() && cached->second.settled && stat(directory.c_str(), &info) == 0 &&
      SameDirectory(cached->second, info)) {
    return cached->second.listing;
  }
  return nullptr;
}

DosError CurrentListing(const std::filesystem::path& directory,
                        std::shared_ptr<const NameListing>& listing) {
  // This also clears the caller's pointer when nothing is trusted, so it stays null on each error
  // return below.
  if ((listing = TrustedListing(directory))) return kNoError;
  struct stat info;
  int fd = -1;
  if (const DosError error = OpenHostDirectory(directory, fd)) return error;
  // fstat on the open descriptor ties the time stamp to the directory being read, even if the path
  // is renamed meanwhile. The stat data must precede the read, and errno is converted before close
  // can change it.
  const DosError error =
      fstat(fd, &info) == 0 ? ReadListing(directory, fd, info, listing) : DosErrorFromErrno(errno);
  close(fd);
  return error;
}

std::shared_ptr<const NameListing> HeldListing(const std::filesystem::path& directory) {
  const auto cached = Cache().find(directory.native());
  if (cached == Cache().end() || !IsHeld(cached->second)) return nullptr;
  return cached->second.listing;
}

}  // namespace platform::dos
