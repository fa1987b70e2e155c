#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace voldex::test {

// A tree with what the 16-bit records cannot hold: long and non-ASCII
// names, case variants and two long names whose aliases collide, a
// directory nine levels deep, one below a DOS path too long for its record,
// a host path of 200 characters, a sparse file of 5 GiB, files dated 1970
// and 2150. Every other file carries one fixed time.
struct WholeDiskTree {
  // The two long names that share their alias stem: the first in host-name
  // order takes "~1", the second "~2". Both lie in "pairs/".
  std::string firstTwin;
  std::string secondTwin;
};

inline constexpr std::int64_t kFixtureTime = 1614834367;     // 2021-03-04 05:06:07 UTC
inline constexpr std::int64_t kEpochFileTime = 1;            // 1970-01-01 00:00:01 UTC
inline constexpr std::int64_t kFutureFileTime = 5694582897;  // 2150-06-15 12:34:57 UTC
inline constexpr std::int64_t kSparseSize = std::int64_t{5} << 30;

WholeDiskTree MakeWholeDiskTree(const std::filesystem::path& root);

// Sets a file's or directory's modification time, seconds since 1970.
void SetModifiedTime(const std::filesystem::path& path, std::int64_t seconds);

}  // namespace voldex::test
