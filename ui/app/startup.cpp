/*
 * Loads the two libraries and runs the main window only when both are there. The VoldexApp
 * constructor records what is missing, ReportStartupStatus turns that into a message, and
 * RunVoldex answers 1 when either this or opening the window fails.
 */
#include "ui/app/startup.h"

#include "platform/shell/message_box.h"
#include "ui/main_window/main_window.h"

namespace voldex {

VoldexApp::VoldexApp()
    : buttonLibrary_(platform::gui::LoadLibrary("VOLDEXBT.DLL")),
      archiveLibrary_(platform::gui::LoadLibrary("VOLDEXAR.DLL")) {
  if (buttonLibrary_ == nullptr) status_ = StartupStatus::kButtonLibraryMissing;
  // Must stay after the test above, whose status it overwrites.
  if (archiveLibrary_ == nullptr) status_ = StartupStatus::kArchiveLibraryMissing;
}

// Also runs after a failed start, when either handle may be null; the libraries are freed in
// reverse order of loading.
VoldexApp::~VoldexApp() {
  if (archiveLibrary_ != nullptr) platform::gui::FreeLibrary(archiveLibrary_);
  if (buttonLibrary_ != nullptr) platform::gui::FreeLibrary(buttonLibrary_);
}

bool VoldexApp::ReportStartupStatus() const {
  if (status_ == StartupStatus::kReady) return true;
  const char* caption = status_ == StartupStatus::kButtonLibraryMissing ? "VOLDEXBT.DLL not found"
                                                                        : "VOLDEXAR.DLL not found";
  platform::MessageBox(0, "Voldex cannot run without this file !", caption,
                       platform::kMbIconStop | platform::kMbOk);
  return false;
}

int RunVoldex(platform::gui::Application& application, const std::vector<std::string>& arguments) {
  // Declared before the window and so destroyed after it: the libraries stay loaded for the
  // window's whole life.
  const VoldexApp app;
  if (!app.ReportStartupStatus()) return 1;
  MainWindow window(arguments);
  if (!window.Open()) return 1;
  return application.Run(window.handle());
}

}  // namespace voldex
