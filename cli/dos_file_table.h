#pragma once

#include <iosfwd>
#include <span>

#include "catalog/model/volume.h"

namespace voldex::cli {

// The 16-bit view's files as the program shows them: directory ("\DOS\"),
// DOS name, record size, dd-mm-yy date, time and description, after the
// volume ID when withVolume; each volume's files in file-list order, under
// a line of headings.
void PrintDosFileTable(std::span<const Volume* const> volumes, bool withVolume, std::ostream& out);

}  // namespace voldex::cli
