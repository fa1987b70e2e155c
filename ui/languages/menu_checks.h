#pragma once

#include "catalog/file_lists/file_order.h"
#include "catalog/model/catalog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// The sort menus' items follow the orders' numbers: the volume orders from
// "by Id", the file orders from "by Name", the archive keys from "by Name".
int SortCommandOf(VolumeOrder order);
int SortCommandOf(FileOrder order);
int ArchiveSortCommandOf(int key);

// Puts the check marks of the window's orders and views where the run's
// state has them: the main window's volume order, the file list window's
// order and view class, the archive list window's sort key and view class.
// A window that does not exist is left alone.
void CheckCurrentVolumeOrder(platform::gui::Hwnd mainWindow);
void CheckCurrentFileListView(platform::gui::Hwnd fileListWindow);
void CheckCurrentArchiveListView(platform::gui::Hwnd archiveListWindow);

}  // namespace voldex
