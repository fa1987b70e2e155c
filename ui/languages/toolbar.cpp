/*
 * Shows or hides the toolbar controls of the main, file list and archive list windows.
 * ToolbarControls picks the set of control IDs for a kind of window, ShowToolbar applies the
 * change to one window, and ShowAllToolbars does so for each of the three that exists.
 */
#include "ui/languages/toolbar.h"

#include <array>
#include <span>

#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "ui/app/app_state.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

namespace res = resources;

// The main window's buttons, its exit button and its logo.
constexpr std::array kMainToolbar = {
    res::kIdcInformation, res::kIdcFiles,       res::kIdcDirectories, res::kIdcRename,
    res::kIdcErase,       res::kIdcAddVolume,   res::kIdcSearch,      res::kIdcSelectGroup,
    res::kIdcFileManager, res::kIdcTaskManager, res::kIdcExit,        res::kIdcLogo};
constexpr std::array kFileListToolbar = {
    res::kIdcAssociate,        res::kIdcRestore, res::kIdcShowContents, res::kIdcTagFile,
    res::kIdcAlternateDisplay, res::kIdcExit,    res::kIdcInformation,  res::kIdcHelp};
constexpr std::array kArchiveListToolbar = {res::kIdcExit, res::kIdcRestore, res::kIdcShowContents};

// The spans refer to constant arrays. An ID such as kIdcExit may stand in several sets, because it
// is looked up within one window.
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
    // A control the window does not have is passed over.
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
    // Sent only after the controls have changed, so the window's layout works with their new
    // visibility.
    gui::SendMessage(window, gui::kWmSize, 0, 0);
  }
}

}  // namespace voldex
