#pragma once

#include "platform/gui/modules/resource_module.h"

namespace voldex::resources {

// The pictures of the bitmap buttons as the button library publishes them:
// bitmaps found by number, the control ID plus 1000. The pressed forms of
// the buttons 300 to 303 lie 4 higher (1304 to 1307), and 1000 ("no BMP") is
// the fallback for an ID without a picture of its own. All are 34 × 34 pixels
// of 16 colours; the entries are in ascending order of number.
const platform::gui::ResourceDirectory& ButtonPictureDirectory();

}  // namespace voldex::resources
