#include "catalog/file/catalog_loader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/companion_file.h"
#include "catalog/file/record_reader.h"
#include "catalog/model/record_arena.h"
#include "catalog/volumes/volume_table.h"
#include "platform/bytes/little_endian.h"

namespace voldex {

namespace {

constexpr int kMeterStep = 5;
constexpr std::size_t kDirectoryNumbers = 65536;

std::size_t ClampedCount(const RecordBytes& record, std::size_t offset) {
  return static_cast<std::size_t>(
      std::max<std::int16_t>(platform::ReadI16(record.data() + offset), 0));
}

// Every record of the file takes at least a short file record's 24 bytes and
// at most a file record's room in memory; the arena reserves that much
// address space, of which only what is used costs memory.
std::size_t ArenaSizeFor(std::int64_t fileSize) {
  return static_cast<std::size_t>(std::max<std::int64_t>(fileSize, 0)) / kShortFileRecordSize *
         sizeof(FileRecord);
}

// Builds volumes from the records as they come. A record that does not
// belong where it stands (a directory or file before any volume, a file of a
// directory its volume does not have) stops the load instead of linking
// records across volumes.
class CatalogBuilder {
 public:
  CatalogBuilder(Catalog& catalog, std::int64_t fileSize)
      : catalog_(catalog),
        arena_(std::make_shared<RecordArena>(ArenaSizeFor(fileSize))),
        reservableBytes_(static_cast<std::size_t>(std::max<std::int64_t>(fileSize, 0))),
        directoryByNumber_(kDirectoryNumbers, nullptr),
        lastFileByNumber_(kDirectoryNumbers, nullptr) {}

  // Answers kLoaded, or the outcome that ends the load.
  [[nodiscard]] LoadOutcome Add(std::uint8_t kind, const std::uint8_t* bytes) {
    switch (kind) {
      case kHeaderKind:
        std::memcpy(catalog_.header.data(), bytes, kRecordSize);
        return LoadOutcome::kLoaded;
      case kVolumeKind:
        return AddVolume(bytes);
      case kVolumeDescriptionKind:
        if (current_ == nullptr) return LoadOutcome::kUnknownRecordKind;
        std::memcpy(current_->descriptionRecord.data(), bytes, kRecordSize);
        return LoadOutcome::kLoaded;
      case kVolumeIconKind:
        if (current_ == nullptr) return LoadOutcome::kUnknownRecordKind;
        AddIcon(bytes);
        return LoadOutcome::kLoaded;
      case kDirectoryKind:
        return AddDirectory(bytes);
      case kFileKind:
        return AddFile(bytes);
      default:
        return LoadOutcome::kUnknownRecordKind;
    }
  }

  // Notes the current volume when it got fewer records than its "V" record
  // counts. A count saturated in the file only ever understates.
  void CheckCurrentVolumeComplete() {
    if (current_ == nullptr || catalog_.incomplete) return;
    if (static_cast<std::size_t>(current_->FileCount()) < countedFiles_ ||
        static_cast<std::size_t>(current_->DirectoryCount()) < countedDirectories_) {
      MarkIncomplete();
    }
  }

  // The file ended inside a record, or short of what the volume counts.
  void MarkIncomplete() {
    if (catalog_.incomplete) return;
    catalog_.incomplete = true;
    if (current_ != nullptr) catalog_.incompleteVolume = current_->Id();
  }

 private:
  [[nodiscard]] LoadOutcome AddVolume(const std::uint8_t* bytes) {
    CheckCurrentVolumeComplete();
    auto volume = std::make_unique<Volume>();
    std::memcpy(volume->record.data(), bytes, kRecordSize);
    countedFiles_ = ClampedCount(volume->record, volume_field::kFileCount);
    countedDirectories_ = ClampedCount(volume->record, volume_field::kDirectoryCount);
    volume->UseArena(arena_);
    // The stored counts are a good guess of what follows (a saturated count
    // only costs a second chunk).
    volume->ReserveRecords(
        Reservable(volume->record, volume_field::kFileCount, kShortFileRecordSize),
        Reservable(volume->record, volume_field::kDirectoryCount, kRecordSize));
    volume->SetFileCount(0);
    volume->SetDirectoryCount(0);
    for (auto [list, text] : {std::pair{&catalog_.groups, volume->Group()},
                              std::pair{&catalog_.locations, volume->Location()},
                              std::pair{&catalog_.owners, volume->Owner()}}) {
      if (!text.empty()) AddValue(*list, text);
    }
    Volume* added = volume.get();
    if (InsertVolume(catalog_, volume) == kVolumeTableFull) return LoadOutcome::kTooManyVolumes;
    current_ = added;
    lastDirectory_ = nullptr;
    lastFile_ = nullptr;
    return LoadOutcome::kLoaded;
  }

