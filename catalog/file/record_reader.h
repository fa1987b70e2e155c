#pragma once

#include <cstdint>
#include <memory>

#include "catalog/model/record_layout.h"
#include "platform/dos/dos_file.h"

namespace voldex {

// Reads the records of a catalog file one after the other through a window
// of 15000 bytes, so that a catalog of many megabytes loads with a few
// hundred reads. The window is refilled from the exact start of the next
// record, so no record straddles two reads.
class RecordReader {
 public:
  static constexpr std::size_t kWindowSize = 15000;

  RecordReader(platform::dos::DosFile& file, std::int64_t fileSize);

  // The kind letter of the next record, or 0 once error() is set or the end
  // is reached (atEnd(), also after a last record that is cut short).
  std::uint8_t Next();
  // The 75 bytes of the record Next() answered; a short file record "G"
  // comes expanded into an "F" record with an empty description.
  const std::uint8_t* record() const { return record_; }
  platform::dos::DosError error() const { return error_; }
  bool atEnd() const { return atEnd_; }
  // True once the end came inside a record: the file was cut short.
  bool cutShort() const { return cutShort_; }
  // Offset in the file of the next record.
  std::int64_t filePosition() const { return filePosition_; }

 private:
  bool FillWindow();

  platform::dos::DosFile& file_;
  std::int64_t fileSize_;
  std::unique_ptr<std::uint8_t[]> window_;
  std::size_t valid_ = 0;
  std::size_t position_ = kWindowSize;  // beyond the window: the first call reads
  std::int64_t filePosition_ = 0;
  bool endOfFile_ = false;
  bool cutShort_ = false;
  bool atEnd_ = false;
  platform::dos::DosError error_ = platform::dos::kNoError;
  RecordBytes expanded_{};
  const std::uint8_t* record_ = nullptr;
};

}  // namespace voldex
