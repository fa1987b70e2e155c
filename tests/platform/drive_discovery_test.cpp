/*
 * Checks how mounted file systems, letter links and default drives are combined into one table of
 * drive letters. ClassifyMount decides whether a mount counts as a medium and of which kind,
 * IsRemovableBlockDevice reads the removable state from a sysfs tree, and ReadPinnedLetters
 * collects the letters chosen by links. ArrangeDrives then merges defaults, pins and mounts, with
 * pins ahead of defaults and media filling the free letters from D on. These steps take their
 * input as arguments, so the tests can use invented mounts and temporary folders; just the last
 * test goes through the shared drive table and its Refresh.
 */
#include "platform/dos/drive_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/mount_table.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::Drive;
using platform::dos::DriveKind;
using platform::dos::MountEntry;
namespace dos = platform::dos;

using voldex::test::DriveAt;

// Builds a table row. Its fsRoot keeps the default, which is what a mount of a whole file system
// looks like to the classifier; the bind case further down changes it.
MountEntry Mount(std::string source, std::string target, std::string fsType,
                 bool removable = false) {
  MountEntry mount;
  mount.source = std::move(source);
  mount.target = std::move(target);
  mount.fsType = std::move(fsType);
  mount.removable = removable;
  return mount;
}

// "D:/media/usb(2,240,/dev/sdb1,vfat)" for each drive.
std::string Describe(const std::vector<Drive>& drives) {
  // The kind is printed as its number, so the expected strings depend on the values of the enum.
  // Drives without a mounted device leave the last two fields empty, as in "C:/c(3,248,,)".
  std::string text;
  for (const Drive& drive : drives) {
    text += std::string{drive.letter, ':'} + drive.root.string() + "(" +
            std::to_string(static_cast<int>(drive.kind)) + "," +
            std::to_string(drive.mediaDescriptor) + "," + drive.device.string() + "," +
            drive.fsType + ") ";
  }
  return text;
}

TEST(MountTableTest, ClassifiesMountedFilesystemsAsMedia) {
  // Type, source and place all count. A disc image on a loop device is still a disc because of
  // iso9660, while squashfs and tmpfs are refused even below /mnt. "/home" itself is refused,
  // local or over the network, but a mount deeper inside a user's folder is accepted. A source
  // that is a tag and not a device path gives no medium.
  const struct {
    MountEntry mount;
    const char* medium;  // "kind/descriptor", or "-" for no medium
  } cases[] = {
      {Mount("/dev/sdb1", "/media/alice/USB", "vfat", true), "2/248"},
      {Mount("/dev/sdc1", "/run/media/alice/STICK", "exfat", true), "2/248"},
      {Mount("/dev/sda3", "/mnt/data", "ext4"), "3/248"},
      {Mount("/dev/sda4", "/home/alice/archive", "xfs"), "3/248"},
      {Mount("/dev/sr0", "/media/cdrom", "iso9660", true), "4/0"},
      {Mount("/dev/sr0", "/media/dvd", "udf", true), "4/0"},
      {Mount("/dev/loop3", "/mnt/image", "iso9660"), "4/0"},
      {Mount("server:/export", "/mnt/nfs", "nfs4"), "4/248"},
      {Mount("server:/export", "/mnt/nfs3", "nfs"), "4/248"},
      {Mount("//host/share", "/mnt/share", "cifs"), "4/248"},
      {Mount("//host/share", "/mnt/smb", "smb3"), "4/248"},
      {Mount("alice@host:", "/home/alice/remote", "fuse.sshfs"), "4/248"},
      {Mount("remote:", "/home/alice/cloud", "fuse.rclone"), "4/248"},
      // The system's own places and what is no medium at all.
      {Mount("/dev/sda2", "/", "ext4"), "-"},
      {Mount("/dev/sda1", "/boot/efi", "vfat"), "-"},
      {Mount("/dev/sda5", "/home", "ext4"), "-"},
      {Mount("/dev/sda6", "/var/lib/docker", "ext4"), "-"},
      {Mount("server:/home", "/home", "nfs4"), "-"},
      {Mount("/dev/vda", "/etc/hosts", "ext4"), "-"},
      {Mount("gvfsd-fuse", "/run/user/1000/gvfs", "fuse.gvfsd-fuse"), "-"},
      {Mount("/dev/loop0", "/snap/core/1234", "squashfs"), "-"},
      {Mount("/dev/loop5", "/mnt/squash", "squashfs"), "-"},
      {Mount("proc", "/proc", "proc"), "-"},
      {Mount("tmpfs", "/mnt/ram", "tmpfs"), "-"},
      {Mount("overlay", "/mnt/merged", "overlay"), "-"},
      {Mount("UUID=1234", "/mnt/tagged", "ext4"), "-"},
  };
  for (const auto& c : cases) {
    const std::optional<dos::MediumClass> medium = dos::ClassifyMount(c.mount);
    const std::string text = medium ? std::to_string(static_cast<int>(medium->kind)) + "/" +
                                          std::to_string(medium->mediaDescriptor)
                                    : "-";
    EXPECT_EQ(text, c.medium) << c.mount.target << " " << c.mount.fsType;
  }
  // With the default fsRoot this would pass like the ext4 row for "/mnt/data". Showing just a
  // subdirectory of the file system is what rules it out.
  MountEntry bind = Mount("/dev/sdb1", "/mnt/part", "ext4");
  bind.fsRoot = "/some/dir";
  EXPECT_FALSE(dos::ClassifyMount(bind).has_value());
}

