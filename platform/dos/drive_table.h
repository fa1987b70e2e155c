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

// One drive letter and the host directory that stands behind it, with what
// the disk services answer for its medium.
struct Drive {
  char letter = 'C';
  std::filesystem::path root;
  DriveKind kind = DriveKind::kFixed;
  // The descriptor answered unless the medium's own FAT boot sector can be
  // read from device: 0xF8 for disks, 0 for optical media.
  std::uint8_t mediaDescriptor = 0xF8;
  // The label answered unless the filesystem on device can be probed; an
  // empty optional for a medium without one.
  std::optional<std::string> label;
  // The block device or image file that holds the filesystem mounted at
  // root, and its type as the mount table names it ("vfat", "ext4",
  // "iso9660", "nfs"). Both empty for a plain directory.
  std::filesystem::path device;
  std::string fsType;
};

// The drive namespace: every letter A to Z maps to at most one host
// directory. C: is $VOLDEX_HOME/drive_c, H: the user's home, Z: the host root;
// Refresh adds the letters pinned in $VOLDEX_HOME/dosdevices and the media
// the host has mounted.
class DriveTable {
 public:
  DriveTable();

  // Maps a letter (either case) to a host directory, replacing what it had.
  // A letter outside A to Z is ignored.
  void Map(const Drive& drive);
  void Unmap(char letter);
  // Back to C:, H: and Z: only.
  void ResetToDefaults();
  // The defaults, the pinned letters and the mounted media as they are now
  // (see ArrangeDrives in drive_discovery.h).
  void Refresh();
  // Takes the table that another copy of this layer in the process (or the
  // program that started this one) published; every change of a table is
  // published in the environment variable VOLDEX_DRIVE_TABLE. Answers false
  // and keeps the table when none is published.
  bool TakePublished();

  const Drive* Find(char letter) const;
  // Every mapped drive, in letter order.
  std::vector<Drive> All() const;

 private:
  void Publish() const;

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