  // A stored count cut to what the file can still hold: the records of a
  // file of n bytes need at least n bytes, so the counts of a damaged file
  // cannot reserve more room than an honest file of its size would use.
  std::size_t Reservable(const RecordBytes& record, std::size_t countOffset,
                         std::size_t smallestRecord) {
    const std::size_t granted =
        std::min(ClampedCount(record, countOffset), reservableBytes_ / smallestRecord);
    reservableBytes_ -= granted * smallestRecord;
    return granted;
  }

  void AddIcon(const std::uint8_t* bytes) {
    std::memcpy(current_->iconRecord.data(), bytes, kRecordSize);
    if (current_->iconHandle != 0) platform::DestroyIcon(current_->iconHandle);
    current_->iconHandle =
        platform::ExtractIcon(std::string(current_->IconPath()), current_->IconIndex());
  }

  [[nodiscard]] LoadOutcome AddDirectory(const std::uint8_t* bytes) {
    if (current_ == nullptr) return LoadOutcome::kUnknownRecordKind;
    DirectoryRecord* directory = current_->NewDirectory();
    std::memcpy(directory->bytes.data(), bytes, kRecordSize);
    (lastDirectory_ ? lastDirectory_->next : current_->firstDirectory) = directory;
    lastDirectory_ = directory;
    current_->SetDirectoryCount(current_->DirectoryCount() + 1);
    directoryByNumber_[directory->Number()] = directory;
    lastFileByNumber_[directory->Number()] = nullptr;
    return LoadOutcome::kLoaded;
  }

  [[nodiscard]] LoadOutcome AddFile(const std::uint8_t* bytes) {
    if (current_ == nullptr) return LoadOutcome::kUnknownRecordKind;
    const std::uint16_t number = platform::ReadU16(bytes + file_field::kDirectoryNumber);
    DirectoryRecord* directory = directoryByNumber_[number];
    if (directory == nullptr || directory->volume != current_)
      return LoadOutcome::kUnknownRecordKind;
    FileRecord* file = current_->NewFile();
    std::memcpy(file->bytes.data(), bytes, kRecordSize);
    file->directory = directory;
    (lastFile_ ? lastFile_->next : current_->firstFile) = file;
    lastFile_ = file;
    current_->SetFileCount(current_->FileCount() + 1);
    FileRecord*& lastInDirectory = lastFileByNumber_[number];
    (lastInDirectory ? lastInDirectory->nextInDirectory : directory->firstFile) = file;
    lastInDirectory = file;
    return LoadOutcome::kLoaded;
  }

  Catalog& catalog_;
  std::size_t countedFiles_ = 0;
  std::size_t countedDirectories_ = 0;
  std::shared_ptr<RecordArena> arena_;
  std::size_t reservableBytes_;
  Volume* current_ = nullptr;
  DirectoryRecord* lastDirectory_ = nullptr;
  FileRecord* lastFile_ = nullptr;
  std::vector<DirectoryRecord*> directoryByNumber_;
  std::vector<FileRecord*> lastFileByNumber_;
};

int PercentRead(std::int64_t position, std::int64_t size) {
  if (size <= 0) return 100;
  return static_cast<int>((position * 100 + size / 2) / size);
}

}  // namespace

LoadResult LoadCatalog(Catalog& catalog, const LoadMeter& meter) {
  FreeCatalog(catalog);
  catalog.totals = {};
  catalog.incomplete = false;
  catalog.incompleteVolume.clear();
  if (meter) meter(0);
  int nextMeterStep = kMeterStep;

  // The host file is found again from the DOS path of the catalog to load.
  catalog.hostPath.clear();
  if (const auto error = ReopenCatalogFile(catalog); error != platform::dos::kNoError) {
    return LoadResult::FromDosError(error);
  }

  RecordReader reader(catalog.file, catalog.fileSize);
  CatalogBuilder builder(catalog, catalog.fileSize);
  LoadResult result;
  while (result.ok()) {
    const std::uint8_t kind = reader.Next();
    if (reader.error() != platform::dos::kNoError) {
      result = LoadResult::FromDosError(reader.error());
      break;
    }
    if (reader.atEnd()) break;
    result.outcome = builder.Add(kind, reader.record());
    if (meter && PercentRead(reader.filePosition(), catalog.fileSize) > nextMeterStep) {
      meter(nextMeterStep);
      nextMeterStep += kMeterStep;
    }
  }

  if (result.ok()) {
    if (reader.cutShort()) builder.MarkIncomplete();
    builder.CheckCurrentVolumeComplete();
    LoadCompanion(catalog);
    // The host's free space can move volumes in an order by free space.
    if (catalog.order == VolumeOrder::kByFreeAscending ||
        catalog.order == VolumeOrder::kByFreeDescending) {
      ResortVolumes(catalog, catalog.order);
    }
    RecomputeTotals(catalog);
    catalog.modified = false;
    return result;
  }
  FreeCatalog(catalog);
  catalog.totals = {};
  return result;
}

}  // namespace voldex
