#pragma once

#include <cstdint>
#include <vector>

#include "arclist/archive_state.h"

namespace voldex::arclist {

// One member as the central directory of a ZIP archive describes it.
struct CentralEntry {
  std::uint32_t localHeader = 0;  // where its local header lies in the file
  std::uint64_t compressedSize = 0;
  std::uint64_t originalSize = 0;
};

// The central directory of a ZIP archive, read only when a local header
// leaves its sizes to a data descriptor or to a field it does not hold.
// Positions are those of the file, also when a program in front of the
// archive shifted it without the directory's offsets being adjusted.
class ZipCentralDirectory {
 public:
  // Finds the end record in the last 64 KiB of the file (its ZIP64 record
  // too) and reads the entries. Answers false when there is no directory to
  // read; a read error is left in the state's status.
  [[nodiscard]] bool Read(ArchiveState& state);

  // The entry whose local header lies at this position, if there is one.
  const CentralEntry* Find(std::uint32_t localHeader) const;
  // Where the header after the one at this position lies: the next local
  // header the directory names, or the directory itself after the last.
  std::uint32_t NextHeaderAfter(std::uint32_t localHeader) const;

 private:
  std::vector<CentralEntry> entries_;  // ordered by localHeader
  std::uint32_t start_ = 0;
};

}  // namespace voldex::arclist
