/*
 * Hands out catalog records one at a time from a buffered window that is refilled at the next
 * record's offset. Errors and the end are sticky: after either, Next answers 0. The record pointer
 * may lead into the window, so it holds only until the following call of Next.
 */
#include "catalog/file/record_reader.h"

#include <cstring>

namespace voldex {

RecordReader::RecordReader(platform::dos::DosFile& file, std::int64_t fileSize)
    : file_(file), fileSize_(fileSize), window_(std::make_unique<std::uint8_t[]>(kWindowSize)) {}

bool RecordReader::FillWindow() {
  if (filePosition_ > fileSize_) {
    atEnd_ = true;
    return false;
  }
  using platform::dos::kNoError;
  if (const auto seekError = file_.Seek(filePosition_, platform::dos::SeekOrigin::kBegin);
      seekError != kNoError) {
    error_ = seekError;
    return false;
  }
  if (const auto readError = file_.Read(window_.get(), kWindowSize, valid_);
      readError != kNoError) {
    error_ = readError;
    return false;
  }
  if (valid_ < kWindowSize) endOfFile_ = true;
  position_ = 0;
  return true;
}

std::uint8_t RecordReader::Next() {
  if (error_ != 0 || atEnd_) return 0;
  // Room for a full record is asked for because the kind is not yet known: at position 14925 a
  // 75-byte record just fits, at 14926 the window is refilled first.
  if (position_ + kRecordSize > kWindowSize && !endOfFile_ && !FillWindow()) return 0;
  if (position_ >= valid_) {
    atEnd_ = true;
    return 0;
  }
  const std::uint8_t* at = window_.get() + position_;
  std::uint8_t kind = at[0];
  std::size_t length = kRecordSize;
  if (kind == kShortFileKind) length = kShortFileRecordSize;
  // A last record cut short ends the catalog like the end of the file, and
  // is remembered so that the loss can be told.
  if (position_ + length > valid_) {
    cutShort_ = true;
    atEnd_ = true;
    return 0;
  }
  if (kind == kShortFileKind) {
    std::memcpy(expanded_.data(), at, kShortFileRecordSize);
    std::memset(expanded_.data() + kShortFileRecordSize, 0, kRecordSize - kShortFileRecordSize);
    expanded_[0] = kFileKind;
    kind = kFileKind;
    record_ = expanded_.data();
  } else {
    record_ = at;
  }
  // Both positions advance by the length in the file, not the expanded one, or a short record
  // would make the reader skip bytes.
  position_ += length;
  filePosition_ += static_cast<std::int64_t>(length);
  return kind;
}

}  // namespace voldex
