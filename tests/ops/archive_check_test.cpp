// The check made before an archive's contents are shown: an archive's name,
// and a volume whose archives were listed.
#include "ops/archive_views/archive_check.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/shell/message_box.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

// Stands for a window handle that is only passed through and compared with the owner each box was
// given.
constexpr platform::gui::Hwnd kOwner = 9;
constexpr unsigned kWarning = platform::kMbOk | platform::kMbIconExclamation;
constexpr const char kNotAnArchive[] =
    "Voldex can only show the contents of ARJ, ZIP, LZH, ZOO, PAK and ARC archives";

// Stored names have no dot: eight characters for the name, filled up with blanks, then three for
// the extension. "BACKUP  ZIP" is 6 + 2 + 3 = 11 characters, while "ZIP" and "BACKUP  ZI" are too
// short. Case counts, and of the numbered extensions tried A01 and A09 pass but A00 and A10 don't.
TEST(ArchiveCheckTest, OnlyElevenCharacterNamesWithAnArchiveExtensionPass) {
  const struct {
    const char* stored;
    bool passes;
  } cases[] = {
      {"BACKUP  ZIP", true},
      {"BACKUP  ARJ", true},
      {"BACKUP  LZH", true},
      {"BACKUP  PAK", true},
      {"BACKUP  ARC", true},
      {"BACKUP  ZOO", true},
      {"BACKUP  A01", true},
      {"BACKUP  A09", true},
      {"BACKUPS1ZIP", true},
      {"BACKUP  A10", false},
      {"BACKUP  A00", false},
      {"README  TXT", false},
      {"MAKEFILE", false},
      {"ZIP", false},
      {"BACKUP  ZI", false},
      {"BACKUP  zip", false},
      // Spans of the list that are no extension of it.
      {"BACKUP  P Z", false},
      {"BACKUP   ZI", false},
      {"BACKUP  RJ ", false},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so that the boxes counted below are this case's alone.
    test::ScriptedMessageBox boxes;
    auto volume = test::MakeVolume("ARCHIVES");
    // Gives the volume a listing, without which even a proper archive name would be refused.
    volume->SetListingName("VX000001");
    const FileRecord& file = test::AddFile(*volume, {c.stored});
    EXPECT_EQ(CheckArchiveContents(kOwner, file), c.passes) << c.stored;
    if (c.passes) {
      EXPECT_TRUE(boxes.shown().empty()) << c.stored;
      continue;
    }
    // An assertion that ends the test, because the next line takes the first box and there must be
    // one.
    ASSERT_EQ(boxes.shown().size(), 1u) << c.stored;
    const test::ShownMessage& box = boxes.shown()[0];
    EXPECT_EQ(box.owner, kOwner);
    EXPECT_EQ(box.text, kNotAnArchive);
    EXPECT_EQ(box.caption, "Archive-contents not available");
    EXPECT_EQ(box.flags, kWarning);
  }
}

// The volume gets no listing name here, so both files are refused. The extension is tested before
// the listing: README is told it is no archive, and only BACKUP gets the text with the volume's
// name. The two captions differ as well, "Archives-contents" against "Archive-contents".
TEST(ArchiveCheckTest, OnAVolumeWithoutListingAnArchiveNamesTheVolume) {
  const struct {
    const char* stored;
    const char* text;
    const char* caption;
  } cases[] = {
      {"BACKUP  ZIP", "The contents of archive-files on volume -OLD- 1995 have not been cataloged",
       "Archives-contents not available"},
      // A name that is no archive's is told first.
      {"README  TXT", kNotAnArchive, "Archive-contents not available"},
  };
  for (const auto& c : cases) {
    test::ScriptedMessageBox boxes;
    auto volume = test::MakeVolume("-OLD- 1995");
    EXPECT_FALSE(CheckArchiveContents(kOwner, test::AddFile(*volume, {c.stored}))) << c.stored;
    ASSERT_EQ(boxes.shown().size(), 1u) << c.stored;
    const test::ShownMessage& box = boxes.shown()[0];
    EXPECT_EQ(box.owner, kOwner);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.flags, kWarning);
  }
}

}  // namespace
}  // namespace voldex
