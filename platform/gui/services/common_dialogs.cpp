/*
 * Routes each standard dialog to the service installed for it, or to the Qt one when none is. The
 * choice is made anew at each call, so installing a service takes effect from the next dialog on.
 * The pointers are shared by the whole program and set without a lock.
 */
#include "platform/gui/services/common_dialogs.h"

#include "platform/gui/services/qt/qt_colour_dialog.h"
#include "platform/gui/services/qt/qt_directory_dialog.h"
#include "platform/gui/services/qt/qt_file_dialog.h"
#include "platform/gui/services/qt/qt_font_dialog.h"

namespace platform::gui {

namespace {

// These are borrowed, and null stands for the Qt dialogs; a service must be taken out here before
// its owner destroys it.
FileDialogService* fileDialogs = nullptr;
DirectoryDialogService* directoryDialogs = nullptr;
FontDialogService* fontDialogs = nullptr;
ColourDialogService* colourDialogs = nullptr;

}  // namespace

// Takes one pair per round. "A|*.A|B" gives only A, as B has no bar after it; "A||B|*.B" gives
// only B, as A's patterns are empty.
std::vector<FileFilter> ParseFileFilters(std::string_view pairs) {
  std::vector<FileFilter> filters;
  while (!pairs.empty()) {
    const std::size_t bar = pairs.find('|');
    if (bar == std::string_view::npos) break;
    const std::string_view description = pairs.substr(0, bar);
    pairs.remove_prefix(bar + 1);
    const std::size_t end = pairs.find('|');
    const std::string_view patterns = pairs.substr(0, end);
    // Without another bar the patterns run to the end and everything left is removed; npos + 1
    // would wrap to 0 and remove nothing.
    pairs.remove_prefix(end == std::string_view::npos ? pairs.size() : end + 1);
    if (!patterns.empty()) filters.push_back({std::string(description), std::string(patterns)});
  }
  return filters;
}

std::optional<std::string> GetOpenFileName(const FileDialogRequest& request) {
  FileDialogService& service = fileDialogs != nullptr ? *fileDialogs : qt::QtFileDialogs();
  return service.ChooseFile(FileDialogKind::kOpen, request);
}

std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) {
  FileDialogService& service = fileDialogs != nullptr ? *fileDialogs : qt::QtFileDialogs();
  return service.ChooseFile(FileDialogKind::kSave, request);
}

std::optional<std::filesystem::path> ChooseDirectory(Hwnd owner, std::string_view title,
                                                     const std::filesystem::path& start) {
  DirectoryDialogService& service =
      directoryDialogs != nullptr ? *directoryDialogs : qt::QtDirectoryDialogs();
  return service.ChooseDirectory(owner, std::string(title), start);
}

bool ChooseFont(Hwnd owner, FontChoice& choice) {
  FontDialogService& service = fontDialogs != nullptr ? *fontDialogs : qt::QtFontDialogs();
  // The caller's choice is passed by reference, so the service writes the answer straight into it.
  return service.ChooseFont(owner, choice);
}

bool ChooseColour(Hwnd owner, Colour& colour, CustomColours& customColours) {
  ColourDialogService& service = colourDialogs != nullptr ? *colourDialogs : qt::QtColourDialogs();
  return service.ChooseColour(owner, colour, customColours);
}

void SetFileDialogService(FileDialogService* service) {
  fileDialogs = service;
}

void SetDirectoryDialogService(DirectoryDialogService* service) {
  directoryDialogs = service;
}

void SetFontDialogService(FontDialogService* service) {
  fontDialogs = service;
}

void SetColourDialogService(ColourDialogService* service) {
  colourDialogs = service;
}

}  // namespace platform::gui
