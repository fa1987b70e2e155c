#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "platform/dos/dos_error.h"

// What the disk label dialog shows and writes, without windows.
namespace voldex {

// The name of the label program's input, in the current directory.
inline constexpr std::string_view kDiskLabelInputName = "DLABEL.INP";

// The line of the volume list: 75 characters, the volume ID from column
// 0, its description from column 14, and its position in the catalog
// (from 1) right-aligned in columns 70 to 73, by which the line finds its
// volume again.
std::string DiskLabelListLine(const Volume& volume, int position);

// The volume of the catalog that a list line names, by the number in its
// columns 70 to 73 (blanks before it allowed); nullptr when there is no
// number there or no such volume.
const Volume* VolumeOfListLine(const Catalog& catalog, std::string_view line);

// The line of the label program's input for the volume, without its line
// end: volume ID, description, group, location and owner, each followed by
// a tab; at most 255 characters.
std::string DiskLabelInputLine(const Volume& volume);

// Writes the label program's input anew in the current directory, one
// line per volume in the order given, each ending with CR LF. Answers the
// DOS error of the first thing that failed.
[[nodiscard]] platform::dos::DosError WriteDiskLabelInput(std::span<const Volume* const> volumes);

}  // namespace voldex
