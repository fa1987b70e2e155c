#pragma once

#include "arclist/archive_state.h"

namespace voldex::arclist {

// Walks the archive's headers from the current position, the front
// when VIEWARCHIVE calls it.
void ReadLzh(ArchiveState& state);

}  // namespace voldex::arclist
