#pragma once

#include <string_view>

namespace platform::dos {

// Families of filesystem types, by the names the mount table gives them.

// FAT in any of its kernel drivers: vfat, msdos, fat, umsdos.
bool IsFatFilesystem(std::string_view type);
// Filesystems of optical discs: iso9660, udf.
bool IsOpticalFilesystem(std::string_view type);
// Shares reached over a network: nfs, cifs, smb3, sshfs and the other
// network filesystems libmount knows, including FUSE ones.
bool IsNetworkFilesystem(std::string_view type);
// Filesystems with no medium behind them (proc, tmpfs, overlay, squashfs
// images of packages, ...).
bool IsPseudoFilesystem(std::string_view type);

}  // namespace platform::dos
