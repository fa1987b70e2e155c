#pragma once

#include <string>
#include <vector>

#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"

namespace voldex {

// Whether the program can run: the two libraries it cannot do without
// must lie beside it.
enum class StartupStatus : int {
  kReady = 0,
  kButtonLibraryMissing = 1,   // VOLDEXBT.DLL
  kArchiveLibraryMissing = 2,  // VOLDEXAR.DLL; wins when both are missing
};

// The application object: loads the button library and the archive
// listing library by name from the program's directory while it lives.
class VoldexApp {
 public:
  VoldexApp();
  ~VoldexApp();
  VoldexApp(const VoldexApp&) = delete;
  VoldexApp& operator=(const VoldexApp&) = delete;

  StartupStatus status() const { return status_; }

  // With a library missing, shows the box that names it (no owner, stop
  // icon, OK) and answers false.
  bool ReportStartupStatus() const;

 private:
  platform::gui::ModuleHandle buttonLibrary_ = nullptr;
  platform::gui::ModuleHandle archiveLibrary_ = nullptr;
  StartupStatus status_ = StartupStatus::kReady;
};

// The whole run of the desktop program: the application object, the main
// window with the command-line arguments (program name excluded), the
// message loop. Answers the exit status.
int RunVoldex(platform::gui::Application& application, const std::vector<std::string>& arguments);

}  // namespace voldex
