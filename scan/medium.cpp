#include "scan/medium.h"

#include <array>

#include "platform/dos/disk_services.h"

namespace voldex {

namespace {

struct MediumName {
  std::uint8_t code;
  std::string_view text;
};

constexpr std::array<MediumName, 12> kMediumNames{{
    {0xFE, "5.25\" 160 KB"},
    {0xFF, "5.25\" 320 KB"},
    {0xFC, "5.25\" 180 KB"},
    {0xFD, "5.25\" 360 KB"},
    {0xE9, "5.25\" 1.2 MB"},
    {0xF9, "3.5\" 720 KB"},
    {0xF0, "3.5\" 1.44 MB"},
    {0xF1, "3.5\" 2.88 MB"},
    {0xF8, "Stacker"},
    {0xF7, "HardDisk"},
    {0x43, "CD-ROM"},
    {0x3F, "Floptical"},
}};

// A 1.2 MB diskette reports the same descriptor as a 720 KB one, and a hard
// disk the same as a compressed drive: only the size tells them apart.
constexpr std::int64_t kLargestDoubleDensityDisk = 800'000;
constexpr std::int64_t kLargestCompressedDrive = 10'000'000;

}  // namespace

std::uint8_t MediumCode(std::uint8_t descriptor, std::int64_t diskSize) {
  if (descriptor == 0xF9 && diskSize > kLargestDoubleDensityDisk) return 0xE9;
  if (descriptor == 0xF8 && diskSize > kLargestCompressedDrive) return 0xF7;
  if (descriptor == 0) return 0x43;
  return descriptor;
}

std::string MediumText(std::uint8_t code) {
  for (const MediumName& name : kMediumNames) {
    if (name.code == code) return std::string(name.text);
  }
  return "Media " + std::to_string(code) + " ??";
}

bool UsedBytesAreFileSizes(std::uint8_t code) {
  return code == 0xF8 || code == 0x43;
}

int DriveKind(int driveIndex) {
  if (driveIndex < 0 || driveIndex > 25) return 0;
  return static_cast<int>(platform::dos::GetDriveKind(static_cast<char>('A' + driveIndex)));
}

std::string_view DrivePicture(char driveLetter, int kind) {
  switch (kind) {
    case static_cast<int>(platform::dos::DriveKind::kRemovable):
      return "DrvFloppy";
    case static_cast<int>(platform::dos::DriveKind::kFixed):
      return "DrvHardDisk";
    case static_cast<int>(platform::dos::DriveKind::kRemote): {
      // CD-ROM drives answer as remote drives; only a network drive has a
      // media descriptor.
      std::uint8_t descriptor = 0;
      if (platform::dos::GetMediaDescriptor(driveLetter, descriptor) != platform::dos::kNoError) {
        descriptor = 0;
      }
      return descriptor != 0 ? "DrvNetwork" : "DrvCDRom";
    }
    default:
      return "DrvCDRom";
  }
}

}  // namespace voldex
