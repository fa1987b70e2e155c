#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arclist/member_detail.h"
#include "arclist/member_record.h"

namespace voldex::arclist {

// The companion of an archive contents file (NAME.LFN beside NAME.ACT): what
// the 25-byte records of each listed archive cannot hold. Its layout is in
// arclist/README.md. A block belongs to the group of records (archive record
// and members) at its archive record's ordinal whose bytes give its digest;
// any other group shows its records alone.

// The bytes a companion starts with.
std::string_view CompanionHeader();

// One block for the group whose archive record is record number ordinal of
// the listing (the volume record is number 0). The detail holds one member
// per member record of the group.
std::string EncodeCompanionBlock(std::uint64_t ordinal, std::span<const MemberRecord> group,
                                 const ArchiveDetail& detail);

// The blocks of a companion, read from any bytes: a block whose checksum or
// contents do not hold is passed over, and the next block is looked for
// after its marker.
class ListingCompanion {
 public:
  // Takes the companion's bytes from its start, or, once they have been
  // taken, bytes appended to it since. Bytes that do not start with the
  // header make the companion hold nothing.
  void Take(std::string_view bytes);

  // The detail of the group whose archive record is record number ordinal,
  // when a block was written for exactly these records (the last one
  // written, when there are several); else nullptr.
  const ArchiveDetail* Find(std::uint64_t ordinal, std::span<const MemberRecord> group) const;

 private:
  struct Block {
    std::uint64_t digest = 0;
    ArchiveDetail detail;
    // Members whose sizes are their records', taken from the records once
    // the block is found for them.
    std::vector<std::size_t> sizedByRecord;
  };
  void TakeBlocks(std::string_view bytes);

  enum class State { kHeader, kBlocks, kForeign };
  State state_ = State::kHeader;
  // By ordinal; blocks of one ordinal in the order they were written.
  mutable std::multimap<std::uint64_t, Block> blocks_;
};

}  // namespace voldex::arclist
