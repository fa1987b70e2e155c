#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace voldex::cli {

// The drive letter that a SOURCE argument names: "D:" (or "d:", "D:\") is
// that drive; a host directory or mount point is the drive whose root it is,
// or else a free letter mapped to it for this run. Empty when the letter is
// not a drive, the directory does not exist, or no letter is free.
std::optional<char> DriveForSource(std::string_view source);

// The drive whose root is this host directory, or a free letter mapped to it
// (the drive table is taken as it stands). A file in it then has a DOS path
// that no other directory's contents can change: the long names of the
// directories above it never need aliases.
std::optional<char> DriveForDirectory(const std::filesystem::path& hostDirectory);

// The first letter from D: on that no drive has; empty when all are taken.
std::optional<char> FreeDriveLetter();

// Makes the letter a drive whose root is the host directory, in place of
// whatever it stood for.
void MapDirectoryDrive(char letter, const std::filesystem::path& hostDirectory);

}  // namespace voldex::cli
