#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace voldex::companion {

// The most bytes a varint takes.
inline constexpr std::size_t kMaxVarintBytes = 10;

// Writes a varint at p and answers where it ends. Hot loops write through a
// local pointer like this one: a store through a byte pointer may alias
// anything, which keeps a compiler from holding a buffer's end in a register.
inline std::uint8_t* PutVarint(std::uint8_t* p, std::uint64_t value) {
  while (value >= 0x80) {
    *p++ = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  *p++ = static_cast<std::uint8_t>(value);
  return p;
}

inline std::uint64_t ZigZag(std::int64_t value) {
  return (static_cast<std::uint64_t>(value) << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0);
}

// A growing buffer the companion's fields are appended to: little-endian
// fixed words, LEB128 varints and zig-zag varints for signed values. Hot
// loops take Room for a whole entry, write it through a local pointer and
// Advance past it.
class ByteSink {
 public:
  const std::uint8_t* data() const { return data_.get(); }
  std::uint8_t* data() { return data_.get(); }
  std::size_t size() const { return size_; }
  void Truncate(std::size_t size) { size_ = std::min(size, size_); }

  // Where count more bytes may be written.
  std::uint8_t* Room(std::size_t count) {
    if (capacity_ - size_ < count) Grow(count);
    return data_.get() + size_;
  }
  // Takes the bytes written up to end.
  void Advance(const std::uint8_t* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

  void Byte(std::uint8_t value) {
    std::uint8_t* p = Room(1);
    *p++ = value;
    Advance(p);
  }
  void Fixed32(std::uint32_t value) { Fixed(value, 4); }
  void Fixed64(std::uint64_t value) { Fixed(value, 8); }
  void Varint(std::uint64_t value) { Advance(PutVarint(Room(kMaxVarintBytes), value)); }
  void Signed(std::int64_t value) { Varint(ZigZag(value)); }
  void Bytes(const void* bytes, std::size_t count) {
    std::uint8_t* p = Room(count);
    if (count > 0) std::memcpy(p, bytes, count);
    Advance(p + count);
  }
  // A length, then the bytes.
  void Text(std::string_view text) {
    Varint(text.size());
    Bytes(text.data(), text.size());
  }

 private:
  void Fixed(std::uint64_t value, int width) {
    std::uint8_t* p = Room(8);
    for (int i = 0; i < width; ++i) *p++ = static_cast<std::uint8_t>(value >> (8 * i));
    Advance(p);
  }
  void Grow(std::size_t count) {
    capacity_ = std::max({capacity_ * 2, size_ + count, std::size_t{4096}});
    auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
    if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
  }

  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Reads what a ByteSink wrote from bytes that may be damaged: every read is
// checked against the bytes left, and the first one that does not fit (or a
// varint longer than 64 bits) sets failed() and answers 0 from then on.
class ByteSource {
 public:
  explicit ByteSource(std::span<const std::uint8_t> bytes)
      : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  bool failed() const { return failed_; }
  std::size_t left() const { return static_cast<std::size_t>(end_ - next_); }
  bool atEnd() const { return next_ == end_; }

  std::uint8_t Byte() {
    if (!Has(1)) return 0;
    return *next_++;
  }
  std::uint32_t Fixed32() { return static_cast<std::uint32_t>(Fixed(4)); }
  std::uint64_t Fixed64() { return Fixed(8); }
  std::uint64_t Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (!Has(1)) return 0;
      const std::uint8_t byte = *next_++;
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return Fail();
  }
  std::int64_t Signed() {
    const std::uint64_t bits = Varint();
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
  }
  // A varint that must not exceed limit.
  std::uint64_t Count(std::uint64_t limit) {
    const std::uint64_t value = Varint();
    return value <= limit ? value : Fail();
  }
  // A length of at most maxLength, then that many bytes.
  std::string_view Text(std::size_t maxLength) {
    const std::size_t length = Count(maxLength);
    if (!Has(length)) return {};
    const std::string_view text(reinterpret_cast<const char*>(next_), length);
    next_ += length;
    return text;
  }
  std::uint64_t Fail() {
    failed_ = true;
    next_ = end_;
    return 0;
  }

 private:
  bool Has(std::size_t count) {
    if (!failed_ && left() >= count) return true;
    Fail();
    return false;
  }
  std::uint64_t Fixed(int width) {
    if (!Has(static_cast<std::size_t>(width))) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(next_[i]) << (8 * i);
    next_ += width;
    return value;
  }

  const std::uint8_t* next_;
  const std::uint8_t* end_;
  bool failed_ = false;
};

}  // namespace voldex::companion
