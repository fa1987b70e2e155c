#include "catalog/search/folded_pattern.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/text/ascii_case.h"

namespace voldex {

namespace {

// The lanes' hits are read back as two words, lowest lane first.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t kLanes = 16;
// Sixteen bytes, which the compiler keeps in one vector register.
typedef unsigned char Lanes __attribute__((vector_size(kLanes)));

// Setting this bit puts A to Z in lower case; on other bytes it may find a
// byte that is not the pattern's, which the full comparison then refuses.
constexpr unsigned char kCaseBit = 0x20;

Lanes Load(const unsigned char* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, kLanes);
  return lanes;
}

Lanes Splat(unsigned char byte) {
  Lanes lanes;
  for (std::size_t i = 0; i < kLanes; ++i) lanes[i] = byte;
  return lanes;
}

// A to Z in lower case, every other byte as it is.
unsigned char Lower(unsigned char byte) {
  return static_cast<unsigned char>(byte | (static_cast<unsigned>(byte - 'A') < 26 ? kCaseBit : 0));
}

}  // namespace

FoldedPattern::FoldedPattern(std::string_view text) : folded_(platform::ToLowerAscii(text)) {}

bool FoldedPattern::FoundAt(const unsigned char* text) const {
  for (std::size_t i = 0; i < folded_.size(); ++i) {
    if (Lower(text[i]) != static_cast<unsigned char>(folded_[i])) return false;
  }
  return true;
}

bool FoldedPattern::FoundIn(std::string_view text) const {
  const std::size_t length = folded_.size();
  if (length == 0) return true;
  if (text.size() < length) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t at = 0;
  if (length >= 2) {
    // Places where the first two bytes may match, sixteen at a time; each
    // step reads one byte past its sixteen places.
    const Lanes first = Splat(static_cast<unsigned char>(folded_[0]) | kCaseBit);
    const Lanes second = Splat(static_cast<unsigned char>(folded_[1]) | kCaseBit);
    const Lanes caseBit = Splat(kCaseBit);
    for (; at + kLanes + 1 <= text.size(); at += kLanes) {
      const auto hits =
          ((Load(bytes + at) | caseBit) == first) & ((Load(bytes + at + 1) | caseBit) == second);
      std::uint64_t halves[2];
      std::memcpy(halves, &hits, sizeof halves);
      for (int half = 0; half < 2; ++half) {
        for (std::uint64_t mask = halves[half]; mask != 0;) {
          const int lane = __builtin_ctzll(mask) / 8;
          const std::size_t place = at + static_cast<std::size_t>(half * 8 + lane);
          if (place + length <= text.size() && FoundAt(bytes + place)) return true;
          mask &= ~(std::uint64_t{0xFF} << (lane * 8));
        }
      }
    }
  }
  for (; at + length <= text.size(); ++at) {
    if (FoundAt(bytes + at)) return true;
  }
  return false;
}

}  // namespace voldex
