/*
 * Gives a host directory a drive letter: that of a drive already rooted there, or else the first
 * free one, newly mapped in the shared drive table.
 */
#include "scan/folder_drive.h"

#include <system_error>

#include "platform/dos/drive_table.h"

namespace voldex {

std::optional<char> DriveForDirectory(const std::filesystem::path& hostDirectory) {
  auto& drives = platform::dos::Drives();
  std::error_code error;
  // Fails for a path that does not exist, so the answer is empty before the table is touched.
  const std::filesystem::path directory = std::filesystem::canonical(hostDirectory, error);
  if (error || !std::filesystem::is_directory(directory, error)) return std::nullopt;
  for (const platform::dos::Drive& drive : drives.All()) {
    std::error_code ignored;
    // Compares the directories themselves, not their spelling; a root that cannot be reached
    // counts as no match.
    if (std::filesystem::equivalent(drive.root, directory, ignored)) return drive.letter;
  }
  const std::optional<char> letter = FreeDriveLetter();
  if (letter) MapDirectoryDrive(*letter, directory);
  return letter;
}

// Letters from D: on stand for media; a directory of its own is one more.
std::optional<char> FreeDriveLetter() {
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    // With D and E taken, this answers F.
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

}  // namespace voldex
