#include "catalog/file/companion_reader.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "catalog/file/companion_decoder.h"
#include "catalog/file/companion_digest.h"
#include "catalog/file/companion_format.h"
#include "platform/bytes/little_endian.h"

namespace voldex::companion {

namespace {

struct Section {
  SectionHead head;
  std::span<const std::uint8_t> covered;
  bool used = false;
};

bool HasFileHeader(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kFileHeaderSize &&
         std::equal(kMagic.begin(), kMagic.end(), bytes.data()) &&
         platform::ReadU16(bytes.data() + kMagic.size()) == kVersion;
}

// The sections whose checksums hold, in file order. A length that runs past
// the end leaves the rest unread: nothing tells where a section behind it
// would start.
std::vector<Section> WholeSections(std::span<const std::uint8_t> bytes) {
  std::vector<Section> sections;
  std::size_t at = kFileHeaderSize;
  while (bytes.size() - at >= 4) {
    const std::uint32_t length = platform::ReadU32(bytes.data() + at);
    if (length > bytes.size() - at - 4) break;
    if (length >= kSectionFrameSize - 4) {
      Section section;
      section.covered = bytes.subspan(at + kSectionFrameSize, length - (kSectionFrameSize - 4));
      const std::uint64_t checksum =
          platform::ReadU32(bytes.data() + at + 4) |
          (std::uint64_t{platform::ReadU32(bytes.data() + at + 8)} << 32);
      if (checksum == Checksum(section.covered) && ReadSectionHead(section.covered, section.head))
        sections.push_back(section);
    }
    at += 4 + std::size_t{length};
  }
  return sections;
}

// The unused section for the key, the one written for a volume of the same
// ID first; nullptr when none is left.
Section* SectionFor(std::vector<Section>& byKey, std::uint64_t key, std::string_view id) {
  auto it = std::lower_bound(byKey.begin(), byKey.end(), key,
                             [](const Section& a, std::uint64_t b) { return a.head.key < b; });
  Section* unused = nullptr;
  for (; it != byKey.end() && it->head.key == key; ++it) {
    if (it->used) continue;
    if (it->head.volumeId == id) return &*it;
    if (unused == nullptr) unused = &*it;
  }
  return unused;
}

void LinkIntoList(auto*& first, auto*& last, auto* record) {
  (last ? last->next : first) = record;
  last = record;
}

// Puts a host-only file into its directory's chain by stored name, going on
// from where the directory's previous host-only file went: they come in
// stored-name order, so each chain is walked once.
void LinkIntoChain(DirectoryRecord& directory, FileRecord*& cursor, FileRecord& file) {
  FileRecord** link = cursor ? &cursor->nextInDirectory : &directory.firstFile;
  while (*link != nullptr && (*link)->Name() <= file.Name()) link = &(*link)->nextInDirectory;
  file.nextInDirectory = *link;
  *link = &file;
  cursor = &file;
}

void ApplyDirectories(const StagedSection& staged, Volume& volume,
                      std::vector<DirectoryRecord*>& directories) {
  DirectoryRecord* last = nullptr;
  DirectoryRecord* directory = volume.firstDirectory;
  for (std::int32_t i = 0; i < volume.DirectoryCount(); ++i, directory = directory->next) {
    directories.push_back(directory);
    last = directory;
  }
  for (const RecordBytes& record : staged.hostOnlyDirectoryRecords) {
    DirectoryRecord* hostOnly = volume.NewDirectory();
    hostOnly->bytes = record;
    hostOnly->inDosView = false;
    LinkIntoList(volume.firstDirectory, last, hostOnly);
    directories.push_back(hostOnly);
  }
  for (std::size_t i = 0; i < directories.size(); ++i) {
    const StagedDirectory& from = staged.directories[i];
    DirectoryRecord& to = *directories[i];
    to.parent = from.parent >= 0 ? directories[from.parent] : nullptr;
    to.hostName = volume.KeepHostName(from.name);
    to.hostBytes = from.hostBytes;
    to.hostFiles = from.hostFiles;
  }
}

void TakeHostFields(const StagedSection& staged, const StagedFile& from, Volume& volume,
                    FileRecord& file) {
  file.hostName = volume.KeepHostName(staged.FileName(from));
  file.hostSize = from.hostSize;
  file.hostTime = from.hostTime;
}

void ApplyFiles(const StagedSection& staged, Volume& volume,
                const std::vector<DirectoryRecord*>& directories) {
  auto from = staged.files.begin();
  FileRecord* last = nullptr;
  FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount(); ++i, file = file->next, ++from) {
    TakeHostFields(staged, *from, volume, *file);
    last = file;
  }
  std::vector<FileRecord*> cursors(directories.size(), nullptr);
  for (const StagedHostOnlyFile& hostOnly : staged.hostOnlyFiles) {
    FileRecord* added = volume.NewFile();
    added->bytes = hostOnly.record;
    added->inDosView = false;
    TakeHostFields(staged, *from++, volume, *added);
    added->directory = directories[hostOnly.directory];
    LinkIntoList(volume.firstFile, last, added);
    LinkIntoChain(*added->directory, cursors[hostOnly.directory], *added);
  }
}

// The staged section goes into a volume as the loader left it: its lists
// hold exactly its view's records.
void Apply(const StagedSection& staged, Volume& volume) {
  std::vector<DirectoryRecord*> directories;
  directories.reserve(staged.directories.size());
  ApplyDirectories(staged, volume, directories);
  ApplyFiles(staged, volume, directories);
  volume.SetHostOnlyCounts(static_cast<std::int32_t>(staged.hostOnlyFiles.size()),
                           static_cast<std::int32_t>(staged.hostOnlyDirectoryRecords.size()));
  volume.hostUsedBytes = staged.hostUsedBytes;
  volume.hostFreeBytes = staged.hostFreeBytes;
}

}  // namespace

void ApplyCompanion(Catalog& catalog, std::span<const std::uint8_t> bytes) {
  if (!HasFileHeader(bytes)) return;
  std::vector<Section> byKey = WholeSections(bytes);
  if (byKey.empty()) return;
  std::stable_sort(byKey.begin(), byKey.end(),
                   [](const Section& a, const Section& b) { return a.head.key < b.head.key; });
  StagedSection staged;
  for (const auto& volume : catalog.volumes) {
    if (volume->HostOnlyFileCount() != 0 || volume->HostOnlyDirectoryCount() != 0) continue;
    Section* section = SectionFor(byKey, VolumeKey(*volume), volume->Id());
    if (section == nullptr) continue;
    section->used = true;
    if (DecodeSection(section->covered, *volume, staged)) Apply(staged, *volume);
  }
}

}  // namespace voldex::companion
