#include "platform/dos/filesystem_type.h"

#include <libmount/libmount.h>

#include <algorithm>
#include <array>
#include <string>

namespace platform::dos {
namespace {

constexpr std::array<std::string_view, 4> kFatTypes = {"vfat", "msdos", "fat", "umsdos"};
constexpr std::array<std::string_view, 2> kOpticalTypes = {"iso9660", "udf"};
// Network filesystems beyond libmount's own list, mostly FUSE ones.
constexpr std::array<std::string_view, 7> kMoreNetworkTypes = {
    "sshfs", "ceph", "davfs", "fuse.rclone", "fuse.s3fs", "fuse.gcsfuse", "fuse.smbnetfs"};
// Pseudo filesystems beyond libmount's own list: read-only images of
// installed packages, and FUSE helpers of desktops.
constexpr std::array<std::string_view, 4> kMorePseudoTypes = {"squashfs", "fuse.portal",
                                                              "fuse.snapfuse", "fuse.lxcfs"};

template <std::size_t N>
bool IsOneOf(std::string_view type, const std::array<std::string_view, N>& types) {
  return std::ranges::find(types, type) != types.end();
}

}  // namespace

bool IsFatFilesystem(std::string_view type) {
  return IsOneOf(type, kFatTypes);
}

bool IsOpticalFilesystem(std::string_view type) {
  return IsOneOf(type, kOpticalTypes);
}

bool IsNetworkFilesystem(std::string_view type) {
  return IsOneOf(type, kMoreNetworkTypes) || mnt_fstype_is_netfs(std::string(type).c_str()) != 0;
}

bool IsPseudoFilesystem(std::string_view type) {
  return IsOneOf(type, kMorePseudoTypes) || mnt_fstype_is_pseudofs(std::string(type).c_str()) != 0;
}

}  // namespace platform::dos