TEST(MountTableTest, RemovableFlagComesFromThePartitionsDisk) {
  voldex::test::TempDir sysfs;
  // Lays out one disk the way sysfs does: the disk's folder with its "removable" file, a partition
  // folder inside it, and links to both under class/block. The partition gets no "removable" file
  // of its own, so the answer for "sda1" has to come from the folder above.
  const auto device = [&sysfs](const std::string& path, const std::string& removable) {
    const std::filesystem::path disk = sysfs.path() / "devices" / path;
    sysfs.WriteFile("devices/" + path + "/removable", removable + "\n");
    const std::string name = disk.filename();
    sysfs.WriteFile("devices/" + path + "/" + name + "1/partition", "1\n");
    // Called again for later disks, where it finds the folder in place and does nothing.
    std::filesystem::create_directories(sysfs.path() / "class" / "block");
    // The link hides the real device path until it is followed, and the bus the disk hangs on
    // shows in that path alone.
    std::filesystem::create_directory_symlink(disk, sysfs.path() / "class" / "block" / name);
    std::filesystem::create_directory_symlink(disk / (name + "1"),
                                              sysfs.path() / "class" / "block" / (name + "1"));
  };
  device("pci0000:00/0000:00:1f.2/ata1/host0/block/sda", "0");
  // The flag says 0, yet "sdb" and "sdb1" are expected to be removable: the path runs through a
  // USB bus, which is the one thing besides its names that sets this disk apart from sda.
  device("pci0000:00/0000:00:14.0/usb2/2-1/host6/block/sdb", "0");
  device("pci0000:00/0000:00:1f.2/ata2/host1/block/sr0", "1");
  const struct {
    const char* name;
    bool removable;
  } cases[] = {{"sda", false}, {"sda1", false}, {"sdb1", true},     {"sdb", true},
               {"sr0", true},  {"sr01", true},  {"nvme0n1", false}, {"", false}};
  // Names without an entry in the tree, such as "nvme0n1" and the empty one, count as not
  // removable.
  for (const auto& c : cases) {
    EXPECT_EQ(dos::IsRemovableBlockDevice(c.name, sysfs.path()), c.removable) << c.name;
  }
}

TEST(DriveDiscoveryTest, MediaTakeFreeLettersFromDInTheOrderOfTheirMountPoints) {
  const std::vector<Drive> defaults = {DriveAt('C', "/home/alice/.voldex/drive_c"),
                                       DriveAt('H', "/home/alice"), DriveAt('Z', "/")};
  std::vector<MountEntry> mounts;
  for (int i = 0; i < 8; ++i) {
    // Device names run backwards while mount points run forwards: m0 is on sdz1 and m7 on sds1.
    // Sorting by device would therefore give a visibly different result.
    mounts.push_back(Mount("/dev/sd" + std::string(1, static_cast<char>('z' - i)) + "1",
                           "/media/m" + std::to_string(i), "ext4"));
  }
  mounts.push_back(Mount("/dev/sda2", "/", "ext4"));
  // Added last, but "/media/cdrom" sorts before "/media/m0", so it receives D.
  mounts.push_back(Mount("/dev/sr0", "/media/cdrom", "iso9660", true));
  const std::string text = Describe(dos::ArrangeDrives(defaults, {}, mounts));
  EXPECT_EQ(text,
            "C:/home/alice/.voldex/drive_c(3,248,,) D:/media/cdrom(4,0,/dev/sr0,iso9660) "
            "E:/media/m0(3,248,/dev/sdz1,ext4) F:/media/m1(3,248,/dev/sdy1,ext4) "
            "G:/media/m2(3,248,/dev/sdx1,ext4) H:/home/alice(3,248,,) "
            "I:/media/m3(3,248,/dev/sdw1,ext4) J:/media/m4(3,248,/dev/sdv1,ext4) "
            "K:/media/m5(3,248,/dev/sdu1,ext4) L:/media/m6(3,248,/dev/sdt1,ext4) "
            "M:/media/m7(3,248,/dev/sds1,ext4) Z:/(3,248,,) ");
}

