#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace voldex {

// The 32 x 32 pictures of media and of file kinds that the list items show.
enum class MediumIcon { kDisk525, kDisk35DD, kDisk35HD, kDiskHD, kDiskCD };
inline constexpr std::size_t kMediumIconCount = 5;
enum class FileKindIcon { kExe, kTxt, kZip, kWav, kBmp, kDoc };
inline constexpr std::size_t kFileKindIconCount = 6;

// The medium icon of a volume that has no icon of its own, by its medium
// code.
MediumIcon MediumIconOf(std::uint8_t mediumCode);
// The icon of a file by its stored name, or of an archive member by its
// padded 8.3 name: only an 11-character name has an extension to look up.
FileKindIcon FileKindIconOf(std::string_view name);

// "DISK525", "FILEZIP", ...: the names the program's resources give them.
std::string_view ResourceNameOf(MediumIcon icon);
std::string_view ResourceNameOf(FileKindIcon icon);

}  // namespace voldex
