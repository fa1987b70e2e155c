/*
 * Checks the text form in which a drive table passes from one copy of the drive layer to another.
 * Drives must come back from encoding and decoding unchanged, and malformed text must be refused.
 * The last test changes the table behind dos::Drives() and expects a new DriveTable to start from
 * that state, and an existing one to catch up through TakePublished.
 */
#include "platform/dos/drive_table_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dos/drive_table.h"
#include "tests/support/test_environment.h"

namespace {

namespace dos = platform::dos;

// Compares field by field, so a field added to Drive must be added here, or losing it on the trip
// goes unnoticed.
bool SameDrive(const dos::Drive& a, const dos::Drive& b) {
  return a.letter == b.letter && a.root == b.root && a.kind == b.kind &&
         a.mediaDescriptor == b.mediaDescriptor && a.label == b.label && a.device == b.device &&
         a.fsType == b.fsType;
}

TEST(DriveTableTextTest, EveryFieldSurvivesTheTrip) {
  dos::Drive plain = voldex::test::DriveAt('C', "/home/ann/.voldex/drive_c");
  // The byte 1f separates fields in the text and the percent sign starts an escape, so both must
  // be escaped to come back as part of a value.
  dos::Drive odd = voldex::test::DriveAt('D', "/media/ann/100% \x1e odd\x1f name");
  odd.kind = dos::DriveKind::kRemovable;
  odd.mediaDescriptor = 0xF0;
  odd.label = std::string("LABEL%\x1f");
  odd.device = "/dev/sdb1";
  odd.fsType = "vfat";
  dos::Drive unlabelledOptical = voldex::test::DriveAt('E', "/media/cdrom");
  unlabelledOptical.kind = dos::DriveKind::kRemote;
  unlabelledOptical.mediaDescriptor = 0;
  dos::Drive emptyLabel = voldex::test::DriveAt('F', "/mnt");
  emptyLabel.label = "";

  const std::vector<dos::Drive> drives = {plain, odd, unlabelledOptical, emptyLabel};
  const auto decoded = dos::DecodeDriveTable(dos::EncodeDriveTable(drives));
  ASSERT_TRUE(decoded.has_value());
  // Stops here on a wrong count, which keeps the indexing below in bounds.
  ASSERT_EQ(decoded->size(), drives.size());
  for (std::size_t i = 0; i < drives.size(); ++i) {
    EXPECT_TRUE(SameDrive((*decoded)[i], drives[i])) << drives[i].letter;
  }
  // Empty text is a valid table without drives, not an error.
  EXPECT_EQ(dos::DecodeDriveTable("")->size(), 0u);
}

TEST(DriveTableTextTest, TextThatIsNoTableIsRefused) {
  // In turn: too few fields, twice; a second field that is no number; 999, more than a byte holds;
  // and the escape %4 without its second digit. The literals are split because a hex escape would
  // swallow the digits after it.
  for (const char* text : {"C",
                           "C\x1f"
                           "3",
                           "C\x1fx\x1f"
                           "248\x1f"
                           "0\x1f\x1f/\x1f\x1f",
                           "C\x1f"
                           "3\x1f"
                           "999\x1f"
                           "0\x1f\x1f/\x1f\x1f",
                           "C\x1f"
                           "3\x1f"
                           "248\x1f"
                           "0\x1f\x1f/%4\x1f\x1f"}) {
    EXPECT_FALSE(dos::DecodeDriveTable(text).has_value()) << text;
  }
}

// The archive listing library holds its own copy of this layer: a letter
// the program maps while it runs must reach it through the published table.
TEST(DriveTableTextTest, AnotherCopyTakesTheTableAsItWasLastChanged) {
  voldex::test::ScopedVoldexHome home;
  voldex::test::TempDir media;
  dos::Drive drive = voldex::test::DriveAt('Q', media.path());
  drive.label = "MEDIA";
  dos::Drives().Map(drive);

  dos::DriveTable otherCopy;
  ASSERT_NE(otherCopy.Find('Q'), nullptr);
  EXPECT_EQ(otherCopy.Find('Q')->root, media.path());
  EXPECT_EQ(otherCopy.Find('Q')->label, "MEDIA");

  // otherCopy was built while Q was mapped and keeps it until TakePublished; C must survive that.
  dos::Drives().Unmap('Q');
  ASSERT_TRUE(otherCopy.TakePublished());
  EXPECT_EQ(otherCopy.Find('Q'), nullptr);
  EXPECT_NE(otherCopy.Find('C'), nullptr);
}

}  // namespace
