#pragma once

#include <optional>
#include <string_view>

namespace voldex::cli {

// The drive letter that a SOURCE argument names: "D:" (or "d:", "D:\") is
// that drive; a host directory or mount point is the drive whose root it is,
// or else a free letter mapped to it for this run (DriveForDirectory of
// scan/folder_drive.h). Empty when the letter is not a drive, the directory
// does not exist, or no letter is free.
std::optional<char> DriveForSource(std::string_view source);

}  // namespace voldex::cli
