#pragma once

#include <iosfwd>
#include <span>

#include "catalog/model/volume.h"

namespace voldex::cli {

// Every file of the volumes as the host saw it: the path from the volume's
// root with its long names, the true size, the modification date and time
// with the year in full, and the description, after the volume ID when
// withVolume; each volume's files in file-list order (the 16-bit view's,
// then those only the host's view holds), under a line of headings.
void PrintWholeFileTable(std::span<const Volume* const> volumes, bool withVolume,
                         std::ostream& out);

}  // namespace voldex::cli
