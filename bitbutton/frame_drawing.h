#pragma once

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// The three-dimensional look of buttons, list cells and icon cells. Width is
// the number of nested one-pixel rings; with fill the inside of the
// innermost ring is filled with light grey first. Each ring also draws on
// the rectangle's right column and bottom row, as the frames always did.
// The device context's pen is put back afterwards. A width below 1 draws
// nothing.

// Light top and left edges, dark bottom and right edges.
void DrawRaisedFrame(platform::gui::DeviceContext& dc, const platform::gui::Rect& rect, bool fill,
                     int width);
// All edges dark, so that a pressed cell looks flat and dark.
void DrawSunkenFrame(platform::gui::DeviceContext& dc, const platform::gui::Rect& rect, bool fill,
                     int width);

}  // namespace voldex
