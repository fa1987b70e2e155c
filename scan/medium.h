#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voldex {

// The medium code stored with a volume: the drive's media descriptor,
// adjusted by the disk size (0xF9 above 800,000 bytes is 0xE9, 0xF8 above
// 10,000,000 bytes is 0xF7, 0 is 0x43).
std::uint8_t MediumCode(std::uint8_t descriptor, std::int64_t diskSize);

// The display text of a medium code ("3.5\" 1.44 MB", "HardDisk",
// "Media 250 ??").
std::string MediumText(std::uint8_t code);

// Whether the used bytes of such a volume are the sum of its file sizes
// (compressed drives and CD-ROMs) rather than disk size minus free space.
bool UsedBytesAreFileSizes(std::uint8_t code);

// The kind of drive index 0 (A) to 25 (Z): 0 none, 2 removable, 3 fixed,
// 4 remote.
int DriveKind(int driveIndex);

// The name of the bitmap that shows a drive of that kind: "DrvFloppy",
// "DrvHardDisk", "DrvNetwork" or "DrvCDRom".
std::string_view DrivePicture(char driveLetter, int kind);

}  // namespace voldex
