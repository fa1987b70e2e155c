#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gui/modules/resource_module.h"
#include "resources/pictures/pixel_art.h"

// How the program's pictures are listed; only the picture files and the
// directory that gathers them include this.
namespace voldex::resources {

// The icons of the lists and the program are 32 × 32, the platform's icon size.
inline constexpr int kIconSide = 32;

consteval auto ProgramIcon(const char* const (&rows)[kIconSide]) {
  return PixelArtIcon<kIconSide, kIconSide>(rows);
}

template <std::size_t Size>
constexpr platform::gui::ResourceEntry NamedPicture(platform::gui::ResourceType type,
                                                    const char* name,
                                                    const std::array<std::uint8_t, Size>& dib) {
  return {type, 0, name, dib.data(), dib.size()};
}

// "DISK525", "DISK35DD", "DISK35HD", "DISKHD", "DISKCD".
std::span<const platform::gui::ResourceEntry> MediumIcons();

// "FILEEXE", "FILETXT", "FILEZIP", "FILEWAV", "FILEBMP", "FILEDOC".
std::span<const platform::gui::ResourceEntry> FileKindIcons();

// "LEDRED", "VOLARC", "VOLDIR".
std::span<const platform::gui::ResourceEntry> ListMarks();

// "DrvFloppy", "DrvHardDisk", "DrvNetwork", "DrvCDRom".
std::span<const platform::gui::ResourceEntry> DrivePictures();

// "VOLDEXICON", "VOLDEXLOGO", "LOGO".
std::span<const platform::gui::ResourceEntry> ProgramEmblems();

// "Meter".
std::span<const platform::gui::ResourceEntry> MeterPicture();

// "STUFFOMETER".
std::span<const platform::gui::ResourceEntry> UsageBarPicture();

// "CATCURSOR".
std::span<const platform::gui::ResourceEntry> BusyCursor();

}  // namespace voldex::resources
