#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"
#include "tests/support/catalog_builder.h"

namespace voldex::test {

// The stored names of files, in the order given.
inline std::vector<std::string> StoredNames(std::span<FileRecord* const> files) {
  std::vector<std::string> names;
  for (const FileRecord* file : files) names.emplace_back(file->Name());
  return names;
}

// The volume's files in its own order.
inline std::vector<FileRecord*> FilesOf(const Volume& volume) {
  std::vector<FileRecord*> files;
  for (FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    files.push_back(file);
  }
  return files;
}

// "NAME.EXT" as the volume keeps it: the base padded to 8, then the
// extension.
inline std::string Stored(std::string_view base, std::string_view extension = {}) {
  std::string stored(base);
  if (!extension.empty()) stored.resize(8, ' ');
  return stored.append(extension);
}

// A volume put at the end of the catalog's table; the catalog owns it.
inline Volume& AppendVolume(Catalog& catalog, std::string_view id) {
  catalog.volumes.push_back(MakeVolume(id));
  return *catalog.volumes.back();
}

// Points every record of the volume at it, as a load does; the builder
// leaves that out.
inline void LinkToVolume(Volume& volume) {
  for (DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next) d->volume = &volume;
  for (FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    file->volume = &volume;
  }
}

}  // namespace voldex::test
