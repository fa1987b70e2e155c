/*
 * Defines VoldexResources from the program's picture directory at namespace scope, and loads the
 * display resources through the program module with a fixed colour.
 */
#include "tests/ui/program_resources.h"

#include "platform/gui/modules/modules.h"
#include "platform/gui/modules/resource_module.h"
#include "resources/program/program_pictures.h"

extern "C" const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ProgramPictureDirectory();

namespace voldex::test {

DisplayResources LoadProgramResources() {
  return LoadDisplayResources(platform::gui::ProgramModule(), platform::gui::Rgb(0, 128, 128));
}

}  // namespace voldex::test
