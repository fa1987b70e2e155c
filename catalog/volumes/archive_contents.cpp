/*
 * Builds the paths of a volume's archive contents file and its companion, deletes the pair, and
 * replaces the volume ID in the contents file without touching the records after it.
 */
#include "catalog/volumes/archive_contents.h"

#include <array>
#include <cstdint>

#include "catalog/model/record_layout.h"
#include "platform/dos/dos_file.h"

namespace voldex {

namespace {

std::string ListingFilePath(std::string_view archiveDirectory, std::string_view listingName,
                            std::string_view extension) {
  std::string path(archiveDirectory);
  // An empty directory also gets a backslash, giving \NAME.ACT.
  if (path.empty() || path.back() != '\\') path += '\\';
  path += listingName;
  path += extension;
  return path;
}

}  // namespace

std::string ArchiveContentsPath(std::string_view archiveDirectory, std::string_view listingName) {
  return ListingFilePath(archiveDirectory, listingName, ".ACT");
}

std::string ArchiveCompanionPath(std::string_view archiveDirectory, std::string_view listingName) {
  return ListingFilePath(archiveDirectory, listingName, ".LFN");
}

void DeleteArchiveListingFiles(std::string_view archiveDirectory, std::string_view listingName) {
  // Results are dropped so that a failure on one file does not keep the other from being deleted.
  static_cast<void>(platform::dos::DeleteFile(ArchiveCompanionPath(archiveDirectory, listingName)));
  static_cast<void>(platform::dos::DeleteFile(ArchiveContentsPath(archiveDirectory, listingName)));
}

bool RewriteArchiveVolumeId(std::string_view contentsPath, std::string_view volumeId) {
  using platform::dos::kNoError;
  platform::dos::DosFile file;
  if (file.Open(contentsPath, platform::dos::OpenMode::kReadWrite) != kNoError) return false;
  std::array<std::uint8_t, kArchiveRecordSize> record{};
  std::size_t got = 0;
  // A file shorter than one record is refused here, before anything is written.
  if (file.Read(record.data(), record.size(), got) != kNoError || got != record.size() ||
      record[0] != kVolumeKind) {
    return false;
  }
  WriteTextField(record.data() + kArchiveNameField, kArchiveNameWidth, volumeId);
  // Reading moved the position to 25; without the seek, the write would overwrite the second
  // record and leave the old ID in place.
  return file.Seek(0, platform::dos::SeekOrigin::kBegin) == kNoError &&
         file.Write(record.data(), record.size()) == kNoError;
}

}  // namespace voldex
