#pragma once

#include "arclist/archive_state.h"

namespace voldex::arclist {

// Walks the archive's headers from its front.
void ReadArj(ArchiveState& state);

}  // namespace voldex::arclist
