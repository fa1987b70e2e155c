#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::dos {

// The kinds a drive answers to the "drive type" service.
enum class DriveKind : std::uint16_t {
  kUnknown = 0,
  kRemovable = 2,
  kFixed = 3,
  kRemote = 4,
};

// One drive letter and the host directory that stands behind it. The media
// and label fields are what the disk services answer for this drive.
struct Drive {
  char letter = 'C';
  std::filesystem::path root;
  DriveKind kind = DriveKind::kFixed;
  std::uint8_t mediaDescriptor = 0xF8;
  std::optional<std::string> label;  // empty optional: the medium has no label
};

// The drive namespace: every letter A to Z maps to at most one host
// directory. C: is $VOLDEX_HOME/drive_c, H: the user's home, Z: the host root.
// A plain table: whoever knows more about a medium (mount table, pinned
// letters, labels) fills it in through Map.
class DriveTable {
 public:
  DriveTable();

  // Maps a letter (either case) to a host directory, replacing what it had.
  // A letter outside A to Z is ignored.
  void Map(const Drive& drive);
  void Unmap(char letter);
  // Back to C:, H: and Z: only.
  void ResetToDefaults();

  const Drive* Find(char letter) const;
  // Every mapped drive, in letter order.
  std::vector<Drive> All() const;

 private:
  std::vector<Drive> drives_;  // kept sorted by letter
};

// The process-wide drive table that every DOS service resolves through.
DriveTable& Drives();

// $VOLDEX_HOME, or ~/.voldex when it is not set.
std::filesystem::path VoldexHome();

// Lays out a fresh $VOLDEX_HOME as an installed system has it: drive_c with
// its Windows directory. Does nothing to what already exists. Answers false
// when the Windows directory is not there afterwards.
bool PrepareVoldexHome();

}  // namespace platform::dos
