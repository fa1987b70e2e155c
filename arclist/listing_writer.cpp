#include "arclist/listing_writer.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>

#include "arclist/companion_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "platform/text/codepage.h"

namespace voldex::arclist {

namespace {

using platform::dos::DosFile;
using platform::dos::kFileNotFound;
using platform::dos::kNoError;
using platform::dos::SeekOrigin;

static_assert(sizeof(MemberRecord) == kMemberRecordSize, "records are written as one block");

// The bytes of a record that an earlier writer left unfinished.
struct PartialRecord {
  std::array<std::uint8_t, kMemberRecordSize - 1> bytes{};
  std::size_t length = 0;
};

// The archive's own name: the path without drive and directories. A DOS
// name holds no "/" or ":", so either ends the directory part too.
std::string_view ArchiveFileName(std::string_view archivePath) {
  const std::size_t separator = archivePath.find_last_of("\\/:");
  return separator == std::string_view::npos ? archivePath : archivePath.substr(separator + 1);
}

// Puts the listing back as it was before a failed write: a file made for
// this listing goes, an older one gets its length and unfinished record back.
// The write has failed already, so each step here is the best that can be
// done and none has anyone to report to.
void RestoreListing(DosFile& listing, std::string_view listingPath, bool created,
                    std::int64_t recordsEnd, const PartialRecord& partial) {
  static_cast<void>(listing.Close());
  if (created) {
    static_cast<void>(platform::dos::DeleteFile(listingPath));
    return;
  }
  if (!CutDosFile(listingPath, recordsEnd) || partial.length == 0 ||
      listing.Open(listingPath, platform::dos::OpenMode::kWrite) != kNoError) {
    return;
  }
  if (listing.Seek(recordsEnd, SeekOrigin::kBegin) == kNoError) {
    static_cast<void>(listing.Write(partial.bytes.data(), partial.length));
  }
  static_cast<void>(listing.Close());
}

// Positions the listing after its last whole record, keeping what an earlier
// writer left of an unfinished one: the next group continues in step. The
// move to the end gives the length; a listing of whole records, as every
// listing this library writes is, then stands where the group goes.
bool FindRecordsEnd(DosFile& listing, std::int64_t& recordsEnd, PartialRecord& partial) {
  std::int64_t length = 0;
  if (listing.Seek(0, SeekOrigin::kEnd, &length) != kNoError) return false;
  recordsEnd = length - length % kMemberRecordSize;
  partial.length = static_cast<std::size_t>(length - recordsEnd);
  if (partial.length == 0) return true;
  std::size_t read = 0;
  return listing.Seek(recordsEnd, SeekOrigin::kBegin) == kNoError &&
         listing.Read(partial.bytes.data(), partial.length, read) == kNoError &&
         read == partial.length && listing.Seek(recordsEnd, SeekOrigin::kBegin) == kNoError;
}

// The archive's path on its volume, as the host names it: the host path
// behind the DOS path, from its drive's root. A path the drive table cannot
// place keeps its DOS spelling.
std::string VolumePathOf(std::string_view archivePath) {
  std::filesystem::path host;
  const platform::dos::Drive* drive = archivePath.size() > 2 && archivePath[1] == ':'
                                          ? platform::dos::Drives().Find(archivePath[0])
                                          : nullptr;
  if (drive != nullptr && platform::dos::ResolveDosPath(
                              archivePath, platform::dos::PathUse::kExisting, host) == kNoError) {
    const std::filesystem::path relative = host.lexically_relative(drive->root);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  }
  std::string path = platform::Cp1252ToUtf8(archivePath.substr(archivePath.find(':') + 1));
  std::replace(path.begin(), path.end(), '\\', '/');
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

// The listing's companion gains the group's block. What the companion
// cannot take leaves the group its records alone, which is all a listing
// without a companion holds.
void AppendCompanionBlock(const ArchiveState& state, std::span<const MemberRecord> group,
                          std::string_view archivePath, std::string_view listingPath,
                          std::int64_t recordsEnd, bool created) {
  const ArchiveDetail detail{VolumePathOf(archivePath), state.details()};
  const auto ordinal = static_cast<std::uint64_t>(recordsEnd) / kMemberRecordSize;
  static_cast<void>(
      AppendCompanionBlocks(listingPath, EncodeCompanionBlock(ordinal, group, detail), created));
}

}  // namespace

bool WriteListing(ArchiveState& state, std::string_view archivePath, std::string_view listingPath) {
  std::vector<MemberRecord>& table = state.table();
  const auto memberCount = static_cast<std::uint32_t>(state.memberCount());
  StoreMember(table[0], ArchiveFileName(archivePath), state.latestDate(), 0,
              state.totalOriginalSize(), memberCount, record_kind::kArchive);

  // The caller names the listing as it made it, so its spelling finds it
  // at the first look.
  DosFile listing;
  bool created = false;
  platform::dos::DosError error = listing.Open(listingPath, platform::dos::OpenMode::kReadWrite,
                                               platform::dos::FirstLook::kSpelledPath);
  if (error == kFileNotFound) {
    error = listing.Create(listingPath);
    created = error == kNoError;
  }
  if (error != kNoError) return false;

  // A listing just made is empty and stands at its front.
  std::int64_t recordsEnd = 0;
  PartialRecord partial;
  if (!created && !FindRecordsEnd(listing, recordsEnd, partial)) return false;
  const std::size_t bytes = (std::size_t{memberCount} + 1) * kMemberRecordSize;
  const bool written =
      listing.Write(table.data(), bytes) == kNoError && listing.Close() == kNoError;
  if (!written) {
    RestoreListing(listing, listingPath, created, recordsEnd, partial);
    return false;
  }
  AppendCompanionBlock(state, std::span(table.data(), std::size_t{memberCount} + 1), archivePath,
                       listingPath, recordsEnd, created);
  return true;
}

}  // namespace voldex::arclist
