// The test program publishes the program's pictures as its own resources,
// as the program does, so that the meter finds its dial and cursor by name.
#include "platform/gui/modules/resource_module.h"
#include "resources/program/program_pictures.h"

extern "C" __attribute__((visibility("default")))
const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ProgramPictureDirectory();
