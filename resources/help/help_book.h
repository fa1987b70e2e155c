#pragma once

namespace voldex::resources {

// The help book beside the program, as the help buttons and menus name it.
inline constexpr const char kHelpFileName[] = "VOLDEX.HLP";

}  // namespace voldex::resources
