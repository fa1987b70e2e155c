/*
 * Checks the sorted volume table of a catalog: inserting, finding, removing and resorting volumes,
 * and the running totals kept beside it. InsertVolume takes ownership, places the volume by the
 * catalog's current order and answers its position among the volumes in the group, counted from 1.
 * RemoveVolume hands ownership back. The totals exist once for all volumes and once for the group,
 * and ExpectTotalsAreTheSums compares both with a fresh sum over the table.
 */
#include "catalog/volumes/volume_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::MakeVolume;
using test::SumOverTable;
using test::VolumeIds;

// The defaults let a case name just the leading fields it needs. The braces fill fields by
// position, so reordering them would change the meaning of every case.
struct VolumeSpec {
  std::string id;
  std::int64_t freeBytes = 0;
  std::string group = {};
  bool inGroup = true;
  std::int32_t files = 0;
  std::int64_t usedBytes = 0;
};

class VolumeTableTest : public ::testing::Test {
 protected:
  // Everything is set before insertion, because the place in the table and the totals are taken
  // from these values.
  static std::unique_ptr<Volume> Make(const VolumeSpec& spec) {
    auto volume = MakeVolume(spec.id, spec.freeBytes, spec.usedBytes);
    volume->SetGroup(spec.group);
    volume->inGroup = spec.inGroup;
    volume->SetFileCount(spec.files);
    return volume;
  }
  int Insert(const VolumeSpec& spec) {
    auto volume = Make(spec);
    return InsertVolume(catalog_, volume);
  }
  // FindVolume answers yes or no and leaves the volume it found in currentVolume. Calling this
  // therefore also changes the current volume.
  Volume* Find(std::string_view id) {
    return FindVolume(catalog_, id) ? catalog_.currentVolume : nullptr;
  }
  void ExpectTotalsAreTheSums() const {
    EXPECT_EQ(catalog_.totals.all, SumOverTable(catalog_, false));
    EXPECT_EQ(catalog_.totals.group, SumOverTable(catalog_, true));
  }

  Catalog catalog_;
};

