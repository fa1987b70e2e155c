#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arclist/member_detail.h"
#include "arclist/member_record.h"
#include "catalog/model/volume.h"

namespace voldex {

// What the archive contents dialog shows of one archive file of the
// catalog, read from its volume's archive contents file (and the listing's
// companion, where it holds the archive's block).
struct ArchiveContents {
  enum class Outcome {
    kListed,
    // The volume's archive contents file cannot be opened (message 1116).
    kFileMissing,
    // The file holds no archive record of the archive's name (message 1118).
    kNoData,
  };
  Outcome outcome = Outcome::kNoData;
  // The archive contents file as the messages name it: the listing name
  // and ".ACT".
  std::string listingFile;
  // The archive file's size as the catalog holds it, whole.
  std::int64_t archiveSize = 0;
  // The sum of the members' original sizes: the archive record's (32 bits,
  // wrapping), or the companion's sizes added up whole.
  std::int64_t originalTotal = 0;
  std::int64_t memberCount = 0;
  std::uint16_t latestDate = 0;
  std::int64_t ratioPercent = 0;
  // One line per member in archive order (Windows-1252, for the
  // fixed-pitch list).
  std::vector<std::string> lines;
};

// The members of the archive file: the first archive record of the
// volume's archive contents file in the archive directory whose name is the
// file's stored name, and the member records that follow it up to the next
// record that is no member, or the end of the file. A second archive of the
// same name on the volume is never reached.
ArchiveContents ReadArchiveContents(const FileRecord& archive, std::string_view archiveDirectory);

// 100 less the archive's size in percent of the original total, rounded;
// 0 when the members hold nothing at all, where there is nothing to
// compare.
std::int64_t CompressionRatio(std::int64_t archiveSize, std::int64_t originalTotal);

// A member line: 40 characters with the padded name's base in columns 1-8
// and its last three characters in 10-12, the original size from column
// 14 and the packed size from 22 (8 characters each), the date from 31.
// With the companion's detail the sizes are its whole ones, and a path
// that the 8.3 columns do not show follows the 40 characters.
std::string ArchiveMemberLine(const arclist::MemberRecord& member,
                              const arclist::MemberDetail* detail);

}  // namespace voldex
