#include "platform/dos/mount_table.h"

#include <libmount/libmount.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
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

bool IsWithin(const std::filesystem::path& path, std::string_view tree) {
  const std::filesystem::path top(tree);
  return std::mismatch(top.begin(), top.end(), path.begin(), path.end()).first == top.end();
}

bool IsSystemPlace(const std::filesystem::path& target) {
  const std::filesystem::path place = target.lexically_normal();
  if (std::ranges::find(kSystemMountPoints, place.native()) != kSystemMountPoints.end())
    return true;
  if (IsWithin(place, kRunMedia)) return false;
  return std::ranges::any_of(kSystemTrees,
                             [&place](std::string_view tree) { return IsWithin(place, tree); });
}

struct TableFree {
  void operator()(libmnt_table* table) const { mnt_unref_table(table); }
};
struct IteratorFree {
  void operator()(libmnt_iter* iterator) const { mnt_free_iter(iterator); }
};

std::string TextOf(const char* text) {
  return text != nullptr ? text : "";
}

bool ReadsOne(const std::filesystem::path& file) {
  std::ifstream in(file);
  char flag = '0';
  return (in >> flag) && flag == '1';
}

bool IsRemovableSource(const std::string& source) {
  if (!source.starts_with("/dev/")) return false;
  std::error_code error;
  const std::filesystem::path device = std::filesystem::canonical(source, error);
  return !error && IsRemovableBlockDevice(device.filename().native());
}

}  // namespace

std::optional<MediumClass> MediumOf(const MountEntry& mount) {
  if (mount.fsRoot != "/" || mount.fsType.empty()) return std::nullopt;
  if (IsNetworkFilesystem(mount.fsType)) return MediumClass{DriveKind::kRemote, kDiskDescriptor};
  if (IsPseudoFilesystem(mount.fsType) || !mount.source.starts_with("/dev/")) return std::nullopt;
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
  const std::filesystem::path block =
      std::filesystem::canonical(sysfs / "class" / "block" / kernelName, error);
  if (error) return false;
  // A partition's flags are its disk's, one level up.
  const std::filesystem::path disk =
      std::filesystem::exists(block / "partition", error) ? block.parent_path() : block;
  if (ReadsOne(disk / "removable")) return true;
  return std::ranges::any_of(
      disk, [](const std::filesystem::path& part) { return part.native().starts_with("usb"); });
}

std::vector<MountEntry> ReadMountTable() {
  std::vector<MountEntry> mounts;
  const std::unique_ptr<libmnt_table, TableFree> table(
      mnt_new_table_from_file("/proc/self/mountinfo"));
  const std::unique_ptr<libmnt_iter, IteratorFree> iterator(mnt_new_iter(MNT_ITER_FORWARD));
  if (!table || !iterator) return mounts;
  libmnt_fs* fs = nullptr;
  while (mnt_table_next_fs(table.get(), iterator.get(), &fs) == 0) {
    MountEntry mount;
    mount.source = TextOf(mnt_fs_get_source(fs));
    mount.target = TextOf(mnt_fs_get_target(fs));
    mount.fsType = TextOf(mnt_fs_get_fstype(fs));
    mount.fsRoot = TextOf(mnt_fs_get_root(fs));
    mount.removable = IsRemovableSource(mount.source);
    // A later mount over the same point hides the earlier one.
    std::erase_if(mounts, [&mount](const MountEntry& seen) { return seen.target == mount.target; });
    mounts.push_back(std::move(mount));
  }
  return mounts;
}

}  // namespace platform::dos
