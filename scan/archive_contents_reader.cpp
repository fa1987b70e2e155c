/*
 * Serves fixed-size records out of a block buffer that is refilled from the file whenever fewer
 * bytes than one record remain.
 */
#include "scan/archive_contents_reader.h"

#include <algorithm>

namespace voldex {

// Blocks hold whole records, so none straddles two reads and a refill can overwrite the buffer.
static_assert(ArchiveContentsReader::kBlockSize % arclist::kMemberRecordSize == 0);

platform::dos::DosError ArchiveContentsReader::Open(std::string_view dosPath) {
  length_ = 0;
  offset_ = 0;
  lastBlockRead_ = false;
  return file_.Open(dosPath, platform::dos::OpenMode::kRead);
}

bool ArchiveContentsReader::Next(arclist::MemberRecord& record) {
  if (length_ - offset_ < record.size()) {
    if (lastBlockRead_) return false;
    std::size_t got = 0;
    const bool read = file_.Read(block_.data(), block_.size(), got) == platform::dos::kNoError;
    length_ = read ? got : 0;
    offset_ = 0;
    // A failed read counts as 0 bytes and so also ends the reading.
    lastBlockRead_ = length_ < block_.size();
    if (length_ < record.size()) return false;
  }
  std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(offset_), record.size(), record.begin());
  offset_ += record.size();
  return true;
}

}  // namespace voldex
