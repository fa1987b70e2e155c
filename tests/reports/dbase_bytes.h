#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The parts of a dBase III table written out by hand from its layout,
// independently of the code under test.
namespace voldex::test {

inline std::string LittleEndian(std::uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}

// 0: 3 | 1: 93 1 1 | 4: records | 8: header length | 10: record length | 12: 20 zeros
inline std::string DbaseHeader(std::uint32_t records, std::uint16_t headerLength,
                               std::uint16_t recordLength) {
  return std::string("\x03\x5D\x01\x01", 4) + LittleEndian(records, 4) +
         LittleEndian(headerLength, 2) + LittleEndian(recordLength, 2) + std::string(20, '\0');
}

// 0: name, zero-padded to 11 | 11: type | 12: 4 zeros | 16: width | 17: 0 | 18: 14 zeros
inline std::string DbaseDescriptor(std::string_view name, char type, std::uint8_t width) {
  std::string bytes(name);
  bytes.resize(11, '\0');
  bytes.push_back(type);
  bytes.append(4, '\0');
  bytes.push_back(static_cast<char>(width));
  bytes.append(15, '\0');
  return bytes;
}

// The text at the start of a field of that width, blank after it.
inline std::string Field(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

}  // namespace voldex::test
