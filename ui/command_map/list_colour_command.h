#pragma once

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "ui/app/app_state.h"

namespace voldex {

// kCmdListColour: the colour chooser, starting at the list colour. On OK its
// colour becomes the list colour; either way the brush is made anew and the
// colour written to the settings. Open windows take the brush from their
// next repaint.
void ChooseListColour(AppState& app, platform::gui::Hwnd owner,
                      platform::gui::Brush& listColourBrush);

}  // namespace voldex
