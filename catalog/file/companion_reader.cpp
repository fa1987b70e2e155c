#include "catalog/file/companion_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/file/companion_decoder.h"
#include "catalog/file/companion_digest.h"
#include "catalog/file/companion_format.h"
#include "platform/bytes/little_endian.h"

namespace voldex::companion {

namespace {

// Where a section lies and what its head says, before its checksum is
// seen: a damaged head finds no volume or fails the checksum later.
struct Section {
  std::uint64_t offset = 0;  // of the bytes the checksum covers
  std::uint32_t length = 0;
  std::uint64_t checksum = 0;
  std::uint64_t key = 0;
  std::string volumeId;
  bool used = false;
};

// The length, checksum, key and the longest ID a head holds.
constexpr std::size_t kLongestHead = kSectionFrameSize + 8 + 1 + volume_field::kIdWidth - 1;

bool HasFileHeader(CompanionSource& source) {
  std::array<std::uint8_t, kFileHeaderSize> header{};
  return source.size() >= kFileHeaderSize && source.Read(0, header) &&
         std::equal(kMagic.begin(), kMagic.end(), header.begin()) &&
         platform::ReadU16(header.data() + kMagic.size()) == kVersion;
}

std::uint64_t ReadU64(const std::uint8_t* bytes) {
  return platform::ReadU32(bytes) | (std::uint64_t{platform::ReadU32(bytes + 4)} << 32);
}

// The sections in file order, from their heads alone. A length that runs
// past the end leaves the rest unread: nothing tells where a section behind
// it would start.
std::vector<Section> SectionHeads(CompanionSource& source) {
  std::vector<Section> sections;
  const std::uint64_t size = source.size();
  std::array<std::uint8_t, kLongestHead> head{};
  for (std::uint64_t at = kFileHeaderSize; size - at >= 4;) {
    const std::size_t headLength =
        static_cast<std::size_t>(std::min<std::uint64_t>(kLongestHead, size - at));
    if (!source.Read(at, std::span(head).first(headLength))) break;
    const std::uint32_t length = platform::ReadU32(head.data());
    if (length > size - at - 4) break;
    SectionHead parsed;
    if (length >= kSectionFrameSize - 4 &&
        ReadSectionHead(std::span<const std::uint8_t>(head).subspan(
                            kSectionFrameSize,
                            std::min<std::size_t>(headLength, 4 + length) - kSectionFrameSize),
                        parsed)) {
      sections.push_back({at + kSectionFrameSize,
                          static_cast<std::uint32_t>(length - (kSectionFrameSize - 4)),
                          ReadU64(head.data() + 4), parsed.key, std::string(parsed.volumeId)});
    }
    at += 4 + std::uint64_t{length};
  }
  return sections;
}

// Which sections of a volume's key it may take: first those written for a
// volume of its ID, then, once every volume has had that chance, any left.
enum class IdMatch { kSameId, kAnyId };

// The next unused section for the key that the match allows, one written
// for a volume of the same ID first; nullptr when none is left.
Section* SectionFor(std::vector<Section>& byKey, std::uint64_t key, std::string_view id,
                    IdMatch match) {
  auto it = std::lower_bound(byKey.begin(), byKey.end(), key,
                             [](const Section& a, std::uint64_t b) { return a.key < b; });
  Section* unused = nullptr;
  for (; it != byKey.end() && it->key == key; ++it) {
    if (it->used) continue;
    if (it->volumeId == id) return &*it;
    if (match == IdMatch::kAnyId && unused == nullptr) unused = &*it;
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

bool MemoryCompanion::Read(std::uint64_t offset, std::span<std::uint8_t> out) {
  if (offset > bytes_.size() || out.size() > bytes_.size() - offset) return false;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
  return true;
}

void ApplyCompanion(Catalog& catalog, CompanionSource& source) {
  if (!HasFileHeader(source)) return;
  std::vector<Section> byKey = SectionHeads(source);
  if (byKey.empty()) return;
  std::stable_sort(byKey.begin(), byKey.end(),
                   [](const Section& a, const Section& b) { return a.key < b.key; });
  std::vector<std::uint8_t> covered;
  StagedSection staged;
  // Volumes alike in every record (two empty disks catalogued the same day)
  // share a key: each takes its own ID's section before any takes another's.
  std::vector<bool> settled(catalog.volumes.size(), false);
  for (const IdMatch match : {IdMatch::kSameId, IdMatch::kAnyId}) {
    for (std::size_t index = 0; index < catalog.volumes.size(); ++index) {
      Volume& volume = *catalog.volumes[index];
      if (settled[index] || volume.HostOnlyFileCount() != 0 ||
          volume.HostOnlyDirectoryCount() != 0) {
        continue;
      }
      const std::uint64_t key = VolumeKey(volume);
      // A damaged section is passed over for the next one of the key.
      while (Section* section = SectionFor(byKey, key, volume.Id(), match)) {
        section->used = true;
        covered.resize(section->length);
        if (!source.Read(section->offset, covered) || Checksum(covered) != section->checksum)
          continue;
        if (DecodeSection(covered, volume, staged)) Apply(staged, volume);
        settled[index] = true;
        break;
      }
    }
  }
}

}  // namespace voldex::companion
