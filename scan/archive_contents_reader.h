#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "arclist/archive_state.h"
#include "platform/dos/dos_file.h"

namespace voldex {

// The records of an archive contents file, one after the other, read from
// the file in blocks of 600 records so that a big listing costs few reads.
class ArchiveContentsReader {
 public:
  static constexpr std::size_t kBlockSize = 15000;

  [[nodiscard]] platform::dos::DosError Open(std::string_view dosPath);
  // The next whole record; false at the end of the file (a torn record at
  // the end is not delivered) or when a read fails.
  bool Next(arclist::MemberRecord& record);
  // Only read: closing it loses nothing.
  void Close() { static_cast<void>(file_.Close()); }

 private:
  platform::dos::DosFile file_;
  std::vector<std::uint8_t> block_ = std::vector<std::uint8_t>(kBlockSize);
  std::size_t length_ = 0;
  std::size_t offset_ = 0;
  bool lastBlockRead_ = false;
};

}  // namespace voldex
