/*
 * Translates between DOS path text and host paths, in both directions. A DOS path is first cut
 * into a drive letter and a list of names from the text alone; the drive table then gives the host
 * root, and the names are looked up one directory at a time below it. Paths that give no drive or
 * no root start from one shared current location, which is replaced only once a new directory has
 * proved to exist. The way back picks the deepest drive root that holds the host path and asks for
 * the DOS name of each entry below it.
 */
#include "platform/dos/dos_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/dos/drive_table.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/short_name.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

// A DOS path taken apart: its drive and the names below the drive root, with
// "." and ".." already applied.
struct DosLocation {
  char letter = 'C';
  std::vector<std::string> names;
};

// Built on the first call, so it starts as drive C with no names, which is C:\.
DosLocation& CurrentLocation() {
  static DosLocation current;
  return current;
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// With C:\A\B current, "..\X" gives drive C with names A, X, while "D:X" gives drive D with X
// alone.
DosError ParseDosPath(std::string_view dosPath, DosLocation& location) {
  const DosLocation& current = CurrentLocation();
  location = DosLocation{current.letter, {}};
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    location.letter = UpperDos(dosPath[0]);
    if (location.letter < 'A' || location.letter > 'Z') return kInvalidDrive;
    dosPath.remove_prefix(2);
  }
  const bool fromRoot = !dosPath.empty() && IsSeparator(dosPath.front());
  if (!fromRoot && location.letter == current.letter) location.names = current.names;
  while (!dosPath.empty()) {
    const auto end = std::ranges::find_if(dosPath, IsSeparator);
    const std::string_view name(dosPath.begin(), end);
    // The separator goes along with the name, except at the end of the text, where there is none
    // left to remove.
    dosPath.remove_prefix(end == dosPath.end() ? dosPath.size() : name.size() + 1);
    // Empty names come from leading, doubled or trailing separators, so "\A\\B\" gives just A and
    // B.
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!location.names.empty()) location.names.pop_back();
      continue;
    }
    location.names.emplace_back(name);
  }
  return kNoError;
}

// stat follows symbolic links, so a link to a directory counts as one; a path that cannot be
// looked at does not.
bool IsDirectory(const std::filesystem::path& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Follows the names of a location down from a drive's root.
DosError WalkNames(const std::filesystem::path& root, const std::vector<std::string>& names,
                   PathUse use, std::filesystem::path& hostPath) {
  std::filesystem::path host = root;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    std::string hostName;
    EntryKind kind = EntryKind::kUnknown;
    const DosError error = FindHostName(host, names[i], hostName, &kind);
    if (error == kFileNotFound) {
      if (!last) return kPathNotFound;
      if (use == PathUse::kExisting) return kFileNotFound;
      // Only a missing last name under kMayBeCreated gets here. It has no host spelling to find,
      // so its own text is converted.
      hostName = Cp1252ToUtf8(names[i]);
    } else if (error != kNoError) {
      return error;
    }
    host /= hostName;
    // The kind from the lookup spares a stat when it already says directory. For any other kind
    // the host decides, since the entry may be a link to a directory.
    if (!last && kind != EntryKind::kDirectory && !IsDirectory(host)) return kPathNotFound;
  }
  hostPath = std::move(host);
  return kNoError;
}

DosError ResolveLocation(const DosLocation& location, PathUse use,
                         std::filesystem::path& hostPath) {
  const Drive* drive = Drives().Find(location.letter);
  if (drive == nullptr) return kInvalidDrive;
  // The root is looked at only when the walk did not prove it there, so
  // that resolving through a search under way asks the host nothing.
  const DosError error =
      location.names.empty() ? kNoError : WalkNames(drive->root, location.names, use, hostPath);
  // A missing root makes the walk fail too, so after an error the root is checked and
  // kDriveNotReady replaces the walk's answer.
  if ((location.names.empty() || error != kNoError) && !IsDirectory(drive->root)) {
    return kDriveNotReady;
  }
  if (location.names.empty()) hostPath = drive->root;
  return error;
}

