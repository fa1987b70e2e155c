#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "catalog/model/volume.h"

namespace voldex::companion {

// A fast 64-bit digest, eight bytes a step: it tells damaged or foreign
// bytes from the ones written, not an attacker's.
class Digest64 {
 public:
  void Add(const std::uint8_t* bytes, std::size_t count);
  std::uint64_t Value() const;

 private:
  void AddWord(std::uint64_t word);

  std::uint64_t state_ = 0x243F6A8885A308D3;
  std::uint64_t length_ = 0;
};

std::uint64_t Checksum(std::span<const std::uint8_t> bytes);

// The digest VolumeKey answers, fed record by record by a caller that walks
// the volume anyway: the volume first, then each directory and file of its
// 16-bit view in list order.
class VolumeKeyDigest {
 public:
  explicit VolumeKeyDigest(const Volume& volume);
  void AddDirectory(const DirectoryRecord& directory);
  void AddFile(const FileRecord& file);
  std::uint64_t Value() const { return digest_.Value(); }

 private:
  Digest64 digest_;
};

// The digest of what a volume's 16-bit view holds that an edit of it would
// change: the catalogued-on date, the counts, each "P" record's path,
// bytes, files and number, and each "F" record's name field, directory
// number, size, date and time. Not the ID, the descriptions, group, location or
// owner, nor the "W" and "I" records: editing or renaming a volume keeps its
// section.
std::uint64_t VolumeKey(const Volume& volume);

}  // namespace voldex::companion
