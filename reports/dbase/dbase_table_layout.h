#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "settings/dbf_fields.h"

// The dBase III table the export writes, all numbers little-endian:
//
//   +--------------------+---------------------+------+--------------+------+
//   | header (32 bytes)  | descriptor (32) × n | 0x0D | records ...  | 0x1A |
//   +--------------------+---------------------+------+--------------+------+
//
//   header      0: 3 (no memo)      1: 93 1 1 (last update: 1 January 1993)
//               4: record count     8: header length  10: record length
//              12: 20 zero bytes
//   descriptor  0: name, zero-padded to 11 bytes   11: type letter
//              12: 4 zero bytes    16: width   17: decimals (0)
//              18: 14 zero bytes
//   record      a blank (not deleted), then the fields at their widths,
//               blank where a text ends before its field does
namespace voldex {

enum class DbaseField : std::uint8_t { kFile, kPath, kDisk, kDate, kSize, kDescription };

struct DbaseFieldFormat {
  DbaseField field;
  std::string_view name;
  char type;  // C text, D date (yyyymmdd), N number
  std::uint8_t width;
};

// Every field a table may hold, in table order. FILE is always there; the
// others follow the export dialog's check boxes 101 to 105.
inline constexpr std::array<DbaseFieldFormat, 6> kDbaseFields = {{
    {DbaseField::kFile, "FILE", 'C', 11},
    {DbaseField::kPath, "PATH", 'C', 36},
    {DbaseField::kDisk, "DISK", 'C', 11},
    {DbaseField::kDate, "DATE", 'D', 8},
    {DbaseField::kSize, "SIZE", 'N', 8},
    {DbaseField::kDescription, "DESC", 'C', 51},
}};

inline constexpr std::size_t kDbaseHeaderSize = 32;
inline constexpr std::size_t kDbaseDescriptorSize = 32;
inline constexpr std::size_t kDbaseRecordCountOffset = 4;
inline constexpr std::uint8_t kDbaseHeadEnd = 0x0D;
inline constexpr std::uint8_t kDbaseFileEnd = 0x1A;
inline constexpr std::uint8_t kDbaseBlank = ' ';

// The fields of one table, each at its place in the record.
class DbaseTableLayout {
 public:
  struct Column {
    DbaseFieldFormat format;
    std::size_t offset;  // from the record's start, after its deletion blank
  };

  explicit DbaseTableLayout(const DbfFieldChoice& choice);

  std::span<const Column> columns() const { return {columns_.data(), count_}; }
  std::uint16_t HeaderLength() const;  // up to and with the terminator 0x0D
  std::uint16_t RecordLength() const { return recordLength_; }

  // The header claiming that many records, the descriptors and 0x0D.
  std::vector<std::uint8_t> Head(std::uint32_t records) const;

 private:
  std::array<Column, kDbaseFields.size()> columns_{};
  std::size_t count_ = 0;
  std::uint16_t recordLength_ = 1;
};

}  // namespace voldex
