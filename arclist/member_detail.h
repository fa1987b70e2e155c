#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace voldex::arclist {

// What an archive says of a member beyond its 25-byte record: the whole path
// as stored, the sizes at full width and the time to the second, as the
// archive's own fields hold them.
struct MemberDetail {
  std::string path;  // UTF-8, directories included, "/" or "\" as stored
  std::uint64_t originalSize = 0;
  std::uint64_t packedSize = 0;
  std::optional<std::int64_t> modified;  // seconds since 1970, UTC
  std::string method;                    // empty when the archive names none
};

// One listed archive beyond its records: its path on the volume and its
// members in record order.
struct ArchiveDetail {
  std::string path;  // UTF-8, "/" between directories, no drive
  std::vector<MemberDetail> members;
};

}  // namespace voldex::arclist
