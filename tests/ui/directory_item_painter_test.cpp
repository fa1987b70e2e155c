/*
 * Checks what painting one directory item leaves on a recording device context: texts with their
 * rectangles, lines and pens. A fixture adds directories to a volume, asks for a display of one of
 * the four layouts and hands both to the painter, then looks the calls up by their text. Plain
 * records come first, where name and depth follow from the path; a derived fixture adds host
 * records, where they follow from the links between directories. The context keeps its calls until
 * cleared, so loops clear it before painting again.
 */
#include "ui/list_painting/directory_item_painter.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/ui/painting_checks.h"

namespace voldex::test {
namespace {

using platform::gui::kDtRight;

constexpr Rect kItem{0, 100, 400, 120};
// The path column starts 10 after the two figure columns of 59 from x 3.
constexpr int kPathLeft = 3 + 59 + 59 + 10;

class DirectoryItemPainterTest : public PainterTest {
 protected:
  DirectoryItemPainterTest() : volume_(MakeVolume("TOOLS")) {}

  // Adds a new record on each call, numbered from 1, so a loop over layouts paints a different
  // record with the same path each time. The fixed figures let the texts of the other columns be
  // known in advance.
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
  EXPECT_EQ(bytes.rect, (Rect{3, 100, 62, 116}));
  EXPECT_TRUE(bytes.format & kDtRight);
  EXPECT_EQ(bytes.font, display.normalFont);
  // The count is padded to eight characters before the F, and its column starts at 62, where the
  // size column ends.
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
    dc_.Clear();
    const ListDisplay display = DirectoryDisplay(listType);
    PaintDirectoryItem(Request(display, kItem), Directory(GetParam().path));

    const int left = kPathLeft + GetParam().indent;
    EXPECT_EQ(Text(GetParam().shown).rect, (Rect{left, 100, 400, 116}));
    std::vector<RecordedCall> branch;
    // The raised outline is drawn with lines too, so the branch lines are told apart by their
    // black pen.
    for (const RecordedCall& line : dc_.Lines()) {
      if (line.pen.colour == platform::gui::Rgb(0, 0, 0)) branch.push_back(line);
    }
    if (GetParam().indent == 0) {
      EXPECT_TRUE(branch.empty());
      continue;
    }
    // A vertical line 15 left of the text from the line's top to 3 below
    // its bottom, and a horizontal one at half the line height up to 2
    // before the text, both with the default pen.
    ASSERT_EQ(branch.size(), 2u);
    EXPECT_EQ(branch[0].from, (Point{left - 15, 100}));
    EXPECT_EQ(branch[0].to, (Point{left - 15, 119}));
    EXPECT_EQ(branch[1].from, (Point{left - 15, 108}));
    EXPECT_EQ(branch[1].to, (Point{left - 2, 108}));
    EXPECT_EQ(branch[0].pen, platform::gui::Pen{});
  }
}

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
    // An outline is four lines, so an equal count means no branch line was drawn.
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
    EXPECT_EQ(RaisedRings(dc_).size(), outlined ? 1u : 0u);
    EXPECT_FALSE(HasAnyCell(dc_));
  }
}

// A volume the host saw: long names, a directory only the host's view holds
// and one deeper than the 16-bit records go.
class HostDirectoryPainterTest : public DirectoryItemPainterTest {
 protected:
  // Documents lies below the root, Letters 2024 below it and L2 to L8 further down, one in
  // another. Those seven share the path ALIAS\, so their names and indentation cannot come from
  // that path.
  HostDirectoryPainterTest() {
    DirectoryRecord& root = *volume_->firstDirectory;
    documents_ = &AddDirectory(*volume_, "DOCUME~1\\", 1);
    SetHostDirectory(*volume_, *documents_, root, "Documents");
    letters_ = &AddHostOnlyDirectory(*volume_, *documents_, "Letters 2024", "DOCUME~1\\LETTER~1\\");
    DirectoryRecord* deeper = letters_;
    for (int level = 2; level <= 8; ++level) {
      deeper = &AddHostOnlyDirectory(*volume_, *deeper, "L" + std::to_string(level), "ALIAS\\");
    }
    deepest_ = deeper;
  }

  void Paint(int listType, const DirectoryRecord& directory) {
    dc_.Clear();
    display_ = DirectoryDisplay(listType);
    PaintDirectoryItem(Request(display_, kItem), directory);
  }

  ListDisplay display_;
  DirectoryRecord* documents_ = nullptr;
  DirectoryRecord* letters_ = nullptr;
  DirectoryRecord* deepest_ = nullptr;
};

