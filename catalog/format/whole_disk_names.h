#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/model/volume.h"

namespace voldex {

// The names and times every window and command shows: the host's where the
// scan knew them, the 16-bit records' otherwise. Names are UTF-8.

// The file's name: its host name, or the DOS name of its record ("README.TXT").
std::string WholeFileName(const FileRecord& file);

// The directory's path from the volume's root, components separated by "/"
// and no slash at either end; "" for the root.
std::string WholeDirectoryPath(const DirectoryRecord& directory);

// The file's path from the volume's root: "DOCS/Letters 2024/reply.odt".
std::string WholeFilePath(const FileRecord& file);
// The same from its directory's WholeDirectoryPath, for listings that work
// out each directory's path once.
std::string WholeFilePath(std::string_view directoryPath, const FileRecord& file);

// The 16-bit form "DOCS\LETTER~1\REPLY.ODT" (UTF-8), or "" for a file the
// 16-bit view does not hold.
std::string DosFilePath(const FileRecord& file);

// The modification time in seconds since 1970: the host's, or the record's
// DOS date and time read as local time.
std::int64_t WholeModifiedTime(const FileRecord& file);
// The record's DOS date and time read as local time, whatever the host knew.
std::int64_t DosModifiedTime(const FileRecord& file);

// MS-DOS date and time words read as local time, in seconds since 1970.
std::int64_t DosWordsAsLocalTime(std::uint16_t date, std::uint16_t time);

}  // namespace voldex
