#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos/directory_names.h"
#include "platform/dos/dos_error.h"

namespace platform::dos {

// The names of one directory as DOS paths resolve against them.
class NameListing {
 public:
  explicit NameListing(std::vector<ListedName> entries);

  const std::vector<ListedName>& entries() const { return entries_; }
  // The entry a DOS name stands for: the one spelled exactly so, else the
  // first whose DOS name matches without regard to case, else the first
  // whose host name in Windows-1252 does. nullptr when none does.
  const ListedName* Find(std::string_view dosName) const;
  // The entry of that host name, or nullptr.
  const ListedName* FindHost(std::string_view hostName) const;

 private:
  const ListedName* FindByDosName(std::string_view dosName) const;

  std::vector<ListedName> entries_;  // in host-name order
  // Folded DOS name to the first entry that has it; made on first need, and
  // only for directories large enough that a straight look is slow.
  mutable std::unordered_map<std::string, std::size_t> byDosName_;
};

// Listings of recently read directories, so that resolving many paths
// through one directory does not read it every time. A cached listing is
// used while the directory's modification time is unchanged, and only when
// that time lay clearly in the past when it was read: a change made within
// the same tick of the filesystem clock could not be told apart otherwise.

// The cached listing of a directory when it is trusted and the directory is
// unchanged, which takes one look at the directory; nullptr otherwise,
// without reading it.
std::shared_ptr<const NameListing> TrustedListing(const std::filesystem::path& directory);

// The listing of a directory as it is now: the cached one when still good,
// otherwise the directory is read again. kPathNotFound when there is no
// such directory.
[[nodiscard]] DosError CurrentListing(const std::filesystem::path& directory,
                                      std::shared_ptr<const NameListing>& listing);

// A listing that a directory search still holds (besides the cache), taken
// as it is without asking the host: while a search is under way, the names
// it delivered resolve to the entries it delivered them for. nullptr when
// no search holds one for the directory.
std::shared_ptr<const NameListing> HeldListing(const std::filesystem::path& directory);

// Opens a host directory for reading; kPathNotFound when there is none.
[[nodiscard]] DosError OpenHostDirectory(const std::filesystem::path& directory, int& fd);

// Reads an open directory (described by info) into a listing and caches it.
[[nodiscard]] DosError ReadListing(const std::filesystem::path& directory, int directoryFd,
                                   const struct stat& info,
                                   std::shared_ptr<const NameListing>& listing);

}  // namespace platform::dos
