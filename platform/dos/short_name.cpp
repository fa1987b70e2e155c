/*
 * Decides whether a host name already is an 8.3 name and generates aliases for use where it is
 * not. ValidShortName gets the Windows-1252 spelling from DosSpellingOf, then checks its lengths
 * and characters. For an alias, AliasPartsOf joins readable characters with hash digits, and
 * AliasName cuts that stem to fit a number. The case functions map single bytes and undo each
 * other on letters that have a pair, so upper-casing and comparing agree on what is the same name.
 */
#include "platform/dos/short_name.h"

#include <algorithm>

#include "platform/dos/name_lookup.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
// Two readable and four hash characters make 6, which leaves exactly room for "~1" in a base of 8.
constexpr std::size_t kAliasReadableLength = 2;
constexpr std::size_t kAliasHashLength = 4;
constexpr std::string_view kBase36Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::uint64_t kFnvOffsetBasis = 0xCBF29CE484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001B3;

// Characters below 0x80 that DOS refuses in a name, beside the controls.
constexpr std::string_view kForbidden = " \"*+,./:;<=>?[\\]|";

// Keeps at most limit characters of text: spaces and dots are left out,
// characters DOS cannot hold become "_", the rest is upper-cased.
std::string AliasCharacters(std::string_view text, std::size_t limit) {
  std::string kept;
  for (const char c : text) {
    // The limit counts characters kept, not characters read: " a.b" with a limit of 2 gives "AB".
    if (kept.size() == limit) break;
    if (c == ' ' || c == '.') continue;
    kept += IsDosNameCharacter(c) ? UpperDos(c) : '_';
  }
  return kept;
}

// The hash as base-36 digits, most significant first. The high half is
// folded in first: FNV's low bits mix less than its high ones.
std::string HashCharacters(std::string_view hostName) {
  std::uint64_t hash = HostNameHash(hostName);
  hash ^= hash >> 32;
  std::string digits(kAliasHashLength, '0');
  // Filled from the right, because each remainder is the lowest digit left. Four digits tell 36^4
  // = 1,679,616 values apart, so two names can still share them.
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    *digit = kBase36Digits[hash % kBase36Digits.size()];
    hash /= kBase36Digits.size();
  }
  return digits;
}

}  // namespace

char UpperDos(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // 0xF7 is the division sign and has no case. In the accented range, 0xE9 becomes 0xC9.
  if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
    return static_cast<char>(byte - 0x20);
  }
  if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return static_cast<char>(byte - 0x10);
  if (byte == 0xFF) return static_cast<char>(0x9F);
  return c;
}

char LowerDos(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // 0xD7 is the multiplication sign. The range ends at 0xDE because the sharp s at 0xDF has no
  // capital in this code page.
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
    return static_cast<char>(byte + 0x20);
  }
  if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<char>(byte + 0x10);
  if (byte == 0x9F) return static_cast<char>(0xFF);
  return c;
}

std::string UpperDos(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperDos(c);
  return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return LowerDos(x) == LowerDos(y); });
}

bool IsDosNameCharacter(char c) {
  // Where char is signed, 0xE9 would be negative and fall among the controls without this cast.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x80) return true;
  if (byte < 0x20 || byte == 0x7F) return false;
  return kForbidden.find(c) == std::string_view::npos;
}

// The length limit of 3 * (8 + 1 + 3) = 36 bytes turns long names away before the conversion.
std::optional<std::string> ValidShortName(std::string_view hostName) {
  // No character takes more than three bytes of UTF-8 in Windows-1252.
  if (hostName.empty() || hostName.size() > 3 * (kBaseLength + 1 + kExtensionLength)) {
    return std::nullopt;
  }
  std::optional<std::string> spelled = DosSpellingOf(hostName);
  if (!spelled) return std::nullopt;
  const std::string_view name(*spelled);
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > kBaseLength) return std::nullopt;
  if (dot != std::string_view::npos && (extension.empty() || extension.size() > kExtensionLength)) {
    return std::nullopt;
  }
  // This also refuses a second dot: "A.B.C" has the extension "B.C", which is short enough but
  // holds a dot.
  if (!std::ranges::all_of(base, IsDosNameCharacter) ||
      !std::ranges::all_of(extension, IsDosNameCharacter)) {
    return std::nullopt;
  }
  for (char& c : *spelled) c = UpperDos(c);
  return spelled;
}

AliasParts AliasPartsOf(std::string_view hostName) {
  const std::string spelled = Utf8ToCp1252(hostName, '_');
  const std::string_view name(spelled);
  const std::size_t dot = name.rfind('.');
  // A dot in first place starts no extension, so ".profile" gets its readable characters "PR" from
  // the whole name.
  const bool hasExtension = dot != std::string_view::npos && dot > 0;
  // The hash takes the host name itself, not its spelling, so names that differ just in characters
  // replaced by "_" still get different hash input.
  return {AliasCharacters(name.substr(0, hasExtension ? dot : name.size()), kAliasReadableLength) +
              HashCharacters(hostName),
          hasExtension ? AliasCharacters(name.substr(dot + 1), kExtensionLength) : ""};
}

std::string AliasName(const AliasParts& parts, unsigned number) {
  const std::string tail = "~" + std::to_string(number);
  // "~1" leaves room for 6 stem characters, "~10" for 5, which drops the last hash digit. The
  // comparison keeps the unsigned subtraction from wrapping.
  const std::size_t room = kBaseLength > tail.size() ? kBaseLength - tail.size() : 0;
  std::string name = parts.stem.substr(0, room) + tail;
  if (!parts.extension.empty()) name += "." + parts.extension;
  return name;
}

std::uint64_t HostNameHash(std::string_view hostName) {
  std::uint64_t hash = kFnvOffsetBasis;
  for (const char c : hostName) {
    // Without the cast a signed char would spread its sign over the upper bits, and the hash would
    // differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= kFnvPrime;
  }
  return hash;
}

}  // namespace platform::dos
