#include "platform/dos/disk_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/bytes/little_endian.h"
#include "platform/dos/filesystem_type.h"
#include "platform/dos/label_writer.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

constexpr std::size_t kLabelLength = 11;

// The FAT boot sector fields that tell a FAT boot sector and its medium.
constexpr std::size_t kBytesPerSectorOffset = 11;     // 16 bits: 512, 1024, 2048 or 4096
constexpr std::size_t kSectorsPerClusterOffset = 13;  // a power of two
constexpr std::size_t kMediaDescriptorOffset = 21;
constexpr std::size_t kBootSectorPrefix = 32;

// The drive of a letter, with its kind of failure: no such drive, or no
// medium behind it.
DosError ReadyDrive(char letter, const Drive*& drive) {
  drive = Drives().Find(letter);
  if (drive == nullptr) return kInvalidDrive;
  struct stat info;
  if (stat(drive->root.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return kDriveNotReady;
  return kNoError;
}

bool IsPowerOfTwo(unsigned value) {
  return value != 0 && (value & (value - 1)) == 0;
}

// The media byte of a FAT boot sector at the start of a device or image.
std::optional<std::uint8_t> FatMediaByte(const std::filesystem::path& device) {
  const int fd = open(device.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::array<std::uint8_t, kBootSectorPrefix> sector{};
  const ssize_t got = pread(fd, sector.data(), sector.size(), 0);
  close(fd);
  if (got != static_cast<ssize_t>(sector.size())) return std::nullopt;
  const unsigned bytesPerSector = ReadU16(sector.data() + kBytesPerSectorOffset);
  if (bytesPerSector < 512 || bytesPerSector > 4096 || !IsPowerOfTwo(bytesPerSector) ||
      !IsPowerOfTwo(sector[kSectorsPerClusterOffset])) {
    return std::nullopt;
  }
  return sector[kMediaDescriptorOffset];
}

}  // namespace

DriveKind GetDriveKind(char letter) {
  const Drive* drive = Drives().Find(letter);
  return drive == nullptr ? DriveKind::kUnknown : drive->kind;
}

DosError GetMediaDescriptor(char letter, std::uint8_t& descriptor) {
  const Drive* drive = nullptr;
  if (const DosError error = ReadyDrive(letter, drive)) return error;
  descriptor = drive->mediaDescriptor;
  if (IsFatFilesystem(drive->fsType) && !drive->device.empty()) {
    if (const std::optional<std::uint8_t> media = FatMediaByte(drive->device)) descriptor = *media;
  }
  return kNoError;
}

DosError GetDiskSpace(char letter, DiskSpace& space) {
  const Drive* drive = nullptr;
  if (const DosError error = ReadyDrive(letter, drive)) return error;
  struct statvfs info;
  if (statvfs(drive->root.c_str(), &info) != 0) return DosErrorFromErrno(errno);
  space.freeBytes = static_cast<std::int64_t>(std::uint64_t{info.f_bavail} * info.f_frsize);
  space.totalBytes = static_cast<std::int64_t>(std::uint64_t{info.f_blocks} * info.f_frsize);
  return kNoError;
}

DosError DeleteVolumeLabel(char letter) {
  const Drive* drive = nullptr;
  if (const DosError error = ReadyDrive(letter, drive)) return error;
  return WriteFilesystemLabel(*drive, std::nullopt);
}

DosError CreateVolumeLabel(char letter, std::string_view labelName) {
  const Drive* drive = nullptr;
  if (const DosError error = ReadyDrive(letter, drive)) return error;
  // The label entry's name without the dot of its 8.3 form.
  std::string label;
  std::ranges::copy_if(labelName, std::back_inserter(label), [](char c) { return c != '.'; });
  if (label.empty() || label.size() > kLabelLength) return kInvalidParameter;
  return WriteFilesystemLabel(*drive, Cp1252ToUtf8(label));
}

}  // namespace platform::dos
