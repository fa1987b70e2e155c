#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform::dos {

// What the last component of a DOS path may be when it is resolved.
enum class PathUse {
  kExisting,      // the whole path must exist
  kMayBeCreated,  // every directory must exist; the last name may be new
};

// DOS paths are Windows-1252 text, like every other text of the program.

// Turns a DOS path ("X:\DIR\FILE.EXT", "\DIR\F", "F" or with "/" separators)
// into the host path behind it. "." and ".." are applied to the text first and
// ".." stops at the drive root. Each existing component is matched without
// regard to letter case; a new last component keeps the spelling it was given.
// Answers kInvalidDrive for an unmapped letter, kDriveNotReady when the
// drive's directory is not there, kPathNotFound for a missing directory and
// kFileNotFound for a missing last component with kExisting.
[[nodiscard]] DosError ResolveDosPath(std::string_view dosPath, PathUse use,
                                      std::filesystem::path& hostPath);

// The host path a DOS path names when each of its names is spelled on the
// host exactly as given, found without looking at any directory. False for
// an unmapped drive letter and for a name no host name can spell.
bool SpelledHostPath(std::string_view dosPath, std::filesystem::path& hostPath);

// The DOS path of a host path: the drive whose root is the longest prefix of
// the absolute, normalised host path, then the DOS names of the entries on
// the way (their 8.3 names or aliases, as a directory search delivers
// them) joined with backslashes. A name that does not exist yet keeps its
// spelling. Empty when no drive holds the path, or when a missing name has
// no Windows-1252 spelling.
std::optional<std::string> HostToDosPath(const std::filesystem::path& hostPath);

// A DOS path cut before its last name: "D:\DOCS\*.*" into "D:\DOCS\" and
// "*.*", "D:*.*" into "D:" and "*.*".
void SplitLastName(std::string_view dosPath, std::string_view& directory, std::string_view& name);

// The current DOS directory, against which paths without a leading backslash
// resolve. Starts as C:\. Only the current drive has a current directory:
// "D:NAME" on another drive is taken from that drive's root.
std::string CurrentDosDirectory();
// Makes an existing directory current, and its drive the current drive.
[[nodiscard]] DosError SetCurrentDosDirectory(std::string_view dosPath);

}  // namespace platform::dos
