#include <array>
#include <cstring>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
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

DosError WriteCatalogFile(const Catalog& catalog, const std::string& target) {
  platform::dos::DosFile file;
  if (const DosError error = file.Create(target); error != kNoError) return error;
  RecordBuffer buffer(file);
  buffer.Add(catalog.header.data(), kRecordSize);
  for (const auto& volume : catalog.volumes) {
    if (!CheckVolume(*volume) || (catalog.groupOnly && !volume->inGroup)) continue;
    if (AddVolumeRecords(buffer, *volume) != kNoError) return buffer.error();
  }
  buffer.Flush();
  return buffer.error();
}

// The catalog path with its extension replaced by ".BCK".
std::string BackupPath(const std::string& catalogPath) {
  const std::size_t nameStart = catalogPath.find_last_of("\\/:") + 1;
  const std::size_t dot = catalogPath.rfind('.');
  const std::size_t end = (dot == std::string::npos || dot < nameStart) ? catalogPath.size() : dot;
  return catalogPath.substr(0, end) + ".BCK";
}

void MoveCatalogToBackup(const std::string& catalogPath) {
  const std::string backup = BackupPath(catalogPath);
  if (platform::dos::FileExists(backup) && platform::dos::DeleteFile(backup) != kNoError) return;
  platform::dos::RenameFile(catalogPath, backup);
}

}  // namespace

std::uint16_t SaveCatalog(Catalog& catalog, platform::gui::Hwnd owner, std::string_view target) {
  CloseCatalogFile(catalog);
  std::string targetPath(target);
  if (targetPath.empty()) {
    MoveCatalogToBackup(catalog.path);
    targetPath = catalog.path;
  }
  const DosError error = WriteCatalogFile(catalog, targetPath);
  if (error != kNoError) ShowMessage(owner, kMsgSaveFailed, platform::kMbIconStop);
  ReopenCatalogFile(catalog);
  return error;
}

}  // namespace voldex
