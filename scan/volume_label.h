#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/window_handle.h"

namespace voldex {

// The 8.3 form of a label: a "." after the eighth character of a longer ID
// (BACKUP19940 becomes BACKUP19.940).
std::string LabelName(std::string_view volumeId);

// Writes the volume ID as the disk's label. Shows message 1222 and answers
// the DOS error when the disk cannot take it.
[[nodiscard]] std::uint16_t WriteVolumeLabel(platform::Hwnd owner, char drive,
                                             std::string_view volumeId);

}  // namespace voldex
