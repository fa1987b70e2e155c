#include "platform/text/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace platform {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252. The five bytes the code page leaves
// undefined stand for the C1 control of the same number, so that every byte
// survives a trip through UTF-8.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

char32_t CodePointOf(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The byte Windows-1252 has for a code point, or -1.
int Cp1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (found == kHighControls.end()) return -1;
  return 0x80 + static_cast<int>(std::distance(kHighControls.begin(), found));
}

// Decodes one UTF-8 sequence at the front of text and removes it. A malformed
// sequence gives kNoCodePoint and removes its longest well-formed beginning
// (at least one byte), the way decoders agree to resynchronise.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  int length;
  char32_t c;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return kNoCodePoint;
  }
  for (int i = 1; i < length; ++i) {
    if (text.empty()) return kNoCodePoint;
    const auto next = static_cast<unsigned char>(text.front());
    if (next < low || next > high) return kNoCodePoint;
    text.remove_prefix(1);
    c = (c << 6) | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return c;
}

// Appends text in Windows-1252 to out. A character that does not fit, or a
// malformed sequence, becomes the replacement; without one it stops the
// conversion with false.
bool ConvertUtf8(std::string_view text, std::optional<char> replacement, std::string& out) {
  out.reserve(out.size() + text.size());
  while (!text.empty()) {
    const char32_t c = TakeCodePoint(text);
    const int byte = c == kNoCodePoint ? -1 : Cp1252ByteOf(c);
    if (byte >= 0) {
      out += static_cast<char>(byte);
    } else if (replacement) {
      out += *replacement;
    } else {
      return false;
    }
  }
  return true;
}

// How many bytes the sequence a lead byte begins should have; 1 for bytes
// that begin none, which the decoder then refuses.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Where the last whole character of text ends: before a lead byte near the
// end whose sequence the text cuts short.
std::size_t WholeCharactersLength(std::string_view text) {
  constexpr std::size_t kLongestSequence = 4;
  for (std::size_t back = 1; back < kLongestSequence && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    return SequenceLength(byte) > back ? text.size() - back : text.size();
  }
  return text.size();
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char byte : text) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text, char replacement) {
  std::string out;
  ConvertUtf8(text, replacement, out);
  return out;
}

std::optional<std::string> ExactUtf8ToCp1252(std::string_view text) {
  std::string out;
  if (!ConvertUtf8(text, std::nullopt, out)) return std::nullopt;
  return out;
}

bool Utf8Checker::Feed(std::string_view piece) {
  if (malformed_) return false;
  pending_.append(piece);
  const std::size_t whole = WholeCharactersLength(pending_);
  std::string_view text(pending_.data(), whole);
  while (!text.empty()) {
    if (TakeCodePoint(text) == kNoCodePoint) {
      malformed_ = true;
      return false;
    }
  }
  pending_.erase(0, whole);
  return true;
}

}  // namespace platform
