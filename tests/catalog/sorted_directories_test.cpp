/*
 * Checks the order BuildSortedDirectories gives a volume's directories: the root first, each
 * directory directly followed by its subtree, siblings by name without regard to case, and equal
 * names in catalog order. Small volumes with hand-written results cover record paths, host names
 * and names differing in case. A random tree is then checked against the rules themselves, using
 * the parent links and the catalog order of the records.
 */
#include "catalog/file_lists/sorted_directories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalog/format/whole_disk_names.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

using test::AddDirectory;

std::vector<std::string> Paths(const std::vector<DirectoryRecord*>& directories) {
  std::vector<std::string> paths;
  for (const DirectoryRecord* d : directories) paths.push_back(WholeDirectoryPath(*d));
  return paths;
}

// The root comes first in this chain, which the sort in the first test relies on when it skips one
// element.
std::vector<DirectoryRecord*> CatalogOrder(const Volume& volume) {
  std::vector<DirectoryRecord*> directories;
  for (DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next) {
    directories.push_back(d);
  }
  return directories;
}

TEST(SortedDirectoriesTest, APlainVolumeSortsAsItsRecordsPathsWithTheRootFirst) {
  auto volume = test::MakeVolume("PLAIN");
  for (const char* path : {"DOCSX\\", "DOCS\\SUB\\", "DOCS\\", "DOCS-OLD\\", "A\\", "_OLD\\"}) {
    AddDirectory(*volume, path, static_cast<std::uint16_t>(volume->DirectoryCount()));
  }
  const std::vector<DirectoryRecord*> sorted = BuildSortedDirectories(*volume);
  // "[" sorts after the letters: the root is put first rather than by its
  // record's text.
  EXPECT_EQ(Paths(sorted),
            (std::vector<std::string>{"", "A", "DOCS-OLD", "DOCSX", "DOCS", "DOCS/SUB", "_OLD"}));
  std::vector<DirectoryRecord*> byRecord = CatalogOrder(*volume);
  std::stable_sort(
      byRecord.begin() + 1, byRecord.end(),
      [](const DirectoryRecord* a, const DirectoryRecord* b) { return a->Path() < b->Path(); });
  EXPECT_EQ(sorted, byRecord);
}

TEST(SortedDirectoriesTest, EqualPathsKeepTheirCatalogOrder) {
  auto volume = test::MakeVolume("TWICE");
  DirectoryRecord& first = AddDirectory(*volume, "DOCS\\", 1);
  AddDirectory(*volume, "B\\", 2);
  DirectoryRecord& second = AddDirectory(*volume, "DOCS\\", 3);
  // Index 0 is the root and 1 is B, so the two DOCS records stand at 2 and 3.
  const std::vector<DirectoryRecord*> sorted = BuildSortedDirectories(*volume);
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[2], &first);
  EXPECT_EQ(sorted[3], &second);
}

TEST(SortedDirectoriesTest, HostNamesSortFoldedAndHostOnlyDirectoriesTakeTheirPlace) {
  auto volume = test::MakeVolume("HOST");
  DirectoryRecord& root = *volume->firstDirectory;
  DirectoryRecord& docs = AddDirectory(*volume, "DOCS\\", 1);
  test::SetHostDirectory(*volume, docs, root, "Docs");
  DirectoryRecord& old = AddDirectory(*volume, "DOCS-OLD\\", 2);
  test::SetHostDirectory(*volume, old, root, "docs-old");
  DirectoryRecord& x = AddDirectory(*volume, "DOCSX\\", 3);
  test::SetHostDirectory(*volume, x, root, "DocsX");
  DirectoryRecord& music = AddDirectory(*volume, "MUSIC\\", 4);
  test::SetHostDirectory(*volume, music, root, "music");
  // Both host-only directories are added last, yet one must land right behind its parent and the
  // other ahead of all the rest but the root.
  test::AddHostOnlyDirectory(*volume, docs, "sub", "DOCS\\SUB\\");
  test::AddHostOnlyDirectory(*volume, root, "a directory with a long name", "ADIREC~1\\");
  EXPECT_EQ(Paths(BuildSortedDirectories(*volume)),
            (std::vector<std::string>{"", "a directory with a long name", "docs-old", "DocsX",
                                      "Docs", "Docs/sub", "music"}));
}

