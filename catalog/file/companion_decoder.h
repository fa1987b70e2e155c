#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/record_layout.h"
#include "catalog/model/volume.h"

namespace voldex::companion {

// What one section says about a volume, checked whole before anything of it
// reaches the volume. Names of files point into fileNames; those of
// directories into the section's bytes.
struct StagedDirectory {
  std::int64_t parent = -1;  // index in the directory list
  std::string_view name;
  std::int64_t hostBytes = -1;
  std::int32_t hostFiles = -1;
};

struct StagedFile {
  std::uint32_t nameOffset = 0;
  std::uint32_t nameLength = 0;
  std::int64_t hostSize = -1;
  std::int64_t hostTime = kNoHostTime;
};

struct StagedHostOnlyFile {
  std::uint32_t directory = 0;  // index in the directory list
  RecordBytes record{};
};

struct StagedSection {
  std::int64_t hostUsedBytes = -1;
  std::int64_t hostFreeBytes = -1;
  std::vector<StagedDirectory> directories;           // the view's, then the host-only ones
  std::vector<RecordBytes> hostOnlyDirectoryRecords;  // one per host-only directory
  std::vector<StagedFile> files;                      // the view's, then the host-only ones
  std::vector<StagedHostOnlyFile> hostOnlyFiles;
  std::string fileNames;

  std::string_view FileName(const StagedFile& file) const {
    return std::string_view(fileNames).substr(file.nameOffset, file.nameLength);
  }
};

// The key and volume ID in front of a section's contents.
struct SectionHead {
  std::uint64_t key = 0;
  std::string_view volumeId;
};

// Reads the head of the bytes a section's checksum covers; false when they
// are too short.
bool ReadSectionHead(std::span<const std::uint8_t> covered, SectionHead& head);

// Decodes those bytes for the volume: false, with staged left meaningless,
// unless the section is whole and consistent and its view counts are the
// volume's (the counts never make room beyond what the bytes can hold).
bool DecodeSection(std::span<const std::uint8_t> covered, const Volume& volume,
                   StagedSection& staged);

}  // namespace voldex::companion
