/*
 * Turns the kernel's mount table into entries and decides which of them are media for a drive.
 * ReadMountTable loads the file, passes each line to ParseMountInfoLine and then sets the
 * removable flag from sysfs. ClassifyMount rejects system places by mount point and leaves the
 * rest to MediumOf, which judges by filesystem type, source and that flag. The flag therefore has
 * to be filled in before classifying, since the parser leaves it false.
 */
#include "platform/dos/mount_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/dos/filesystem_type.h"

namespace platform::dos {
namespace {

constexpr std::uint8_t kDiskDescriptor = 0xF8;
constexpr std::uint8_t kOpticalDescriptor = 0;

// Places of the system itself: a filesystem mounted exactly there is not a
// medium to catalogue.
constexpr std::array<std::string_view, 7> kSystemMountPoints = {"/",    "/home", "/opt", "/srv",
                                                                "/tmp", "/root", "/efi"};
// Trees of the system: nothing mounted in them is a medium.
constexpr std::array<std::string_view, 11> kSystemTrees = {
    "/boot", "/usr", "/var", "/etc", "/proc", "/sys", "/dev", "/run", "/snap", "/nix", "/lib"};
// Inside /run, the tree where desktops mount removable media.
constexpr std::string_view kRunMedia = "/run/media";

// Compares whole path components, so "/usr/share" is within "/usr" but "/usrdata" is not. A path
// is within itself.
bool IsWithin(const std::filesystem::path& path, std::string_view tree) {
  const std::filesystem::path top(tree);
  return std::mismatch(top.begin(), top.end(), path.begin(), path.end()).first == top.end();
}

bool IsSystemPlace(const std::filesystem::path& target) {
  const std::filesystem::path place = target.lexically_normal();
  // Exact matches alone count here: "/home" is refused, "/home/disk" is not.
  if (std::ranges::find(kSystemMountPoints, place.native()) != kSystemMountPoints.end())
    return true;
  // Has to come before the tree test, where "/run" would claim these mounts as well.
  if (IsWithin(place, kRunMedia)) return false;
  return std::ranges::any_of(kSystemTrees,
                             [&place](std::string_view tree) { return IsWithin(place, tree); });
}

// The fields of a mountinfo line that tell what is mounted where:
//   36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue
//   id parent dev root target options [tags...] - type source super-options
constexpr std::size_t kRootField = 3;
constexpr std::size_t kTargetField = 4;
// The earliest place for the dash: a line without tags has it right here, at index 6. The sample
// above has one tag, so its dash is at 7.
constexpr std::size_t kFirstTagField = 6;
// After the "-" that ends the tags.
constexpr std::size_t kTypeAfterDash = 1;
constexpr std::size_t kSourceAfterDash = 2;

bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// The kernel writes a space, tab, line feed or backslash in a field as "\"
// and three octal digits.
std::string Unescaped(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash without three octal digits after it is kept as it stands, also at the end of the
    // field. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space.
    if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
        IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
      text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                (field[i + 3] - '0'));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

// The fields are views into the line, whose text must outlive them. Repeated spaces yield no empty
// fields.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const std::size_t end = std::min(line.find(' '), line.size());
    if (end > 0) fields.push_back(line.substr(0, end));
    // The last field has no space after it, so end + 1 would pass the end of the view without the
    // min.
    line.remove_prefix(std::min(end + 1, line.size()));
  }
  return fields;
}

// Reads until read returns 0 instead of asking for the size, because files under /proc report a
// size of 0.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  int fd;
  do {
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  std::string text;
  std::array<char, 16384> buffer;
  ssize_t got;
  while ((got = read(fd, buffer.data(), buffer.size())) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(fd);
  // got still holds the last result of read. After an error the text is dropped, so a truncated
  // table never passes for a complete one.
  if (got < 0) return std::nullopt;
  return text;
}

// A missing or empty file counts as false, because the extraction fails.
bool ReadsOne(const std::filesystem::path& file) {
  std::ifstream in(file);
  char flag = '0';
  return (in >> flag) && flag == '1';
}

bool IsRemovableSource(const std::string& source) {
  if (!source.starts_with("/dev/")) return false;
  std::error_code error;
  // Follows links such as those under /dev/disk, since sysfs knows a device by its kernel name.
  const std::filesystem::path device = std::filesystem::canonical(source, error);
  return !error && IsRemovableBlockDevice(device.filename().native());
}

}  // namespace

