#pragma once

#include <cstdint>

namespace platform::dos {

// Results of the DOS file and disk services: 0 for success, otherwise the
// DOS error number that the program shows and compares against.
using DosError = std::uint16_t;

inline constexpr DosError kNoError = 0;
inline constexpr DosError kInvalidFunction = 1;
inline constexpr DosError kFileNotFound = 2;
inline constexpr DosError kPathNotFound = 3;
inline constexpr DosError kTooManyOpenFiles = 4;
inline constexpr DosError kAccessDenied = 5;
inline constexpr DosError kInvalidHandle = 6;
inline constexpr DosError kOutOfMemory = 8;
inline constexpr DosError kInvalidDrive = 15;
inline constexpr DosError kNotSameDevice = 17;
inline constexpr DosError kNoMoreFiles = 18;
inline constexpr DosError kWriteProtected = 19;
inline constexpr DosError kDriveNotReady = 21;
inline constexpr DosError kSeekError = 25;
inline constexpr DosError kWriteFault = 29;
inline constexpr DosError kReadFault = 30;
inline constexpr DosError kGeneralFailure = 31;
inline constexpr DosError kSharingViolation = 32;
inline constexpr DosError kDiskFull = 39;
inline constexpr DosError kFileExists = 80;
inline constexpr DosError kCannotMake = 82;
inline constexpr DosError kInvalidParameter = 87;

// Maps a host errno value to the DOS error number a DOS program would have
// seen for the same failure.
[[nodiscard]] DosError DosErrorFromErrno(int error);

}  // namespace platform::dos
