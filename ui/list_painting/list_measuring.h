#pragma once

#include "platform/gui/drawing/device_context.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// Derives the line and item heights and the column widths of a list from
// its fonts, measured on dc (a screen device context: the main window's for
// the volume list, the file list window's or the screen's for the others).
// The device context's font is put back afterwards.
void MeasureList(ListDisplay& display, platform::gui::DeviceContext& dc);

}  // namespace voldex
