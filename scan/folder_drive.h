#pragma once

#include <filesystem>
#include <optional>

namespace voldex {

// A folder of the host catalogued as a disk of its own.

// The drive whose root is this host directory, or a free letter mapped to it
// (the drive table is taken as it stands). A file in it then has a DOS path
// that no other directory's contents can change: the long names of the
// directories above it never need aliases. Empty when the directory does
// not exist or no letter is free.
std::optional<char> DriveForDirectory(const std::filesystem::path& hostDirectory);

// The first letter from D: on that no drive has; empty when all are taken.
std::optional<char> FreeDriveLetter();

// Makes the letter a drive whose root is the host directory, in place of
// whatever it stood for.
void MapDirectoryDrive(char letter, const std::filesystem::path& hostDirectory);

}  // namespace voldex
