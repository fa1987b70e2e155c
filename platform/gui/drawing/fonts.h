#pragma once

#include <string>
#include <string_view>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

// Fonts as the program names them, and what they measure on this system.
namespace platform::gui {

// The installed family drawn for one of the program's faces: the sans faces
// ("MS Sans Serif", "Helv", "Arial", "System", ...) and unknown ones map to a
// sans font with Arial's metrics, the serif faces to a serif one, the fixed
// faces to a monospaced one; an installed family is used as it is.
std::string HostFontFamily(std::string_view face);

// Cell height, ascent, descent, average character width and external leading
// of a font as the layer draws it. Needs the application object.
TextMetrics MeasureFont(const Font& font);
// Width and cell height of a single line of Windows-1252 text.
Size MeasureText(const Font& font, std::string_view text);

// How wide a top-level window must be for the desktop to show its caption
// whole: the Windows-1252 text in the desktop's bold title font, with room
// for a window icon and three buttons, which some desktops keep whatever
// the window asks. Needs the application object.
int CaptionWidth(std::string_view caption);

// The pixels of one dialog unit pair of the dialogs' 8-point "MS Sans Serif":
// a dialog unit is a quarter of the horizontal base and an eighth of the
// vertical base. Fixed rather than measured, so that dialogs keep the
// proportions they were laid out for whatever font stands in.
Size DialogBaseUnits();
// Each edge of a rectangle in dialog units as pixels, rounded to the nearest
// pixel as the platform did.
Rect DialogUnitsToPixels(const Rect& dialogUnits);

}  // namespace platform::gui
