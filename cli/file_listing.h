#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "catalog/model/volume.h"
#include "cli/command_arguments.h"
#include "cli/directory_paths.h"

namespace voldex::cli {

// One file as a JSON object on one line, without its line end: its
// volume, path, 16-bit path, size, ISO 8601 modification time and
// description. In the 16-bit view the path is the DOS path and size and
// time are the record's; otherwise the host's where it knew them.
std::string FileJsonLine(std::string_view volumeId, const FileRecord& file, bool dosView,
                         DirectoryPaths& paths);

// The files of the volumes in the style asked for, each volume's in its
// file-list order: a table (the volume ID in front when withVolume) or one
// JSON object per file with its volume, path, 16-bit path, size, ISO 8601
// modification time and description. The whole disk by default; with the
// 16-bit view only its files, as the records hold them. Prints nothing when
// the view holds no file; answers how many files were listed.
std::int64_t ListFiles(std::span<const Volume* const> volumes, bool withVolume, ListingStyle style,
                       std::ostream& out);

}  // namespace voldex::cli
