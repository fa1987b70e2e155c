/*
 * Turns one catalog file into the bytes of one table record. The record is blanked whole, then
 * each column of the layout puts its text at its own offset, so padding comes from the blanks
 * beneath and not from the code that places the text.
 */
#include "reports/dbase/dbase_record.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog/format/text_format.h"

namespace voldex {

namespace {

// Copies as much of the text as the field holds to the field's start.
void PutText(std::span<std::uint8_t> record, const DbaseTableLayout::Column& column,
             std::string_view text) {
  // A path of 40 characters loses its last 4 in the 36 of PATH; a shorter text keeps the blanks
  // behind it.
  const std::size_t length = std::min<std::size_t>(text.size(), column.format.width);
  std::memcpy(record.data() + column.offset, text.data(), length);
}

void PutSize(std::span<std::uint8_t> record, const DbaseTableLayout::Column& column,
             std::int32_t size) {
  char digits[16];
  // A negative size becomes 0 and 150,000,000 becomes 99999999, so at most 8 digits follow and the
  // buffer always suffices.
  const std::int32_t shown = std::clamp(size, 0, kLargestDbaseSize);
  const char* end = std::to_chars(std::begin(digits), std::end(digits), shown).ptr;
  PutText(record, column, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::string_view DirectoryPathOf(const FileRecord& file) {
  if (file.DirectoryNumber() == 0 || file.directory == nullptr) return {};
  return file.directory->Path();
}

}  // namespace

void FillDbaseRecord(const DbaseTableLayout& layout, const Volume& volume, const FileRecord& file,
                     std::span<std::uint8_t> record) {
  // This also sets the first byte, which no column covers and where a blank means not deleted. The
  // room comes from a block used again and again, so old bytes would otherwise show through.
  std::fill(record.begin(), record.end(), kDbaseBlank);
  for (const DbaseTableLayout::Column& column : layout.columns()) {
    switch (column.format.field) {
      case DbaseField::kFile:
        PutText(record, column, file.Name());
        break;
      case DbaseField::kPath:
        PutText(record, column, DirectoryPathOf(file));
        break;
      case DbaseField::kDisk:
        PutText(record, column, volume.Id());
        break;
      case DbaseField::kDate:
        if (IsCalendarDate(file.Date())) PutText(record, column, FormatDateCompact(file.Date()));
        break;
      case DbaseField::kSize:
        PutSize(record, column, file.Size());
        break;
      case DbaseField::kDescription:
        PutText(record, column, file.Description());
        break;
    }
  }
}

}  // namespace voldex
