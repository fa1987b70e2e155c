/*
 * Finds the label of a drive's filesystem and shapes it into the name of a DOS volume label entry.
 * ReadFilesystemLabel asks libblkid through ProbeLabel and, without an answer, searches the udev
 * links through LinkedLabel. In these three an empty optional means that the label could not be
 * determined, while an empty string means that there is none. VolumeLabelEntryName depends on the
 * difference: it turns to the drive's stored label in the first case but not in the second.
 */
#include "platform/dos/volume_label.h"

#include <blkid/blkid.h>

#include <memory>
#include <system_error>

#include "platform/dos/host_library.h"
#include "platform/dos/short_name.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

constexpr std::size_t kLabelLength = 11;
constexpr std::size_t kLabelBaseLength = 8;
constexpr const char* kLabelLinks = "/dev/disk/by-label";
constexpr const char* kLibblkid = "libblkid.so.1";

// The functions of libblkid that a label probe needs, loaded at the first
// probe: most runs read no label.
struct Blkid {
  decltype(blkid_new_probe_from_filename)* newProbe =
      HostFunction<decltype(blkid_new_probe_from_filename)>(kLibblkid,
                                                            "blkid_new_probe_from_filename");
  decltype(blkid_free_probe)* freeProbe =
      HostFunction<decltype(blkid_free_probe)>(kLibblkid, "blkid_free_probe");
  decltype(blkid_probe_enable_superblocks)* enableSuperblocks =
      HostFunction<decltype(blkid_probe_enable_superblocks)>(kLibblkid,
                                                             "blkid_probe_enable_superblocks");
  decltype(blkid_probe_set_superblocks_flags)* setSuperblocksFlags =
      HostFunction<decltype(blkid_probe_set_superblocks_flags)>(
          kLibblkid, "blkid_probe_set_superblocks_flags");
  decltype(blkid_do_safeprobe)* safeProbe =
      HostFunction<decltype(blkid_do_safeprobe)>(kLibblkid, "blkid_do_safeprobe");
  decltype(blkid_probe_lookup_value)* lookUpValue =
      HostFunction<decltype(blkid_probe_lookup_value)>(kLibblkid, "blkid_probe_lookup_value");

  // One missing function rules out the whole library, so a probe never starts that could not be
  // finished or freed.
  bool loaded() const {
    return newProbe && freeProbe && enableSuperblocks && setSuperblocksFlags && safeProbe &&
           lookUpValue;
  }
};

const Blkid& BlkidFunctions() {
  // Initialised on the first call and then kept, so a library that failed to load is not tried
  // again.
  static const Blkid functions;
  return functions;
}

struct ProbeFree {
  // unique_ptr calls this for a non-null probe, and one exists only after loaded() held, so
  // freeProbe is set.
  void operator()(blkid_struct_probe* probe) const { BlkidFunctions().freeProbe(probe); }
};

void TrimTrailingSpaces(std::string& text) {
  // For text of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so everything
  // is erased.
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
    // "\x20" becomes 2 * 16 + 0 = 32, a space. An incomplete escape is copied unchanged.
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
  const Blkid& blkid = BlkidFunctions();
  if (!blkid.loaded()) return std::nullopt;
  const std::unique_ptr<blkid_struct_probe, ProbeFree> probe(blkid.newProbe(device.c_str()));
  if (!probe) return std::nullopt;
  // What to look for has to be set before the probe runs; the flag limits the superblock values
  // collected to the label.
  blkid.enableSuperblocks(probe.get(), 1);
  blkid.setSuperblocksFlags(probe.get(), BLKID_SUBLKS_LABEL);
  // Nonzero covers a failed read as well as no filesystem found or several that contradict each
  // other, so the links get their turn.
  if (blkid.safeProbe(probe.get()) != 0) return std::nullopt;
  const char* label = nullptr;
  if (blkid.lookUpValue(probe.get(), "LABEL", &label, nullptr) != 0) return "";
  // The characters belong to the probe. The returned string copies them before the probe is freed
  // on leaving.
  return label;
}

// Only block devices have links there; an image file has none.
std::optional<std::string> LinkedLabel(const std::filesystem::path& device) {
  std::error_code error;
  if (!std::filesystem::is_block_file(device, error)) return std::nullopt;
  // Both sides are resolved, because the device may itself be given as a link.
  const std::filesystem::path wanted = std::filesystem::canonical(device, error);
  if (error) return std::nullopt;
  std::filesystem::directory_iterator links(kLabelLinks, error);
  if (error) return std::nullopt;
  for (const auto& link : links) {
    // A link that cannot be resolved sets error and is passed over; the next call resets it.
    if (std::filesystem::canonical(link.path(), error) == wanted && !error) {
      return UnescapeLinkName(link.path().filename().native());
    }
  }
  return "";
}

}  // namespace

std::optional<std::string> LabelEntryName(std::string_view label) {
  std::string name = Utf8ToCp1252(label, '_');
  // Spaces are let through although IsDosNameCharacter refuses them, since a label may contain
  // them.
  for (char& c : name) c = (c == ' ' || IsDosNameCharacter(c)) ? UpperDos(c) : '_';
  if (name.size() > kLabelLength) name.resize(kLabelLength);
  // Trimming follows the cut because the cut can leave a space at the end: "Holiday 10 Pics" is
  // cut to "HOLIDAY 10 " and ends as "HOLIDAY .10".
  TrimTrailingSpaces(name);
  if (name.empty()) return std::nullopt;
  // The dot splits the label as 8.3 does, so 11 characters become 12: "BACKUP DISK" turns into
  // "BACKUP D.ISK".
  if (name.size() > kLabelBaseLength) name.insert(kLabelBaseLength, 1, '.');
  return name;
}

std::optional<std::string> ReadFilesystemLabel(const std::filesystem::path& device) {
  // An empty string still counts as an answer here, so an unlabelled filesystem does not lead to
  // the links.
  if (std::optional<std::string> label = ProbeLabel(device)) return label;
  return LinkedLabel(device);
}

std::optional<std::string> VolumeLabelEntryName(const Drive& drive) {
  if (!drive.device.empty()) {
    if (const std::optional<std::string> label = ReadFilesystemLabel(drive.device)) {
      return LabelEntryName(*label);
    }
  }
  // Reached when the drive has no device or its label could not be determined.
  return drive.label ? LabelEntryName(*drive.label) : std::nullopt;
}

}  // namespace platform::dos
