/*
 * Checks what mapped drive letters answer for volume labels, media descriptors, drive kinds and
 * disk space. Tests build FAT and ext2 images with the host's mkfs tools, map them as the device
 * behind a letter, then call the dos functions by that letter. The drive table is the shared
 * state: MapDrive hands back a copy, so a changed Drive counts only after it is mapped again.
 * Labels are read back through a DosFind search, so the writing tests depend on the searching side
 * as well.
 */
#include "platform/dos/disk_services.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_find.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/host_program.h"
#include "platform/dos/volume_label.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::DosError;
using platform::dos::Drive;
using platform::dos::DriveKind;
namespace dos = platform::dos;

// Real filesystem images made by the filesystems' own tools (no root
// needed), mapped as the devices of drives whose root is a plain directory.
class DiskServicesTest : public testing::Test {
 protected:
  DiskServicesTest() { std::filesystem::create_directory(root_); }

  // Runs a tool that install-deps provides.
  void Run(std::vector<std::string> command) {
    // ASSERT_ macros return without a value and so need a void function. That is why FatImage and
    // Ext2Image, which return paths, leave the running and checking to this one.
    const std::optional<std::filesystem::path> tool = dos::FindHostProgram(command.front());
    ASSERT_TRUE(tool.has_value()) << command.front() << " is missing: run tools/install-deps.sh";
    ASSERT_EQ(dos::RunHostProgram(*tool, command), 0) << command.front();
  }

  // The first option must be the size in 1024-byte blocks, because mkfs.fat expects it right after
  // the image path: {"1440", "-n", "OLD"} makes a 1.44 MB floppy labelled OLD.
  std::filesystem::path FatImage(const std::string& name, std::vector<std::string> options) {
    const std::filesystem::path image = media_.path() / name;
    std::vector<std::string> command{"mkfs.fat", "-C"};
    command.insert(command.end(), options.begin(), options.end());
    // Goes in behind "mkfs.fat" and "-C", which gives mkfs.fat -C image 1440 -n OLD.
    command.insert(command.begin() + 2, image.string());
    Run(command);
    return image;
  }

  // -F makes mkfs.ext2 accept a path that is not a block device.
  std::filesystem::path Ext2Image(const std::string& name, const std::string& label) {
    const std::filesystem::path image = media_.path() / name;
    Run({"mkfs.ext2", "-q", "-F", "-L", label, image.string(), "1024"});
    return image;
  }

  // Maps the letter anew, replacing what it stood for before. Without a device the drive is just
  // the directory root_.
  Drive MapDrive(char letter, std::filesystem::path device = {}, std::string fsType = {}) {
    Drive drive;
    drive.letter = letter;
    drive.root = root_;
    drive.device = std::move(device);
    drive.fsType = std::move(fsType);
    dos::Drives().Map(drive);
    return drive;
  }

  // The label a search for the label entry finds, "(none)" when it finds
  // none.
  std::string Label(char letter, std::string directory = "\\") {
    dos::DosFind find;
    dos::FindEntry entry;
    const std::string pattern = std::string{letter, ':'} + directory + "*.*";
    // Errors come back as text, so one string comparison covers a label, its absence and a failure
    // such as "error 21".
    const DosError error = find.First(pattern, dos::kAttributeVolumeLabel, entry);
    if (error == dos::kNoMoreFiles) return "(none)";
    if (error != dos::kNoError) return "error " + std::to_string(error);
    EXPECT_EQ(entry.attributes, dos::kAttributeVolumeLabel);
    // A directory holds at most one label entry, so the search must end right after it.
    EXPECT_EQ(find.Next(entry), dos::kNoMoreFiles);
    return entry.name;
  }

  voldex::test::ScopedVoldexHome home_;
  voldex::test::TempDir media_;
  // Built from media_.path(), so media_ must stay declared above it. The directory itself is made
  // in the constructor body, which runs after the members are ready.
  std::filesystem::path root_ = media_.path() / "root";
};

TEST_F(DiskServicesTest, LabelComesFromTheFilesystemInItsEightDotThreeForm) {
  MapDrive('F', FatImage("floppy.img", {"1440", "-n", "BACKUP19940"}), "vfat");
  std::filesystem::create_directory(root_ / "SUB");
  // The 11 label characters split after the eighth: BACKUP19 and 940.
  EXPECT_EQ(Label('F'), "BACKUP19.940");
  EXPECT_EQ(Label('F', "\\SUB\\"), "(none)");  // only the root holds the label

  MapDrive('G', Ext2Image("disk.img", "Photos 2024"), "ext2");
  // Upper-cased and split at the same place, the blank counting as a character: "PHOTOS 2" and
  // "024".
  EXPECT_EQ(Label('G'), "PHOTOS 2.024");

  Drive plain = MapDrive('P');
  EXPECT_EQ(Label('P'), "(none)");  // a directory has no label of its own
  // For a drive without a device the label comes from the Drive entry, and shows once the changed
  // copy is mapped.
  plain.label = "DISC1";
  dos::Drives().Map(plain);
  EXPECT_EQ(Label('P'), "DISC1");
}

