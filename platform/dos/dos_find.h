#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform::dos {

// DOS file attributes.
inline constexpr std::uint8_t kAttributeReadOnly = 0x01;
inline constexpr std::uint8_t kAttributeHidden = 0x02;
inline constexpr std::uint8_t kAttributeSystem = 0x04;
inline constexpr std::uint8_t kAttributeVolumeLabel = 0x08;
inline constexpr std::uint8_t kAttributeDirectory = 0x10;
inline constexpr std::uint8_t kAttributeArchive = 0x20;
// Every entry but the volume label: what a directory walk asks for.
inline constexpr std::uint8_t kAttributeMaskAll = 0x37;

// One entry that a directory search delivers.
struct FindEntry {
  // The DOS name: a valid 8.3 host name upper-cased, a generated alias
  // ("LOG13X~1.TXT") for any other, a name starting with "." as it is. A
  // volume label comes in its 8.3 form ("MYDISK01.ABC").
  std::string name;
  std::uint8_t attributes = 0;
  std::int32_t size = 0;   // saturates at 2,147,483,647
  std::uint16_t date = 0;  // MS-DOS date word of the modification time, local time
  std::uint16_t time = 0;  // MS-DOS time word
  // What the host knows beyond the DOS view, from the same look at the
  // entry: its name as the host spells it (its bytes, usually UTF-8), its
  // true size and its modification time in seconds since 1970 (UTC), in
  // any year. Empty and 0 for a volume label.
  std::string hostName;
  std::int64_t hostSize = 0;
  std::int64_t hostTime = 0;
};

// A directory search, as find-first and find-next. Each search keeps its own
// place, so a directory walk can keep one per level. Entries of a directory
// come in a stable order (by host name); "." and ".." are not among them.
// Regular files are archive files, directories directory entries, and
// either is read-only when its owner cannot write it; a symbolic link
// stands for the file it points to but never for a directory (the walk
// would leave the medium or go round in circles), and other kinds of host
// entries are left out. While a search is under way, the DOS names it
// delivered resolve to the entries it delivered them for, without the
// directory being read again.
class DosFind {
 public:
  DosFind();
  ~DosFind();
  DosFind(DosFind&&) noexcept;
  DosFind& operator=(DosFind&&) noexcept;

  // pattern is a DOS path whose last component may hold "*" and "?"
  // ("D:\DOCS\*.*"). Normal files always match; hidden, system and directory
  // entries only when their bit is in attributes. attributes of exactly
  // kAttributeVolumeLabel finds the drive's volume label instead, in the
  // root directory only. Answers kNoMoreFiles (18) when nothing matches, or
  // the error of the path: kPathNotFound, kInvalidDrive, kDriveNotReady,
  // kAccessDenied for a directory that cannot be read.
  [[nodiscard]] DosError First(std::string_view pattern, std::uint8_t attributes, FindEntry& entry);
  // The same search in a host directory a walk already stands in, without
  // resolving a DOS path down to it: names is the pattern's last component.
  // kPathNotFound when the directory is gone.
  [[nodiscard]] DosError FirstInDirectory(const std::filesystem::path& directory,
                                          std::string_view names, std::uint8_t attributes,
                                          FindEntry& entry);
  // kNoMoreFiles after the last entry.
  [[nodiscard]] DosError Next(FindEntry& entry);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::dos
