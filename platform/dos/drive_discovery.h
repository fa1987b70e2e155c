#pragma once

#include <filesystem>
#include <vector>

#include "platform/dos/drive_table.h"
#include "platform/dos/mount_table.h"

namespace platform::dos {

// A letter the user pinned to a host directory with a symbolic link
// $VOLDEX_HOME/dosdevices/<letter>: (Wine's way: "d: -> /media/usb").
struct PinnedLetter {
  char letter = 'A';
  std::filesystem::path target;  // absolute; resolved as far as it exists
};

// The pins of a dosdevices directory, in letter order. Entries that are not
// symbolic links named "<letter>:" are not pins.
std::vector<PinnedLetter> ReadPinnedLetters(const std::filesystem::path& dosdevices);

// The drives of the host: the given default drives, then the pins, which
// replace a default of the same letter, then every mounted medium that no
// pin names, on the free letters from D: on in the order of their mount
// points. A pin to a mount point takes that medium's kind and device; a pin
// to any other directory is a fixed drive without a label of its own.
std::vector<Drive> ArrangeDrives(const std::vector<Drive>& defaults,
                                 const std::vector<PinnedLetter>& pins,
                                 const std::vector<MountEntry>& mounts);

}  // namespace platform::dos
