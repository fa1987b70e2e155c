#include "catalog/file/companion_digest.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "catalog/model/record_layout.h"

namespace voldex::companion {

namespace {

constexpr std::uint64_t kWordMultiplier = 0x9E3779B97F4A7C15;
constexpr std::uint64_t kStateMultiplier = 0xD6E8FEB86659FD93;

std::uint64_t LittleEndianWord(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Text zero-padded to the width, so that bytes behind a field's terminator
// (which the catalog keeps but no one sees) do not count.
void PutText(std::uint8_t* out, std::size_t width, std::string_view text) {
  std::memset(out, 0, width);
  std::memcpy(out, text.data(), text.size());
}

void PutU32(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

// Inlined into the loops: a call per eight bytes cost as much as the mixing.
[[gnu::always_inline]] inline void Digest64::AddWord(std::uint64_t word) {
  word *= kWordMultiplier;
  word ^= word >> 31;
  state_ = std::rotl((state_ ^ word) * kStateMultiplier, 29);
}

void Digest64::Add(const std::uint8_t* bytes, std::size_t count) {
  length_ += count;
  for (; count >= 8; bytes += 8, count -= 8) AddWord(LittleEndianWord(bytes));
  if (count == 0) return;
  std::uint64_t tail = 0;
  for (std::size_t i = 0; i < count; ++i) tail |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  AddWord(tail ^ (std::uint64_t{count} << 59));
}

std::uint64_t Digest64::Value() const {
  std::uint64_t value = state_ ^ length_;
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCD;
  value ^= value >> 33;
  value *= 0xC4CEB9FE1A85EC53;
  return value ^ (value >> 33);
}

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  Digest64 digest;
  digest.Add(bytes.data(), bytes.size());
  return digest.Value();
}

VolumeKeyDigest::VolumeKeyDigest(const Volume& volume) {
  std::uint8_t head[24];
  PutText(head, 16, volume.CataloguedOn());
  PutU32(head + 16, static_cast<std::uint32_t>(volume.DirectoryCount()));
  PutU32(head + 20, static_cast<std::uint32_t>(volume.FileCount()));
  digest_.Add(head, sizeof head);
}

void VolumeKeyDigest::AddDirectory(const DirectoryRecord& directory) {
  constexpr std::size_t kFieldsAfterPath = directory_field::kNumber + 2 - directory_field::kBytes;
  std::uint8_t bytes[directory_field::kPathWidth + kFieldsAfterPath];
  PutText(bytes, directory_field::kPathWidth, directory.Path());
  std::memcpy(bytes + directory_field::kPathWidth, directory.bytes.data() + directory_field::kBytes,
              kFieldsAfterPath);
  digest_.Add(bytes, sizeof bytes);
}

// A file's fields as they stand, its name field whole: millions of files
// pass here at every load and save, and the catalog file keeps the bytes
// behind a name's terminator as they are.
void VolumeKeyDigest::AddFile(const FileRecord& file) {
  constexpr std::size_t kFields = file_field::kDescription - file_field::kName;
  std::uint8_t bytes[24] = {};
  static_assert(kFields <= sizeof bytes);
  std::memcpy(bytes, file.bytes.data() + file_field::kName, kFields);
  digest_.Add(bytes, sizeof bytes);
}

std::uint64_t VolumeKey(const Volume& volume) {
  VolumeKeyDigest digest(volume);
  const DirectoryRecord* directory = volume.firstDirectory;
  for (std::int32_t i = 0; i < volume.DirectoryCount() && directory; ++i) {
    digest.AddDirectory(*directory);
    directory = directory->next;
  }
  const FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount() && file; ++i) {
    digest.AddFile(*file);
    file = file->next;
  }
  return digest.Value();
}

}  // namespace voldex::companion
