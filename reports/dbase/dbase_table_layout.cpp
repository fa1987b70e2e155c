/*
 * Decides where each chosen field sits in a record and builds the bytes that stand before the
 * first record. The constructor fixes columns, offsets and record length once; HeaderLength and
 * Head only read them, so the descriptors always agree with the offsets used to fill the records.
 */
#include "reports/dbase/dbase_table_layout.h"

#include <algorithm>

#include "platform/bytes/little_endian.h"

namespace voldex {

namespace {

constexpr std::uint8_t kDbaseIiiWithoutMemo = 3;
// The date of last update the table always claims: 1 January 1993.
constexpr std::array<std::uint8_t, 3> kLastUpdate = {93, 1, 1};
constexpr std::size_t kLastUpdateOffset = 1;
constexpr std::size_t kHeaderLengthOffset = 8;
constexpr std::size_t kRecordLengthOffset = 10;
// This offset and the next count from the start of a descriptor, those above from the start of the
// file.
constexpr std::size_t kTypeOffset = 11;
constexpr std::size_t kWidthOffset = 16;

}  // namespace

DbaseTableLayout::DbaseTableLayout(const DbfFieldChoice& choice) {
  for (const DbaseFieldFormat& format : kDbaseFields) {
    // Choice n is the field after FILE at n.
    const auto index = static_cast<std::size_t>(format.field);
    // FILE has index 0 and no check box, so it is never skipped.
    if (index > 0 && !choice[index - 1]) continue;
    // The offset is the length so far, which starts at 1 for the deletion blank. With only SIZE
    // chosen, FILE lies at 1, SIZE at 12, and the record is 20 bytes long.
    columns_[count_++] = {format, recordLength_};
    recordLength_ = static_cast<std::uint16_t>(recordLength_ + format.width);
  }
}

std::uint16_t DbaseTableLayout::HeaderLength() const {
  // The 1 is the terminator: two fields give 32 + 64 + 1 = 97.
  return static_cast<std::uint16_t>(kDbaseHeaderSize + kDbaseDescriptorSize * count_ + 1);
}

std::vector<std::uint8_t> DbaseTableLayout::Head(std::uint32_t records) const {
  // The zeros stay as name padding, decimals and reserved bytes; only the other values are written
  // below.
  std::vector<std::uint8_t> head(HeaderLength(), 0);
  head[0] = kDbaseIiiWithoutMemo;
  std::copy(kLastUpdate.begin(), kLastUpdate.end(), head.begin() + kLastUpdateOffset);
  platform::WriteU32(&head[kDbaseRecordCountOffset], records);
  platform::WriteU16(&head[kHeaderLengthOffset], HeaderLength());
  platform::WriteU16(&head[kRecordLengthOffset], recordLength_);
  std::uint8_t* descriptor = head.data() + kDbaseHeaderSize;
  for (const Column& column : columns()) {
    std::copy(column.format.name.begin(), column.format.name.end(), descriptor);
    descriptor[kTypeOffset] = static_cast<std::uint8_t>(column.format.type);
    descriptor[kWidthOffset] = column.format.width;
    descriptor += kDbaseDescriptorSize;
  }
  head.back() = kDbaseHeadEnd;
  return head;
}

}  // namespace voldex
