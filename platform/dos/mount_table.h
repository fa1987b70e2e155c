#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"

namespace platform::dos {

// One line of the host's mount table, with what sysfs tells about its device.
struct MountEntry {
  std::string source;            // "/dev/sdb1", "server:/export", "//host/share"
  std::filesystem::path target;  // the mount point
  std::string fsType;            // "vfat", "nfs4", "fuse.sshfs"
  std::string fsRoot = "/";      // the part of the filesystem mounted there
  bool removable = false;        // the device's disk is removable or sits on USB
};

// What a mounted filesystem is as a medium of a drive.
struct MediumClass {
  DriveKind kind = DriveKind::kFixed;
  std::uint8_t mediaDescriptor = 0xF8;
};

// The medium a mounted filesystem is, wherever it is mounted: network shares
// are remote with a descriptor (0xF8), optical discs remote with none (0),
// other filesystems on block devices removable or fixed as their disk is.
// Empty for pseudo filesystems, filesystems without a device, and mounts of
// a part of a filesystem (bind mounts).
std::optional<MediumClass> MediumOf(const MountEntry& mount);

// MediumOf for the mounts that get a drive letter of their own: those
// outside the places the system itself lives in (/, /boot, /usr, /var, /etc,
// /home itself, /proc, /sys, /dev, /run but /run/media, /snap, ...).
std::optional<MediumClass> ClassifyMount(const MountEntry& mount);

// True when the block device of that kernel name ("sdb1") belongs to a disk
// whose removable flag is set, or that hangs off a USB bus; sysfs is where
// sysfs is mounted.
bool IsRemovableBlockDevice(std::string_view kernelName,
                            const std::filesystem::path& sysfs = "/sys");

// One line of a mountinfo file (proc(5)), its escapes undone; the removable
// flag is left unset. Empty for a line that is not one.
std::optional<MountEntry> ParseMountInfoLine(std::string_view line);

// The mounts a mountinfo file lists (by default this process's mount
// namespace), later mounts over the same mount point hiding earlier ones.
// Empty when the file cannot be read.
std::vector<MountEntry> ReadMountTable(
    const std::filesystem::path& mountInfo = "/proc/self/mountinfo");

}  // namespace platform::dos