TEST_F(HostDirectoryPainterTest, TreeShowsLongNamesIndentedByTheirDepth) {
  struct Case {
    const DirectoryRecord* directory;
    const char* shown;
    int indent;
  };
  const Case cases[] = {
      {volume_->firstDirectory, "[root]", 0},
      {documents_, "Documents", 0},
      {letters_, "Letters 2024", 30},
      // Eight levels below the root, one past what the 16-bit records hold.
      {deepest_, "L8", 30 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Paint(kIconDualLine, *c.directory);
    EXPECT_EQ(Text(c.shown).rect.left, kPathLeft + c.indent);
    // This layout has no outline, so a line here is a branch line, and the first level below the
    // root has none.
    EXPECT_EQ(dc_.Lines().empty(), c.indent == 0);
  }
}

// Split at its backslash, the name would show as b at an indentation of 60; taken whole it stands
// 30 in, one level below Documents.
TEST_F(HostDirectoryPainterTest, AHostNameWithABackslashIsOneComponent) {
  DirectoryRecord& odd = AddHostOnlyDirectory(*volume_, *documents_, "a\\b", "DOCUME~1\\A_B~1\\");
  Paint(kIconDualLine3D, odd);
  EXPECT_EQ(Text("a\\b").rect.left, kPathLeft + 30);
  Paint(kSingleLine3D, odd);
  EXPECT_EQ(Text("Documents\\a\\b\\").rect.left, kPathLeft);
}

TEST_F(HostDirectoryPainterTest, FullPathLayoutsShowTheLongPath) {
  for (const int listType : {kSingleLine3D, kSingleLine3DButton}) {
    SCOPED_TRACE(listType);
    Paint(listType, *letters_);
    EXPECT_EQ(Text("Documents\\Letters 2024\\").rect, (Rect{kPathLeft, 100, 400, 116}));
    EXPECT_TRUE(dc_.Lines().size() == RaisedRings(dc_).size() * 4);
  }
}

TEST_F(HostDirectoryPainterTest, FiguresAreTheTrueTotals) {
  // The record's own fields stand at the highest signed 32-bit and 16-bit values, while the host
  // fields hold more; 5,000,000,000 divided by a million gives 5,000.0M.
  letters_->SetBytes(2'147'483'647);
  letters_->SetFiles(32'767);
  letters_->hostBytes = 5'000'000'000;
  letters_->hostFiles = 40'000;
  Paint(kSingleLine3D, *letters_);
  // Past the record's 2 GiB the size reads in millions.
  EXPECT_EQ(Text("5,000.0M").rect, (Rect{3, 100, 62, 116}));
  EXPECT_EQ(Text("   40000F").rect, (Rect{62, 100, 121, 116}));
}

// Characters are 6 pixels wide: the path column from 131 to 400 holds 44.
TEST_F(HostDirectoryPainterTest, APathTooLongForItsColumnEndsInAnEllipsis) {
  const std::string name(60, 'n');
  DirectoryRecord& longer =
      AddHostOnlyDirectory(*volume_, *documents_, name, "DOCUME~1\\NNNNNN~1\\");
  Paint(kSingleLine3DButton, longer);
  // 44 characters fit: 10 for Documents\, 33 letters and the ellipsis, 264 of the 269 pixels.
  const std::string shown = "Documents\\" + std::string(33, 'n') + "\x85";
  EXPECT_EQ(Text(shown).rect, (Rect{kPathLeft, 100, 400, 116}));
  EXPECT_LE(static_cast<int>(shown.size()) * 6, 400 - kPathLeft);

  // The tree cuts the last component to what its indentation leaves.
  Paint(kIconDualLine, longer);
  // Starting at 161 the column has 239 pixels, room for 39 characters: 38 letters and the
  // ellipsis.
  EXPECT_TRUE(dc_.FindText(std::string(38, 'n') + "\x85").has_value())
      << ::testing::PrintToString(TextsDrawn());
}

TEST_F(HostDirectoryPainterTest, AColumnTooNarrowForTheEllipsisShowsNothing) {
  display_ = DirectoryDisplay(kIconDualLine);
  // Eight levels in leave 29 pixels at a right edge of 400; at 360 none.
  PaintDirectoryItem(Request(display_, Rect{0, 100, 360, 120}), *deepest_);
  // The text would start at 131 + 240 = 371, right of the edge at 360. Figures may still be drawn,
  // so the texts are searched for the name rather than expected to be none.
  for (const std::string& text : TextsDrawn()) EXPECT_EQ(text.find("L8"), std::string::npos);
}

}  // namespace
}  // namespace voldex::test
