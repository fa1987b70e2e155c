#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "catalog/model/catalog.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/dialogs/report_dialogs.h"
#include "tests/gui/button_library_suite.h"
#include "tests/gui/dialog_fixture.h"
#include "tests/gui/modal_step.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"
#include "tests/ui/recording_starter.h"

namespace voldex::test {

// An empty window that owns the report dialogs as the main window does.
inline constexpr std::array kReportHostDialog = {gui::DialogTemplate{
    .name = "ReportHost",
    .caption = "Report host",
    .style = gui::kWsPopup | gui::kWsCaption | gui::kWsVisible,
    .x = 0,
    .y = 0,
    .cx = 320,
    .cy = 240,
}};

// The report dialogs over a host window in a fresh Voldex home (the current
// directory C:\), with the picture buttons of the build, message boxes
// and program starts recorded, and a step run inside a dialog's modal loop.
class ReportDialogTest : public ButtonLibrarySuite {
 protected:
  void SetUp() override {
    ButtonLibrarySuite::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ShowModeless(host_));
  }

  gui::Hwnd host() const { return host_.handle(); }

  // Opens a modal dialog through open and runs the step in it.
  bool InModal(const std::function<void()>& open, const std::function<void(gui::Hwnd)>& step) {
    return InModalDialog(host_.handle(), open, step);
  }

  static void Press(gui::Hwnd dialog, int id) {
    gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }
  static bool Checked(gui::Hwnd dialog, int id) {
    return gui::IsDlgButtonChecked(dialog, id) == gui::kBstChecked;
  }
  static void Check(gui::Hwnd dialog, int id, bool on) {
    gui::CheckDlgButton(dialog, id, on ? gui::kBstChecked : gui::kBstUnchecked);
  }

  // A file of the current directory C:\ on the host.
  std::filesystem::path InCurrentDirectory(std::string_view name) const {
    return home_.DriveC() / name;
  }

  ScopedVoldexHome home_;
  ScriptedMessageBox boxes_;
  RecordingStarter starter_;
  ScopedDialogTemplates hostTemplates_{kReportHostDialog};
  ScopedDialogTemplates templates_{resources::ReportDialogTemplates()};
  RecordingDialog host_{"ReportHost"};

 private:
};

}  // namespace voldex::test
