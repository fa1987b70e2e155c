#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arclist/member_detail.h"
#include "arclist/member_record.h"
#include "platform/dos/dos_file.h"

namespace voldex::arclist {

// Outcome of a header walk. Any other value is a DOS error of a read.
inline constexpr std::uint16_t kScanOk = 0;
inline constexpr std::uint16_t kScanEndOfFile = 1;
inline constexpr std::uint16_t kScanWrongFormat = 5;

// Index 0 holds the archive record; members take 1 to 2047.
inline constexpr std::size_t kMemberTableSize = 2048;

// How a reader compares member dates for the latest date: as signed 16-bit
// numbers, or the ZOO way (the member's date unsigned against the latest
// signed).
enum class LatestDateRule { kSigned, kZoo };

// A position no archive reaches: a move past 4 GiB lands here, and archive
// sizes are capped below it, so a read from here always meets the end.
inline constexpr std::uint32_t kBeyondAnyFile = 0xFFFFFFFF;

// The state of one listing: the archive being read through a 1024-byte
// read-ahead, the walk's status, and the members found so far.
class ArchiveState {
 public:
  static constexpr std::size_t kReadAheadSize = 1024;

  // fileSize is capped below kBeyondAnyFile; bytes of a larger file beyond the
  // cap read as zeros.
  ArchiveState(platform::dos::DosFile& archive, std::uint64_t fileSize);

  // Delivers the next count bytes and moves past them. A request that starts
  // beyond the end sets kScanEndOfFile and delivers nothing; one that runs
  // past the end delivers what exists and zeros for the rest.
  void ReadBytes(std::uint8_t* out, std::uint16_t count);
  std::uint32_t position() const { return position_; }
  void SetPosition(std::uint32_t position) { position_ = position; }
  // Moves the position on; a move past 4 GiB lands beyond any file.
  void Advance(std::uint32_t bytes);
  std::uint32_t fileSize() const { return fileSize_; }

  std::uint16_t scanStatus = kScanOk;
  bool ok() const { return scanStatus == kScanOk; }
  bool startFound = false;

  // One member more: counted, added to the total, its date weighed for the
  // latest, stored at the next index with kind kMember under its MemberFileName.
  // Members beyond the table's room are passed over (neither stored nor
  // counted) and answer nullptr; the others answer their detail, which holds
  // the whole stored name (MemberPathText) and the sizes given, for the
  // reader to complete with what else its archive says.
  MemberDetail* AddMember(std::string_view name, std::uint16_t date, std::uint16_t time,
                          std::uint32_t originalSize, std::uint32_t packedSize,
                          LatestDateRule rule = LatestDateRule::kSigned);

  std::int16_t memberCount() const { return memberCount_; }
  std::uint16_t latestDate() const { return latestDate_; }
  std::uint32_t totalOriginalSize() const { return totalOriginalSize_; }
  // Records 0 (archive) to memberCount().
  std::vector<MemberRecord>& table() { return table_; }
  // The details of members 1 to memberCount(), in that order.
  const std::vector<MemberDetail>& details() const { return details_; }

 private:
  platform::dos::DosFile& archive_;
  std::uint32_t fileSize_;
  std::uint32_t position_ = 0;
  std::array<std::uint8_t, kReadAheadSize> readAhead_{};
  std::uint32_t readAheadStart_ = 0;
  std::size_t readAheadLength_ = 0;
  std::int16_t memberCount_ = 0;
  std::uint16_t latestDate_ = 0;
  std::uint32_t totalOriginalSize_ = 0;
  std::vector<MemberRecord> table_;
  std::vector<MemberDetail> details_;
};

// Builds one record: the name (directory part already removed) in padded
// 8.3 form cut to 11 characters and NUL, then the numbers as given.
void StoreMember(MemberRecord& record, std::string_view name, std::uint16_t date,
                 std::uint16_t time, std::uint32_t originalSize, std::uint32_t packedSize,
                 char kind);

// A stored name as UTF-8 text, cut at its first NUL: kept as it is when it
// reads as UTF-8 throughout (as names written on Linux do, and ASCII), else
// read as Windows-1252, as the listing's names are shown.
std::string MemberPathText(std::string_view storedName);

// The member name as listed: cut at its first NUL, everything up to the last
// "/" and the last "\" removed, then cut at 255 bytes.
std::string_view MemberFileName(std::string_view storedName);

}  // namespace voldex::arclist
