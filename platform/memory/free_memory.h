#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The memory the host could give a program now without swapping, in bytes:
// MemAvailable of /proc/meminfo, or the free RAM sysinfo reports on a
// kernel without it.
std::int64_t FreeMemoryBytes();

// MemAvailable read from the text of /proc/meminfo ("MemAvailable:  123 kB"),
// in bytes; nothing when the line is missing or unreadable.
std::optional<std::int64_t> MemAvailableOf(std::string_view meminfo);

// The share of the graphics and window-manager resources left. The host
// keeps no fixed heaps of them that a program could run out of, so both
// are always whole.
inline constexpr int kFreeResourcePercent = 100;

}  // namespace platform
