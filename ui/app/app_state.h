#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/file_lists/file_order.h"
#include "catalog/file_lists/file_table.h"
#include "catalog/model/catalog.h"
#include "catalog/search/search_criteria.h"
#include "catalog/volumes/group_selection.h"
#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/gui_types.h"
#include "settings/program_settings.h"
#include "ui/list_painting/file_item_painter.h"

namespace voldex {

// What the file list window shows, kept for the rest of the run while the
// window is hidden and shown again. Its callers set the mode with its
// volume or directory and have the window rebuild its table.
struct FileListState {
  FileListMode mode = FileListMode::kVolumeFiles;
  Volume* volume = nullptr;              // of kVolumeFiles, and of kDirectoryFiles
  DirectoryRecord* directory = nullptr;  // of kDirectoryFiles
  FileDisplayChoice display = FileDisplayChoice::kDescriptions;
  FileOrder order = FileOrder::kName;
  int viewClass = 0;  // 0 all entries, 1 to 9 a file class
  // The files the latest search matched, those the full table could not
  // take included.
  std::size_t matchCount = 0;
  FileTable table;
};

// What all windows of the program share. The catalog carries the open and
// modified flags and the catalog path.
struct AppState {
  platform::gui::Hwnd mainWindow = 0;
  // The list windows, created on first use and then only hidden; 0 until
  // then.
  platform::gui::Hwnd fileListWindow = 0;
  platform::gui::Hwnd archiveListWindow = 0;
  platform::gui::Hwnd directoryListWindow = 0;
  // The volume of the volume list's current item, looked up before every
  // command that works on it.
  Volume* selectedVolume = nullptr;
  FileListState fileList;
  Catalog catalog;
  ProgramSettings settings;
  // The volume-group selection whose values a newly catalogued volume takes.
  GroupSelection groupSelection;
  // What names the current volume group in the main window's caption;
  // empty while every volume is in it.
  std::string groupCaption;
  // The host folder last catalogued as a disk, where the folder chooser
  // starts next time.
  std::filesystem::path lastCataloguedFolder;
  // The catalogs this run opened, as their recent-list entries came, so
  // that they win over another running program's list at exit.
  std::vector<std::string> catalogsOpened;
  // "CATCURSOR", shown while a command works.
  std::unique_ptr<platform::gui::Cursor> busyCursor;
  // The current DOS directory at start-up, made current again for help.
  std::string startupDirectory;
  // The start-up day as an MS-DOS date word.
  std::uint16_t today = 0;
  // What the search dialog looks for, kept from one search to the next for
  // the whole run; its date is today's at start-up.
  SearchCriteria searchCriteria;
  // Tells the directory list window that a volume was renamed or has left
  // the volume table (erased, recatalogued) and is still there to be let
  // go of; the main window, which owns that window, sets it.
  std::function<void(Volume&)> directoriesChanged;
  // The colour rule of the program's child controls, answering
  // kWmCtlColor; the main window sets it with its display resources.
  std::function<platform::gui::LResult(platform::gui::WParam, platform::gui::LParam)> controlColour;
};

// The one instance.
AppState& App();

// Puts every field back to its start-up value, closing and freeing an open
// catalog: what a new main window starts from.
void ResetAppState();

// Answers a dialog's kWmCtlColor by the program's colour rule; 0 (the
// platform's colours) before the main window has set the rule up.
platform::gui::LResult AnswerProgramControlColour(platform::gui::WParam wParam,
                                                  platform::gui::LParam lParam);

}  // namespace voldex
