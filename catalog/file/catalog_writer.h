#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/messages/message_numbers.h"
#include "catalog/model/catalog.h"
#include "platform/base/window_handle.h"

namespace voldex {

// Writes the catalog to the DOS path target, or, with an empty target, to
// its own host file, whose previous version becomes the ".BCK" beside it
// (kept as it is for an incomplete catalog). What the volumes hold beyond
// their 16-bit records goes to the companion ".LFN" beside the file (its
// previous version to ".LFB" likewise); with nothing of that kind, no
// companion is written and one already there stays. Each file is written
// beside under a temporary name, and both are whole on the disk before the
// catalog file and then its companion move into place, so a failure before
// that leaves both as they were. Shows failureMessage when the save fails.
// Reopens the catalog's own file either way; answers the save's DOS error.
[[nodiscard]] std::uint16_t SaveCatalog(Catalog& catalog, platform::Hwnd owner,
                                        std::string_view target,
                                        int failureMessage = kMsgSaveFailed);

}  // namespace voldex
