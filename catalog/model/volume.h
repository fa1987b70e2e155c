#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "catalog/model/name_store.h"
#include "catalog/model/record_layout.h"
#include "catalog/model/record_pool.h"
#include "platform/shell/icons.h"

namespace voldex {

class RecordArena;
class Volume;
struct FileRecord;

// A host time not known: the record's DOS date and time are all there is.
inline constexpr std::int64_t kNoHostTime = std::numeric_limits<std::int64_t>::min();

// One directory of a volume: its "P" record and the links of the volume's
// directory list (in directory-number order) and of its own files.
//
// The whole disk. The 16-bit records cannot hold long names, directories
// deeper than seven levels or below a path longer than 63 characters, or
// sizes past 2 GiB; what the host told the scan beyond them sits beside the
// record (and in the catalog's companion file). A directory or file outside
// the 16-bit view has a record too, never written to the catalog file: its
// path or name there is only an alias.
struct DirectoryRecord {
  RecordBytes bytes{};
  DirectoryRecord* next = nullptr;
  Volume* volume = nullptr;
  FileRecord* firstFile = nullptr;
  // The directory it lies in; nullptr for the root, and for every directory
  // of a volume known only from its 16-bit records.
  DirectoryRecord* parent = nullptr;
  // The host's name of the directory (its last path component, UTF-8);
  // empty where the record's path is all there is.
  std::string_view hostName;
  std::int64_t hostBytes = -1;  // the true sum of its files' sizes; -1: the record's
  std::int32_t hostFiles = -1;  // the true count of its files; -1: the record's
  bool inDosView = true;        // written to the catalog file

  std::int64_t WholeBytes() const { return hostBytes >= 0 ? hostBytes : Bytes(); }
  std::int32_t WholeFiles() const { return hostFiles >= 0 ? hostFiles : Files(); }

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
  bool inDosView = true;  // written to the catalog file
  FileRecord* next = nullptr;
  DirectoryRecord* directory = nullptr;
  Volume* volume = nullptr;
  FileRecord* nextInDirectory = nullptr;
  // The host's name (UTF-8), empty where the record's name is all there is;
  // the true size, -1 where the record's size is; the modification time in
  // seconds since 1970 (UTC), kNoHostTime where the record's date is all.
  std::string_view hostName;
  std::int64_t hostSize = -1;
  std::int64_t hostTime = kNoHostTime;

  std::int64_t WholeSize() const { return hostSize >= 0 ? hostSize : Size(); }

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
//
// Its directory and file lists hold the DirectoryCount() directories and the
// FileCount() files of the 16-bit view first, in the order the catalog file
// keeps them, and after them the directories and files only the host's view
// holds (HostOnlyDirectoryCount(), HostOnlyFileCount()).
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
  // How many of its files carry the listed mark, so that clearing the marks
  // passes over the volumes without any instead of reading every file of a
  // large catalog.
  std::int32_t listedFiles = 0;
  // The medium's true used and free space; -1 where the record's is all.
  std::int64_t hostUsedBytes = -1;
  std::int64_t hostFreeBytes = -1;

  // New records owned by this volume, not yet linked anywhere.
  FileRecord* NewFile();
  DirectoryRecord* NewDirectory();
  // Room for that many more records, when the caller knows how many come.
  void ReserveRecords(std::size_t files, std::size_t directories);
  // Takes the memory of later records from an arena shared with other
  // volumes; the volume keeps the arena alive.
  void UseArena(std::shared_ptr<RecordArena> arena);
  // A copy of a host name that lasts as long as the volume.
  std::string_view KeepHostName(std::string_view name) { return names_.Keep(name); }

  // The counts are 32-bit in memory; the record's 16-bit fields hold them up
  // to 32767.
  std::int32_t FileCount() const { return fileCount_; }
  void SetFileCount(std::int32_t count);
  std::int32_t DirectoryCount() const { return directoryCount_; }
  void SetDirectoryCount(std::int32_t count);
  // What lies outside the 16-bit view, after it in the lists.
  std::int32_t HostOnlyFileCount() const { return hostOnlyFiles_; }
  std::int32_t HostOnlyDirectoryCount() const { return hostOnlyDirectories_; }
  void SetHostOnlyCounts(std::int32_t files, std::int32_t directories) {
    hostOnlyFiles_ = files;
    hostOnlyDirectories_ = directories;
  }
  // The whole disk, as the host sees it.
  std::int64_t WholeFileCount() const { return std::int64_t{fileCount_} + hostOnlyFiles_; }
  std::int64_t WholeDirectoryCount() const {
    return std::int64_t{directoryCount_} + hostOnlyDirectories_;
  }
  std::int64_t WholeUsedBytes() const { return hostUsedBytes >= 0 ? hostUsedBytes : UsedBytes(); }
  std::int64_t WholeFreeBytes() const { return hostFreeBytes >= 0 ? hostFreeBytes : FreeBytes(); }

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
  std::int32_t hostOnlyFiles_ = 0;
  std::int32_t hostOnlyDirectories_ = 0;
  NameStore names_;
  // Declared before the pools so that it outlives them.
  std::shared_ptr<RecordArena> arena_;
  RecordPool<DirectoryRecord> directories_;
  RecordPool<FileRecord> files_;
};

// True when the three records have their kinds and the directory and file
// lists hold exactly as many records of kinds "P" and "F" as the counts say.
bool CheckVolume(const Volume& volume);

}  // namespace voldex
