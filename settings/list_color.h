#pragma once

#include "settings/profile_values.h"

namespace voldex {

// The colour of the other lists when none is stored: red 0, green 128, blue 128.
inline constexpr Color kDefaultListColor = MakeRgb(0, 128, 128);

// Reads ListColor of section Options; 0 (stored, missing or unreadable)
// gives the default colour.
Color LoadListColor();

// Writes ListColor as a decimal number.
[[nodiscard]] bool SaveListColor(Color color);

}  // namespace voldex
