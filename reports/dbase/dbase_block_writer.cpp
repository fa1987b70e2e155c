/*
 * Collects output in one fixed buffer and passes it to the file when the next piece does not fit,
 * so the last part reaches the file only through a closing Flush.
 */
#include "reports/dbase/dbase_block_writer.h"

#include <algorithm>

namespace voldex {

DbaseBlockWriter::DbaseBlockWriter(platform::dos::DosFile& file)
    : file_(file), block_(kBlockBytes) {}

std::span<std::uint8_t> DbaseBlockWriter::Next(std::size_t length) {
  // The result can be dropped because error_ keeps it. Flush empties the block even after a
  // failure, so the caller still gets room to fill.
  if (used_ + length > block_.size()) static_cast<void>(Flush());
  const std::span<std::uint8_t> room(block_.data() + used_, length);
  used_ += length;
  return room;
}

void DbaseBlockWriter::Append(std::span<const std::uint8_t> bytes) {
  const std::span<std::uint8_t> room = Next(bytes.size());
  std::copy(bytes.begin(), bytes.end(), room.begin());
}

platform::dos::DosError DbaseBlockWriter::Flush() {
  if (error_ == platform::dos::kNoError && used_ > 0) error_ = file_.Write(block_.data(), used_);
  used_ = 0;
  return error_;
}

}  // namespace voldex
