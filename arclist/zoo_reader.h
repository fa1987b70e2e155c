#pragma once

#include "arclist/archive_state.h"

namespace voldex::arclist {

// Walks the archive's headers from its front.
void ReadZoo(ArchiveState& state);

}  // namespace voldex::arclist
