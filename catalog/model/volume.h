#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "catalog/model/record_layout.h"
#include "catalog/model/record_pool.h"
#include "platform/shell/icons.h"

namespace voldex {

class RecordArena;
class Volume;
struct FileRecord;

// One directory of a volume: its "P" record and the links of the volume's
// directory list (in directory-number order) and of its own files.
struct DirectoryRecord {
  RecordBytes bytes{};
  DirectoryRecord* next = nullptr;
  Volume* volume = nullptr;
  FileRecord* firstFile = nullptr;

  // "[root]" for the root, otherwise the upper-case path with a trailing
  // backslash and no leading one.
  std::string_view Path() const;
  void SetPath(std::string_view path);
  std::int32_t Bytes() const;
  void SetBytes(std::int64_t bytes);
  std::int16_t Files() const;
  void SetFiles(std::int64_t files);
  std::uint16_t Number() const;
  void SetNumber(std::uint16_t number);
};

// One file of a volume: its "F" record, the volume's file list (stored-name
// order), the chain of its directory, and the two marks that are never saved.
struct FileRecord {
  RecordBytes bytes{};
  // The marks sit in the padding after the record bytes: a big catalog holds
  // millions of these.
  bool listed = false;
  // Set by the user; during a catalogue run it marks an unchanged archive.
  bool tagged = false;
  FileRecord* next = nullptr;
  DirectoryRecord* directory = nullptr;
  Volume* volume = nullptr;
  FileRecord* nextInDirectory = nullptr;

  std::string_view Name() const;  // the stored name
  void SetName(std::string_view storedName);
  std::uint16_t DirectoryNumber() const;
  void SetDirectoryNumber(std::uint16_t number);
  std::int32_t Size() const;
  void SetSize(std::int64_t size);
  std::uint16_t Date() const;
  void SetDate(std::uint16_t dateWord);
  std::uint16_t Time() const;
  void SetTime(std::uint16_t timeWord);
  std::string_view Description() const;
  void SetDescription(std::string_view description);
};

// One catalogued medium with its three records and everything found on it.
// The volume owns its directory and file records and its icon handle.
class Volume {
 public:
  Volume();
  ~Volume();
  Volume(const Volume&) = delete;
  Volume& operator=(const Volume&) = delete;

  RecordBytes record{};             // "V"
  RecordBytes descriptionRecord{};  // "W"
  RecordBytes iconRecord{};         // "I"
  FileRecord* firstFile = nullptr;
  DirectoryRecord* firstDirectory = nullptr;
  platform::IconHandle iconHandle = 0;
  bool inGroup = true;
  bool rememberedDescription = false;

  // New records owned by this volume, not yet linked anywhere.
  FileRecord* NewFile();
  DirectoryRecord* NewDirectory();
  // Room for that many more records, when the caller knows how many come.
  void ReserveRecords(std::size_t files, std::size_t directories);
  // Takes the memory of later records from an arena shared with other
  // volumes; the volume keeps the arena alive.
  void UseArena(std::shared_ptr<RecordArena> arena);

  // The counts are 32-bit in memory; the record's 16-bit fields hold them up
  // to 32767.
  std::int32_t FileCount() const { return fileCount_; }
  void SetFileCount(std::int32_t count);
  std::int32_t DirectoryCount() const { return directoryCount_; }
  void SetDirectoryCount(std::int32_t count);

  std::string_view Id() const;
  void SetId(std::string_view id);
  std::int32_t FreeBytes() const;
  void SetFreeBytes(std::int64_t bytes);
  std::int32_t UsedBytes() const;
  void SetUsedBytes(std::int64_t bytes);
  std::string_view CataloguedOn() const;
  void SetCataloguedOn(std::string_view date);
  std::string_view Group() const;
  void SetGroup(std::string_view group);
  std::string_view ListingName() const;
  void SetListingName(std::string_view name);
  std::string_view Owner() const;
  void SetOwner(std::string_view owner);
  std::string_view Location() const;
  void SetLocation(std::string_view location);
  char DriveLetter() const;
  void SetDriveLetter(char letter);
  std::uint8_t MediumCode() const;
  void SetMediumCode(std::uint8_t code);
  std::string_view Description() const;
  void SetDescription(std::string_view description);
  std::int16_t IconIndex() const;
  void SetIconIndex(std::int16_t index);
  std::string_view IconPath() const;
  void SetIconPath(std::string_view path);

 private:
  std::int32_t fileCount_ = 0;
  std::int32_t directoryCount_ = 0;
  // Declared before the pools so that it outlives them.
  std::shared_ptr<RecordArena> arena_;
  RecordPool<DirectoryRecord> directories_;
  RecordPool<FileRecord> files_;
};

// True when the three records have their kinds and the directory and file
// lists hold exactly as many records of kinds "P" and "F" as the counts say.
bool CheckVolume(const Volume& volume);

}  // namespace voldex
