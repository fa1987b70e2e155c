#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/drive_table.h"

namespace platform::dos {

// The command line that gives the filesystem on a device a new label, or
// removes it (an empty optional): the filesystem's own tool (fatlabel,
// e2label, ntfslabel, exfatlabel), its name first. Empty for a filesystem
// type without a known tool.
std::vector<std::string> LabelCommand(std::string_view fsType, const std::string& device,
                                      const std::optional<std::string>& label);

// Writes (or, with an empty optional, removes) the label of a drive's
// medium. label is UTF-8. Answers kWriteProtected for optical media and
// read-only mounts, kAccessDenied when the drive is a plain directory, its
// filesystem has no tool here or the tool fails, the error of the device
// when it cannot be written.
[[nodiscard]] DosError WriteFilesystemLabel(const Drive& drive,
                                            const std::optional<std::string>& label);

}  // namespace platform::dos
