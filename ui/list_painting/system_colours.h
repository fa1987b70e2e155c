#pragma once

#include "platform/gui/gui_types.h"

// The system colours the lists and the colour rule draw with: those of the
// platform's standard colour scheme.
namespace voldex::system_colour {

inline constexpr platform::gui::Colour kHighlight = platform::gui::Rgb(0, 0, 128);
inline constexpr platform::gui::Colour kHighlightText = platform::gui::Rgb(255, 255, 255);
inline constexpr platform::gui::Colour kWindow = platform::gui::Rgb(255, 255, 255);
inline constexpr platform::gui::Colour kWindowText = platform::gui::Rgb(0, 0, 0);
inline constexpr platform::gui::Colour kButtonFace = platform::gui::Rgb(192, 192, 192);
// The grey stock brush's colour.
inline constexpr platform::gui::Colour kGreyBrush = platform::gui::Rgb(128, 128, 128);

}  // namespace voldex::system_colour