// Absolute and lexically normal, without a trailing separator.
std::filesystem::path NormalHostPath(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path normal = std::filesystem::absolute(path, ignored).lexically_normal();
  // A path such as "/mnt/cd/" normalises with an empty last component, which would spoil the
  // comparison by components. "/" has no file name either but must stay whole.
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

std::string FormatDosPath(char letter, const std::vector<std::string>& names) {
  std::string text{letter, ':', '\\'};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += '\\';
    text += names[i];
  }
  return text;
}

}  // namespace

DosError ResolveDosPath(std::string_view dosPath, PathUse use, std::filesystem::path& hostPath) {
  DosLocation location;
  if (const DosError error = ParseDosPath(dosPath, location)) return error;
  return ResolveLocation(location, use, hostPath);
}

bool SpelledHostPath(std::string_view dosPath, std::filesystem::path& hostPath) {
  DosLocation location;
  if (ParseDosPath(dosPath, location) != kNoError) return false;
  const Drive* drive = Drives().Find(location.letter);
  if (drive == nullptr) return false;
  std::filesystem::path host = drive->root;
  for (const std::string& name : location.names) {
    // A NUL would end the name early in a host call and so reach a different file.
    if (name.find('\0') != std::string::npos) return false;
    host /= Cp1252ToUtf8(name);
  }
  hostPath = std::move(host);
  return true;
}

std::optional<std::string> HostToDosPath(const std::filesystem::path& hostPath) {
  const std::filesystem::path target = NormalHostPath(hostPath);
  std::optional<char> bestLetter;
  std::filesystem::path bestRoot;
  std::ptrdiff_t bestDepth = -1;
  for (const Drive& drive : Drives().All()) {
    const std::filesystem::path root = NormalHostPath(drive.root);
    // Whole components are compared, so a root of /mnt/cd does not hold /mnt/cd2/file.
    if (std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first != root.end()) {
      continue;
    }
    const std::ptrdiff_t depth = std::distance(root.begin(), root.end());
    // Depth counts components, "/mnt/cd" being 3 with its "/". Of two equal roots the drive listed
    // first wins.
    if (depth > bestDepth) {
      bestLetter = drive.letter;
      bestRoot = root;
      bestDepth = depth;
    }
  }
  if (!bestLetter) return std::nullopt;
  std::vector<std::string> names;
  std::filesystem::path directory = std::move(bestRoot);
  // Skipping the root's components leaves the names below it; a target that is the root itself
  // leaves none and gives "D:\".
  for (auto name = std::next(target.begin(), bestDepth); name != target.end(); ++name) {
    std::optional<std::string> dosName = DosNameOf(directory, name->native());
    if (!dosName) return std::nullopt;
    names.push_back(std::move(*dosName));
    // The descent goes on by host name, since the next lookup needs the real directory and not its
    // DOS alias.
    directory /= *name;
  }
  return FormatDosPath(*bestLetter, names);
}

void SplitLastName(std::string_view dosPath, std::string_view& directory, std::string_view& name) {
  const auto separator = std::find_if(dosPath.rbegin(), dosPath.rend(), IsSeparator);
  // The index just past the last separator, or 0 without one: 8 for "D:\DOCS\*.*".
  std::size_t split = static_cast<std::size_t>(dosPath.rend() - separator);
  if (split == 0 && dosPath.size() >= 2 && dosPath[1] == ':') split = 2;
  directory = dosPath.substr(0, split);
  name = dosPath.substr(split);
}

std::string CurrentDosDirectory() {
  const DosLocation& current = CurrentLocation();
  return FormatDosPath(current.letter, current.names);
}

DosError SetCurrentDosDirectory(std::string_view dosPath) {
  DosLocation location;
  if (const DosError error = ParseDosPath(dosPath, location)) return error;
  std::filesystem::path host;
  const DosError error = ResolveLocation(location, PathUse::kExisting, host);
  // A missing last name is a missing directory here, and so is a name that turns out to be a file.
  if (error == kFileNotFound || (error == kNoError && !IsDirectory(host))) return kPathNotFound;
  if (error != kNoError) return error;
  // Replaced last, so a failed change leaves the current directory as it was.
  CurrentLocation() = std::move(location);
  return kNoError;
}

}  // namespace platform::dos
