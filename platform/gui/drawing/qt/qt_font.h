#pragma once

// Private to the windowing layer: the Qt font drawn for a logical font.
#include <QFont>

#include "platform/gui/drawing/device_context.h"

namespace platform::gui::qt {

// Sized in pixels, without antialiasing or kerning, so that text lands
// on whole pixels and widths add up.
QFont ToQFont(const Font& font);

}  // namespace platform::gui::qt
