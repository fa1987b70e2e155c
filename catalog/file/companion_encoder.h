#pragma once

#include <cstdint>
#include <vector>

#include "catalog/model/volume.h"

namespace voldex::companion {

// The companion file's magic and version.
void AppendFileHeader(std::vector<std::uint8_t>& out);

// Appends the volume's section (companion_format.h) and answers true; a
// volume that holds nothing beyond its 16-bit records, or whose lists do not
// hold what its counts say, gets none, and out stays as it was.
bool AppendVolumeSection(const Volume& volume, std::vector<std::uint8_t>& out);

}  // namespace voldex::companion
