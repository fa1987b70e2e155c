#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace voldex {

// Every catalog record but the short file record is 75 bytes, held in memory
// exactly as it is written to the catalog file.
inline constexpr std::size_t kRecordSize = 75;
inline constexpr std::size_t kShortFileRecordSize = 24;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// The kind letter in byte 0 of each record.
inline constexpr std::uint8_t kHeaderKind = 'S';
inline constexpr std::uint8_t kVolumeKind = 'V';
inline constexpr std::uint8_t kVolumeDescriptionKind = 'W';
inline constexpr std::uint8_t kVolumeIconKind = 'I';
inline constexpr std::uint8_t kDirectoryKind = 'P';
inline constexpr std::uint8_t kFileKind = 'F';
inline constexpr std::uint8_t kShortFileKind = 'G';

// Field offsets and widths. Texts are zero-terminated within their width.
//
//  "S"  0 kind | 1 program(9) | 10 version(9) | 19 notice(20, no NUL)
//       39 created | 41 updated | 43 created again | 45 reserved(30)
namespace header_field {
inline constexpr std::size_t kProgram = 1, kProgramWidth = 9;
inline constexpr std::size_t kVersion = 10, kVersionWidth = 9;
inline constexpr std::size_t kNotice = 19, kNoticeWidth = 20;
inline constexpr std::size_t kCreated = 39;
inline constexpr std::size_t kUpdated = 41;
inline constexpr std::size_t kCreatedAgain = 43;
}  // namespace header_field

//  "V"  0 kind | 1 id(12) | 13 free(4) | 17 used(4) | 21 files(2) | 23 dirs(2)
//       25 catalogued on(9) | 34 group(9) | 43 listing name(9) | 52 owner(9)
//       61 location(9) | 70 drive | 71 reserved | 72 medium | 73 reserved(2)
namespace volume_field {
inline constexpr std::size_t kId = 1, kIdWidth = 12;
inline constexpr std::size_t kFreeBytes = 13;
inline constexpr std::size_t kUsedBytes = 17;
inline constexpr std::size_t kFileCount = 21;
inline constexpr std::size_t kDirectoryCount = 23;
inline constexpr std::size_t kCataloguedOn = 25, kCataloguedOnWidth = 9;
inline constexpr std::size_t kGroup = 34, kGroupWidth = 9;
inline constexpr std::size_t kListingName = 43, kListingNameWidth = 9;
inline constexpr std::size_t kOwner = 52, kOwnerWidth = 9;
inline constexpr std::size_t kLocation = 61, kLocationWidth = 9;
inline constexpr std::size_t kDriveLetter = 70;
inline constexpr std::size_t kReserved = 71;
inline constexpr std::size_t kMediumCode = 72;
}  // namespace volume_field

//  "W"  0 kind | 1 description(52) | 53 reserved(22)
//  "I"  0 kind | 1 icon index(2, signed) | 3 icon file path(52) | 55 reserved(20)
namespace volume_description_field {
inline constexpr std::size_t kText = 1, kTextWidth = 52;
}
namespace volume_icon_field {
inline constexpr std::size_t kIndex = 1;
inline constexpr std::size_t kPath = 3, kPathWidth = 52;
}  // namespace volume_icon_field

//  "P"  0 kind | 1 path(64) | 65 bytes(4) | 69 files(2) | 71 number(2) | 73 reserved(2)
namespace directory_field {
inline constexpr std::size_t kPath = 1, kPathWidth = 64;
inline constexpr std::size_t kBytes = 65;
inline constexpr std::size_t kFiles = 69;
inline constexpr std::size_t kNumber = 71;
}  // namespace directory_field

//  "F"  0 kind | 1 name(12) | 13 directory number(2) | 15 size(4) | 19 date(2)
//       21 time(2) | 23 description(52)
//  "G"  the first 24 bytes of an "F" record whose description is empty
namespace file_field {
inline constexpr std::size_t kName = 1, kNameWidth = 12;
inline constexpr std::size_t kDirectoryNumber = 13;
inline constexpr std::size_t kSize = 15;
inline constexpr std::size_t kDate = 19;
inline constexpr std::size_t kTime = 21;
inline constexpr std::size_t kDescription = 23, kDescriptionWidth = 52;
}  // namespace file_field

// A text field of width n holds at most n - 1 characters and ends at its
// first zero byte; a field without one (a damaged file) ends at n - 1.
std::string_view ReadTextField(const std::uint8_t* field, std::size_t width);
// Writes the text cut to width - 1 characters and zero-fills the rest.
void WriteTextField(std::uint8_t* field, std::size_t width, std::string_view text);

// The format's 32-bit and 16-bit signed fields cannot hold every modern size
// or count: values beyond them are stored as the largest value that fits.
std::int32_t SaturateToInt32(std::int64_t value);
std::int16_t SaturateToInt16(std::int64_t value);

}  // namespace voldex
