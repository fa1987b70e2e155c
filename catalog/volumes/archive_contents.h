#pragma once

#include <string>
#include <string_view>

namespace voldex {

// Records of an archive contents file are 25 bytes; the first one is the
// volume record, kind "V" with the volume ID in its 12-byte name field.
inline constexpr std::size_t kArchiveRecordSize = 25;
inline constexpr std::size_t kArchiveNameField = 1;
inline constexpr std::size_t kArchiveNameWidth = 12;

// The DOS path of a volume's archive contents file: the archive directory,
// a backslash when it does not end with one, the listing name and ".ACT".
std::string ArchiveContentsPath(std::string_view archiveDirectory, std::string_view listingName);

// Writes the new volume ID into the volume record of an archive contents
// file. A file that cannot be opened, or does not start with a volume
// record, is left as it is; answers whether the record was rewritten.
bool RewriteArchiveVolumeId(std::string_view contentsPath, std::string_view volumeId);

}  // namespace voldex
