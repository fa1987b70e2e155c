/*
 * Checks the first step of a scan, which turns a drive letter into a fresh volume with label,
 * medium, date and space figures but no files yet. When the drive cannot be selected, the user is
 * asked to retry or cancel, and the tests script that answer through the message box service.
 * Success returns 0; giving up returns the DOS error and leaves the volume null. Either way the
 * current DOS directory must be what it was before.
 */
#include "scan/scan_volume.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos/disk_services.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/shell/message_box.h"
#include "tests/scan/mapped_disk.h"

namespace voldex {
namespace {

constexpr const char* kNoDiskText =
    "There is no disk in drive D. \r Insert a disk, and then try again.";

class PrepareScanVolumeTest : public test::MappedDiskTest {};

TEST_F(PrepareScanVolumeTest, BuildsAFreshVolumeFromTheDrive) {
  // Descriptor 0x00 is what makes the medium code 0x43 below.
  MapDisk(0x00, "BACKUP19940");
  platform::dos::DiskSpace space;
  ASSERT_EQ(platform::dos::GetDiskSpace(kDrive, space), 0);

  ScanVolume scan;
  // The lower-case letter is deliberate: the scan and its volume must both carry 'D'.
  ASSERT_EQ(PrepareScanVolume('d', scan, 0), 0);
  ASSERT_NE(scan.volume, nullptr);
  const Volume& volume = *scan.volume;
  EXPECT_EQ(scan.drive, 'D');
  // The label's 8.3 form BACKUP19.940 loses its dot.
  EXPECT_EQ(scan.diskLabel, "BACKUP19940");
  EXPECT_EQ(volume.Id(), "BACKUP19940");
  EXPECT_EQ(volume.DriveLetter(), 'D');
  EXPECT_EQ(volume.MediumCode(), 0x43);
  // Comes from the fixture's fixed clock, as day, month and two-digit year.
  EXPECT_EQ(volume.CataloguedOn(), "16-12-26");
  EXPECT_EQ(volume.IconIndex(), -1);
  EXPECT_TRUE(volume.inGroup);
  EXPECT_FALSE(volume.rememberedDescription);
  EXPECT_EQ(volume.FileCount(), 0);
  EXPECT_EQ(volume.firstFile, nullptr);
  EXPECT_NE(volume.firstDirectory, nullptr);
  // Other programs may write to the same file system meanwhile. Used space
  // comes from the full figures, then saturates like free space: a disk
  // larger than the record's field never reads as empty.
  constexpr double kSlack = 64 << 20;
  // With 3,000,000,000 bytes free the expected figure is 2,147,483,647, the largest signed 32-bit
  // value.
  const auto stored = [](std::int64_t bytes) {
    return static_cast<double>(std::min<std::int64_t>(bytes, 2147483647));
  };
  EXPECT_NEAR(volume.FreeBytes(), stored(space.freeBytes), kSlack);
  // The subtraction has to come before the cap. For 5,000,000,000 bytes in total and 4,000,000,000
  // free it gives 1,000,000,000, while capping both first would give 0.
  EXPECT_NEAR(volume.UsedBytes(), stored(space.totalBytes - space.freeBytes), kSlack);
}

TEST_F(PrepareScanVolumeTest, ADiskWithoutALabelGivesAnEmptyLabelAndId) {
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  EXPECT_EQ(scan.diskLabel, "");
  EXPECT_EQ(scan.volume->Id(), "");
}

TEST_F(PrepareScanVolumeTest, KeepsTheCurrentDirectory) {
  // A directory on another drive than D:, so a scan that left D: current would show.
  ASSERT_EQ(platform::dos::SetCurrentDosDirectory("C:\\WINDOWS"), 0);
  const std::string before = platform::dos::CurrentDosDirectory();
  ScanVolume scan;
  ASSERT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  EXPECT_EQ(platform::dos::CurrentDosDirectory(), before);
}

class MissingDiskTest : public test::MappedDiskTest {
 protected:
  // The base class has mapped D: by now, so the letter stays mapped while its tree is gone.
  MissingDiskTest() { std::filesystem::remove_all(Root()); }
  test::ScriptedMessageBox boxes_;
};

TEST_F(MissingDiskTest, CancelAnswersTheDosErrorAndBuildsNoVolume) {
  // Answers are used in this order: Retry meets the same missing tree and brings up a second box,
  // which Cancel ends. That is why two boxes are expected.
  boxes_.Answer(platform::kIdRetry);
  boxes_.Answer(platform::kIdCancel);
  const std::string before = platform::dos::CurrentDosDirectory();
  ScanVolume scan;
  EXPECT_EQ(PrepareScanVolume(kDrive, scan, 0), platform::dos::kDriveNotReady);
  EXPECT_EQ(scan.volume, nullptr);
  EXPECT_EQ(platform::dos::CurrentDosDirectory(), before);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, kNoDiskText);
  EXPECT_EQ(boxes_.shown()[0].caption, "Error selecting drive");
  EXPECT_EQ(boxes_.shown()[0].flags, 0x15u);
}

// Inserts the disk while the no-disk question is on screen.
class DiskInsertingBox : public platform::MessageBoxService {
 public:
  // Installs itself as the process-wide service, so it must exist before the scan that should
  // reach it and stay alive until that scan returns.
  explicit DiskInsertingBox(std::filesystem::path root) : root_(std::move(root)) {
    platform::SetMessageBoxService(this);
  }
  ~DiskInsertingBox() override { platform::SetMessageBoxService(nullptr); }

  int Show(platform::Hwnd, std::string_view text, std::string_view, unsigned) override {
    texts.emplace_back(text);
    // The tree has to be back before Retry is returned, since the next attempt follows at once.
    // Each call records its text, so a second question would fail the test.
    std::filesystem::create_directories(root_);
    return platform::kIdRetry;
  }
  void Beep() override {}

  std::vector<std::string> texts;

 private:
  std::filesystem::path root_;
};

TEST_F(MissingDiskTest, RetryTriesTheDriveAgain) {
  DiskInsertingBox inserting(Root());
  ScanVolume scan;
  EXPECT_EQ(PrepareScanVolume(kDrive, scan, 0), 0);
  EXPECT_NE(scan.volume, nullptr);
  EXPECT_EQ(inserting.texts, std::vector<std::string>{kNoDiskText});
}

}  // namespace
}  // namespace voldex
