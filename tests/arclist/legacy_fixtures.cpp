/*
 * Builds test data for archive listings and brings listings into a form that compares in one
 * assertion. Listed and ListedFromLsar both reduce their source to ListedMember, one from the
 * reader's records, the other from lsar's report, so a test can hold one vector against the other.
 * The header builders assemble LZH, ARC and ZOO headers field by field through U16Bytes and
 * U32Bytes; the caller appends the member data and works out the ZOO offsets.
 */
#include "tests/arclist/legacy_fixtures.h"

#include <gtest/gtest.h>

#include "platform/bytes/little_endian.h"

namespace voldex::test {

void PrintTo(const ListedMember& member, std::ostream* out) {
  *out << '"' << member.name << "\" date " << member.date << " time " << member.time << " original "
       << member.originalSize << " packed " << member.packedSize;
}

std::vector<ListedMember> Listed(const ReaderRun& run) {
  std::vector<ListedMember> members;
  for (const ListedRecord& record : run.members) {
    EXPECT_EQ(record.kind, 'F');
    // The name field is 12 bytes: 11 of padded name, then this NUL. A failed check here doesn't
    // stop the loop, so the listing still comes back whole for comparison.
    EXPECT_EQ(record.name[11], '\0');
    members.push_back(
        {record.PaddedName(), record.date, record.time, record.originalSize, record.packedSize});
  }
  return members;
}

ListedMember ListedFromLsar(const LsarMember& member) {
  const std::uint32_t dateTime = member.DosDateTime();
  // The date is the high word and the time the low one: 0x530128C3 gives date 0x5301 and time
  // 0x28C3.
  return {PaddedMemberName(member.Text("XADFileName")), static_cast<std::uint16_t>(dateTime >> 16),
          static_cast<std::uint16_t>(dateTime),
          static_cast<std::uint32_t>(member.Number("XADFileSize")),
          static_cast<std::uint32_t>(member.Number("XADCompressedSize"))};
}

std::string U16Bytes(std::uint16_t value) {
  std::string bytes(2, '\0');
  // The string has its full length before the write, because WriteU16 gets a bare pointer and no
  // size.
  platform::WriteU16(reinterpret_cast<std::uint8_t*>(bytes.data()), value);
  return bytes;
}

std::string U32Bytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  platform::WriteU32(reinterpret_cast<std::uint8_t*>(bytes.data()), value);
  return bytes;
}

std::string LzhHeader(std::string_view method, std::string_view name, std::uint32_t packedSize,
                      std::uint32_t originalSize, std::uint16_t date, std::uint16_t time) {
  // After the size and checksum bytes: method, sizes, time, date, attribute
  // and level 0, the name, and the CRC-16 of the data.
  const std::string body = std::string(method) + U32Bytes(packedSize) + U32Bytes(originalSize) +
                           U16Bytes(time) + U16Bytes(date) + std::string("\x20\x00", 2) +
                           static_cast<char>(name.size()) + std::string(name) + U16Bytes(0);
  // The sum is kept modulo 256 and covers the body alone, not the size and checksum bytes put
  // before it.
  std::uint8_t checksum = 0;
  for (const char c : body) checksum = static_cast<std::uint8_t>(checksum + c);
  // The size is one byte, so method and name together may take at most 238 bytes beside the 17
  // fixed ones.
  return std::string(1, static_cast<char>(body.size())) + static_cast<char>(checksum) + body;
}

std::string ArcHeader(std::uint8_t method, std::string_view name, std::uint32_t packedSize,
                      std::uint32_t originalSize, std::uint16_t date, std::uint16_t time) {
  std::string nameField(name);
  // An 8.3 name has at most 12 characters, so padding to 13 leaves it a closing NUL.
  nameField.resize(13, '\0');
  const std::string header = std::string(1, '\x1A') + static_cast<char>(method) + nameField +
                             U32Bytes(packedSize) + U16Bytes(date) + U16Bytes(time) + U16Bytes(0);
  return method == 1 ? header : header + U32Bytes(originalSize);
}

// The entry offset and its negation add up to 0 in 32 bits: 34 is stored with 0xFFFFFFDE. Literals
// holding NULs are given their lengths, or they would end at the first one.
std::string ZooArchiveHeader(std::uint32_t firstEntry) {
  // Text, tag, first entry and its negation as a check, version 1.4.
  return std::string("ZOO 2.10 Archive.\x1A\0\0", 20) + U32Bytes(0xFDC4A7DC) +
         U32Bytes(firstEntry) + U32Bytes(0u - firstEntry) + std::string("\x01\x04", 2);
}

std::string ZooEntry(std::uint32_t nextEntry, std::uint32_t dataOffset, std::string_view name,
                     std::uint32_t packedSize, std::uint32_t originalSize, std::uint16_t date,
                     std::uint16_t time) {
  std::string nameField(name);
  nameField.resize(13, '\0');
  // Type 1, stored; version 1.0, not deleted, no comment.
  std::string entry = U32Bytes(0xFDC4A7DC) + std::string("\x01\x00", 2) + U32Bytes(nextEntry) +
                      U32Bytes(dataOffset) + U16Bytes(date) + U16Bytes(time) + U16Bytes(0) +
                      U32Bytes(originalSize) + U32Bytes(packedSize) +
                      std::string("\x01\x00\x00\x00", 4) + U32Bytes(0) + U16Bytes(0) + nameField;
  // The fields above come to 51 bytes, so this adds five zero bytes.
  entry.resize(kZooEntryLength, '\0');
  return entry;
}

}  // namespace voldex::test
