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

// The DOS path of the companion beside it, NAME.LFN, where the listing
// library keeps what the records cannot hold (long names, full sizes). It
// refers to the records after the volume record only, so a new volume ID
// leaves it matching.
std::string ArchiveCompanionPath(std::string_view archiveDirectory, std::string_view listingName);

// Deletes a volume's archive contents file and its companion. What cannot
// be deleted is only a stray file: no volume names it any more.
void DeleteArchiveListingFiles(std::string_view archiveDirectory, std::string_view listingName);

// Writes the new volume ID into the volume record of an archive contents
// file. A file that cannot be opened, or does not start with a volume
// record, is left as it is; answers whether the record was rewritten.
bool RewriteArchiveVolumeId(std::string_view contentsPath, std::string_view volumeId);

}  // namespace voldex