std::optional<MediumClass> MediumOf(const MountEntry& mount) {
  if (mount.fsRoot != "/" || mount.fsType.empty()) return std::nullopt;
  // Tested before the "/dev/" check, which a source such as "server:/export" would fail.
  if (IsNetworkFilesystem(mount.fsType)) return MediumClass{DriveKind::kRemote, kDiskDescriptor};
  if (IsPseudoFilesystem(mount.fsType) || !mount.source.starts_with("/dev/")) return std::nullopt;
  // Optical filesystems are settled before the removable flag is looked at, so the flag has no
  // effect on them.
  if (IsOpticalFilesystem(mount.fsType)) return MediumClass{DriveKind::kRemote, kOpticalDescriptor};
  return MediumClass{mount.removable ? DriveKind::kRemovable : DriveKind::kFixed, kDiskDescriptor};
}

std::optional<MediumClass> ClassifyMount(const MountEntry& mount) {
  if (IsSystemPlace(mount.target)) return std::nullopt;
  return MediumOf(mount);
}

bool IsRemovableBlockDevice(std::string_view kernelName, const std::filesystem::path& sysfs) {
  if (kernelName.empty() || kernelName.find('/') != std::string_view::npos) return false;
  std::error_code error;
  // The entry in class/block is a link. Resolving it gives the real device path, whose components
  // name the buses above the disk and whose parent, for a partition, is the disk.
  const std::filesystem::path block =
      std::filesystem::canonical(sysfs / "class" / "block" / kernelName, error);
  if (error) return false;
  // A partition's flags are its disk's, one level up.
  const std::filesystem::path disk =
      std::filesystem::exists(block / "partition", error) ? block.parent_path() : block;
  if (ReadsOne(disk / "removable")) return true;
  // Many USB hard disks report a removable flag of 0, so a path component such as "usb1" counts
  // too.
  return std::ranges::any_of(
      disk, [](const std::filesystem::path& part) { return part.native().starts_with("usb"); });
}

std::optional<MountEntry> ParseMountInfoLine(std::string_view line) {
  const std::vector<std::string_view> fields = SplitFields(line);
  const auto dash = std::find(fields.begin() + std::min(fields.size(), kFirstTagField),
                              fields.end(), std::string_view("-"));
  // Needs two fields after the dash. A missing dash gives a difference of 0 and fails as well; a
  // dash that passes lies at index 6 or later, so the root and target fields exist.
  if (fields.end() - dash <= static_cast<std::ptrdiff_t>(kSourceAfterDash)) return std::nullopt;
  MountEntry mount;
  mount.fsRoot = Unescaped(fields[kRootField]);
  mount.target = Unescaped(fields[kTargetField]);
  mount.fsType = Unescaped(dash[kTypeAfterDash]);
  mount.source = Unescaped(dash[kSourceAfterDash]);
  return mount;
}

std::vector<MountEntry> ReadMountTable(const std::filesystem::path& mountInfo) {
  std::vector<MountEntry> mounts;
  const std::optional<std::string> text = ReadWholeFile(mountInfo);
  if (!text) return mounts;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::optional<MountEntry> mount = ParseMountInfoLine(rest.substr(0, end));
    // Moves on before the check below, or a line that does not parse would be read again forever.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (!mount) continue;
    mount->removable = IsRemovableSource(mount->source);
    // A later mount over the same point hides the earlier one.
    std::erase_if(mounts,
                  [&mount](const MountEntry& seen) { return seen.target == mount->target; });
    // A mount that hides an earlier one takes its place at the end, so the result stays in the
    // order of the surviving lines.
    mounts.push_back(std::move(*mount));
  }
  return mounts;
}

}  // namespace platform::dos
