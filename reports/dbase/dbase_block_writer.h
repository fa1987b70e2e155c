#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"

namespace voldex {

// Gathers the table's bytes and writes them to the file a block at a time.
// The first failed write is kept, and nothing is written after it.
class DbaseBlockWriter {
 public:
  // The 16-bit program wrote about 4,000 bytes at a time, what its data
  // segment had room for; larger blocks ask the host fewer times for the
  // millions of records of a large catalog.
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  explicit DbaseBlockWriter(platform::dos::DosFile& file);

  // Room for the next length bytes (at most kBlockBytes), to be filled by
  // the caller; the block is written out first when it has no such room.
  std::span<std::uint8_t> Next(std::size_t length);
  void Append(std::span<const std::uint8_t> bytes);
  // Writes what is gathered; answers the first error of the whole run.
  [[nodiscard]] platform::dos::DosError Flush();
  platform::dos::DosError error() const { return error_; }

 private:
  platform::dos::DosFile& file_;
  std::vector<std::uint8_t> block_;
  std::size_t used_ = 0;
  platform::dos::DosError error_ = platform::dos::kNoError;
};

}  // namespace voldex
