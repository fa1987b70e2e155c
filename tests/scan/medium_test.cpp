/*
 * Pins how a media descriptor and a disk size become a one-byte medium code with its display text,
 * and how drive numbers become kinds and picture names. The table cases feed the code that
 * MediumCode computes straight into MediumText and UsedBytesAreFileSizes. The drive tests first
 * map letters in the process-wide drive table, which the functions under test then consult.
 */
#include "scan/medium.h"

#include <gtest/gtest.h>

#include "platform/dos/drive_table.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

using Kind = platform::dos::DriveKind;

struct MediumCase {
  std::uint8_t descriptor;
  std::int64_t diskSize;
  // The expected code, which can differ from the descriptor: 0xF9 on a disk of 1,213,952 bytes
  // becomes 0xE9.
  std::uint8_t code;
  const char* text;
  bool usedBytesAreFileSizes;
};

class MediumCodeTest : public ::testing::TestWithParam<MediumCase> {};

TEST_P(MediumCodeTest, DescriptorAndDiskSizeGiveTheCodeAndItsText) {
  const MediumCase& medium = GetParam();
  const std::uint8_t code = MediumCode(medium.descriptor, medium.diskSize);
  EXPECT_EQ(code, medium.code);
  EXPECT_EQ(MediumText(code), medium.text);
  EXPECT_EQ(UsedBytesAreFileSizes(code), medium.usedBytesAreFileSizes);
}

INSTANTIATE_TEST_SUITE_P(
    Media, MediumCodeTest,
    ::testing::Values(MediumCase{0xF9, 1'213'952, 0xE9, "5.25\" 1.2 MB", false},
                      MediumCase{0xF9, 800'001, 0xE9, "5.25\" 1.2 MB", false},
                      MediumCase{0xF9, 800'000, 0xF9, "3.5\" 720 KB", false},
                      MediumCase{0xF9, 730'112, 0xF9, "3.5\" 720 KB", false},
                      MediumCase{0xF8, 9'000'000, 0xF8, "Stacker", true},
                      MediumCase{0xF8, 10'000'000, 0xF8, "Stacker", true},
                      MediumCase{0xF8, 10'000'001, 0xF7, "HardDisk", false},
                      MediumCase{0xF8, 40'000'000, 0xF7, "HardDisk", false},
                      MediumCase{0x00, 0, 0x43, "CD-ROM", true},
                      MediumCase{0x00, 650'000'000, 0x43, "CD-ROM", true},
                      MediumCase{0xF0, 1'457'664, 0xF0, "3.5\" 1.44 MB", false},
                      MediumCase{0xFE, 163'840, 0xFE, "5.25\" 160 KB", false},
                      MediumCase{0xFF, 327'680, 0xFF, "5.25\" 320 KB", false},
                      MediumCase{0xFC, 184'320, 0xFC, "5.25\" 180 KB", false},
                      MediumCase{0xFD, 368'640, 0xFD, "5.25\" 360 KB", false},
                      MediumCase{0xFA, 320'000, 0xFA, "Media 250 ??", false}));

TEST(MediumTextTest, CodesTheProbesNeverSetStillHaveTheirTexts) {
  EXPECT_EQ(MediumText(0xF1), "3.5\" 2.88 MB");
  EXPECT_EQ(MediumText(0x3F), "Floptical");
  EXPECT_EQ(MediumText(0x00), "Media 0 ??");
  EXPECT_EQ(MediumText(0x44), "Media 68 ??");
}

class DriveKindTest : public ::testing::Test {
 protected:
  void Map(char letter, Kind kind, std::uint8_t descriptor) {
    platform::dos::Drive drive;
    drive.letter = letter;
    // The letters share one tree, so mapped drives differ just in letter, kind and descriptor.
    drive.root = tree_.path();
    drive.kind = kind;
    drive.mediaDescriptor = descriptor;
    platform::dos::Drives().Map(drive);
  }

  test::ScopedVoldexHome home_;
  test::TempDir tree_;
};

TEST_F(DriveKindTest, IndexesAnswerTheKindOfTheirDrive) {
  Map('A', Kind::kRemovable, 0xF0);
  Map('E', Kind::kRemote, 0xF8);
  // Indexes count from zero for A:, so 4 is E:. Q: is not mapped and answers 0, as do -1 and 26,
  // which lie just outside the 26 letters.
  EXPECT_EQ(DriveKind(0), 2);
  EXPECT_EQ(DriveKind('C' - 'A'), 3);
  EXPECT_EQ(DriveKind(4), 4);
  EXPECT_EQ(DriveKind('Q' - 'A'), 0);
  EXPECT_EQ(DriveKind(-1), 0);
  EXPECT_EQ(DriveKind(26), 0);
}

TEST_F(DriveKindTest, PicturesFollowTheKindAndRemoteDrivesTheirDescriptor) {
  Map('E', Kind::kRemote, 0xF8);
  Map('F', Kind::kRemote, 0x00);
  EXPECT_EQ(DrivePicture('A', 2), "DrvFloppy");
  EXPECT_EQ(DrivePicture('C', 3), "DrvHardDisk");
  // E: and F: are both remote, so the descriptor decides: 0xF8 gives the network picture, 0x00 the
  // CD-ROM one.
  EXPECT_EQ(DrivePicture('E', 4), "DrvNetwork");
  EXPECT_EQ(DrivePicture('F', 4), "DrvCDRom");
  EXPECT_EQ(DrivePicture('Q', 4), "DrvCDRom");
  // The kind passed in decides, not the letter: C: gets the hard disk picture for 3 but the CD-ROM
  // one for 0 and 5.
  EXPECT_EQ(DrivePicture('C', 0), "DrvCDRom");
  EXPECT_EQ(DrivePicture('C', 5), "DrvCDRom");
}

}  // namespace
}  // namespace voldex
