#pragma once

#include <string_view>

#include "arclist/archive_state.h"

namespace voldex::arclist {

// Appends the archive record and the members to the listing file in one
// write, creating the file when it does not exist. A listing that cannot be
// opened or written is left as it was; answers whether the records went in.
[[nodiscard]] bool WriteListing(ArchiveState& state, std::string_view archivePath,
                                std::string_view listingPath);

}  // namespace voldex::arclist
