#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/model/volume.h"
#include "tests/support/catalog_builder.h"

namespace voldex::test {

// What the host told a scan beyond the 16-bit records, set on volumes built
// by catalog_builder.h. Host-only records go after the 16-bit view's in the
// volume's lists, in the order they are added.

// The directory as the host saw it: the directory it lies in and its long name.
inline void SetHostDirectory(Volume& volume, DirectoryRecord& directory, DirectoryRecord& parent,
                             std::string_view hostName) {
  directory.parent = &parent;
  directory.hostName = volume.KeepHostName(hostName);
}

// A directory outside the 16-bit view; aliasPath stands in its record.
inline DirectoryRecord& AddHostOnlyDirectory(Volume& volume, DirectoryRecord& parent,
                                             std::string_view hostName,
                                             std::string_view aliasPath) {
  DirectoryRecord* directory = volume.NewDirectory();
  directory->bytes[0] = kDirectoryKind;
  directory->SetPath(aliasPath);
  directory->inDosView = false;
  SetHostDirectory(volume, *directory, parent, hostName);
  DirectoryRecord** link = &volume.firstDirectory;
  while (*link != nullptr) link = &(*link)->next;
  *link = directory;
  volume.SetHostOnlyCounts(volume.HostOnlyFileCount(), volume.HostOnlyDirectoryCount() + 1);
  return *directory;
}

// The host's name, true size and time of a file (kNoHostTime: none).
inline void SetHostFile(Volume& volume, FileRecord& file, std::string_view hostName,
                        std::int64_t hostSize, std::int64_t hostTime) {
  file.hostName = volume.KeepHostName(hostName);
  file.hostSize = hostSize;
  file.hostTime = hostTime;
}

// A file outside the 16-bit view, in that directory; the record holds
// spec's alias name, saturated size and clamped date.
inline FileRecord& AddHostOnlyFile(Volume& volume, DirectoryRecord& directory, const FileSpec& spec,
                                   std::string_view hostName, std::int64_t hostSize,
                                   std::int64_t hostTime) {
  FileRecord* file = volume.NewFile();
  file->bytes[0] = kFileKind;
  file->SetName(spec.name);
  file->SetSize(spec.size);
  file->SetDate(spec.date);
  file->SetTime(spec.time);
  file->SetDescription(spec.description);
  file->inDosView = false;
  file->directory = &directory;
  SetHostFile(volume, *file, hostName, hostSize, hostTime);
  FileRecord** link = &volume.firstFile;
  while (*link != nullptr) link = &(*link)->next;
  *link = file;
  FileRecord** chain = &directory.firstFile;
  while (*chain != nullptr) chain = &(*chain)->nextInDirectory;
  *chain = file;
  volume.SetHostOnlyCounts(volume.HostOnlyFileCount() + 1, volume.HostOnlyDirectoryCount());
  return *file;
}

}  // namespace voldex::test
