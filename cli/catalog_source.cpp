/*
 * Turns a source argument into a drive letter. The drive table is refreshed first, then a letter
 * form is looked up in it, and any other text goes to DriveForDirectory as a host path.
 */
#include "cli/catalog_source.h"

#include <cctype>
#include <filesystem>

#include "platform/dos/drive_table.h"
#include "scan/folder_drive.h"

namespace voldex::cli {

namespace {

// Takes "d:", "D:\" and "D:/"; "D:\GAMES" is too long and counts as a host path.
bool IsDriveLetterForm(std::string_view source) {
  const bool letter =
      source.size() >= 2 && std::isalpha(static_cast<unsigned char>(source[0])) && source[1] == ':';
  return letter &&
         (source.size() == 2 || (source.size() == 3 && (source[2] == '\\' || source[2] == '/')));
}

char UpperLetter(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

std::optional<char> DriveForSource(std::string_view source) {
  auto& drives = platform::dos::Drives();
  drives.Refresh();
  if (IsDriveLetterForm(source)) {
    const char letter = UpperLetter(source[0]);
    if (drives.Find(letter) == nullptr) return std::nullopt;
    return letter;
  }
  return DriveForDirectory(source);
}

}  // namespace voldex::cli
