/*
 * Feeds a header walk with bytes from a movable position and collects what the walk finds. A
 * reader sets or advances the position, reads headers through the read-ahead, and hands each
 * member to AddMember, which fills a fixed-width record for the table and a detail with the whole
 * path. ReadBytes reports failure through scanStatus alone, so a caller tests ok() before it uses
 * the buffer. Positions stop at kBeyondAnyFile instead of wrapping, which keeps a walk over
 * damaged sizes from turning back.
 */
#include "arclist/archive_state.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes/little_endian.h"
#include "platform/text/codepage.h"

namespace voldex::arclist {

namespace {

using platform::dos::DosError;
using platform::dos::kNoError;
using platform::dos::SeekOrigin;

// The padded 8.3 name: base padded to 8, extension padded to 3, no dot.
constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kPaddedNameWidth = 11;
// Longer member names are cut once their directory part is removed.
constexpr std::size_t kMaxMemberNameLength = 255;

// Adds in 64 bits and then clamps: 0xFFFFFFF0 plus 0x20 gives 0xFFFFFFFF, where a 32-bit sum would
// wrap to 0x10 and send the walk back to the front.
std::uint32_t AddBeyondAnyFile(std::uint32_t position, std::uint64_t bytes) {
  const std::uint64_t sum = std::uint64_t{position} + bytes;
  return sum >= kBeyondAnyFile ? kBeyondAnyFile : static_cast<std::uint32_t>(sum);
}

// The rules part at dates from 2044 on, whose top bit is set. 0x8021 (2044-01-01) is -32735 as a
// signed number and loses to a latest of 0; under kZoo it counts as 32801 and wins.
bool IsLaterDate(std::uint16_t date, std::uint16_t latest, LatestDateRule rule) {
  const std::int32_t signedLatest = static_cast<std::int16_t>(latest);
  const std::int32_t candidate =
      rule == LatestDateRule::kZoo ? std::int32_t{date} : static_cast<std::int16_t>(date);
  return candidate > signedLatest;
}

}  // namespace

// The cap is applied before narrowing, so a 5 GiB file counts as 0xFFFFFFFE bytes and not as 1
// GiB. The table gets its full size here and is not grown by AddMember.
ArchiveState::ArchiveState(platform::dos::DosFile& archive, std::uint64_t fileSize)
    : archive_(archive),
      fileSize_(static_cast<std::uint32_t>(std::min<std::uint64_t>(fileSize, kBeyondAnyFile - 1))),
      table_(kMemberTableSize) {}

void ArchiveState::ReadBytes(std::uint8_t* out, std::uint16_t count) {
  // A start exactly at the end still passes: nothing is present, the buffer is zeroed and the
  // position moves on, so the next read in sequence reports the end.
  if (position_ > fileSize_) {
    scanStatus = kScanEndOfFile;
    return;
  }
  const std::uint32_t present = std::min<std::uint32_t>(count, fileSize_ - position_);
  std::size_t delivered = present;
  // The whole request must lie in the buffer. With bytes 0 to 1023 held, 30 bytes at 1000 do not
  // fit, and the buffer is refilled from 1000.
  const bool inReadAhead =
      position_ >= readAheadStart_ &&
      std::uint64_t{position_} + present <= std::uint64_t{readAheadStart_} + readAheadLength_;
  if (present > 0 && !inReadAhead) {
    DosError error = archive_.Seek(position_, SeekOrigin::kBegin);
    // A request larger than the buffer goes straight to the caller and leaves the read-ahead as it
    // was.
    if (error == kNoError && present > kReadAheadSize) {
      error = archive_.Read(out, present, delivered);
    } else if (error == kNoError) {
      // Never past the size taken at opening: what lies beyond reads as
      // zeros anyway, and asking for it would cost a read that finds the end.
      const std::size_t wanted = std::min<std::uint32_t>(kReadAheadSize, fileSize_ - position_);
      error = archive_.Read(readAhead_.data(), wanted, readAheadLength_);
      readAheadStart_ = position_;
      delivered = std::min<std::size_t>(present, readAheadLength_);
      std::memcpy(out, readAhead_.data(), delivered);
    }
    if (error != kNoError) {
      // A failed refill may leave the buffer half overwritten, so it is marked empty. The position
      // stays where it was.
      readAheadLength_ = 0;
      scanStatus = error;
      return;
    }
  } else if (present > 0) {
    std::memcpy(out, readAhead_.data() + (position_ - readAheadStart_), present);
  }
  std::fill(out + delivered, out + count, std::uint8_t{0});
  // Moves by the count asked for, even when zeros made up part of it.
  position_ = AddBeyondAnyFile(position_, count);
}

void ArchiveState::Advance(std::uint32_t bytes) {
  position_ = AddBeyondAnyFile(position_, bytes);
}

MemberDetail* ArchiveState::AddMember(std::string_view name, std::uint16_t date, std::uint16_t time,
                                      std::uint32_t originalSize, std::uint32_t packedSize,
                                      LatestDateRule rule) {
  // The last index used is 2047. Returning before the sums keeps count, total and latest date in
  // step with the table.
  if (static_cast<std::size_t>(memberCount_) + 1 >= kMemberTableSize) return nullptr;
  ++memberCount_;
  totalOriginalSize_ += originalSize;
  if (IsLaterDate(date, latestDate_, rule)) latestDate_ = date;
  StoreMember(table_[static_cast<std::size_t>(memberCount_)], MemberFileName(name), date, time,
              originalSize, packedSize, record_kind::kMember);
  // The pointer lasts only until the next AddMember, which may move the vector's elements. Detail
  // i - 1 belongs to table record i.
  return &details_.emplace_back(
      MemberDetail{MemberPathText(name), originalSize, packedSize, std::nullopt, {}});
}

// Splits at the first dot: "README.TXT" becomes "README  TXT", and "a.tar.gz" keeps "tar". A base
// over 8 characters takes room from the extension, so "ninechars.txt" becomes "ninecharstx".
void StoreMember(MemberRecord& record, std::string_view name, std::uint16_t date,
                 std::uint16_t time, std::uint32_t originalSize, std::uint32_t packedSize,
                 char kind) {
  std::string padded;
  const std::size_t dot = name.find('.');
  // A leading dot does not split the name: ".profile" is stored with its dot and padded.
  if (dot == std::string_view::npos || dot == 0) {
    padded = name;
  } else {
    padded = name.substr(0, dot);
    if (padded.size() < kBaseWidth) padded.resize(kBaseWidth, ' ');
    const std::size_t room = kPaddedNameWidth - std::min(padded.size(), kPaddedNameWidth);
    padded += name.substr(dot + 1, room);
  }
  padded.resize(kPaddedNameWidth, ' ');

  record.fill(0);
  record[member_field::kKind] = static_cast<std::uint8_t>(kind);
  std::memcpy(record.data() + member_field::kName, padded.data(), kPaddedNameWidth);
  platform::WriteU16(record.data() + member_field::kTime, time);
  platform::WriteU16(record.data() + member_field::kDate, date);
  platform::WriteU32(record.data() + member_field::kPackedSize, packedSize);
  platform::WriteU32(record.data() + member_field::kOriginalSize, originalSize);
}

std::string MemberPathText(std::string_view storedName) {
  const std::string_view name = storedName.substr(0, storedName.find('\0'));
  platform::Utf8Checker checker;
  if (checker.Feed(name) && checker.WellFormed()) return std::string(name);
  return platform::Cp1252ToUtf8(name);
}

std::string_view MemberFileName(std::string_view storedName) {
  std::string_view name = storedName.substr(0, storedName.find('\0'));
  // Cutting at both separators in turn handles mixed paths: "a/b\c.txt" gives "c.txt". A name that
  // ends in a separator comes out empty. The result is a view into storedName and lives no longer
  // than its bytes.
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  if (const std::size_t backslash = name.rfind('\\'); backslash != std::string_view::npos) {
    name.remove_prefix(backslash + 1);
  }
  // A deep path must not leave a fragment of a directory name behind.
  return name.substr(0, kMaxMemberNameLength);
}

}  // namespace voldex::arclist
