#pragma once

#include "platform/gui/gui_types.h"

// The system colours: those of the platform's standard colour scheme, which
// dialogs, lists and the program's own drawing share.
namespace platform::gui::system_colour {

inline constexpr Colour kHighlight = Rgb(0, 0, 128);
inline constexpr Colour kHighlightText = Rgb(255, 255, 255);
inline constexpr Colour kWindow = Rgb(255, 255, 255);
inline constexpr Colour kWindowText = Rgb(0, 0, 0);
inline constexpr Colour kButtonFace = Rgb(192, 192, 192);
inline constexpr Colour kWindowFrame = Rgb(0, 0, 0);
// The grey stock brush's colour.
inline constexpr Colour kGreyBrush = Rgb(128, 128, 128);

}  // namespace platform::gui::system_colour
