#include "ui/languages/toolbar.h"

#include <array>
#include <span>

#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "ui/app/app_state.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

// The main window's buttons 310 to 320, its exit button and its logo.
constexpr std::array kMainToolbar = {310, 311, 312, 313, 314, 315, 316,
                                     317, 318, 319, 320, 302, 350};
constexpr std::array kFileListToolbar = {330, 331, 332, 333, 334, 302, 310, 303};
constexpr std::array kArchiveListToolbar = {302, 331, 332};

std::span<const int> ToolbarControls(ToolbarWindow kind) {
  switch (kind) {
    case ToolbarWindow::kFileList:
      return kFileListToolbar;
    case ToolbarWindow::kArchiveList:
      return kArchiveListToolbar;
    case ToolbarWindow::kMain:
      break;
  }
  return kMainToolbar;
}

}  // namespace

void ShowToolbar(gui::Hwnd window, ToolbarWindow kind, bool show) {
  for (const int id : ToolbarControls(kind)) {
    if (const gui::Hwnd control = gui::GetDlgItem(window, id)) {
      gui::ShowWindow(control, show ? gui::kSwShow : gui::kSwHide);
    }
  }
}

void ShowAllToolbars(bool show) {
  const AppState& app = App();
  for (const auto& [window, kind] :
       {std::pair{app.mainWindow, ToolbarWindow::kMain},
        std::pair{app.fileListWindow, ToolbarWindow::kFileList},
        std::pair{app.archiveListWindow, ToolbarWindow::kArchiveList}}) {
    if (!gui::IsWindow(window)) continue;
    ShowToolbar(window, kind, show);
    gui::SendMessage(window, gui::kWmSize, 0, 0);
  }
}

}  // namespace voldex
