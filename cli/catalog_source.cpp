/*
 * Finds the drive letter for a source, either by looking the letter up or by matching a directory
 * against the roots of the known drives. All of it works on the one shared drive table, so a
 * letter mapped here is taken for later calls too.
 */
#include "cli/catalog_source.h"

#include <cctype>
#include <filesystem>

#include "platform/dos/drive_table.h"

namespace voldex::cli {

namespace {

// Accepts "D:", "D:\" and "D:/"; a longer text such as "D:\GAMES" is treated as a host directory.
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
    // A letter that is no drive ends the search; it is not tried as a directory name.
    if (drives.Find(letter) == nullptr) return std::nullopt;
    return letter;
  }
  return DriveForDirectory(source);
}

std::optional<char> DriveForDirectory(const std::filesystem::path& hostDirectory) {
  auto& drives = platform::dos::Drives();
  std::error_code error;
  // Resolves symbolic links and fails for a path that does not exist.
  const std::filesystem::path directory = std::filesystem::canonical(hostDirectory, error);
  if (error || !std::filesystem::is_directory(directory, error)) return std::nullopt;
  for (const platform::dos::Drive& drive : drives.All()) {
    std::error_code ignored;
    // On an error equivalent answers false, so a drive whose root cannot be reached is skipped and
    // the search goes on.
    if (std::filesystem::equivalent(drive.root, directory, ignored)) return drive.letter;
  }
  const std::optional<char> letter = FreeDriveLetter();
  if (letter) MapDirectoryDrive(*letter, directory);
  return letter;
}

// Letters from D: on stand for media; a directory of its own is one more.
std::optional<char> FreeDriveLetter() {
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    if (platform::dos::Drives().Find(letter) == nullptr) return letter;
  }
  return std::nullopt;
}

void MapDirectoryDrive(char letter, const std::filesystem::path& hostDirectory) {
  platform::dos::Drive drive;
  drive.letter = letter;
  drive.root = hostDirectory;
  platform::dos::Drives().Map(drive);
}

}  // namespace voldex::cli
