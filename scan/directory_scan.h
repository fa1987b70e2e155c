#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "scan/scan_volume.h"

namespace voldex {

// Receives the progress texts of a scan ("Scanning D:\*.*").
using ScanProgress = std::function<void(std::string_view text)>;

// Walks every directory of the scan volume's drive (seven levels deep at
// most) and fills the volume with its directories and its files in
// stored-name order. Directories that cannot be read, and those whose path
// would not fit a directory record, are passed over. A drive that vanishes
// mid-scan answers its DOS error and the half-filled volume is dropped
// (scan.volume becomes empty). 0 on success.
[[nodiscard]] std::uint16_t ScanDirectories(ScanVolume& scan, const ScanProgress& progress);

}  // namespace voldex
