#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

// The system's standard dialogs: choosing a file to open or save, a host
// directory, a font and a colour. Each goes through a service that tests
// replace with scripted answers; the default services show Qt dialogs.
// Texts and paths are Windows-1252, paths are DOS paths, but for the
// directory chooser's, which are host paths.
namespace platform::gui {

// ---- Open and save file dialogs ----

// One entry of a file dialog's list of types: a description as shown
// ("Catalog files (*.CAT)") and its patterns, separated by ";" ("*.ICL;*.DLL").
struct FileFilter {
  std::string description;
  std::string patterns;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// Splits "description|patterns|description|patterns..." into its pairs; a
// description left without patterns is dropped.
std::vector<FileFilter> ParseFileFilters(std::string_view pairs);

enum class FileDialogKind { kOpen, kSave };

// Every member has its initializer, so that callers name only the fields
// they set (designated initializers) without compiler warnings.
struct FileDialogRequest {
  Hwnd owner = 0;
  std::string title{};
  // Pairs as ParseFileFilters reads them.
  std::string filters{};
  // The filter shown first, counted from 1.
  int filterIndex = 1;
  // The name offered at first; empty for none.
  std::string fileName{};
  // A DOS path; empty, or a path that is no directory, for the current
  // DOS directory. A file's path starts in the file's directory.
  std::string initialDirectory{};
  // Without the dot: added to a name chosen without an extension.
  std::string defaultExtension{};
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The DOS path chosen; nothing when the user cancelled.
  virtual std::optional<std::string> ChooseFile(FileDialogKind kind,
                                                const FileDialogRequest& request) = 0;
};

// An open dialog accepts a name that does not exist yet (a catalog to be
// created, say); a save dialog asks before replacing a file.
std::optional<std::string> GetOpenFileName(const FileDialogRequest& request);
std::optional<std::string> GetSaveFileName(const FileDialogRequest& request);

// ---- Directory chooser ----

class DirectoryDialogService {
 public:
  virtual ~DirectoryDialogService() = default;
  // The host directory chosen, the chooser starting at start (the user's
  // home when start is empty or no directory); nothing when the user
  // cancelled.
  virtual std::optional<std::filesystem::path> ChooseDirectory(
      Hwnd owner, const std::string& title, const std::filesystem::path& start) = 0;
};

std::optional<std::filesystem::path> ChooseDirectory(Hwnd owner, std::string_view title,
                                                     const std::filesystem::path& start);

// ---- Font chooser ----

// What the font chooser starts from and answers: the logical font, the
// effects it offers (strike-out, underline in the font, the text colour)
// and the size in tenths of a point.
struct FontChoice {
  Font font;
  bool strikeOut = false;
  Colour colour = Rgb(0, 0, 0);
  int pointSizeTenths = 0;
  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

class FontDialogService {
 public:
  virtual ~FontDialogService() = default;
  // Starts from choice, its size from the font's height (from
  // pointSizeTenths when the height is 0); on OK stores what the user chose
  // there, the height for the 96 dots per inch of the program's screen, and
  // answers true.
  virtual bool ChooseFont(Hwnd owner, FontChoice& choice) = 0;
};

bool ChooseFont(Hwnd owner, FontChoice& choice);

// ---- Colour chooser ----

using CustomColours = std::array<Colour, 16>;

class ColourDialogService {
 public:
  virtual ~ColourDialogService() = default;
  // Starts at colour; on OK stores the colour chosen there and answers
  // true. The custom colours come back as the user left them, also on
  // Cancel.
  virtual bool ChooseColour(Hwnd owner, Colour& colour, CustomColours& customColours) = 0;
};

bool ChooseColour(Hwnd owner, Colour& colour, CustomColours& customColours);

// ---- Services ----

// Install the services the functions above use; nullptr puts the Qt
// dialogs back. The caller keeps ownership.
void SetFileDialogService(FileDialogService* service);
void SetDirectoryDialogService(DirectoryDialogService* service);
void SetFontDialogService(FontDialogService* service);
void SetColourDialogService(ColourDialogService* service);

}  // namespace platform::gui
