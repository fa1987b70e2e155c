/*
 * Turns the orders and views held in the app state into menu command IDs and moves the check marks
 * there. Each group of items has consecutive IDs, so a command is the group's first ID plus an
 * offset, and CheckOneMenuItem clears the rest of the group. The functions only read the state, so
 * it must be updated before they are called.
 */
#include "ui/languages/menu_checks.h"

#include "catalog/search/archive_sort.h"
#include "platform/gui/windows/window.h"
#include "resources/command_ids.h"
#include "settings/file_classes.h"
#include "ui/app/app_state.h"
#include "ui/languages/menu_entries.h"

namespace voldex {

namespace gui = platform::gui;
namespace res = resources;

namespace {

constexpr int kVolumeOrderCount = 4;
constexpr int kArchiveSortKeyCount = kLastArchiveSortKey - kFirstArchiveSortKey + 1;
// "All entries" and the nine classes.
constexpr int kViewCount = kFileClassCount + 1;

}  // namespace

// Orders count from 1, so the order numbered 1 is kCmdSortById itself and the one numbered 3 is
// kCmdSortById + 2.
int SortCommandOf(VolumeOrder order) {
  return res::kCmdSortById + static_cast<int>(order) - 1;
}

int SortCommandOf(FileOrder order) {
  return res::kCmdSortFilesByName + static_cast<int>(order) - 1;
}

int ArchiveSortCommandOf(int key) {
  return res::kCmdSortMembersByName + key - kFirstArchiveSortKey;
}

void CheckCurrentVolumeOrder(gui::Hwnd mainWindow) {
  if (!gui::IsWindow(mainWindow)) return;
  CheckOneMenuItem(mainWindow, res::kCmdSortById, kVolumeOrderCount,
                   SortCommandOf(App().catalog.order));
}

void CheckCurrentFileListView(gui::Hwnd fileListWindow) {
  if (!gui::IsWindow(fileListWindow)) return;
  const FileListState& state = App().fileList;
  CheckOneMenuItem(fileListWindow, res::kCmdSortFilesByName, kFileOrderCount,
                   SortCommandOf(state.order));
  // View class 0 checks "All entries"; class 3 checks the third class entry, kCmdViewAllClasses +
  // 3.
  CheckOneMenuItem(fileListWindow, res::kCmdViewAllClasses, kViewCount,
                   res::kCmdViewAllClasses + state.viewClass);
}

void CheckCurrentArchiveListView(gui::Hwnd archiveListWindow) {
  if (!gui::IsWindow(archiveListWindow)) return;
  const AppState& app = App();
  CheckOneMenuItem(archiveListWindow, ArchiveSortCommandOf(kFirstArchiveSortKey),
                   kArchiveSortKeyCount, ArchiveSortCommandOf(app.archiveSortKey));
  CheckOneMenuItem(archiveListWindow, res::kCmdViewAllClasses, kViewCount,
                   res::kCmdViewAllClasses + app.archiveViewClass);
}

}  // namespace voldex