TEST(DriveDiscoveryTest, PinsWinAndTakeTheMediumOfTheirMountPoint) {
  const std::vector<Drive> defaults = {DriveAt('C', "/c"), DriveAt('Z', "/")};
  // A names a real mount point, D a plain folder, and Z a letter that a default already uses.
  const std::vector<dos::PinnedLetter> pins = {
      {'A', "/media/usb"}, {'D', "/srv/files"}, {'Z', "/mnt/elsewhere"}};
  const std::vector<MountEntry> mounts = {
      Mount("/dev/sdb1", "/media/usb", "vfat", true),
      Mount("/dev/sdb1", "/media/again", "vfat", true),  // the same device once more
      Mount("//host/share", "/mnt/share", "cifs"),
  };
  // A: takes kind, device and type from the mount at its target, while D: and Z: have no mount
  // there and fall back to 3 and 248. The second mount of /dev/sdb1 gets no letter because the
  // device is already on A:. The share moves on to E since D is pinned, and its source is not
  // reported as a device.
  EXPECT_EQ(Describe(dos::ArrangeDrives(defaults, pins, mounts)),
            "A:/media/usb(2,248,/dev/sdb1,vfat) C:/c(3,248,,) D:/srv/files(3,248,,) "
            "E:/mnt/share(4,248,,cifs) Z:/mnt/elsewhere(3,248,,) ");
}

TEST(DriveDiscoveryTest, PinnedLettersAreTheLetterLinksOfDosdevices) {
  voldex::test::TempDir home;
  const std::filesystem::path dosdevices = home.path() / "dosdevices";
  std::filesystem::create_directories(home.path() / "media" / "usb");
  std::filesystem::create_directories(dosdevices);
  // Small and capital letters both count. A relative target starts from the dosdevices folder, so
  // "../media" is the folder beside it. The link to "gone" is kept although its target is missing,
  // while "g::", "1:" and the plain file "h:" are not pins.
  std::filesystem::create_directory_symlink(home.path() / "media" / "usb", dosdevices / "d:");
  std::filesystem::create_directory_symlink("../media", dosdevices / "E:");
  std::filesystem::create_directory_symlink(home.path() / "gone", dosdevices / "f:");
  std::filesystem::create_directory_symlink(home.path() / "media", dosdevices / "g::");
  std::filesystem::create_directory_symlink(home.path() / "media", dosdevices / "1:");
  home.WriteFile("dosdevices/h:", "not a link");
  std::string text;
  for (const dos::PinnedLetter& pin : dos::ReadPinnedLetters(dosdevices)) {
    // Cutting off the temporary folder's path leaves text that is the same on each run.
    text +=
        std::string{pin.letter} + "=" + pin.target.lexically_relative(home.path()).string() + " ";
  }
  EXPECT_EQ(text, "D=media/usb E=media F=gone ");
  // Having no dosdevices folder is a normal state and simply means no pins.
  EXPECT_TRUE(dos::ReadPinnedLetters(home.path() / "none").empty());
}

TEST(DriveDiscoveryTest, RefreshAddsThePinsOfTheVoldexHome) {
  voldex::test::ScopedVoldexHome home;
  voldex::test::TempDir medium;
  std::filesystem::create_directories(home.home() / "dosdevices");
  // The link has to exist before Refresh, which is the step that picks it up.
  std::filesystem::create_directory_symlink(medium.path(), home.home() / "dosdevices" / "b:");
  dos::Drives().Refresh();
  const Drive* pinned = dos::Drives().Find('B');
  // Fatal, because the pointer is used in the lines that follow.
  ASSERT_NE(pinned, nullptr);
  // The expected path is resolved as well, since the temporary folder may itself be reached
  // through a link on some hosts.
  EXPECT_EQ(pinned->root, std::filesystem::canonical(medium.path()));
  EXPECT_EQ(pinned->kind, DriveKind::kFixed);
  EXPECT_FALSE(pinned->label.has_value());
  // Adding a pin must leave the default drives in place.
  EXPECT_EQ(dos::Drives().Find('C')->root, home.DriveC());
  EXPECT_NE(dos::Drives().Find('Z'), nullptr);
}

}  // namespace
