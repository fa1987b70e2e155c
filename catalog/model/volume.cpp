/*
 * Keeps the fields of volume, directory and file records inside their raw bytes: getters decode
 * from fixed offsets and setters encode straight back, so the bytes are ready to save as they
 * stand. The exceptions are the volume's file and directory counts, which also live in 32-bit
 * members. A volume stamps the kinds of its own three records and hands out file and directory
 * records from its pools; linking those, giving them their kinds and setting the counts is left to
 * the caller. CheckVolume then tests that lists, kinds and counts agree.
 */
#include "catalog/model/volume.h"

#include "platform/bytes/little_endian.h"

namespace voldex {

namespace {

std::string_view Text(const RecordBytes& record, std::size_t offset, std::size_t width) {
  return ReadTextField(record.data() + offset, width);
}

void SetText(RecordBytes& record, std::size_t offset, std::size_t width, std::string_view text) {
  WriteTextField(record.data() + offset, width, text);
}

}  // namespace

std::string_view DirectoryRecord::Path() const {
  return Text(bytes, directory_field::kPath, directory_field::kPathWidth);
}
void DirectoryRecord::SetPath(std::string_view path) {
  SetText(bytes, directory_field::kPath, directory_field::kPathWidth, path);
}
std::int32_t DirectoryRecord::Bytes() const {
  return platform::ReadI32(bytes.data() + directory_field::kBytes);
}
// Saturates rather than wraps: a total of 3,000,000,000 is stored as 2147483647, where plain
// truncation would give -1294967296. The true total belongs in hostBytes, which WholeBytes()
// prefers and this setter leaves alone.
void DirectoryRecord::SetBytes(std::int64_t total) {
  platform::WriteI32(bytes.data() + directory_field::kBytes, SaturateToInt32(total));
}
std::int16_t DirectoryRecord::Files() const {
  return platform::ReadI16(bytes.data() + directory_field::kFiles);
}
void DirectoryRecord::SetFiles(std::int64_t files) {
  platform::WriteI16(bytes.data() + directory_field::kFiles, SaturateToInt16(files));
}
std::uint16_t DirectoryRecord::Number() const {
  return platform::ReadU16(bytes.data() + directory_field::kNumber);
}
void DirectoryRecord::SetNumber(std::uint16_t number) {
  platform::WriteU16(bytes.data() + directory_field::kNumber, number);
}

std::string_view FileRecord::Name() const {
  return Text(bytes, file_field::kName, file_field::kNameWidth);
}
// Expects the form MakeStoredName gives, since IsArchiveFile relies on its length. The file is not
// moved in the volume's list, so renaming a linked file can break the name order that
// MergeOldVolume walks by.
void FileRecord::SetName(std::string_view storedName) {
  SetText(bytes, file_field::kName, file_field::kNameWidth, storedName);
}
std::uint16_t FileRecord::DirectoryNumber() const {
  return platform::ReadU16(bytes.data() + file_field::kDirectoryNumber);
}
// Changes the record's number only. The directory pointer is separate, and the merge finds a
// file's path through that pointer, so the caller must keep the two in agreement.
void FileRecord::SetDirectoryNumber(std::uint16_t number) {
  platform::WriteU16(bytes.data() + file_field::kDirectoryNumber, number);
}
std::int32_t FileRecord::Size() const {
  return platform::ReadI32(bytes.data() + file_field::kSize);
}
// Leaves hostSize alone; while that is 0 or more, WholeSize() returns it whatever is stored here.
void FileRecord::SetSize(std::int64_t size) {
  platform::WriteI32(bytes.data() + file_field::kSize, SaturateToInt32(size));
}
std::uint16_t FileRecord::Date() const {
  return platform::ReadU16(bytes.data() + file_field::kDate);
}
// The word is kept as given. MergeOldVolume compares it, together with the size, to decide whether
// an archive is unchanged.
void FileRecord::SetDate(std::uint16_t dateWord) {
  platform::WriteU16(bytes.data() + file_field::kDate, dateWord);
}
std::uint16_t FileRecord::Time() const {
  return platform::ReadU16(bytes.data() + file_field::kTime);
}
void FileRecord::SetTime(std::uint16_t timeWord) {
  platform::WriteU16(bytes.data() + file_field::kTime, timeWord);
}
std::string_view FileRecord::Description() const {
  return Text(bytes, file_field::kDescription, file_field::kDescriptionWidth);
}
void FileRecord::SetDescription(std::string_view description) {
  SetText(bytes, file_field::kDescription, file_field::kDescriptionWidth, description);
}

Volume::Volume() {
  record[0] = kVolumeKind;
  descriptionRecord[0] = kVolumeDescriptionKind;
  iconRecord[0] = kVolumeIconKind;
  // In a zero-filled record the index would read as 0, so -1 is written to tell "not set" from a
  // first icon.
  SetIconIndex(-1);
}

Volume::~Volume() {
  // Zero means no icon is held. MergeOldVolume zeroes the old volume's handle after passing it on,
  // so that only the new owner destroys it.
  if (iconHandle != 0) platform::DestroyIcon(iconHandle);
}

FileRecord* Volume::NewFile() {
  FileRecord* file = files_.New();
  // The record arrives with its bytes zeroed and its links null. Its kind byte is still to be
  // written by the caller, or CheckVolume rejects the volume once the file is linked and counted.
  file->volume = this;
  return file;
}

DirectoryRecord* Volume::NewDirectory() {
  DirectoryRecord* directory = directories_.New();
  directory->volume = this;
  return directory;
}

void Volume::ReserveRecords(std::size_t files, std::size_t directories) {
  // Best called before the first record is made: if the current chunk has 10 free slots and 100
  // are asked for, a new chunk of 100 is started and those 10 stay unused. A count of zero does
  // nothing.
  files_.Reserve(files);
  directories_.Reserve(directories);
}

void Volume::UseArena(std::shared_ptr<RecordArena> arena) {
  // The shared pointer is stored first because the parameter is empty after the move; the pools
  // and the name store get only raw pointers, which this member keeps valid. Chunks made earlier
  // stay where they are, as each one remembers whether it came from an arena.
  arena_ = std::move(arena);
  files_.UseArena(arena_.get());
  directories_.UseArena(arena_.get());
  names_.UseArena(arena_.get());
}

// Count and record field are set together here so that they cannot drift apart. With 40,000 files,
// FileCount() gives 40000 while the record holds 32767.
void Volume::SetFileCount(std::int32_t count) {
  fileCount_ = count;
  platform::WriteI16(record.data() + volume_field::kFileCount, SaturateToInt16(count));
}
void Volume::SetDirectoryCount(std::int32_t count) {
  directoryCount_ = count;
  platform::WriteI16(record.data() + volume_field::kDirectoryCount, SaturateToInt16(count));
}

std::string_view Volume::Id() const {
  return Text(record, volume_field::kId, volume_field::kIdWidth);
}
// Stores the text without checking it; ValidateVolumeId is what checks and upper-cases an ID
// beforehand.
void Volume::SetId(std::string_view id) {
  SetText(record, volume_field::kId, volume_field::kIdWidth, id);
}
std::int32_t Volume::FreeBytes() const {
  return platform::ReadI32(record.data() + volume_field::kFreeBytes);
}
// A hostFreeBytes of 0 or more still takes precedence in WholeFreeBytes().
void Volume::SetFreeBytes(std::int64_t bytes) {
  platform::WriteI32(record.data() + volume_field::kFreeBytes, SaturateToInt32(bytes));
}
std::int32_t Volume::UsedBytes() const {
  return platform::ReadI32(record.data() + volume_field::kUsedBytes);
}
void Volume::SetUsedBytes(std::int64_t bytes) {
  platform::WriteI32(record.data() + volume_field::kUsedBytes, SaturateToInt32(bytes));
}
std::string_view Volume::CataloguedOn() const {
  return Text(record, volume_field::kCataloguedOn, volume_field::kCataloguedOnWidth);
}
void Volume::SetCataloguedOn(std::string_view date) {
  SetText(record, volume_field::kCataloguedOn, volume_field::kCataloguedOnWidth, date);
}
std::string_view Volume::Group() const {
  return Text(record, volume_field::kGroup, volume_field::kGroupWidth);
}
void Volume::SetGroup(std::string_view group) {
  SetText(record, volume_field::kGroup, volume_field::kGroupWidth, group);
}
std::string_view Volume::ListingName() const {
  return Text(record, volume_field::kListingName, volume_field::kListingNameWidth);
}
// The paths of the volume's archive listing files are built from this name. Changing it renames
// nothing on disk, so existing files would no longer be found under it.
void Volume::SetListingName(std::string_view name) {
  SetText(record, volume_field::kListingName, volume_field::kListingNameWidth, name);
}
std::string_view Volume::Owner() const {
  return Text(record, volume_field::kOwner, volume_field::kOwnerWidth);
}
void Volume::SetOwner(std::string_view owner) {
  SetText(record, volume_field::kOwner, volume_field::kOwnerWidth, owner);
}
std::string_view Volume::Location() const {
  return Text(record, volume_field::kLocation, volume_field::kLocationWidth);
}
void Volume::SetLocation(std::string_view location) {
  SetText(record, volume_field::kLocation, volume_field::kLocationWidth, location);
}
char Volume::DriveLetter() const {
  return static_cast<char>(record[volume_field::kDriveLetter]);
}
void Volume::SetDriveLetter(char letter) {
  record[volume_field::kDriveLetter] = static_cast<std::uint8_t>(letter);
}
std::uint8_t Volume::MediumCode() const {
  return record[volume_field::kMediumCode];
}
void Volume::SetMediumCode(std::uint8_t code) {
  record[volume_field::kMediumCode] = code;
}
std::string_view Volume::Description() const {
  return Text(descriptionRecord, volume_description_field::kText,
              volume_description_field::kTextWidth);
}
void Volume::SetDescription(std::string_view description) {
  SetText(descriptionRecord, volume_description_field::kText, volume_description_field::kTextWidth,
          description);
}
std::int16_t Volume::IconIndex() const {
  return platform::ReadI16(iconRecord.data() + volume_icon_field::kIndex);
}
// Only the record changes; iconHandle keeps whatever icon was loaded before.
void Volume::SetIconIndex(std::int16_t index) {
  platform::WriteI16(iconRecord.data() + volume_icon_field::kIndex, index);
}
std::string_view Volume::IconPath() const {
  return Text(iconRecord, volume_icon_field::kPath, volume_icon_field::kPathWidth);
}
void Volume::SetIconPath(std::string_view path) {
  SetText(iconRecord, volume_icon_field::kPath, volume_icon_field::kPathWidth, path);
}

bool CheckVolume(const Volume& volume) {
  if (volume.record[0] != kVolumeKind || volume.descriptionRecord[0] != kVolumeDescriptionKind ||
      volume.iconRecord[0] != kVolumeIconKind) {
    return false;
  }
  const DirectoryRecord* directory = volume.firstDirectory;
  // The walk is bounded by the 32-bit count, not the saturated record field, and ends even if the
  // links form a ring. With a count of 3 and two linked directories, the third pass meets nullptr
  // and fails. Records beyond the count are not examined, because host-only ones follow there.
  for (std::int32_t i = 0; i < volume.DirectoryCount(); ++i, directory = directory->next) {
    if (directory == nullptr || directory->bytes[0] != kDirectoryKind) return false;
  }
  const FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount(); ++i, file = file->next) {
    if (file == nullptr || file->bytes[0] != kFileKind) return false;
  }
  return true;
}

}  // namespace voldex
