#include "platform/dos/volume_label.h"

#include <blkid/blkid.h>

#include <memory>
#include <system_error>

#include "platform/dos/short_name.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

constexpr std::size_t kLabelLength = 11;
constexpr std::size_t kLabelBaseLength = 8;
constexpr const char* kLabelLinks = "/dev/disk/by-label";

struct ProbeFree {
  void operator()(blkid_struct_probe* probe) const { blkid_free_probe(probe); }
};

void TrimTrailingSpaces(std::string& text) {
  text.erase(text.find_last_not_of(' ') + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// udev writes the bytes a file name cannot hold as \xHH.
std::string UnescapeLinkName(std::string_view name) {
  std::string text;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
        HexDigit(name[i + 2]) >= 0 && HexDigit(name[i + 3]) >= 0) {
      text += static_cast<char>(HexDigit(name[i + 2]) * 16 + HexDigit(name[i + 3]));
      i += 3;
    } else {
      text += name[i];
    }
  }
  return text;
}

std::optional<std::string> ProbeLabel(const std::filesystem::path& device) {
  const std::unique_ptr<blkid_struct_probe, ProbeFree> probe(
      blkid_new_probe_from_filename(device.c_str()));
  if (!probe) return std::nullopt;
  blkid_probe_enable_superblocks(probe.get(), 1);
  blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_LABEL);
  if (blkid_do_safeprobe(probe.get()) != 0) return std::nullopt;
  const char* label = nullptr;
  if (blkid_probe_lookup_value(probe.get(), "LABEL", &label, nullptr) != 0) return "";
  return label;
}

// Only block devices have links there; an image file has none.
std::optional<std::string> LinkedLabel(const std::filesystem::path& device) {
  std::error_code error;
  if (!std::filesystem::is_block_file(device, error)) return std::nullopt;
  const std::filesystem::path wanted = std::filesystem::canonical(device, error);
  if (error) return std::nullopt;
  std::filesystem::directory_iterator links(kLabelLinks, error);
  if (error) return std::nullopt;
  for (const auto& link : links) {
    if (std::filesystem::canonical(link.path(), error) == wanted && !error) {
      return UnescapeLinkName(link.path().filename().native());
    }
  }
  return "";
}

}  // namespace

std::optional<std::string> LabelEntryName(std::string_view label) {
  std::string name = Utf8ToCp1252(label, '_');
  for (char& c : name) c = (c == ' ' || IsDosNameCharacter(c)) ? UpperDos(c) : '_';
  if (name.size() > kLabelLength) name.resize(kLabelLength);
  TrimTrailingSpaces(name);
  if (name.empty()) return std::nullopt;
  if (name.size() > kLabelBaseLength) name.insert(kLabelBaseLength, 1, '.');
  return name;
}

std::optional<std::string> ReadFilesystemLabel(const std::filesystem::path& device) {
  if (std::optional<std::string> label = ProbeLabel(device)) return label;
  return LinkedLabel(device);
}

std::optional<std::string> VolumeLabelEntryName(const Drive& drive) {
  if (!drive.device.empty()) {
    if (const std::optional<std::string> label = ReadFilesystemLabel(drive.device)) {
      return LabelEntryName(*label);
    }
  }
  return drive.label ? LabelEntryName(*drive.label) : std::nullopt;
}

}  // namespace platform::dos