TEST(SortedDirectoriesTest, NamesThatDifferInCaseOnlyKeepTheirOwnSubtrees) {
  auto volume = test::MakeVolume("CASES");
  DirectoryRecord& root = *volume->firstDirectory;
  DirectoryRecord& lower = test::AddHostOnlyDirectory(*volume, root, "Docs", "DOCS\\");
  DirectoryRecord& upper = test::AddHostOnlyDirectory(*volume, root, "DOCS", "DOCS~1\\");
  // The child of DOCS is added before the child of Docs. A plain sort of folded whole paths would
  // put both parents first and then both children, tearing each subtree from its parent.
  test::AddHostOnlyDirectory(*volume, upper, "b", "DOCS~1\\B\\");
  test::AddHostOnlyDirectory(*volume, lower, "a", "DOCS\\A\\");
  const std::vector<DirectoryRecord*> sorted = BuildSortedDirectories(*volume);
  EXPECT_EQ(Paths(sorted), (std::vector<std::string>{"", "Docs", "Docs/a", "DOCS", "DOCS/b"}));
  EXPECT_EQ(sorted[1], &lower);
}

std::string FoldedName(const DirectoryRecord& directory) {
  std::string path = WholeDirectoryPath(directory);
  // For a path without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the
  // name.
  std::string name = path.substr(path.rfind('/') + 1);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name + "\\";
}

TEST(SortedDirectoriesTest, ARandomTreeComesDepthFirstWithSiblingsInNameOrder) {
  // The seed is fixed, so each run builds the same tree.
  std::mt19937 random(3);
  const char* names[] = {"a", "A", "ab", "a-b", "aX", "b", "B_", "~", "a b", "Zz"};
  auto volume = test::MakeVolume("TREE");
  std::vector<DirectoryRecord*> made{volume->firstDirectory};
  for (int i = 0; i < 400; ++i) {
    DirectoryRecord& parent = *made[random() % made.size()];
    // With ten names for 400 directories, equal and case-only different siblings are likely. The
    // record path is the same for all of them, so the order has to come from the host names.
    made.push_back(&test::AddHostOnlyDirectory(*volume, parent, names[random() % 10], "X\\"));
  }
  const std::vector<DirectoryRecord*> sorted = BuildSortedDirectories(*volume);
  // Both lists are sorted by address here, which compares them as sets; the order is checked below
  // on the untouched list.
  std::vector<DirectoryRecord*> once = sorted;
  std::sort(once.begin(), once.end());
  std::sort(made.begin(), made.end());
  ASSERT_EQ(once, made) << "every directory once";

  const std::vector<DirectoryRecord*> catalogOrder = CatalogOrder(*volume);
  auto place = [](const std::vector<DirectoryRecord*>& in, const DirectoryRecord* d) {
    return std::find(in.begin(), in.end(), d) - in.begin();
  };
  // Walking the list, the directories open on the way down from the root
  // are a stack: each directory's parent must be on it.
  std::vector<const DirectoryRecord*> open;
  std::map<const DirectoryRecord*, const DirectoryRecord*> lastChild;
  for (const DirectoryRecord* d : sorted) {
    while (!open.empty() && open.back() != d->parent) open.pop_back();
    // The popping above stops at the parent. If the parent is no longer open the stack runs empty,
    // which is right for the root alone, so a directory outside its parent's subtree fails here.
    ASSERT_EQ(open.empty(), d->parent == nullptr) << WholeDirectoryPath(*d);
    // The first child of a parent finds a null entry and has nothing to compare with. Checking
    // each sibling against the one before it is enough to prove the whole order.
    if (const DirectoryRecord* sibling = lastChild[d->parent]) {
      const std::string a = FoldedName(*sibling), b = FoldedName(*d);
      EXPECT_TRUE(a < b || (a == b && place(catalogOrder, sibling) < place(catalogOrder, d)))
          << WholeDirectoryPath(*sibling) << " before " << WholeDirectoryPath(*d);
    }
    lastChild[d->parent] = d;
    open.push_back(d);
  }
}

}  // namespace
}  // namespace voldex
