// Commands 946, 948, 949 and 960 of the main window.
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/paint_session.h"
#include "settings/list_display_settings.h"
#include "ui/display_dialog/display_dialog.h"
#include "ui/list_painting/list_measuring.h"
#include "ui/main_window/main_window.h"

namespace voldex {

namespace gui = platform::gui;

void MainWindow::CustomizeList(int list) {
  ListDisplay& display = displays_.Of(list);
  display.listNumber = list;
  if (CustomizeListDisplay(handle(), display)) {
    // An open window rebuilds its list from the section just written; a
    // list whose window is not made yet is measured now, so that the
    // window takes the new heights and widths when it is made.
    const bool rebuilt = [&] {
      switch (list) {
        case kVolumeListNumber:
          gui::ListBox(volumeList()).ResetContent();
          return true;
        case kFileListNumber:
          if (fileListWindow_) fileListWindow_->CreateFileList(true);
          return fileListWindow_ != nullptr;
        case kArchiveListNumber:
          if (archiveListWindow_) archiveListWindow_->CreateArchiveList(true);
          return archiveListWindow_ != nullptr;
        default:
          if (directories_.window() != nullptr) directories_.window()->CreateDirectoryList(true);
          return directories_.window() != nullptr;
      }
    }();
    if (!rebuilt) {
      gui::PaintSession measuring(handle());
      MeasureList(display, measuring.dc());
    }
  }
  if (list == kVolumeListNumber && gui::ListBox(volumeList()).Count() == 0) CreateVolumeList(true);
}

}  // namespace voldex