TEST_F(DiskServicesTest, LabelTextsTakeTheFormOfALabelEntry) {
  // A label is cut to 11 characters, upper-cased and split 8 + 3: "my backup disk" keeps "my
  // backup d" and becomes "MY BACKU" and "P D". Dots and asterisks turn into underscores, trailing
  // blanks go, and a character outside Windows-1252 becomes a single underscore although it takes
  // three bytes in UTF-8.
  const struct {
    const char* label;
    const char* entry;
  } cases[] = {
      {"DISC1", "DISC1"},
      {"BACKUP19940", "BACKUP19.940"},
      {"my backup disk", "MY BACKU.P D"},
      {"12345678", "12345678"},
      {"a.b*c", "A_B_C"},
      {"caf\xC3\xA9", "CAF\xC9"},
      {"\xE6\x97\xA5", "_"},
      {"NAME   ", "NAME"},
      {"12345678 ABCD", "12345678. AB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::LabelEntryName(c.label).value_or("(none)"), c.entry) << c.label;
  }
  // An empty or blank text gives no entry at all, not an entry with an empty name.
  EXPECT_FALSE(dos::LabelEntryName("").has_value());
  EXPECT_FALSE(dos::LabelEntryName("   ").has_value());
}

TEST_F(DiskServicesTest, MediaDescriptorIsTheFatMediaByteWhereThereIsOne) {
  // In the first two rows the mapped byte differs from the one in the image, which proves that the
  // image is read. The other rows fall back to the mapped byte: ext2 has no such byte, the garbage
  // file is no FAT file system, one image does not exist, and the last drive has no device.
  const struct {
    std::filesystem::path device;
    std::string fsType;
    std::uint8_t mapped;
    std::uint8_t answered;
  } cases[] = {
      {FatImage("floppy.img", {"1440"}), "vfat", 0xF8, 0xF0},
      {FatImage("other.img", {"4096", "-M", "0xFA"}), "msdos", 0xF8, 0xFA},
      {Ext2Image("disk.img", "X"), "ext2", 0xF8, 0xF8},
      {media_.WriteFile("garbage.img", std::string(512, 'x')), "vfat", 0xF8, 0xF8},
      {media_.path() / "missing.img", "vfat", 0xF8, 0xF8},
      {{}, "iso9660", 0, 0},
  };
  for (const auto& c : cases) {
    Drive drive = MapDrive('M', c.device, c.fsType);
    drive.mediaDescriptor = c.mapped;
    dos::Drives().Map(drive);
    // No row expects 0x55, so a call that reports success without storing a descriptor fails the
    // next check.
    std::uint8_t descriptor = 0x55;
    EXPECT_EQ(dos::GetMediaDescriptor('M', descriptor), dos::kNoError) << c.device;
    EXPECT_EQ(descriptor, c.answered) << c.device;
  }
}

TEST_F(DiskServicesTest, DriveWithoutItsDirectoryIsNotReady) {
  Drive drive = MapDrive('N');
  drive.root = media_.path() / "no-medium";
  dos::Drives().Map(drive);
  std::uint8_t descriptor = 0;
  dos::DiskSpace space;
  EXPECT_EQ(dos::GetMediaDescriptor('N', descriptor), dos::kDriveNotReady);
  EXPECT_EQ(dos::GetDiskSpace('N', space), dos::kDriveNotReady);
  // 21 is the number of kDriveNotReady; the search reports it instead of claiming that there is no
  // label.
  EXPECT_EQ(Label('N'), "error 21");
  EXPECT_EQ(dos::CreateVolumeLabel('N', "LABEL"), dos::kDriveNotReady);
  EXPECT_EQ(dos::GetDriveKind('N'), DriveKind::kFixed);  // the drive is there, its medium not

  // Q is never mapped, which is a different error from a mapped drive whose directory is absent.
  EXPECT_EQ(dos::GetMediaDescriptor('Q', descriptor), dos::kInvalidDrive);
  EXPECT_EQ(dos::GetDiskSpace('Q', space), dos::kInvalidDrive);
  EXPECT_EQ(dos::GetDriveKind('Q'), DriveKind::kUnknown);
}

TEST_F(DiskServicesTest, DriveKindIsTheMappedOne) {
  for (const DriveKind kind : {DriveKind::kRemovable, DriveKind::kFixed, DriveKind::kRemote}) {
    Drive drive = MapDrive('K');
    drive.kind = kind;
    dos::Drives().Map(drive);
    // Mapped as K and asked for as k: letters match in either case.
    EXPECT_EQ(dos::GetDriveKind('k'), kind);
  }
}

TEST_F(DiskServicesTest, DiskSpaceIsTheFilesystemsInFull) {
  MapDrive('S');
  dos::DiskSpace space;
  ASSERT_EQ(dos::GetDiskSpace('S', space), dos::kNoError);
  struct statvfs info;
  ASSERT_EQ(statvfs(root_.c_str(), &info), 0);
  // Other programs may write to the same file system meanwhile.
  constexpr double kSlack = 64 << 20;
  // Block counts are in units of f_frsize, and 1ULL keeps the product in 64 bits. The total is
  // compared exactly; the free space may differ by kSlack, 64 MiB.
  EXPECT_EQ(space.totalBytes, static_cast<std::int64_t>(1ULL * info.f_blocks * info.f_frsize));
  // f_bavail counts the blocks open to ordinary users, without the reserve that f_bfree includes.
  EXPECT_NEAR(space.freeBytes, static_cast<double>(1ULL * info.f_bavail * info.f_frsize), kSlack);
  EXPECT_GE(space.freeBytes, 0);
  EXPECT_LE(space.freeBytes, space.totalBytes);
}

TEST_F(DiskServicesTest, LabelsAreWrittenWithTheFilesystemsOwnTool) {
  const struct {
    std::filesystem::path device;
    std::string fsType;
  } cases[] = {
      {FatImage("floppy.img", {"1440", "-n", "OLD"}), "vfat"},
      {Ext2Image("disk.img", "OLD"), "ext2"},
  };
  for (const auto& c : cases) {
    MapDrive('W', c.device, c.fsType);
    // Starts from a label that mkfs wrote, then goes through removing it, writing one where there
    // is none, and replacing one. Reading back after each step shows that the image itself
    // changed.
    ASSERT_EQ(Label('W'), "OLD") << c.fsType;
    EXPECT_EQ(dos::DeleteVolumeLabel('W'), dos::kNoError) << c.fsType;
    EXPECT_EQ(Label('W'), "(none)") << c.fsType;
    EXPECT_EQ(dos::CreateVolumeLabel('W', "BACKUP19.940"), dos::kNoError) << c.fsType;
    EXPECT_EQ(Label('W'), "BACKUP19.940") << c.fsType;
    EXPECT_EQ(dos::CreateVolumeLabel('W', "NEW"), dos::kNoError) << c.fsType;
    EXPECT_EQ(Label('W'), "NEW") << c.fsType;
  }
}

TEST_F(DiskServicesTest, LabelThatCannotBeWrittenAnswersADosError) {
  MapDrive('P');
  EXPECT_EQ(dos::CreateVolumeLabel('P', "NEW"), dos::kAccessDenied);  // a plain directory
  EXPECT_EQ(dos::DeleteVolumeLabel('P'), dos::kAccessDenied);

  // An ISO 9660 drive is refused by its type; the empty image file does not matter.
  MapDrive('O', media_.WriteFile("disc.iso", ""), "iso9660");
  EXPECT_EQ(dos::CreateVolumeLabel('O', "NEW"), dos::kWriteProtected);

  MapDrive('U', media_.WriteFile("unknown.img", ""), "hfsplus");
  EXPECT_EQ(dos::CreateVolumeLabel('U', "NEW"), dos::kAccessDenied);  // no tool for it

  // Zeros are no FAT file system, but the drive claims vfat, so the label tool is run and its
  // failure becomes the DOS error.
  MapDrive('B', media_.WriteFile("broken.img", std::string(4096, '\0')), "vfat");
  EXPECT_EQ(dos::CreateVolumeLabel('B', "NEW"), dos::kAccessDenied);  // the tool fails

  MapDrive('F', FatImage("floppy.img", {"1440", "-n", "KEEP"}), "vfat");
  // Twelve characters are one more than a label holds. "BACKUP19.940" passes elsewhere because its
  // dot is a separator and not one of the 11. The refusal leaves KEEP in place.
  EXPECT_EQ(dos::CreateVolumeLabel('F', "TWELVECHARS1"), dos::kInvalidParameter);
  EXPECT_EQ(dos::CreateVolumeLabel('F', ""), dos::kInvalidParameter);
  EXPECT_EQ(Label('F'), "KEEP");
  EXPECT_EQ(dos::CreateVolumeLabel('Q', "NEW"), dos::kInvalidDrive);
}

}  // namespace
