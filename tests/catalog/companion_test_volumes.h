#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/volume.h"

namespace voldex::test {

inline constexpr std::int64_t kGiB = std::int64_t{1} << 30;
// 1 January 2150, 00:00 UTC, in seconds since 1970.
inline constexpr std::int64_t kYear2150 = 5'680'281'600;

// A volume of photos as a scan of a modern disk leaves it: long and
// non-ASCII names, a 5 GiB file, times in 1970 and 2150, and below the
// 16-bit view a chain of host-only directories holding host-only files.
// Without host data it is the same volume's 16-bit view alone.
std::unique_ptr<Volume> PhotoVolume(bool withHostData, std::string_view id = "PHOTOS");
// A small second volume with host names and the host's free space only.
std::unique_ptr<Volume> MusicVolume(bool withHostData, std::string_view id = "MUSIC");
// A volume whose host-only files make its companion section larger than
// its records.
std::unique_ptr<Volume> ManyHostOnlyFilesVolume(int files, std::string_view id = "HOSTONLY");

// Every field of the volume a load must give back, one line each: its
// records, counts and host fields, each directory's and file's record,
// host fields, place in the lists and parent, and each directory's chain.
std::vector<std::string> Describe(const Volume& volume);

}  // namespace voldex::test
