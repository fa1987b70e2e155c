/*
 * Converts between integers and little-endian bytes one byte at a time, so neither the host's byte
 * order nor the pointer's alignment matters. The signed forms go through the unsigned ones. No
 * length is passed: the caller must have two or four bytes at the pointer.
 */
#pragma once

#include <cstdint>

namespace platform {

// Little-endian integers inside byte images of records and headers.

inline std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t ReadI16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(ReadU16(p));
}
inline std::uint32_t ReadU32(const std::uint8_t* p) {
  // Widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit an int; 78
  // 56 34 12 gives 0x12345678.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t ReadI32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(ReadU32(p));
}

inline void WriteU16(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}
inline void WriteI16(std::uint8_t* p, std::int16_t value) {
  WriteU16(p, static_cast<std::uint16_t>(value));
}
inline void WriteU32(std::uint8_t* p, std::uint32_t value) {
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
  p[2] = static_cast<std::uint8_t>(value >> 16);
  p[3] = static_cast<std::uint8_t>(value >> 24);
}
inline void WriteI32(std::uint8_t* p, std::int32_t value) {
  WriteU32(p, static_cast<std::uint32_t>(value));
}

}  // namespace platform
