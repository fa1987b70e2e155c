/*
 * Covers the two steps of labelling a disk: shaping an id into an 8.3 name, and writing it, where
 * a failure must return a nonzero code and tell the user once.
 */
#include "scan/volume_label.h"

#include <gtest/gtest.h>

#include "platform/shell/message_box.h"
#include "tests/scan/mapped_disk.h"

namespace voldex {
namespace {

TEST(LabelNameTest, LongIdsGetTheDotOfAnEightThreeName) {
  // The dot goes in after the eighth character once there is a ninth: eleven characters split 8
  // and 3, nine split 8 and 1, and exactly eight stay whole.
  EXPECT_EQ(LabelName("BACKUP19940"), "BACKUP19.940");
  EXPECT_EQ(LabelName("ABCDEFGHI"), "ABCDEFGH.I");
  EXPECT_EQ(LabelName("ABCDEFGH"), "ABCDEFGH");
  EXPECT_EQ(LabelName("MYDISK"), "MYDISK");
  EXPECT_EQ(LabelName(""), "");
}

class WriteVolumeLabelTest : public test::MappedDiskTest {
 protected:
  test::ScriptedMessageBox boxes_;
};

TEST_F(WriteVolumeLabelTest, ADiskThatCannotTakeALabelShowsTheLabelMessage) {
  // A plain directory has no file system of its own to hold a label.
  EXPECT_NE(WriteVolumeLabel(0, kDrive, "BACKUP19940"), 0);
  // Stops the test here if no box was shown, as the checks below index the first one.
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "An error occured while writing the volume-label on the disk !  Check if disk is "
            "write-protected.");
  EXPECT_EQ(boxes_.shown()[0].caption, "Labeling disk failed");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
}

}  // namespace
}  // namespace voldex
