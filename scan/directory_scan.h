#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "scan/scan_volume.h"

namespace voldex {

// Receives the progress texts of a scan ("Scanning D:\*.*"). A window lets
// its pending messages run there, so the walk calls it at each directory and
// again, with the text it showed last, every few hundred entries while a
// directory is read, named and looked at (platform/dos/listing_pulse.h) and
// after every kScanEntriesPerProgress entries it delivers: a directory of
// many thousand files, or on a slow mount, never keeps the window waiting
// long.
using ScanProgress = std::function<void(std::string_view text)>;
inline constexpr int kScanEntriesPerProgress = 256;

// Walks every directory of the scan volume's drive, however deep, and fills
// the volume with its directories and its files. The 16-bit view (seven
// levels, paths that fit a directory record, 65536 directories) comes first
// in both lists, its files in stored-name order; what lies beyond it
// follows as records of the host's view only, its files in stored-name
// order among themselves. Each record carries what the host knows beyond
// it (long name, true size, time in seconds, parent, true totals).
// Directories that cannot be read are kept empty. A drive that vanishes
// mid-scan answers its DOS error and the half-filled volume is dropped
// (scan.volume becomes empty). 0 on success.
[[nodiscard]] std::uint16_t ScanDirectories(ScanVolume& scan, const ScanProgress& progress);

}  // namespace voldex
