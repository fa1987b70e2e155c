#pragma once

#include <cstdint>
#include <memory>

#include "platform/gui/drawing/bitmap.h"

// Pictures held by the layer under small-number handles, so that a window
// can keep one in a window word as controls always did.
namespace platform::gui {

using BitmapHandle = std::uint16_t;  // 0 is no picture

// The layer keeps the picture until the handle is deleted; nullptr gives 0.
BitmapHandle AddBitmapHandle(std::unique_ptr<Bitmap> bitmap);
// nullptr for 0 or a handle no longer alive.
const Bitmap* BitmapFromHandle(BitmapHandle handle);
// False for 0 or a handle no longer alive.
bool DeleteBitmapHandle(BitmapHandle handle);

}  // namespace platform::gui
