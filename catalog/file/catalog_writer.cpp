#include "catalog/file/catalog_writer.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/companion_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file_replacement.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace {

using platform::dos::DosError;
using platform::dos::kNoError;

// Collects records and writes them about 4100 bytes at a time.
class RecordBuffer {
 public:
  static constexpr std::size_t kCapacity = 4401;
  static constexpr std::size_t kFlushAbove = 4100;

  explicit RecordBuffer(platform::dos::DosFile& file) : file_(file) {}

  void Add(const std::uint8_t* bytes, std::size_t length) {
    if (used_ + length > kCapacity) Flush();
    std::memcpy(buffer_.data() + used_, bytes, length);
    used_ += length;
  }
  void FlushWhenFull() {
    if (used_ > kFlushAbove) Flush();
  }
  void Flush() {
    if (error_ == kNoError && used_ > 0) error_ = file_.Write(buffer_.data(), used_);
    used_ = 0;
  }
  DosError error() const { return error_; }

 private:
  platform::dos::DosFile& file_;
  std::array<std::uint8_t, kCapacity> buffer_{};
  std::size_t used_ = 0;
  DosError error_ = kNoError;
};

void AddFileRecord(RecordBuffer& buffer, const FileRecord& file) {
  if (file.bytes[file_field::kDescription] != 0) {
    buffer.Add(file.bytes.data(), kRecordSize);
    return;
  }
  std::array<std::uint8_t, kShortFileRecordSize> shortRecord{};
  std::memcpy(shortRecord.data(), file.bytes.data(), kShortFileRecordSize);
  shortRecord[0] = kShortFileKind;
  buffer.Add(shortRecord.data(), shortRecord.size());
}

DosError AddVolumeRecords(RecordBuffer& buffer, const Volume& volume) {
  buffer.Add(volume.record.data(), kRecordSize);
  buffer.Add(volume.descriptionRecord.data(), kRecordSize);
  if (volume.IconIndex() >= 0) buffer.Add(volume.iconRecord.data(), kRecordSize);
  const DirectoryRecord* directory = volume.firstDirectory;
  for (std::int32_t i = 0; i < volume.DirectoryCount(); ++i, directory = directory->next) {
    buffer.Add(directory->bytes.data(), kRecordSize);
    buffer.FlushWhenFull();
  }
  const FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount(); ++i, file = file->next) {
    AddFileRecord(buffer, *file);
    buffer.FlushWhenFull();
    if (buffer.error() != kNoError) break;
  }
  return buffer.error();
}

// The volumes a save writes: all consistent ones, or, for a group save,
// those of the group.
std::vector<const Volume*> SavedVolumes(const Catalog& catalog) {
  std::vector<const Volume*> saved;
  for (const auto& volume : catalog.volumes) {
    if (CheckVolume(*volume) && (!catalog.groupOnly || volume->inGroup))
      saved.push_back(volume.get());
  }
  return saved;
}

// The disk is asked to take the records about this many at a time, so that
// writing them and putting them on the disk go on side by side.
constexpr std::size_t kRecordsPerWriteBack = 200'000;

DosError WriteRecords(const RecordBytes& header, const std::vector<const Volume*>& volumes,
                      platform::dos::FileReplacement& replacement) {
  RecordBuffer buffer(replacement.file());
  buffer.Add(header.data(), kRecordSize);
  std::size_t sinceWriteBack = 0;
  for (const Volume* volume : volumes) {
    if (AddVolumeRecords(buffer, *volume) != kNoError) return buffer.error();
    sinceWriteBack += static_cast<std::size_t>(volume->FileCount());
    if (sinceWriteBack >= kRecordsPerWriteBack) {
      replacement.StartWriteBack();
      sinceWriteBack = 0;
    }
  }
  buffer.Flush();
  return buffer.error();
}

// Writes the catalog as the new version of the host file and its companion
// beside it, both whole on the disk before either moves into place; with
// withBackup the old versions become their backups.
DosError ReplaceCatalogFile(const Catalog& catalog, const std::filesystem::path& hostFile,
                            bool withBackup) {
  const std::vector<const Volume*> volumes = SavedVolumes(catalog);
  // The companion first: the disk takes it while the records are put
  // together.
  CompanionReplacement companion;
  if (const DosError error = companion.Write(volumes, hostFile)) return error;
  companion.StartWriteBack();
  platform::dos::FileReplacement records;
  if (const DosError error = records.Begin(hostFile)) return error;
  if (const DosError error = WriteRecords(catalog.header, volumes, records)) return error;
  if (const DosError error = records.Finish()) return error;
  if (const DosError error = companion.Finish()) return error;
  if (const DosError error = records.Commit(withBackup ? SiblingPath(records.replaced(), "BCK")
                                                       : std::filesystem::path())) {
    return error;
  }
  return companion.Commit(withBackup);
}

// The catalog's own file; a catalog never loaded is saved where its DOS
// path leads.
DosError SaveOwnFile(Catalog& catalog) {
  if (catalog.hostPath.empty()) {
    std::filesystem::path host;
    const DosError error =
        platform::dos::ResolveDosPath(catalog.path, platform::dos::PathUse::kMayBeCreated, host);
    if (error != kNoError) return error;
    catalog.hostPath = host;
  }
  // The backup of an incomplete catalog is the last whole version.
  return ReplaceCatalogFile(catalog, catalog.hostPath, !catalog.incomplete);
}

// A copy under another DOS path: an existing file of that name (in any
// letter case) is replaced, a new one keeps the spelling given.
DosError SaveCopy(const Catalog& catalog, std::string_view target) {
  std::filesystem::path host;
  const DosError error =
      platform::dos::ResolveDosPath(target, platform::dos::PathUse::kMayBeCreated, host);
  if (error != kNoError) return error;
  return ReplaceCatalogFile(catalog, host, false);
}

}  // namespace

std::uint16_t SaveCatalog(Catalog& catalog, platform::Hwnd owner, std::string_view target,
                          int failureMessage) {
  CloseCatalogFile(catalog);
  const DosError error = target.empty() ? SaveOwnFile(catalog) : SaveCopy(catalog, target);
  if (error != kNoError) {
    ShowMessage(owner, failureMessage, platform::kMbIconStop, catalog.fileName);
  }
  // A file that cannot be reopened leaves the catalog marked closed; the
  // save's own outcome is what the caller needs.
  static_cast<void>(ReopenCatalogFile(catalog));
  return error;
}

}  // namespace voldex
