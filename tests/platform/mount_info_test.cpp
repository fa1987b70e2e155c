/*
 * Checks the reading of Linux mountinfo data, first line by line through ParseMountInfoLine, then
 * as a table through ReadMountTable. The table is read once from a written file with known content
 * and once from the running process, where only the root mount can be relied on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/mount_table.h"
#include "tests/support/temp_dir.h"

namespace {

namespace dos = platform::dos;

// "source target type root" of a parsed line, or "-" for none.
std::string Describe(const std::optional<dos::MountEntry>& mount) {
  // One string lets a single comparison cover four fields. "-" cannot be mistaken for an entry,
  // which always contains three spaces.
  if (!mount) return "-";
  return mount->source + " " + mount->target.string() + " " + mount->fsType + " " + mount->fsRoot;
}

TEST(MountInfoTest, LinesGiveSourceTargetTypeAndRoot) {
  // In the first line the fourth field "/" is the root and the fifth, /media/usb, the target. Type
  // and source, vfat and /dev/sdb1, follow the lone dash, whose position varies with the number of
  // tags before it.
  const struct {
    const char* line;
    const char* mount;
  } cases[] = {
      {"36 35 98:0 / /media/usb rw,noatime shared:1 - vfat /dev/sdb1 rw,fmask=0022",
       "/dev/sdb1 /media/usb vfat /"},
      // Any number of tags before the dash, none included.
      {"27 1 254:0 / / rw,relatime - ext4 /dev/vda rw", "/dev/vda / ext4 /"},
      {"40 31 0:37 / /mnt/x rw master:3 propagate_from:2 unbindable - nfs4 srv:/export rw",
       "srv:/export /mnt/x nfs4 /"},
      // A bind mount of a part of a filesystem.
      {"50 27 8:1 /srv/data /mnt/bind rw - ext4 /dev/sda1 rw",
       "/dev/sda1 /mnt/bind ext4 /srv/data"},
      // Spaces, tabs and backslashes come escaped as octal.
      {"41 27 8:17 / /media/alice/MY\\040DISK\\011A rw - exfat /dev/sdc1 rw",
       "/dev/sdc1 /media/alice/MY DISK\tA exfat /"},
      {"42 27 0:50 / /mnt/share rw - cifs //host/a\\134b rw", "//host/a\\b /mnt/share cifs /"},
      // A backslash without three octal digits stays.
      {"43 27 0:51 / /mnt/a\\09 rw - tmpfs tmp\\ rw", "tmp\\ /mnt/a\\09 tmpfs /"},
      // What is no mountinfo line.
      {"", "-"},
      {"36 35 98:0 / /media/usb rw,noatime shared:1 vfat /dev/sdb1 rw", "-"},
      {"36 35 98:0 / /media/usb rw - vfat", "-"},
      {"- vfat /dev/sdb1 rw", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(dos::ParseMountInfoLine(c.line)), c.mount) << c.line;
  }
}

TEST(MountInfoTest, TableKeepsTheLastMountOfEachMountPoint) {
  const voldex::test::TempDir dir;
  // /mnt/point is mounted twice and only the later mount counts, listed at its own place after
  // /mnt/other. The line that is no mount is skipped without ending the reading, and the last line
  // counts although no newline follows it.
  const std::filesystem::path mountInfo =
      dir.WriteFile("mountinfo",
                    "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
                    "60 27 0:40 / /mnt/point rw - tmpfs first rw\n"
                    "not a mount line\n"
                    "61 27 0:41 / /mnt/other rw - nfs srv:/a rw\n"
                    "62 60 0:42 / /mnt/point rw - tmpfs second rw");
  std::vector<std::string> mounts;
  for (const dos::MountEntry& mount : dos::ReadMountTable(mountInfo)) {
    mounts.push_back(mount.source + " " + mount.target.string());
    // None of these sources is a block device, so none may be marked removable.
    EXPECT_FALSE(mount.removable) << mount.source;
  }
  EXPECT_EQ(mounts,
            (std::vector<std::string>{"proc /proc", "srv:/a /mnt/other", "second /mnt/point"}));
  // A file that cannot be opened gives an empty table, not an exception.
  EXPECT_TRUE(dos::ReadMountTable(dir.path() / "missing").empty());
}

TEST(MountInfoTest, ThisProcessHasARootMount) {
  const std::vector<dos::MountEntry> mounts = dos::ReadMountTable();
  const auto root = std::find_if(mounts.begin(), mounts.end(),
                                 [](const dos::MountEntry& mount) { return mount.target == "/"; });
  // Must be an ASSERT, since the next line would otherwise dereference the end iterator. The type
  // of the root differs between hosts, so it only has to be present.
  ASSERT_NE(root, mounts.end());
  EXPECT_FALSE(root->fsType.empty());
}

}  // namespace
