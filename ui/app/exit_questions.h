#pragma once

#include "platform/gui/gui_types.h"
#include "ui/app/app_state.h"

namespace voldex {

// The questions before the program ends: whether to end at all, and for a
// modified catalog whether to save it (unless Auto_Save saves it without
// asking). Saves and closes the catalog. Answers false when the program
// keeps running: the user said No or Cancel, or the save failed, and the
// catalog is then still open.
bool SettleExit(AppState& app, platform::gui::Hwnd owner);

}  // namespace voldex
