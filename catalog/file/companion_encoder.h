#pragma once

#include "catalog/file/companion_bytes.h"
#include "catalog/model/volume.h"

namespace voldex::companion {

// The companion file's magic and version.
void AppendFileHeader(ByteSink& out);

// Appends the volume's section (companion_format.h) and answers true; a
// volume that holds nothing beyond its 16-bit records, or whose lists do not
// hold what its counts say, gets none, and out stays as it was.
bool AppendVolumeSection(const Volume& volume, ByteSink& out);

}  // namespace voldex::companion
