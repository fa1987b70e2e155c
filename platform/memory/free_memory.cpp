/*
 * Reads the kernel's memory report as text and picks one line out of it; when the report cannot be
 * opened or parsed, the sysinfo call supplies the figure instead, and 0 is the answer if that
 * fails too.
 */
#include "platform/memory/free_memory.h"

#include <sys/sysinfo.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {

namespace {

constexpr std::string_view kKey = "MemAvailable:";
constexpr std::int64_t kKilobyte = 1024;

}  // namespace

std::optional<std::int64_t> MemAvailableOf(std::string_view meminfo) {
  std::size_t at = 0;
  while (at < meminfo.size()) {
    std::size_t end = meminfo.find('\n', at);
    if (end == std::string_view::npos) end = meminfo.size();
    std::string_view line = meminfo.substr(at, end - at);
    // After a last line without a newline this lands one past the size, which ends the loop.
    at = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    const std::size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    std::int64_t kilobytes = 0;
    const char* first = line.data() + digits;
    const auto [rest, error] = std::from_chars(first, line.data() + line.size(), kilobytes);
    // Parsing stops at the first non-digit, so the unit goes unread: "  123 kB" gives 123 and the
    // answer 125952. from_chars accepts a minus sign, hence the test below zero.
    if (error != std::errc{} || rest == first || kilobytes < 0) return std::nullopt;
    return kilobytes * kKilobyte;
  }
  return std::nullopt;
}

std::int64_t FreeMemoryBytes() {
  std::ifstream meminfo("/proc/meminfo");
  if (meminfo) {
    const std::string text{std::istreambuf_iterator<char>(meminfo),
                           std::istreambuf_iterator<char>()};
    if (const std::optional<std::int64_t> available = MemAvailableOf(text)) return *available;
  }
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // freeram counts units of mem_unit bytes, not bytes.
  return static_cast<std::int64_t>(info.freeram) * info.mem_unit;
}

}  // namespace platform
