/*
 * Feeds arbitrary bytes to ApplyCompanion and traps when the catalog they were applied to no
 * longer holds together. FuzzCompanion tries the input twice, first as it is and then through
 * Repaired, which lets altered section contents get past the header and checksum tests. For each
 * try ApplyAndCheck fills two equal catalogs, applies the bytes to one and compares it with the
 * other. CheckVolume demands that the 16-bit records come through unchanged, with host-only
 * records behind them and every list finite.
 */
#include "fuzz/companion_fuzzer.h"

#include <array>
#include <memory>
#include <vector>

#include "catalog/file/companion_digest.h"
#include "catalog/file/companion_format.h"
#include "catalog/file/companion_reader.h"
#include "catalog/model/catalog.h"
#include "catalog/model/record_layout.h"
#include "platform/bytes/little_endian.h"

namespace voldex::fuzz {

namespace {

using companion::kFileHeaderSize;
using companion::kSectionFrameSize;

void Expect(bool holds) {
  // A trap ends the process in any build, so a broken rule shows up as a crash; an assert would
  // vanish under NDEBUG.
  if (!holds) __builtin_trap();
}

DirectoryRecord& AddDirectory(Volume& volume, const char* path, std::uint16_t number) {
  DirectoryRecord* directory = volume.NewDirectory();
  directory->bytes[0] = kDirectoryKind;
  directory->SetPath(path);
  directory->SetNumber(number);
  DirectoryRecord** link = &volume.firstDirectory;
  while (*link != nullptr) link = &(*link)->next;
  *link = directory;
  // The count must grow with the list, because CheckVolume takes it as the border between the
  // 16-bit records and the host-only ones.
  volume.SetDirectoryCount(volume.DirectoryCount() + 1);
  return *directory;
}

// Files come in stored-name order, so each goes at the end of both lists.
void AddFile(Volume& volume, DirectoryRecord& directory, const char* name, std::int32_t size) {
  FileRecord* file = volume.NewFile();
  file->bytes[0] = kFileKind;
  file->SetName(name);
  file->SetDirectoryNumber(directory.Number());
  file->SetSize(size);
  file->SetDate(0x5AE1);
  // The back pointer and the directory's own chain, joined below, must agree: CheckVolume compares
  // them for each file.
  file->directory = &directory;
  FileRecord** link = &volume.firstFile;
  while (*link != nullptr) link = &(*link)->next;
  *link = file;
  link = &directory.firstFile;
  while (*link != nullptr) link = &(*link)->nextInDirectory;
  *link = file;
  volume.SetFileCount(volume.FileCount() + 1);
}

// ALPHA: a root and SUB\ with three files; BETA: a root with one file.
void FillCatalog(Catalog& catalog) {
  // The content must come out the same on each call, since one filled catalog is compared with
  // another and the volume keys are taken from a third.
  auto alpha = std::make_unique<Volume>();
  alpha->SetId("ALPHA");
  alpha->SetCataloguedOn("16-12-26");
  DirectoryRecord& root = AddDirectory(*alpha, "[root]", 0);
  DirectoryRecord& sub = AddDirectory(*alpha, "SUB\\", 1);
  AddFile(*alpha, root, "AAA     TXT", 10);
  AddFile(*alpha, sub, "BBB     TXT", 20);
  AddFile(*alpha, sub, "CCC     TXT", 30);
  auto beta = std::make_unique<Volume>();
  beta->SetId("BETA");
  AddFile(*beta, AddDirectory(*beta, "[root]", 0), "ONLY", 1);
  catalog.volumes.push_back(std::move(alpha));
  catalog.volumes.push_back(std::move(beta));
}

// Walks at most limit links; false when the chain goes on beyond them.
template <typename Record, typename Next>
bool EndsWithin(const Record* first, std::int64_t limit, Next next, std::int64_t& count) {
  count = 0;
  for (const Record* record = first; record != nullptr; record = next(record)) {
    // A chain of exactly limit records passes: with a limit of 3, the third record is counted and
    // a fourth gives false. A chain that loops ends here too, instead of running forever.
    if (++count > limit) return false;
  }
  return true;
}

void CheckVolume(const Volume& volume, const Volume& pristine) {
  Expect(volume.record == pristine.record);
  Expect(volume.DirectoryCount() == pristine.DirectoryCount());
  Expect(volume.FileCount() == pristine.FileCount());
  Expect(volume.HostOnlyDirectoryCount() >= 0 && volume.HostOnlyFileCount() >= 0);
  // These totals bound the walks below, so a loop in a list ends in a trap and not in a hang.
  const std::int64_t directories = volume.WholeDirectoryCount();
  const std::int64_t files = volume.WholeFileCount();

  std::int64_t count = 0;
  Expect(EndsWithin(
      volume.firstDirectory, directories, [](auto* d) { return d->next; }, count));
  // EndsWithin rules out too many records; this rules out too few.
  Expect(count == directories);
  Expect(EndsWithin(
      volume.firstFile, files, [](auto* f) { return f->next; }, count));
  Expect(count == files);

  std::int64_t index = 0;
  std::int64_t chained = 0;
  const DirectoryRecord* before = pristine.firstDirectory;
  for (const DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next, ++index) {
    // The 16-bit records must come first: with a count of 2, the directories at 0 and 1 are in the
    // view and those from 2 on are not.
    const bool inView = index < volume.DirectoryCount();
    Expect(d->volume == &volume && d->inDosView == inView && d->bytes[0] == kDirectoryKind);
    if (inView) {
      // The pristine list cannot run out here, as the two directory counts were found equal above.
      Expect(d->bytes == before->bytes);
      before = before->next;
    }
    Expect(d->hostName.size() <= companion::kMaxHostNameBytes);
    // The walk starts at the directory itself, so even a chain through all the directories stays
    // within the limit, and a loop of parents does not.
    Expect(EndsWithin(
        d, directories, [](auto* p) { return p->parent; }, count));
    Expect(d->parent == nullptr || d->parent->volume == &volume);
    Expect(EndsWithin(
        d->firstFile, files, [](auto* f) { return f->nextInDirectory; }, count));
    for (const FileRecord* f = d->firstFile; f != nullptr; f = f->nextInDirectory) {
      Expect(f->directory == d);
    }
    // At this point count holds the length of this directory's file chain, left there by the last
    // EndsWithin.
    chained += count;
  }
  // As each chained file points back to its directory, no file can be counted under two. The
  // chains must therefore add up to the volume's total: for ALPHA as filled, 1 + 2 = 3.
  Expect(chained == files);

  index = 0;
  const FileRecord* beforeFile = pristine.firstFile;
  for (const FileRecord* f = volume.firstFile; f != nullptr; f = f->next, ++index) {
    const bool inView = index < volume.FileCount();
    Expect(f->volume == &volume && f->inDosView == inView && f->bytes[0] == kFileKind);
    if (inView) {
      Expect(f->bytes == beforeFile->bytes);
      beforeFile = beforeFile->next;
    }
    Expect(f->hostName.size() <= companion::kMaxHostNameBytes);
  }
}

void ApplyAndCheck(std::span<const std::uint8_t> bytes) {
  Catalog pristine;
  FillCatalog(pristine);
  Catalog catalog;
  FillCatalog(catalog);
  companion::MemoryCompanion source(bytes);
  // Whatever becomes of the bytes, accepted or refused, the checks below must hold, so malformed
  // input is tested as fully as good input.
  companion::ApplyCompanion(catalog, source);
  for (std::size_t i = 0; i < catalog.volumes.size(); ++i) {
    CheckVolume(*catalog.volumes[i], *pristine.volumes[i]);
  }
}

void PutU64(std::uint8_t* out, std::uint64_t value) {
  // The low half goes first, which makes the eight bytes little-endian as a whole.
  platform::WriteU32(out, static_cast<std::uint32_t>(value));
  platform::WriteU32(out + 4, static_cast<std::uint32_t>(value >> 32));
}

// The input behind a valid file header, each section given the key of a
// volume in turn and a checksum that holds.
std::vector<std::uint8_t> Repaired(const std::uint8_t* data, std::size_t size,
                                   const Catalog& catalog) {
  std::vector<std::uint8_t> bytes(companion::kMagic.begin(), companion::kMagic.end());
  bytes.push_back(static_cast<std::uint8_t>(companion::kVersion));
  bytes.push_back(static_cast<std::uint8_t>(companion::kVersion >> 8));
  // The input's own header gives way to the valid one. Input shorter than a header, say 3 bytes,
  // is skipped whole and adds nothing.
  const std::size_t skip = std::min(size, kFileHeaderSize);
  bytes.insert(bytes.end(), data + skip, data + size);
  std::size_t volume = 0;
  for (std::size_t at = kFileHeaderSize; bytes.size() - at >= 4;) {
    const std::uint32_t length = platform::ReadU32(bytes.data() + at);
    // A section that claims more than is left ends the repair, and its bytes stay as they are.
    // This also keeps at from passing the end, where the unsigned subtraction would wrap.
    if (length > bytes.size() - at - 4) break;
    // The length does not count its own 4 bytes, so a section needs the rest of the frame and 8
    // bytes for the key; a shorter one is stepped over unchanged.
    if (length >= kSectionFrameSize - 4 + 8) {
      // Sections that are long enough alternate between the volumes: ALPHA, BETA, ALPHA and so on.
      const std::uint64_t key = companion::VolumeKey(*catalog.volumes[volume++ % 2]);
      PutU64(bytes.data() + at + kSectionFrameSize, key);
      // The checksum covers everything after the frame, the key included, so it has to be computed
      // once the key is in place.
      PutU64(bytes.data() + at + 4,
             companion::Checksum(std::span<const std::uint8_t>(
                 bytes.data() + at + kSectionFrameSize, length - (kSectionFrameSize - 4))));
    }
    at += 4 + std::size_t{length};
  }
  return bytes;
}

}  // namespace

void FuzzCompanion(const std::uint8_t* data, std::size_t size) {
  ApplyAndCheck(std::span<const std::uint8_t>(data, size));
  Catalog keys;
  FillCatalog(keys);
  ApplyAndCheck(Repaired(data, size, keys));
}

}  // namespace voldex::fuzz
