#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/drive_table.h"

namespace platform::dos {

// The drive-type query: the drive's kind, kUnknown (0) when the letter has
// no drive.
DriveKind GetDriveKind(char letter);

// The media descriptor of the drive (the get-drive-data service): the FAT
// boot sector's media byte when the medium is FAT and readable, 0 for
// optical media, 0xF8 otherwise. kDriveNotReady when the medium is absent.
[[nodiscard]] DosError GetMediaDescriptor(char letter, std::uint8_t& descriptor);

// Free space and size of the medium, in full: a catalog record holds at
// most 2,147,483,647 bytes, so the caller saturates what it stores, after
// working out used space from the full figures.
struct DiskSpace {
  std::int64_t freeBytes = 0;
  std::int64_t totalBytes = 0;
};
[[nodiscard]] DosError GetDiskSpace(char letter, DiskSpace& space);

// Removes the medium's volume label, or gives it a new one from the name of
// its label entry ("BACKUP19.940" becomes the label BACKUP19940), with the
// filesystem's own tool on the drive's device (fatlabel, e2label, ntfslabel,
// exfatlabel), run without a shell. Answers kWriteProtected for optical
// media and read-only mounts, kAccessDenied when the drive is a plain
// directory, its filesystem has no tool here or the tool fails, the error of
// the device when it cannot be written, kInvalidParameter for a name that
// is empty or longer than 11 characters without its dot.
[[nodiscard]] DosError DeleteVolumeLabel(char letter);
[[nodiscard]] DosError CreateVolumeLabel(char letter, std::string_view labelName);

}  // namespace platform::dos