TEST_F(VolumeTableTest, EachOrderPlacesVolumesAndFallsBackToTheId) {
  // IDs compare as unsigned bytes: a space sorts before B, so "A B" precedes "AB", and the byte C4
  // comes after Z. Equal free space falls back to the ID in ascending order, even when free space
  // is descending. An empty group sorts first.
  const struct {
    const char* what;
    VolumeOrder order;
    std::vector<VolumeSpec> inserted;
    std::vector<std::string> expected;
  } cases[] = {
      {"by ID", VolumeOrder::kById, {{"VOLB"}, {"VOLA"}, {"VOLC"}}, {"VOLA", "VOLB", "VOLC"}},
      {"by ID, bytes not characters",
       VolumeOrder::kById,
       {{"\xC4RGER"}, {"ZEBRA"}, {"AB"}, {"A"}, {"A B"}},
       {"A", "A B", "AB", "ZEBRA", "\xC4RGER"}},
      {"free ascending",
       VolumeOrder::kByFreeAscending,
       {{"VOLB", 5}, {"VOLA", 5}, {"VOLC", 1}},
       {"VOLC", "VOLA", "VOLB"}},
      {"free ascending, signed",
       VolumeOrder::kByFreeAscending,
       {{"BIG", 2'147'483'647}, {"NEG", -1}, {"ZERO", 0}},
       {"NEG", "ZERO", "BIG"}},
      {"group",
       VolumeOrder::kByGroup,
       {{"VOLB", 0, "WORK"}, {"VOLA", 0, "GAMES"}, {"VOLD", 0, ""}, {"VOLC", 0, "WORK"}},
       {"VOLD", "VOLA", "VOLB", "VOLC"}},
      {"free descending",
       VolumeOrder::kByFreeDescending,
       {{"VOLB", 5}, {"VOLA", 5}, {"VOLC", 1}, {"VOLD", 9}},
       {"VOLD", "VOLA", "VOLB", "VOLC"}},
  };
  for (const auto& c : cases) {
    Catalog catalog;
    catalog.order = c.order;
    for (const VolumeSpec& spec : c.inserted) {
      auto volume = Make(spec);
      InsertVolume(catalog, volume);
    }
    EXPECT_EQ(VolumeIds(catalog), c.expected) << c.what;
  }
}

TEST_F(VolumeTableTest, NewVolumeGoesInFrontOfAnOldOneWithTheSameId) {
  for (VolumeOrder order : {VolumeOrder::kById, VolumeOrder::kByFreeAscending,
                            VolumeOrder::kByGroup, VolumeOrder::kByFreeDescending}) {
    Catalog catalog;
    catalog.order = order;
    for (std::int64_t used : {1, 2, 3}) {
      auto volume = Make({used == 2 ? "OTHER" : "SAME", 5, "G", true, 0, used});
      // The first SAME gets 1. OTHER sorts before it and gets 1 too. The second SAME lands behind
      // OTHER but ahead of the older SAME, at 2.
      EXPECT_EQ(InsertVolume(catalog, volume), used == 3 ? 2 : 1);
    }
    ASSERT_EQ(VolumeIds(catalog), (std::vector<std::string>{"OTHER", "SAME", "SAME"}));
    // Used bytes tell the two SAME volumes apart: 3 is the one inserted last, 1 the first.
    EXPECT_EQ(catalog.volumes[1]->UsedBytes(), 3) << static_cast<int>(order);
    EXPECT_EQ(catalog.volumes[2]->UsedBytes(), 1) << static_cast<int>(order);
  }
}

TEST_F(VolumeTableTest, AnswerIsThePositionAmongTheVolumesOfTheGroup) {
  EXPECT_EQ(Insert({"VOLA"}), 1);
  // Outside the group the answer is 0, though the volume does enter the table.
  EXPECT_EQ(Insert({"VOLB", 0, "", false}), 0);
  EXPECT_EQ(Insert({"VOLC"}), 2);
  EXPECT_EQ(Insert({"VOLD"}), 3);
  // VOLBB has VOLA and VOLB before it, but VOLB is not counted, so the answer is 2 and not 3.
  EXPECT_EQ(Insert({"VOLBB"}), 2);
  EXPECT_EQ(Insert({"VOL"}), 1);

  EXPECT_EQ(VolumeIds(catalog_),
            (std::vector<std::string>{"VOL", "VOLA", "VOLB", "VOLBB", "VOLC", "VOLD"}));
}

TEST_F(VolumeTableTest, VolumeOutsideTheGroupCountsOnlyInTheAllVolumesTotals) {
  Insert({"IN", 100, "", true, 3, 1000});
  const VolumeTotals groupBefore = catalog_.totals.group;

  EXPECT_EQ(Insert({"OUT", 50, "", false, 2, 500}), 0);

  EXPECT_EQ(catalog_.totals.group, groupBefore);
  // Volumes, files, used and free bytes: 2, 3 + 2, 1000 + 500 and 100 + 50.
  EXPECT_EQ(catalog_.totals.all, (VolumeTotals{2, 5, 1500, 150}));
  ExpectTotalsAreTheSums();
}

TEST_F(VolumeTableTest, TotalsAreExactBeyondThirtyTwoBits) {
  for (const char* id : {"A", "B", "C"}) {
    Insert({id, 2'147'483'647, "", true, 40'000, 2'147'483'647});
  }
  // 3 * 2,147,483,647 = 6,442,450,941, more than an unsigned 32-bit sum could hold.
  const VolumeTotals expected{3, 120'000, 6'442'450'941, 6'442'450'941};
  EXPECT_EQ(catalog_.totals.all, expected);
  EXPECT_EQ(catalog_.totals.group, expected);
}

TEST_F(VolumeTableTest, RemoveVolumeHandsTheVolumeBackAndSubtractsIt) {
  Insert({"VOLA", 10, "", true, 1, 100});
  Insert({"VOLB", 20, "", false, 2, 200});
  Insert({"VOLC", 30, "", true, 3, 300});
  Volume* volB = Find("VOLB");
  // This second lookup makes VOLC the current volume, which the check after its removal depends
  // on.
  Volume* volC = Find("VOLC");

  std::unique_ptr<Volume> removed = RemoveVolume(catalog_, volC);
  ASSERT_EQ(removed.get(), volC);
  // Removing the current volume has to clear the pointer, which would otherwise dangle once the
  // caller drops the volume.
  EXPECT_EQ(catalog_.currentVolume, nullptr);
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOLA", "VOLB"}));
  ExpectTotalsAreTheSums();

  // Assigning to removed destroys VOLC, so volC must not be used from here on.
  removed = RemoveVolume(catalog_, volB);
  ASSERT_EQ(removed.get(), volB);
  EXPECT_EQ(catalog_.totals.all, (VolumeTotals{1, 1, 100, 10}));
  EXPECT_EQ(catalog_.totals.group, (VolumeTotals{1, 1, 100, 10}));

  // The ID is changed while the volume is out of the table, so reinsertion finds the right place
  // for it. VOL0 is still outside the group, hence the answer 0.
  removed->SetId("VOL0");
  EXPECT_EQ(InsertVolume(catalog_, removed), 0);
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOL0", "VOLA"}));
  ExpectTotalsAreTheSums();
}

TEST_F(VolumeTableTest, RemovingAVolumeThatIsNotInTheTableChangesNothing) {
  Insert({"VOLA", 10, "", true, 1, 100});
  Insert({"VOLB", 20, "", true, 2, 200});
  const CatalogTotals before = catalog_.totals;
  // Same ID and figures as a volume in the table, yet another object: removal goes by address, not
  // by ID.
  const auto stranger = MakeVolume("VOLA", 10, 100);

  EXPECT_EQ(RemoveVolume(catalog_, stranger.get()), nullptr);
  // A null pointer is accepted and answered with null.
  EXPECT_EQ(RemoveVolume(catalog_, nullptr), nullptr);

  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOLA", "VOLB"}));
  EXPECT_EQ(catalog_.totals.all, before.all);
  EXPECT_EQ(catalog_.totals.group, before.group);
}

TEST_F(VolumeTableTest, DroppingARemovedVolumeReleasesItsIcon) {
  test::RecordingIcons icons;
  auto volume = MakeVolume("ICON");
  volume->iconHandle = 42;
  InsertVolume(catalog_, volume);

  // The returned owner is discarded, so the volume is destroyed at the end of this statement and
  // its icon with it.
  RemoveVolume(catalog_, catalog_.volumes[0].get());

  EXPECT_EQ(icons.destroyed, (std::vector<platform::IconHandle>{42}));
}

TEST_F(VolumeTableTest, ResortVolumesReordersAndKeepsTheTotals) {
  Insert({"VOLB", 5, "WORK", true, 1, 10});
  Insert({"VOLA", 5, "GAMES", false, 2, 20});
  Insert({"VOLC", 1, "", true, 3, 30});
  Insert({"VOLD", 9, "GAMES", true, 4, 40});
  const CatalogTotals before = catalog_.totals;

  ResortVolumes(catalog_, VolumeOrder::kByFreeAscending);
  // The new order is stored as well, and later insertions are placed by it.
  EXPECT_EQ(catalog_.order, VolumeOrder::kByFreeAscending);
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOLC", "VOLA", "VOLB", "VOLD"}));

  ResortVolumes(catalog_, VolumeOrder::kByGroup);
  // VOLC has no group and comes first, then GAMES with VOLA and VOLD, then WORK. VOLA is sorted
  // like the others although it is outside the group.
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOLC", "VOLA", "VOLD", "VOLB"}));

  ResortVolumes(catalog_, VolumeOrder::kByFreeDescending);
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOLD", "VOLA", "VOLB", "VOLC"}));

  ResortVolumes(catalog_, VolumeOrder::kById);
  EXPECT_EQ(VolumeIds(catalog_), (std::vector<std::string>{"VOLA", "VOLB", "VOLC", "VOLD"}));
  EXPECT_EQ(catalog_.totals.all, before.all);
  EXPECT_EQ(catalog_.totals.group, before.group);
  ExpectTotalsAreTheSums();
}

TEST_F(VolumeTableTest, FullTableRefusesTheVolumeAndLeavesItWithTheCaller) {
  for (std::size_t i = 0; i < kMaxVolumes; ++i) {
    // Counting from 10000 gives IDs of equal length, so text order matches number order.
    ASSERT_GT(Insert({"V" + std::to_string(10000 + i), 1}), 0);
  }
  const CatalogTotals before = catalog_.totals;
  auto extra = MakeVolume("EXTRA", 1);
  const Volume* extraVolume = extra.get();

  EXPECT_EQ(InsertVolume(catalog_, extra), kVolumeTableFull);

  // The owner is passed by reference, so on refusal it still holds the same volume and the caller
  // can go on using it.
  EXPECT_EQ(extra.get(), extraVolume);
  EXPECT_EQ(catalog_.volumes.size(), kMaxVolumes);
  EXPECT_FALSE(FindVolume(catalog_, "EXTRA"));
  EXPECT_EQ(catalog_.totals.all, before.all);
  EXPECT_EQ(catalog_.totals.group, before.group);
}

}  // namespace
}  // namespace voldex
