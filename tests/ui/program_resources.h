#pragma once

#include "ui/list_painting/display_resources.h"

namespace voldex::test {

// The test program exports the program's own pictures as its resource
// directory, as the program does; this loads the display resources from it.
DisplayResources LoadProgramResources();

}  // namespace voldex::test
