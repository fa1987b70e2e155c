#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/drive_table.h"

namespace platform::dos {

// The label of a drive's medium as the name of a DOS label entry: at most
// 11 characters, upper-cased, with a "." after the eighth ("BACKUP19.940").
// Read from the filesystem on the drive's device when it has one the host
// can tell about; otherwise the label the drive table holds for it. Empty
// when the medium has no label.
std::optional<std::string> VolumeLabelEntryName(const Drive& drive);

// A label text (UTF-8, as filesystems hold it) in that 8.3 form; characters
// DOS cannot hold in a label become "_". Empty for a blank label.
std::optional<std::string> LabelEntryName(std::string_view label);

// The label of the filesystem on a device or image file: through libblkid,
// or the /dev/disk/by-label links when a block device cannot be read. An empty
// string when the filesystem has none; an empty optional when nothing can
// be told about it.
std::optional<std::string> ReadFilesystemLabel(const std::filesystem::path& device);

}  // namespace platform::dos
