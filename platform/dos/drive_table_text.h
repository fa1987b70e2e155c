#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"

namespace platform::dos {

// The drive table as one line of text, so that it can travel in the
// process environment: every copy of this layer in the process (the archive
// listing library links its own) and every program started from it then see
// the same letters. Decoding answers nothing for text that is not such a
// table.
std::string EncodeDriveTable(const std::vector<Drive>& drives);
std::optional<std::vector<Drive>> DecodeDriveTable(std::string_view text);

}  // namespace platform::dos
