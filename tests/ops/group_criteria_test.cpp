// What the select-group dialog offers and what its OK does to the in-group
// flags, the group totals, the caption part and the remembered selection,
// without windows.
#include "ops/groups/group_criteria.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/volumes/volume_table.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

// Tests the select-group logic on catalogs built in memory from short specs, where a field left
// out keeps its default. GroupListsOf turns a catalog into the lists the dialog offers.
// ApplyGroupChoice takes a choice made from them, sets or clears the in-group flags, renews the
// group totals and returns a caption part with the selection to remember. Some choices go by a
// text and others by an index, which means something only with the lists it was taken from, so the
// lists are passed along.
struct VolumeSpec {
  std::string id = {};
  std::string group = {};
  std::string location = {};
  std::string owner = {};
  std::int64_t freeBytes = 0;
  std::uint8_t mediumCode = 0xF0;
  std::string description = {};
};

// A catalog of these volumes, with their values in the value lists as a
// load leaves them.
Catalog CatalogOf(const std::vector<VolumeSpec>& specs) {
  Catalog catalog;
  for (const VolumeSpec& spec : specs) {
    std::unique_ptr<Volume> volume = test::MakeVolume(spec.id, spec.freeBytes, 1000);
    volume->SetGroup(spec.group);
    volume->SetLocation(spec.location);
    volume->SetOwner(spec.owner);
    volume->SetMediumCode(spec.mediumCode);
    volume->SetDescription(spec.description);
    // An empty value does not enter the value lists; such volumes are reached through "< blank >"
    // instead.
    if (!spec.group.empty()) AddValue(catalog.groups, spec.group);
    if (!spec.location.empty()) AddValue(catalog.locations, spec.location);
    if (!spec.owner.empty()) AddValue(catalog.owners, spec.owner);
    // A result above 0 means the volume went in. A refused one would shift the others, which tests
    // address by index.
    EXPECT_GT(InsertVolume(catalog, volume), 0);
  }
  return catalog;
}

std::vector<std::string> InGroup(const Catalog& catalog) {
  std::vector<std::string> ids;
  for (const auto& volume : catalog.volumes) {
    if (volume->inGroup) ids.emplace_back(volume->Id());
  }
  return ids;
}

using Texts = std::vector<std::string>;

TEST(GroupListsTest, ValuesComeAfterAllAndBlankInAnOrderThatIgnoresCase) {
  const Catalog catalog = CatalogOf({{.id = "A", .group = "work", .owner = "Zoe"},
                                     {.id = "B", .group = "1995", .location = "attic"},
                                     {.id = "C", .group = "Home", .location = "Cellar"},
                                     {.id = "D", .group = "ARCHIVE", .location = "Attic2"},
                                     {.id = "E", .group = "WORK", .owner = "ann"}});
  // "work" and "WORK" each stay an entry of their own. The capitals come first although "work" was
  // added earlier, so the order does not follow the order of adding.
  const GroupLists lists = GroupListsOf(catalog);
  // "1995" would sort before "< all >" by character codes.
  EXPECT_EQ(lists.groups,
            (Texts{"< all >", "< blank >", "1995", "ARCHIVE", "Home", "WORK", "work"}));
  EXPECT_EQ(lists.locations, (Texts{"< all >", "< blank >", "attic", "Attic2", "Cellar"}));
  EXPECT_EQ(lists.owners, (Texts{"< all >", "< blank >", "ann", "Zoe"}));
  // These limits do not come from the volumes, which have no free space here. The item at index n
  // stands for (n + 1) * 100 KB, and later tests choose by that index.
  EXPECT_EQ(lists.freeSpace, (Texts{"> 100 KB", "> 200 KB", "> 300 KB", "> 400 KB", "> 500 KB",
                                    "> 600 KB", "> 700 KB", "> 800 KB", "> 900 KB"}));
}

TEST(GroupListsTest, DiskTypesAreTheMediaOfTheVolumesInFirstOccurrenceOrder) {
  const Catalog catalog = CatalogOf({{.id = "A", .mediumCode = 0xF7},
                                     {.id = "B", .mediumCode = 0x43},
                                     {.id = "C", .mediumCode = 0xF7},
                                     {.id = "D", .mediumCode = 0xFA}});
  const GroupLists lists = GroupListsOf(catalog);
  // No 3.5" diskette is in the catalog, so none is offered.
  EXPECT_EQ(lists.mediumCodes, (std::vector<std::uint8_t>{0xF7, 0x43, 0xFA}));
  // The names share their indexes with the codes above. 0xF7 occurs twice and is listed once; 0xFA
  // has no name of its own and is shown by its number, 250.
  EXPECT_EQ(lists.diskTypes, (Texts{"HardDisk", "CD-ROM", "Media 250 ??"}));
  EXPECT_TRUE(GroupListsOf(Catalog{}).diskTypes.empty());
}

