#pragma once

#include "platform/gui/gui_types.h"
#include "ui/list_painting/display_resources.h"

namespace voldex::test {

// The test program publishes, as its own resources, a stand-in for every
// picture of the lists: a 32 x 32 icon or a bitmap of the real size, each
// filled with a colour of its own inside a black border.
DisplayResources LoadStandInResources();

// The fill colours of some of the stand-ins, for pixel checks.
inline constexpr platform::gui::Colour kDiskCdFill = platform::gui::Rgb(0, 255, 255);
inline constexpr platform::gui::Colour kFileZipFill = platform::gui::Rgb(255, 255, 0);
inline constexpr platform::gui::Colour kTagMarkFill = platform::gui::Rgb(255, 0, 0);
inline constexpr platform::gui::Colour kArchiveBadgeFill = platform::gui::Rgb(0, 0, 255);
inline constexpr platform::gui::Colour kDirectoryBadgeFill = platform::gui::Rgb(0, 255, 0);

}  // namespace voldex::test
