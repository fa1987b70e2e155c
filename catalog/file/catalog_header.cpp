/*
 * Builds and reads the header record of a catalog file, a fixed-size byte array with text fields
 * and 16-bit little-endian dates at set offsets. The recognition tests look at text alone, not at
 * dates or record kind.
 */
#include "catalog/file/catalog_header.h"

#include <cstring>

#include "platform/bytes/little_endian.h"
#include "platform/clock/clock.h"
#include "platform/dos/dos_datetime.h"

namespace voldex {

RecordBytes NewCatalogHeader(std::uint16_t today) {
  RecordBytes header{};
  header[0] = kHeaderKind;
  WriteTextField(header.data() + header_field::kProgram, header_field::kProgramWidth,
                 kCatalogProgramText);
  WriteTextField(header.data() + header_field::kVersion, header_field::kVersionWidth,
                 kCatalogVersionText);
  // Copies exactly the field's width with no length check, so the notice text must be at least
  // that long.
  std::memcpy(header.data() + header_field::kNotice, kCatalogNotice.data(),
              header_field::kNoticeWidth);
  platform::WriteU16(header.data() + header_field::kCreated, today);
  platform::WriteU16(header.data() + header_field::kUpdated, today);
  platform::WriteU16(header.data() + header_field::kCreatedAgain, today);
  return header;
}

std::string_view HeaderProgramText(const RecordBytes& header) {
  return ReadTextField(header.data() + header_field::kProgram, header_field::kProgramWidth);
}

std::uint16_t HeaderCreatedDate(const RecordBytes& header) {
  return platform::ReadU16(header.data() + header_field::kCreated);
}

std::uint16_t HeaderUpdatedDate(const RecordBytes& header) {
  return platform::ReadU16(header.data() + header_field::kUpdated);
}

// Leaves both creation dates as they were.
void SetHeaderUpdatedDate(RecordBytes& header, std::uint16_t dateWord) {
  platform::WriteU16(header.data() + header_field::kUpdated, dateWord);
}

// The version text is not compared, so the program text alone decides.
bool IsCatalogHeader(const RecordBytes& header) {
  return HeaderProgramText(header) == kCatalogProgramText;
}

// Byte 0 is left out of the comparison.
bool IsVersion2Header(const RecordBytes& header) {
  const auto* bytes = reinterpret_cast<const char*>(header.data());
  return std::string_view(bytes + 1, 5) == "OLDEX" && std::string_view(bytes + 11, 3) == "V 2";
}

// Keeps the date and drops the time of day.
std::uint16_t TodayDosDate() {
  return platform::dos::ToDosDate(platform::Now());
}

}  // namespace voldex
