// voldex, the desktop program: voldex [CATALOG]
#include <string>
#include <vector>

#include "platform/dos/drive_table.h"
#include "platform/gui/modules/resource_module.h"
#include "platform/gui/services/desktop_programs.h"
#include "platform/gui/services/qt_message_box.h"
#include "platform/gui/windows/application.h"
#include "resources/program/program_pictures.h"
#include "settings/installation.h"
#include "ui/app/startup.h"

// The program's pictures, published as its own module's resources; the
// libraries it loads find them here too.
extern "C" __attribute__((visibility("default")))
const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ProgramPictureDirectory();

int main(int argc, char** argv) {
  platform::gui::Application application(argc, argv);
  platform::gui::QtMessageBox messageBoxes;
  platform::SetMessageBoxService(&messageBoxes);
  platform::gui::SetProgramNameMapper(platform::gui::DesktopProgramMapper());
  // A directory that cannot be made fails the command that needs it, with
  // its own message.
  static_cast<void>(voldex::PrepareInstallation());
  platform::dos::Drives().Refresh();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const int status = voldex::RunVoldex(application, arguments);
  platform::SetMessageBoxService(nullptr);
  return status;
}