TEST(GroupListsTest, AtMostThirtyDiskTypes) {
  std::vector<VolumeSpec> specs;
  // IDs in table order: V10 to V49, with codes 10 to 49.
  for (int n = 10; n < 50; ++n) {
    // Forty different codes, ten more than the list takes.
    specs.push_back({.id = "V" + std::to_string(n), .mediumCode = static_cast<std::uint8_t>(n)});
  }
  const GroupLists lists = GroupListsOf(CatalogOf(specs));
  ASSERT_EQ(lists.mediumCodes.size(), 30u);
  // The first thirty are kept, so the last is 10 + 29 = 39, and the names stop at the same place.
  EXPECT_EQ(lists.mediumCodes.back(), 39);
  EXPECT_EQ(lists.diskTypes.size(), 30u);
}

// Six volumes that each criterion divides differently.
const std::vector<VolumeSpec> kSixVolumes = {
    {.id = "ALPHA",
     .group = "WORK",
     .location = "ATTIC",
     .owner = "ANN",
     .freeBytes = 300000,
     .mediumCode = 0xF0,
     .description = "Weekly BACKUP of the office"},
    {.id = "BRAVO",
     .group = "work",
     .location = "",
     .owner = "",
     .freeBytes = 299999,
     .mediumCode = 0xF7,
     .description = "Photos 2023"},
    {.id = "CHARLIE",
     .group = "",
     .location = "ATTIC",
     .owner = "BOB",
     .freeBytes = 900000,
     .mediumCode = 0xF0,
     .description = "old backups"},
    {.id = "DELTA",
     .group = "HOME",
     .location = "DESK",
     .owner = "",
     .freeBytes = 0,
     .mediumCode = 0x43,
     .description = "Caf\xE9 menus"},
    {.id = "ECHO",
     .group = "",
     .location = "",
     .owner = "ANN",
     .freeBytes = 1000000,
     .mediumCode = 0xF7,
     .description = ""},
    {.id = "FOXTROT",
     .group = "WORK",
     .location = "< all >",
     .owner = "BOB",
     .freeBytes = 100000,
     .mediumCode = 0xF0,
     .description = "BACKUP"},
};

// One choice and what it should leave behind. The choice holds the criterion, the text chosen or
// typed, and the index of the list item. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct ApplyCase {
  const char* name;
  GroupChoice choice;
  Texts inGroup;
  std::string captionPart;
  GroupSelection selection;
};

class ApplyGroupChoiceTest : public testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyGroupChoiceTest, FlagsCaptionPartAndRememberedSelection) {
  const ApplyCase& c = GetParam();
  Catalog catalog = CatalogOf(kSixVolumes);
  // A flag cleared before is set again, a flag set before is cleared.
  catalog.volumes[0]->inGroup = false;
  const AppliedGroup applied = ApplyGroupChoice(catalog, c.choice, GroupListsOf(catalog));
  EXPECT_EQ(InGroup(catalog), c.inGroup);
  EXPECT_EQ(applied.captionPart, c.captionPart);
  EXPECT_EQ(applied.selection.group, c.selection.group);
  EXPECT_EQ(applied.selection.location, c.selection.location);
  EXPECT_EQ(applied.selection.owner, c.selection.owner);
  // The group totals must equal a fresh sum over the flagged volumes, while the totals of all
  // volumes stay at six whatever is chosen.
  EXPECT_EQ(catalog.totals.group, test::SumOverTable(catalog, true));
  EXPECT_EQ(catalog.totals.all.volumes, 6);
}

const Texts kAll = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT"};

