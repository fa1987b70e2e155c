/*
 * Follows a directory filter from the text a user types to what the list shows. Typed text is cut
 * to length, trimmed at its end and put in upper case, or refused as no filter; the result is then
 * searched for in directory paths, picks records out of a list and appears in the caption. Layout
 * types are mapped as well, since filtered directories are drawn with full paths. Volumes are
 * built in memory, one for each test that needs one.
 */
#include "ui/directory_list/directory_filter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "ui/list_painting/list_display.h"

namespace voldex::test {
namespace {

struct TypedCase {
  const char* typed;
  std::optional<std::string> filter;
};

TEST(DirectoryFilterTest, TypedTextBecomesTheFilter) {
  // The sixth entry keeps a to s and one space after the cut at 20, and the trim then leaves 19
  // letters. Spaces in front stay, so they must match too.
  const TypedCase cases[] = {
      {"dos", "DOS"},
      {"Dos  ", "DOS"},
      {"  utils", "  UTILS"},
      // Only a to z change case.
      {"caf\xE9", "CAF\xE9"},
      // Twenty characters count; the spaces at their end go after the cut.
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRST"},
      {"abcdefghijklmnopqrs  xyz", "ABCDEFGHIJKLMNOPQRS"},
      {"", std::nullopt},
      {"    ", std::nullopt},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(DirectoryFilterOf(c.typed), c.filter);
  }
  // The text as the user sees it loses its end spaces but keeps its case.
  EXPECT_EQ(TypedFilterText("Dos  "), "Dos");
}

struct MatchCase {
  const char* path;
  const char* filter;
  bool contained;
};

TEST(DirectoryFilterTest, PathsHoldTheFilterInEitherCase) {
  const MatchCase cases[] = {
      {"DOS\\", "DOS", true},
      {"Programs\\dosbox\\", "DOS", true},
      {"WINDOWS\\SYSTEM\\", "DOS", false},
      {"D\\OS\\", "DOS", false},
      {"Docs\\Letters 2024\\", "S\\L", true},
      {"[root]", "ROOT", true},
      {"caf\xE9\\", "CAF\xC9", false},
      {"DO", "DOS", false},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " / " + c.filter);
    EXPECT_EQ(PathContainsFilter(c.path, c.filter), c.contained);
  }
}

TEST(DirectoryFilterTest, FilterKeepsTheOrderAndLooksAtLongPaths) {
  std::unique_ptr<Volume> volume = MakeVolume("WORK");
  DirectoryRecord& root = *volume->firstDirectory;
  DirectoryRecord& dos = AddDirectory(*volume, "DOS\\", 1);
  DirectoryRecord& games = AddDirectory(*volume, "GAMES\\", 2);
  DirectoryRecord& dosbox =
      AddHostOnlyDirectory(*volume, games, "DOSBox Staging", "GAMES\\DOSBOX~1\\");
  // Its alias holds the filter; its long name does not.
  DirectoryRecord& alias = AddHostOnlyDirectory(*volume, root, "Old tools", "DOSTOO~1\\");
  const std::vector<DirectoryRecord*> all = {&root, &dos, &games, &dosbox, &alias};

  EXPECT_EQ(FilterDirectories(all, "DOS"), (std::vector<DirectoryRecord*>{&dos, &dosbox}));
  EXPECT_EQ(FilterDirectories(all, ""), all);
  EXPECT_TRUE(FilterDirectories(all, "NOWHERE").empty());
}

TEST(DirectoryFilterTest, CaptionCountsEveryDirectoryOfTheVolume) {
  std::unique_ptr<Volume> volume = MakeVolume("WORK");
  AddDirectory(*volume, "DOS\\", 1);
  // The stored count of 2 covers the root and DOS\; the host-only directory adds one, and
  // filtering leaves the 3 alone.
  volume->SetDirectoryCount(2);
  AddHostOnlyDirectory(*volume, *volume->firstDirectory, "Long name", "LONGNA~1\\");
  EXPECT_EQ(DirectoryListCaption(*volume, ""), "3 directories on volume WORK");
  EXPECT_EQ(DirectoryListCaption(*volume, "DOS"), "3 directories on volume WORK [DOS]");
}

TEST(DirectoryFilterTest, TreeLayoutsBecomeFullPathsWithTheSameFraming) {
  EXPECT_EQ(FilteredListType(kIconDualLine3D), kSingleLine3D);
  EXPECT_EQ(FilteredListType(kIconDualLine), kSingleLine3DButton);
  EXPECT_EQ(FilteredListType(kSingleLine3D), kSingleLine3D);
  EXPECT_EQ(FilteredListType(kSingleLine3DButton), kSingleLine3DButton);
}

}  // namespace
}  // namespace voldex::test
