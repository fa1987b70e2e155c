#pragma once

#include <cstdint>
#include <string_view>

namespace voldex::arclist {

// The CRC-32 of ZIP and of the listing companion's blocks (polynomial
// EDB88320, reflected, inverted before and after).
std::uint32_t Crc32(std::string_view bytes);

}  // namespace voldex::arclist
