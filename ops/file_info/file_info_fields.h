#pragma once

#include <string>
#include <string_view>

#include "catalog/model/volume.h"

namespace voldex {

// What the file information dialog shows of a file, from the whole disk,
// each text in Windows-1252 as the windowing layer takes it.
struct FileInfoFields {
  std::string name;  // the host's long name, else the stored name spaced
  std::string volumeId;
  std::string directory;  // "E:\Letters 2024\Scans": drive, ":\", the long path
  std::string size;       // the true size
  std::string date;
  std::string time;
  std::string group;
  std::string location;

  bool operator==(const FileInfoFields&) const = default;
};

FileInfoFields FileInfoFieldsOf(const FileRecord& file);

// A stored name as the dialog shows it: a name of up to 8 characters as it
// is ("MAKEFILE"); a longer one as its first 8 characters, a space and the
// rest ("README  TXT" gives "README   TXT").
std::string SpacedStoredName(std::string_view storedName);

// The file's modification date and time. The record's words where the host
// told no time; otherwise the host's time to the second, its date as the
// date words show it where they could hold it (1980 to 2107) and with the
// year in full where they could not.
struct DateAndTime {
  std::string date;
  std::string time;
};
DateAndTime WholeDateAndTime(const FileRecord& file);

}  // namespace voldex
