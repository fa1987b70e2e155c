#include "ui/main_window/volume_group_command.h"

#include <optional>

#include "ops/groups/group_criteria.h"
#include "ops/groups/select_group_dialog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window.h"
#include "ui/lists/volume_list.h"

namespace voldex {

namespace gui = platform::gui;

void SelectVolumeGroupCommand(AppState& app, gui::Hwnd mainWindow, gui::Hwnd volumeList) {
  if (!app.catalog.open) return;
  const std::optional<AppliedGroup> applied = SelectVolumeGroup(mainWindow, app.catalog);
  if (applied) {
    app.groupSelection = applied->selection;
    app.groupCaption = applied->captionPart;
    gui::ListBox(volumeList).ResetContent();
    gui::SetWindowText(mainWindow, GroupWindowCaption(app.groupCaption));
  }
  if (gui::ListBox(volumeList).Count() == 0) RefillVolumeList(app.catalog, volumeList);
}

void ForgetVolumeGroup(AppState& app) {
  app.groupCaption.clear();
  app.groupSelection = GroupSelection{};
}

}  // namespace voldex