// The volumes lie on the edges of the criteria. "WORK" leaves out BRAVO's "work", while a
// description matches anywhere in the text and in either case, so 0xC9 finds 0xE9 in DELTA. Free
// space index 2 stands for 300 KB of 1000 bytes: ALPHA with exactly 300000 is in, BRAVO with
// 299999 is out. The disk types are 0xF0, 0xF7 and 0x43, so index 1 is the hard disk and 3 is past
// the end. Such an index, or a free space index of -1, falls back to all volumes, remembered as
// group "< all >".
INSTANTIATE_TEST_SUITE_P(
    Criteria, ApplyGroupChoiceTest,
    testing::Values(
        ApplyCase{
            "AllGroups", {GroupCriterion::kGroup, "< all >", 0}, kAll, "", {"< all >", "", ""}},
        ApplyCase{"GroupExactly",
                  {GroupCriterion::kGroup, "WORK", 2},
                  {"ALPHA", "FOXTROT"},
                  "Group WORK",
                  {"WORK", "", ""}},
        ApplyCase{"BlankGroup",
                  {GroupCriterion::kGroup, "< blank >", 1},
                  {"CHARLIE", "ECHO"},
                  "Group < blank >",
                  {"< blank >", "", ""}},
        // A value spelled as the first item still means every volume.
        ApplyCase{"LocationNamedAll",
                  {GroupCriterion::kLocation, "< all >", 0},
                  kAll,
                  "",
                  {"", "< all >", ""}},
        ApplyCase{"Location",
                  {GroupCriterion::kLocation, "ATTIC", 3},
                  {"ALPHA", "CHARLIE"},
                  "Location ATTIC",
                  {"", "ATTIC", ""}},
        ApplyCase{"BlankOwner",
                  {GroupCriterion::kOwner, "< blank >", 1},
                  {"BRAVO", "DELTA"},
                  "Owner < blank >",
                  {"", "", "< blank >"}},
        ApplyCase{"ThirdFreeSpaceItem",
                  {GroupCriterion::kFreeSpace, "", 2},
                  {"ALPHA", "CHARLIE", "ECHO"},
                  "Free Space > 300 KB",
                  {"", "", ""}},
        ApplyCase{"FirstFreeSpaceItem",
                  {GroupCriterion::kFreeSpace, "", 0},
                  {"ALPHA", "BRAVO", "CHARLIE", "ECHO", "FOXTROT"},
                  "Free Space > 100 KB",
                  {"", "", ""}},
        ApplyCase{"DescriptionIgnoringCase",
                  {GroupCriterion::kDescription, "backup", 0},
                  {"ALPHA", "CHARLIE", "FOXTROT"},
                  "Desc. backup",
                  {"", "", ""}},
        ApplyCase{"DescriptionWithAnAccentedLetter",
                  {GroupCriterion::kDescription, "CAF\xC9", 0},
                  {"DELTA"},
                  "Desc. CAF\xC9",
                  {"", "", ""}},
        // The codes in first-occurrence order: 3.5" 1.44 MB, HardDisk, CD-ROM.
        ApplyCase{"SecondDiskType",
                  {GroupCriterion::kDiskType, "", 1},
                  {"BRAVO", "ECHO"},
                  "Disk Type HardDisk",
                  {"", "", ""}},
        ApplyCase{"DiskTypeOutsideTheList",
                  {GroupCriterion::kDiskType, "", 3},
                  kAll,
                  "",
                  {"< all >", "", ""}},
        ApplyCase{"FreeSpaceWithoutItem",
                  {GroupCriterion::kFreeSpace, "", -1},
                  kAll,
                  "",
                  {"< all >", "", ""}}),
    [](const testing::TestParamInfo<ApplyCase>& test) { return std::string(test.param.name); });

// Runs under the plain suite name, while the cases above run as Criteria/ApplyGroupChoiceTest, so
// the shared name brings no clash.
TEST(ApplyGroupChoiceTest, FreeSpaceIsTheWholeDisksAsTheVolumeListShowsIt) {
  Catalog catalog = CatalogOf({{.id = "BIG", .freeBytes = 0}, {.id = "SMALL", .freeBytes = 0}});
  // The record holds 0; the host saw 5 GB free.
  catalog.volumes[0]->hostFreeBytes = 5'000'000'000;
  // Index 8 asks for 900 KB, which the 0 in the record could not meet. The bytes the host saw
  // decide instead, both for the flag and for the total below, which needs more than 32 bits.
  ApplyGroupChoice(catalog, {GroupCriterion::kFreeSpace, "", 8}, GroupListsOf(catalog));
  EXPECT_EQ(InGroup(catalog), (Texts{"BIG"}));
  EXPECT_EQ(catalog.totals.group.volumes, 1);
  EXPECT_EQ(catalog.totals.group.freeBytes, 5'000'000'000);
}

TEST(GroupWindowCaptionTest, BracketsOnlyAroundAGroupName) {
  // An empty part is what a choice of all volumes returns, and it gets no brackets. The two spaces
  // after the title are there in both forms.
  EXPECT_EQ(GroupWindowCaption(""), "Voldex Disk Catalog  ");
  EXPECT_EQ(GroupWindowCaption("Owner < blank >"), "Voldex Disk Catalog  [ Owner < blank > ]");
}

}  // namespace
}  // namespace voldex
