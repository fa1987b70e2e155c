/*
 * Converts a drive list to a single string and back. Encoding writes the letter and numbers as
 * they are and escapes the label, paths and type, so decoding can split on the separators first
 * and unescape each field afterwards. Decoding is all or nothing: one malformed drive rejects the
 * whole table.
 */
#include "platform/dos/drive_table_text.h"

#include <charconv>
#include <cstdio>

namespace platform::dos {

namespace {

// Drives are separated by RS, their fields by US; "%" escapes those three
// characters wherever a path or label holds them.
constexpr char kDriveSeparator = '\x1e';
constexpr char kFieldSeparator = '\x1f';
// In order: letter, kind, media descriptor, label flag, label, root, device, filesystem type.
// EncodeDriveTable and DecodeDrive must agree on this order and count.
constexpr std::size_t kFields = 8;

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '%' || c == kDriveSeparator || c == kFieldSeparator) {
      // Holds the percent sign, two hex digits and the terminating zero; a percent sign itself
      // becomes "%25".
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    // Both digits must exist and both must be consumed: "%2" fails the length test, and "%2G"
    // stops the parse one character early. "%25" gives 0x25, the percent sign.
    if (i + 2 >= text.size() ||
        std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr !=
            text.data() + i + 3) {
      return std::nullopt;
    }
    out += static_cast<char>(value);
    // Skips the two digits; the loop's own increment skips the percent sign.
    i += 2;
  }
  return out;
}

// Keeps empty parts, so an empty label or device still counts as a field, and empty text gives one
// empty part. The views point into the given text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::optional<unsigned> Number(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, as in "12x", are refused along with empty and overflowing numbers.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Drive> DecodeDrive(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, kFieldSeparator);
  // This check has to come first, since the lines below index the fields up to 7.
  if (fields.size() != kFields || fields[0].size() != 1) return std::nullopt;
  const auto kind = Number(fields[1]);
  const auto descriptor = Number(fields[2]);
  const auto hasLabel = Number(fields[3]);
  const auto label = Unescaped(fields[4]);
  const auto root = Unescaped(fields[5]);
  const auto device = Unescaped(fields[6]);
  const auto fsType = Unescaped(fields[7]);
  // The descriptor is limited before it is narrowed to a byte; 256 would otherwise turn into 0.
  if (!kind || !descriptor || *descriptor > 0xFF || !hasLabel || !label || !root || !device ||
      !fsType) {
    return std::nullopt;
  }
  Drive drive;
  drive.letter = fields[0][0];
  drive.kind = static_cast<DriveKind>(*kind);
  drive.mediaDescriptor = static_cast<std::uint8_t>(*descriptor);
  // The flag tells a missing label from an empty one, as both are written as an empty field.
  if (*hasLabel != 0) drive.label = *label;
  drive.root = *root;
  drive.device = *device;
  drive.fsType = *fsType;
  return drive;
}

}  // namespace

std::string EncodeDriveTable(const std::vector<Drive>& drives) {
  std::string text;
  for (const Drive& drive : drives) {
    if (!text.empty()) text += kDriveSeparator;
    text += drive.letter;
    for (const std::string& number :
         {std::to_string(static_cast<unsigned>(drive.kind)), std::to_string(drive.mediaDescriptor),
          std::string(drive.label ? "1" : "0")}) {
      text += kFieldSeparator;
      text += number;
    }
    for (const std::string& field :
         {drive.label.value_or(""), drive.root.string(), drive.device.string(), drive.fsType}) {
      text += kFieldSeparator;
      AppendEscaped(text, field);
    }
  }
  return text;
}

std::optional<std::vector<Drive>> DecodeDriveTable(std::string_view text) {
  std::vector<Drive> drives;
  // An empty list encodes to empty text, but Split would return one empty part for it, which
  // DecodeDrive refuses.
  if (text.empty()) return drives;
  for (const std::string_view part : Split(text, kDriveSeparator)) {
    std::optional<Drive> drive = DecodeDrive(part);
    if (!drive) return std::nullopt;
    drives.push_back(std::move(*drive));
  }
  return drives;
}

}  // namespace platform::dos
