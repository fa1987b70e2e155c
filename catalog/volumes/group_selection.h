#pragma once

#include <string>

namespace voldex {

// The values of the active volume-group selection that a new volume takes;
// a value beginning with "<" ("< all >", "< blank >") gives nothing.
struct GroupSelection {
  std::string group = "< all >";
  std::string location = "< all >";
  std::string owner = "< all >";
};

}  // namespace voldex
