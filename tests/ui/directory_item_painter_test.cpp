/*
 * Paints single directory items into a recording device context and checks the recorded texts,
 * lines and rings at exact pixel positions. Directory() adds a record with fixed figures to the
 * fixture's volume, and PaintDirectoryItem draws it in one of four list layouts. The expectations
 * then look calls up by their text, or by pen colour for lines. Tests that go through several
 * layouts share one recording, so they clear it at the start of each round.
 */
#include "ui/list_painting/directory_item_painter.h"

#include <gtest/gtest.h>

#include "tests/support/catalog_builder.h"
#include "tests/ui/painting_checks.h"

namespace voldex::test {
namespace {

using platform::gui::kDtRight;

// The top is 100 rather than 0, so a painter that ignored the item's position would fail. The
// height of 20 also differs from the 16 of a text line, which keeps item height and line height
// apart in the expectations.
constexpr Rect kItem{0, 100, 400, 120};
// The path column starts 10 after the two figure columns of 59 from x 3.
constexpr int kPathLeft = 3 + 59 + 59 + 10;

class DirectoryItemPainterTest : public PainterTest {
 protected:
  DirectoryItemPainterTest() : volume_(MakeVolume("TOOLS")) {}

  // Each call adds a further directory under the next number, starting at 1, even when a loop
  // passes the same path again. The byte and file figures are the ones the expected texts spell
  // out.
  const DirectoryRecord& Directory(std::string_view path) {
    DirectoryRecord& directory = AddDirectory(*volume_, path, ++number_);
    directory.SetBytes(1'234'567);
    directory.SetFiles(12);
    return directory;
  }

  std::unique_ptr<Volume> volume_;
  std::uint16_t number_ = 0;
};

TEST_F(DirectoryItemPainterTest, FiguresComeFirstInTheNormalFont) {
  const ListDisplay display = DirectoryDisplay(kSingleLine3D);
  PaintDirectoryItem(Request(display, kItem), Directory("DOS\\"));

  // Texts run from the item's top, one line high.
  const RecordedCall bytes = Text("1,234,567");
  // Both figure columns are 59 wide: 3 to 62 for the bytes and 62 to 121 for the file count. The
  // path then starts 10 further on, at 131.
  EXPECT_EQ(bytes.rect, (Rect{3, 100, 62, 116}));
  EXPECT_TRUE(bytes.format & kDtRight);
  EXPECT_EQ(bytes.font, display.normalFont);
  const RecordedCall files = Text("      12F");
  EXPECT_EQ(files.rect, (Rect{62, 100, 121, 116}));
  EXPECT_TRUE(files.format & kDtRight);
  const RecordedCall path = Text("DOS\\");
  EXPECT_EQ(path.rect, (Rect{kPathLeft, 100, 400, 116}));
  EXPECT_FALSE(path.format & kDtRight);
  EXPECT_EQ(path.font, display.normalFont);
}

struct TreeCase {
  const char* path;
  const char* shown;
  int indent;
};

class DirectoryTreeTest : public DirectoryItemPainterTest,
                          public ::testing::WithParamInterface<TreeCase> {};

TEST_P(DirectoryTreeTest, TreeShowsTheLastComponentIndentedWithBranchLines) {
  for (const int listType : {kIconDualLine3D, kIconDualLine}) {
    SCOPED_TRACE(listType);
    // Without this the second layout would be checked against the calls of the first as well, and
    // the line count below would be doubled.
    dc_.Clear();
    const ListDisplay display = DirectoryDisplay(listType);
    PaintDirectoryItem(Request(display, kItem), Directory(GetParam().path));

    const int left = kPathLeft + GetParam().indent;
    EXPECT_EQ(Text(GetParam().shown).rect, (Rect{left, 100, 400, 116}));
    std::vector<RecordedCall> branch;
    // The outline is recorded as lines too, four to a ring, so the black pen is what tells the
    // branch lines from it.
    for (const RecordedCall& line : dc_.Lines()) {
      if (line.pen.colour == platform::gui::Rgb(0, 0, 0)) branch.push_back(line);
    }
    if (GetParam().indent == 0) {
      EXPECT_TRUE(branch.empty());
      // Continues rather than returns, so that the second layout is also checked for entries
      // without an indent.
      continue;
    }
    // A vertical line 15 left of the text from the line's top to 3 below
    // its bottom, and a horizontal one at half the line height up to 2
    // before the text, both with the default pen.
    ASSERT_EQ(branch.size(), 2u);
    // For "DOS\UTILS\" the text starts at 131 + 30 = 161, so the vertical line stands at x 146
    // from y 100 to 119 and the horizontal one runs at y 108 from 146 to 159.
    EXPECT_EQ(branch[0].from, (Point{left - 15, 100}));
    EXPECT_EQ(branch[0].to, (Point{left - 15, 119}));
    EXPECT_EQ(branch[1].from, (Point{left - 15, 108}));
    EXPECT_EQ(branch[1].to, (Point{left - 2, 108}));
    EXPECT_EQ(branch[0].pen, platform::gui::Pen{});
  }
}

// The indent is 30 for each level below the first: "A\B\C\" has two parents and gives 60. A
// top-level directory is drawn like the root, without indent or branch.
INSTANTIATE_TEST_SUITE_P(Paths, DirectoryTreeTest,
                         ::testing::Values(TreeCase{"[root]", "[root]", 0},
                                           TreeCase{"DOS\\", "DOS", 0},
                                           TreeCase{"DOS\\UTILS\\", "UTILS", 30},
                                           TreeCase{"A\\B\\C\\", "C", 60}));

TEST_F(DirectoryItemPainterTest, FullPathLayoutsDrawThePathUnchanged) {
  for (const int listType : {kSingleLine3D, kSingleLine3DButton}) {
    SCOPED_TRACE(listType);
    dc_.Clear();
    const ListDisplay display = DirectoryDisplay(listType);
    PaintDirectoryItem(Request(display, kItem), Directory("A\\B\\C\\"));
    EXPECT_EQ(Text("A\\B\\C\\").rect, (Rect{kPathLeft, 100, 400, 116}));
    // A raised ring is four lines, so equality means that no line is left over that could be a
    // branch.
    EXPECT_TRUE(dc_.Lines().size() == RaisedRings(dc_).size() * 4);
  }
}

TEST_F(DirectoryItemPainterTest, OutlineInLayouts1And3Only) {
  for (const int listType : {kIconDualLine3D, kIconDualLine, kSingleLine3D, kSingleLine3DButton}) {
    SCOPED_TRACE(listType);
    dc_.Clear();
    const ListDisplay display = DirectoryDisplay(listType);
    PaintDirectoryItem(Request(display, kItem), Directory("DOS\\"));
    const bool outlined = listType == kIconDualLine3D || listType == kSingleLine3D;
    // From x 1 to the item's right edge less 1, one item high less 1.
    EXPECT_EQ(HasOutline(dc_, Rect{1, 100, 399, 119}), outlined);
    // The ring count catches a stray second ring, which the search for one outline at a given
    // place would not notice.
    EXPECT_EQ(RaisedRings(dc_).size(), outlined ? 1u : 0u);
    EXPECT_FALSE(HasAnyCell(dc_));
  }
}

}  // namespace
}  // namespace voldex::test
