#include "platform/dos/filesystem_type.h"

#include <libmount/libmount.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/dos/host_library.h"

namespace platform::dos {
namespace {

constexpr const char* kLibmount = "libmount.so.1";

constexpr std::array<std::string_view, 4> kFatTypes = {"vfat", "msdos", "fat", "umsdos"};
constexpr std::array<std::string_view, 2> kOpticalTypes = {"iso9660", "udf"};
// Network filesystems beyond libmount's own list, mostly FUSE ones.
constexpr std::array<std::string_view, 7> kMoreNetworkTypes = {
    "sshfs", "ceph", "davfs", "fuse.rclone", "fuse.s3fs", "fuse.gcsfuse", "fuse.smbnetfs"};
// Pseudo filesystems beyond libmount's own list: read-only images of
// installed packages, and FUSE helpers of desktops.
constexpr std::array<std::string_view, 4> kMorePseudoTypes = {"squashfs", "fuse.portal",
                                                              "fuse.snapfuse", "fuse.lxcfs"};

// The types nearly every mount table holds, answered as libmount answers
// them without loading it: the mount table is read at every start, and
// libmount with what it loads would cost more than the rest of a short run.
constexpr std::array<std::string_view, 6> kCommonNetworkTypes = {"nfs",  "nfs4",  "cifs",
                                                                 "smb3", "smbfs", "fuse.sshfs"};
constexpr std::array<std::string_view, 23> kCommonPseudoTypes = {
    "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
    "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
    "mqueue",     "nsfs",        "overlay",  "proc",     "pstore",  "ramfs",
    "rpc_pipefs", "securityfs",  "sysfs",    "tmpfs",    "tracefs"};
constexpr std::array<std::string_view, 16> kCommonDiskTypes = {
    "btrfs", "exfat", "ext2",  "ext3", "ext4",    "f2fs", "fuseblk", "hfsplus",
    "jfs",   "ntfs",  "ntfs3", "xfs",  "iso9660", "udf",  "vfat",    "msdos"};

template <std::size_t N>
bool IsOneOf(std::string_view type, const std::array<std::string_view, N>& types) {
  return std::ranges::find(types, type) != types.end();
}

// What libmount answers for a type none of the lists above holds; false
// when libmount cannot be loaded.
template <typename Test>
bool AskLibmount(const char* function, std::string_view type) {
  Test* test = HostFunction<Test>(kLibmount, function);
  return test != nullptr && test(std::string(type).c_str()) != 0;
}

bool IsCommonType(std::string_view type) {
  return IsOneOf(type, kCommonNetworkTypes) || IsOneOf(type, kCommonPseudoTypes) ||
         IsOneOf(type, kCommonDiskTypes);
}

}  // namespace

bool IsFatFilesystem(std::string_view type) {
  return IsOneOf(type, kFatTypes);
}

bool IsOpticalFilesystem(std::string_view type) {
  return IsOneOf(type, kOpticalTypes);
}

bool IsNetworkFilesystem(std::string_view type) {
  if (IsOneOf(type, kMoreNetworkTypes) || IsOneOf(type, kCommonNetworkTypes)) return true;
  if (IsCommonType(type) || IsOneOf(type, kMorePseudoTypes)) return false;
  return AskLibmount<decltype(mnt_fstype_is_netfs)>("mnt_fstype_is_netfs", type);
}

bool IsPseudoFilesystem(std::string_view type) {
  if (IsOneOf(type, kMorePseudoTypes) || IsOneOf(type, kCommonPseudoTypes)) return true;
  if (IsCommonType(type) || IsOneOf(type, kMoreNetworkTypes)) return false;
  return AskLibmount<decltype(mnt_fstype_is_pseudofs)>("mnt_fstype_is_pseudofs", type);
}

}  // namespace platform::dos
