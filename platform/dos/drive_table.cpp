/*
 * Keeps a vector of drives sorted by letter and mirrors it into an environment variable.
 * Construction adopts a published table and falls back to the defaults only when that fails. Map,
 * Unmap and Refresh change the vector and then publish it, so a table built later, here or in a
 * child that inherits the environment, starts from the same letters.
 */
#include "platform/dos/drive_table.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/dos/drive_discovery.h"
#include "platform/dos/drive_table_text.h"
#include "platform/dos/mount_table.h"
#include "platform/dos/short_name.h"

namespace platform::dos {
namespace {

constexpr const char* kPublishedTable = "VOLDEX_DRIVE_TABLE";

bool IsDriveLetter(char letter) {
  return letter >= 'A' && letter <= 'Z';
}

// $HOME, or the password database's entry when the environment has none.
std::filesystem::path UserHome() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return "/";
}

Drive FixedDrive(char letter, std::filesystem::path root) {
  Drive drive;
  drive.letter = letter;
  drive.root = std::move(root);
  return drive;
}

}  // namespace

// A table published before this copy of the layer was made (by the program
// that loaded this library, or that started this process) is the one in use.
DriveTable::DriveTable() {
  if (!TakePublished()) ResetToDefaults();
}

void DriveTable::Map(const Drive& drive) {
  // Working on a copy also lets a caller pass a drive that Find returned, since the insert below
  // may move the vector's elements.
  Drive entry = drive;
  entry.letter = UpperDos(drive.letter);
  if (!IsDriveLetter(entry.letter)) return;
  // Finds the first entry not below the letter: either the one to overwrite or the place that
  // keeps the order. With C, H and Z mapped, D lands on H and goes in before it.
  const auto place =
      std::lower_bound(drives_.begin(), drives_.end(), entry.letter,
                       [](const Drive& mapped, char letter) { return mapped.letter < letter; });
  if (place != drives_.end() && place->letter == entry.letter) {
    *place = std::move(entry);
  } else {
    drives_.insert(place, std::move(entry));
  }
  Publish();
}

void DriveTable::Unmap(char letter) {
  const char upper = UpperDos(letter);
  std::erase_if(drives_, [upper](const Drive& mapped) { return mapped.letter == upper; });
  Publish();
}

void DriveTable::ResetToDefaults() {
  drives_.clear();
  Map(FixedDrive('C', VoldexHome() / "drive_c"));
  Map(FixedDrive('H', UserHome()));
  Map(FixedDrive('Z', "/"));
}

void DriveTable::Refresh() {
  // ArrangeDrives takes the current table as its defaults, so without this reset media found by an
  // earlier refresh would stay after being unmounted.
  ResetToDefaults();
  drives_ =
      ArrangeDrives(drives_, ReadPinnedLetters(VoldexHome() / "dosdevices"), ReadMountTable());
  // The assignment above bypasses Map, so the result has to be published here.
  Publish();
}

bool DriveTable::TakePublished() {
  const char* text = std::getenv(kPublishedTable);
  if (text == nullptr) return false;
  // Decoding into a separate value leaves the current drives untouched when the text is malformed.
  // A variable that is set but empty decodes to a table without drives and counts as published.
  std::optional<std::vector<Drive>> published = DecodeDriveTable(text);
  if (!published) return false;
  drives_ = std::move(*published);
  return true;
}

void DriveTable::Publish() const {
  setenv(kPublishedTable, EncodeDriveTable(drives_).c_str(), 1);
}

// The pointer leads into the vector, so a later change of the table can invalidate it.
const Drive* DriveTable::Find(char letter) const {
  const char upper = UpperDos(letter);
  const auto found = std::find_if(drives_.begin(), drives_.end(),
                                  [upper](const Drive& mapped) { return mapped.letter == upper; });
  return found == drives_.end() ? nullptr : &*found;
}

std::vector<Drive> DriveTable::All() const {
  return drives_;
}

DriveTable& Drives() {
  static DriveTable table;
  return table;
}

std::filesystem::path VoldexHome() {
  if (const char* home = std::getenv("VOLDEX_HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  return UserHome() / ".voldex";
}

bool PrepareVoldexHome() {
  const std::filesystem::path windows = VoldexHome() / "drive_c" / "windows";
  std::error_code error;
  std::filesystem::create_directories(windows, error);
  // Tests the outcome, because create_directories also answers false when the directory already
  // existed.
  return std::filesystem::is_directory(windows, error);
}

}  // namespace platform::dos
