#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "catalog/model/volume.h"
#include "platform/base/window_handle.h"

namespace voldex {

// A volume being catalogued, from the probe of its drive until it is
// inserted into the catalog or dropped.
struct ScanVolume {
  char drive = 'A';       // the selected drive
  std::string diskLabel;  // up to 20 characters, empty when the disk has none
  std::unique_ptr<Volume> volume;
};

// Probes the drive and builds a fresh scan volume: label, free and used
// space, medium code, today's date, an empty root directory. While the drive
// cannot be reached, message 1224 offers Retry and Cancel; Cancel answers
// the DOS error and leaves scan.volume empty. 0 on success.
[[nodiscard]] std::uint16_t PrepareScanVolume(char drive, ScanVolume& scan, platform::Hwnd owner);

// The disk label of the medium in the drive as the program offers it for a
// volume ID: the label entry's name without its dot (BACKUP19.940 reads
// BACKUP19940), at most 20 characters; empty when the medium has none.
std::string ReadDiskLabel(char drive);

}  // namespace voldex
