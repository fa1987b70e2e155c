// What the archive list window shows of the matches, without windows: the
// view classes, the caption and status line, and the hints its numbers
// stand for.
#include "ui/archive_list/archive_list_contents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "ui/archive_list/archive_list_hints.h"

namespace voldex {
namespace {

namespace res = resources;

constexpr int kDocuments = 3;
constexpr int kSources = 4;

// Builds a match from a padded 8.3 name such as "MAIN    C  ": byte 0 of the record is 'F', bytes
// 1 to 11 take the name, and the initializer leaves the rest zero. The archive and the volume are
// the same for each match, so tests can tell matches apart only by name or address.
ArchiveMatch MatchNamed(std::string_view paddedName) {
  std::uint8_t record[ArchiveMatch::kMemberRecordSize] = {'F'};
  paddedName.copy(reinterpret_cast<char*>(record + 1), 11);
  ArchiveMatch match;
  match.SetMemberRecord(record);
  match.SetArchiveName("SRC     ZIP");
  match.SetVolumeId("ZIPS");
  return match;
}

TEST(ArchiveViewClassTest, TheExtensionWithoutItsPaddingIsLookedUpInTheClass) {
  const FileClassTable classes;
  // Some names come up under more than one class, which shows that the class decides and not the
  // name alone: README.TXT is out of Sources (4) but in Documents (3), and class 0 takes even a
  // name without an extension.
  const struct {
    const char* name;
    int viewClass;
    bool shown;
  } cases[] = {
      {"MAIN    C  ", kSources, true},  // C and two spaces is C
      {"UTIL    H  ", kSources, true},
      {"main    c  ", kSources, true},  // as the file list: letter case aside
      {"UTIL    CPP", kSources, false},
      {"README  TXT", kSources, false},
      {"README  TXT", kDocuments, true},
      {"MAKEFILE   ", kSources, false},  // no extension is in no class
      {"MAKEFILE   ", 0, true},
      {"ANYTHING ZZ", 0, true},
      {"MAIN    C  ", 9, false},  // the empty slot
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InArchiveViewClass(MatchNamed(c.name), classes, c.viewClass), c.shown)
        << c.name << " in class " << c.viewClass;
  }
}

TEST(ArchiveViewClassTest, TheViewKeepsTheListsOrder) {
  ArchiveMatchList matches;
  // In the list these get the indexes 0 to 3. The Sources view must keep 0 and 2, the H and the C
  // file, in that order; a view sorted by name would put MAIN first.
  for (const char* name : {"UTIL    H  ", "README  TXT", "MAIN    C  ", "UTIL    CPP"}) {
    ASSERT_TRUE(matches.Add(MatchNamed(name)));
  }
  const std::vector<const ArchiveMatch*> viewed =
      ViewedMatches(matches, FileClassTable{}, kSources);
  ASSERT_EQ(viewed.size(), 2u);
  // Addresses are compared, not names: the view has to point into the list itself, so its entries
  // are good only while the list holds the matches.
  EXPECT_EQ(viewed[0], &matches[0]);
  EXPECT_EQ(viewed[1], &matches[2]);
  EXPECT_EQ(ViewedMatches(matches, FileClassTable{}, 0).size(), 4u);
}

TEST(HeldMatchTest, AnItemReachesOnlyAMatchTheListStillHolds) {
  ArchiveMatchList matches;
  ASSERT_TRUE(matches.Add(MatchNamed("ONE     TXT")));
  ASSERT_TRUE(matches.Add(MatchNamed("TWO     TXT")));
  const auto item = reinterpret_cast<std::intptr_t>(&matches[1]);
  EXPECT_EQ(HeldMatch(matches, item), &matches[1]);
  EXPECT_EQ(HeldMatch(matches, 0), nullptr);
  // Name, archive and volume equal those of matches[1], but the object lies outside the list, so
  // equal content must not be enough for HeldMatch.
  const ArchiveMatch elsewhere = MatchNamed("TWO     TXT");
  EXPECT_EQ(HeldMatch(matches, reinterpret_cast<std::intptr_t>(&elsewhere)), nullptr);
}

TEST(ArchiveListTextsTest, CaptionAndStatusLine) {
  EXPECT_EQ(ArchiveListCaption(1000), "1000 Files in archives matched selection criteria");
  EXPECT_EQ(ArchiveListCaption(0), "0 Files in archives matched selection criteria");
  const FileClassTable classes;
  EXPECT_EQ(ArchiveListStatus(classes, 0, "Filename"), "Viewing All entries sorted by Filename");
  EXPECT_EQ(ArchiveListStatus(classes, kSources, "Date"), "Viewing Sources sorted by Date");
}

// A hint of 0 stands for no hint, as for sorting by archive. A class item is kCmdViewAllClasses
// plus the class number, and the one for class 4 must lead back to the base command.
TEST(ArchiveListHintsTest, EachCommandShowsTheHintOfTheFileListsCommandOfItsMeaning) {
  const struct {
    unsigned item;
    int hint;
  } items[] = {
      {res::kCmdRestoreMember, res::kCmdRestore},
      {res::kCmdShowMemberArchive, res::kCmdShowContents},
      {res::kCmdCloseArchiveList, res::kCmdCloseFileList},
      {res::kCmdPrintMembers, res::kCmdPrintFiles},
      {res::kCmdSortMembersByName, res::kCmdSortFilesByName},
      {res::kCmdSortMembersByArchive, 0},
      {res::kCmdSortMembersByVolume, res::kCmdSortFilesByVolume},
      {res::kCmdSortMembersByDateDescending, res::kCmdSortFilesByDateDescending},
      {res::kCmdSortMembersBySizeDescending, res::kCmdSortFilesBySizeDescending},
      {res::kCmdViewAllClasses + 4, res::kCmdViewAllClasses},
  };
  for (const auto& i : items) EXPECT_EQ(ArchiveListHintCommandOfMenuItem(i.item), i.hint) << i.item;
  const struct {
    int button;
    int hint;
  } buttons[] = {{res::kIdcExit, res::kCmdCloseFileList},
                 {res::kIdcRestore, res::kCmdRestore},
                 {res::kIdcShowContents, res::kCmdShowContents}};
  for (const auto& b : buttons) {
    EXPECT_EQ(ArchiveListHintCommandOfButton(b.button), b.hint) << b.button;
  }
}

}  // namespace
}  // namespace voldex
