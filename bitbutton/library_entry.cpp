// What VOLDEXBT.DLL does when it is loaded and unloaded, and the pictures it
// publishes to the windowing layer's resource loader.
#include "bitbutton/bit_button.h"
#include "platform/gui/modules/resource_module.h"
#include "resources/bitbutton/button_pictures.h"

// Protected: the library's own initialisation fills its own directory, not the
// loading program's symbol of the same name.
extern "C" __attribute__((visibility("protected")))
const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ButtonPictureDirectory();

namespace {

// The class is registered for as long as the library is loaded.
struct ClassRegistration {
  ClassRegistration() { voldex::bitbutton::RegisterBitButtonClass(); }
  ~ClassRegistration() { voldex::bitbutton::UnregisterBitButtonClass(); }
};

const ClassRegistration registration;

}  // namespace
