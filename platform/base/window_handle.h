#pragma once

#include <cstdint>

namespace platform {

// Window handles are small numbers, as they were on the 16-bit platform, so a
// message can carry one in a 16-bit word. 0 is no window. Services without
// windows (message boxes, the catalog, the scan) take one only to name the
// owner of what they show, so the handle lives below the windowing layer.
using Hwnd = std::uint16_t;

}  // namespace platform
