// The main window's volume list kept in step with the volume table, and
// the lookups that turn its current item back into a volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/volumes/volume_rename.h"
#include "catalog/volumes/volume_table.h"
#include "platform/gui/menus/menu.h"
#include "platform/shell/message_box.h"
#include "tests/support/catalog_builder.h"
#include "tests/ui/lists_fixture.h"
#include "tests/ui/painting_checks.h"
#include "ui/lists/selection_lookup.h"
#include "ui/lists/volume_list.h"
#include "ui/lists/volume_list_box.h"

namespace voldex::test {
namespace {

namespace gui = platform::gui;

using Ids = std::vector<std::string>;

// These texts are compared character by character with what the message box got, including the
// space before the exclamation mark.
constexpr const char kNoCatalog[] = "You must open a catalog before this function can be used !";
constexpr const char kNoVolume[] = "First select a volume on the volume list window !";
constexpr const char kNoFile[] =
    "First select a file on the file list window before clicking one of these buttons !";

// An empty catalog, a volume list in a hidden owner and the views object bound to that list. The
// catalog is declared before the list, so the volumes outlive the items that point at them.
// Message boxes go to boxes_, and the menu loader answers 0 because no popup is opened here.
class VolumeListTest : public testing::Test {
 protected:
  VolumeListTest() {
    owner_.Make(list_);
    views_.SetList(List());
  }

  gui::Hwnd List() const { return list_.handle(); }
  gui::ListBox Items() const { return list_.list(); }

  // Five volumes, one of them outside the group; the free space has a tie
  // and the groups run against the IDs.
  void FillCatalog() {
    AddVolume(catalog_, "VOLB", 5000, "ZETA");
    AddVolume(catalog_, "VOLA", 5000, "BETA");
    AddVolume(catalog_, "VOLC", 1000, "ALPHA");
    AddVolume(catalog_, "HIDDEN", 3000, "ALPHA", false);
    AddVolume(catalog_, "VOLD", 9000, "BETA");
  }

  // Looks the volume up for its side effect: FindVolume leaves the match in currentVolume, which
  // is what gets returned. The ID must therefore be in the table, and the catalog's current volume
  // changes with the call.
  Volume& VolumeOf(std::string_view id) {
    EXPECT_TRUE(FindVolume(catalog_, id)) << id;
    return *catalog_.currentVolume;
  }

  // Gives the order the list ought to have, read from the table itself, so that tests can compare
  // the two without repeating the sort rule.
  Ids InGroupTableIds() const {
    Ids ids;
    for (const auto& volume : catalog_.volumes) {
      if (volume->inGroup) ids.emplace_back(volume->Id());
    }
    return ids;
  }

  ScopedVoldexHome home_;
  ScriptedMessageBox boxes_;
  Catalog catalog_;
  ListDisplay display_ = VolumeDisplay(kIconDualLine3D);
  DisplayResources resources_;
  VolumeListBox list_{display_, resources_, [](std::string_view) { return gui::Hmenu{0}; }};
  ListOwner owner_;
  VolumeListViews views_;
};

TEST_F(VolumeListTest, ARefillListsTheGroupsVolumesInTableOrderAndSelectsTheFirst) {
  FillCatalog();
  // Emptied first, so that the equality below shows that the refill worked the totals out anew.
  catalog_.totals.group = {};
  RefillVolumeList(catalog_, List());
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLA", "VOLB", "VOLC", "VOLD"}));
  EXPECT_EQ(Items().CurSel(), 0);
  EXPECT_EQ(catalog_.totals.group, SumOverTable(catalog_, true));
  // Five volumes were added, but HIDDEN lies outside the group and is not counted.
  EXPECT_EQ(catalog_.totals.group.volumes, 4);
}

TEST_F(VolumeListTest, ARefillReplacesWhatTheListHeld) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  // Without emptying the list first, this second refill would leave eight items.
  RefillVolumeList(catalog_, List());
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLA", "VOLB", "VOLC", "VOLD"}));
}

struct OrderCase {
  VolumeOrder order;
  Ids listed;
};

class VolumeOrderTest : public VolumeListTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(VolumeOrderTest, AfterAResortTheItemsFollowTheTable) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  // Moves the selection away from the first item; otherwise the final check for 0 would pass even
  // if the refill left the selection alone.
  Items().SetCurSel(2);
  ResortVolumes(catalog_, GetParam().order);
  RefillVolumeList(catalog_, List());
  EXPECT_EQ(ListedIds(List()), GetParam().listed);
  EXPECT_EQ(ListedIds(List()), InGroupTableIds());
  EXPECT_EQ(Items().CurSel(), 0);
}

// By ascending free space VOLC (1000) comes first, then VOLA and VOLB (both 5000), then VOLD
// (9000); HIDDEN with 3000 is left out. The tie stays in ID order in the descending case too. By
// group the order is ALPHA (VOLC), BETA (VOLA, VOLD) and ZETA (VOLB).
INSTANTIATE_TEST_SUITE_P(
    Orders, VolumeOrderTest,
    testing::Values(OrderCase{VolumeOrder::kById, {"VOLA", "VOLB", "VOLC", "VOLD"}},
                    OrderCase{VolumeOrder::kByFreeAscending, {"VOLC", "VOLA", "VOLB", "VOLD"}},
                    OrderCase{VolumeOrder::kByFreeDescending, {"VOLD", "VOLA", "VOLB", "VOLC"}},
                    OrderCase{VolumeOrder::kByGroup, {"VOLC", "VOLA", "VOLD", "VOLB"}}));

TEST_F(VolumeListTest, ShowingAVolumeMovesItsItemAndSelectsIt) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  // The new index counts after the old item is gone: taking VOLA from 0 leaves three items, so
  // index 3 is the end of the list.
  ShowVolumeInList(List(), VolumeOf("VOLA"), 0, 3);
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLB", "VOLC", "VOLD", "VOLA"}));
  EXPECT_EQ(Items().CurSel(), 3);
}

TEST_F(VolumeListTest, ANegativeNewIndexAppendsTheVolumeWithoutSelectingIt) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  std::unique_ptr<Volume> extra = MakeVolume("EXTRA");
  // The old index -1 means that there is no item to take out first, which suits a volume the list
  // has not held before.
  ShowVolumeInList(List(), *extra, -1, -1);
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLA", "VOLB", "VOLC", "VOLD", "EXTRA"}));
  EXPECT_EQ(Items().CurSel(), 0);
}

TEST_F(VolumeListTest, AVolumeOutsideTheGroupIsNeverShown) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  Volume& leaving = VolumeOf("VOLB");
  leaving.inGroup = false;
  // The old item at index 1 is removed, but the append that a new index of -1 asks for does not
  // happen, because inGroup is already false. The flag has to change before the call.
  ShowVolumeInList(List(), leaving, 1, -1);
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLA", "VOLC", "VOLD"}));
  ShowVolumeInList(List(), leaving, -1, -1);
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLA", "VOLC", "VOLD"}));
}

TEST_F(VolumeListTest, ShowingAVolumeFarDownScrollsItIntoView) {
  for (int i = 0; i < 100; ++i) AddVolume(catalog_, "V" + std::to_string(1000 + i));
  RefillVolumeList(catalog_, List());
  owner_.Show();
  ASSERT_EQ(Items().TopIndex(), 0);
  // The IDs V1000 to V1099 were added in ascending order, so the last entry of the table is also
  // item 99 of the list.
  Volume& last = *catalog_.volumes[99];
  ShowVolumeInList(List(), last, 99, 90);
  EXPECT_EQ(Items().CurSel(), 90);
  // The list shows about five 40-pixel items, so item 90 can be in view only with a top index well
  // above 80. The rectangle checks below then require the whole item to be visible.
  EXPECT_GT(Items().TopIndex(), 80);
  const gui::Rect item = Items().ItemRect(90);
  const gui::Rect client = gui::GetClientRect(List());
  EXPECT_GE(item.top, client.top);
  EXPECT_LE(item.bottom, client.bottom);
}

TEST_F(VolumeListTest, FindListIndexAnswersTheFirstItemOfTheIdOrMinusOne) {
  EXPECT_EQ(FindListIndex(List(), "VOLA"), -1) << "empty list";
  FillCatalog();
  RefillVolumeList(catalog_, List());
  EXPECT_EQ(FindListIndex(List(), "VOLA"), 0);
  EXPECT_EQ(FindListIndex(List(), "VOLD"), 3);
  // The whole ID has to match; a common beginning is not enough.
  EXPECT_EQ(FindListIndex(List(), "VOL"), -1);
  EXPECT_EQ(FindListIndex(List(), "HIDDEN"), -1) << "outside the group";
  // An item that is no volume is passed over.
  Items().InsertItem(0, 0);
  EXPECT_EQ(FindListIndex(List(), "VOLD"), 4);
}

TEST_F(VolumeListTest, TheLookupRefusesWithoutACatalogBeforeLookingAtTheList) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  EXPECT_EQ(SelectedVolumeLookup(owner_.handle(), false, List()), nullptr);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kNoCatalog);
  // The mask keeps the icon bits of the flags, so the buttons of the box do not matter here.
  EXPECT_EQ(boxes_.shown()[0].flags & 0xF0, platform::kMbIconExclamation);
}

TEST_F(VolumeListTest, TheLookupOfAnEmptyListAsksForAVolume) {
  EXPECT_EQ(SelectedVolumeLookup(owner_.handle(), true, List()), nullptr);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kNoVolume);
}

TEST_F(VolumeListTest, TheLookupWithoutACurrentItemReportsAnInvalidToken) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  // Unlike an empty list, a filled list without a current item gets its own message, with the
  // information icon.
  Items().SetCurSel(-1);
  EXPECT_EQ(SelectedVolumeLookup(owner_.handle(), true, List()), nullptr);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Invalid Volume Token");
  EXPECT_EQ(boxes_.shown()[0].caption, "Voldex");
  EXPECT_EQ(boxes_.shown()[0].flags & 0xF0, platform::kMbIconInformation);
}

TEST_F(VolumeListTest, TheLookupAnswersTheCurrentItemsVolume) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  Items().SetCurSel(2);
  const Volume* found = SelectedVolumeLookup(owner_.handle(), true, List());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Id(), "VOLC");
  EXPECT_TRUE(boxes_.shown().empty());
}

// Erasing the volume of the current item, as the erase command does.
struct EraseCase {
  // The item selected before the erase; the IDs left and the selection expected afterwards follow.
  int selected;
  Ids left;
  int selectedAfter;
};

class EraseTest : public VolumeListTest, public testing::WithParamInterface<EraseCase> {};

TEST_P(EraseTest, TheItemThatTakesThePlaceOrTheNewLastIsSelected) {
  AddVolume(catalog_, "VOLA");
  AddVolume(catalog_, "VOLB");
  AddVolume(catalog_, "VOLC");
  RefillVolumeList(catalog_, List());
  Items().SetCurSel(GetParam().selected);
  Volume* erased = SelectedVolumeLookup(owner_.handle(), true, List());
  ASSERT_NE(erased, nullptr);
  // The item goes first, while it is still the current one and its volume still exists. Removing
  // the volume first would leave an item pointing at a volume that the table no longer holds.
  RemoveCurrentVolumeItem(List());
  EXPECT_NE(RemoveVolume(catalog_, erased), nullptr);
  EXPECT_EQ(ListedIds(List()), GetParam().left);
  EXPECT_EQ(ListedIds(List()), InGroupTableIds());
  EXPECT_EQ(Items().CurSel(), GetParam().selectedAfter);
}

// Erasing item 0 or 1 of three keeps the index, which now names the next volume. Erasing item 2
// leaves no such index, so the selection falls back to 1.
INSTANTIATE_TEST_SUITE_P(Selections, EraseTest,
                         testing::Values(EraseCase{0, {"VOLB", "VOLC"}, 0},
                                         EraseCase{1, {"VOLA", "VOLC"}, 1},
                                         EraseCase{2, {"VOLA", "VOLB"}, 1}));

TEST_F(VolumeListTest, ErasingTheOnlyVolumeLeavesNoSelectionAndTheLookupAsksForAVolume) {
  AddVolume(catalog_, "ONLY");
  RefillVolumeList(catalog_, List());
  Volume* erased = SelectedVolumeLookup(owner_.handle(), true, List());
  ASSERT_NE(erased, nullptr);
  RemoveCurrentVolumeItem(List());
  RemoveVolume(catalog_, erased);
  EXPECT_EQ(Items().Count(), 0);
  EXPECT_EQ(Items().CurSel(), -1);
  EXPECT_EQ(SelectedVolumeLookup(owner_.handle(), true, List()), nullptr);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kNoVolume);
}

TEST_F(VolumeListTest, ARenameThroughTheViewsMovesTheItemToItsNewPlace) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  Items().SetCurSel(0);  // VOLA
  std::vector<std::string> purges;
  views_.OnFilesPurged([&purges] { purges.push_back("files"); });
  views_.OnDirectoriesChanged([&purges](Volume& volume) { purges.emplace_back(volume.Id()); });
  // The name is given in lower case and stored as VOLZ, which sorts last, so the item moves from 0
  // to 3. The directories callback already sees the new ID and runs before the files callback.
  ASSERT_TRUE(RenameVolume(catalog_, VolumeOf("VOLA"), "volz", "C:\\", views_));
  EXPECT_EQ(ListedIds(List()), (Ids{"VOLB", "VOLC", "VOLD", "VOLZ"}));
  EXPECT_EQ(ListedIds(List()), InGroupTableIds());
  EXPECT_EQ(Items().CurSel(), 3);
  EXPECT_EQ(purges, (std::vector<std::string>{"VOLZ", "files"}));
}

TEST_F(VolumeListTest, TheViewsFindAndSelectItems) {
  FillCatalog();
  RefillVolumeList(catalog_, List());
  EXPECT_EQ(views_.FindListIndex("VOLC"), 2);
  views_.SelectVolumeListIndex(3);
  EXPECT_EQ(views_.CurrentVolumeListIndex(), 3);
  views_.SetList(0);
  EXPECT_EQ(views_.CurrentVolumeListIndex(), -1) << "no list, no current item";
}

// The file list's lookup, on a list of file items.
class FileLookupTest : public VolumeListTest {
 protected:
  // The same list window now holds FileRecord pointers, so ListedIds must not be used on it. The
  // names are in padded form, eight characters and then three. The address of the first record is
  // kept while the second is added, so the tests rely on records staying where they are.
  FileLookupTest() : volume_(MakeVolume("DISK")) {
    first_ = &AddFile(*volume_, FileSpec("ONE     TXT"));
    second_ = &AddFile(*volume_, FileSpec("TWO     TXT"));
  }

  void ListFiles() {
    Items().AddItem(reinterpret_cast<gui::ItemData>(first_));
    Items().AddItem(reinterpret_cast<gui::ItemData>(second_));
  }

  std::unique_ptr<Volume> volume_;
  FileRecord* first_ = nullptr;
  FileRecord* second_ = nullptr;
  // A value that no lookup below produces, so an untouched position can be told from a written
  // one.
  int position_ = 7;
};

TEST_F(FileLookupTest, AnEmptyListAsksForAFileAndKeepsThePosition) {
  EXPECT_EQ(SelectedFileLookup(owner_.handle(), List(), position_), nullptr);
  EXPECT_EQ(position_, 7);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, kNoFile);
}

TEST_F(FileLookupTest, TheCurrentItemGivesTheFileAndItsPosition) {
  ListFiles();
  Items().SetCurSel(1);
  EXPECT_EQ(SelectedFileLookup(owner_.handle(), List(), position_), second_);
  // Positions count from 1, so list index 1 becomes position 2.
  EXPECT_EQ(position_, 2);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(FileLookupTest, NoCurrentItemIsAnInvalidTokenAtPositionZero) {
  ListFiles();
  Items().SetCurSel(-1);
  EXPECT_EQ(SelectedFileLookup(owner_.handle(), List(), position_), nullptr);
  // The same step from index to position turns "no current item" (-1) into 0, and it is written
  // even though the lookup answers null.
  EXPECT_EQ(position_, 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Invalid File Token");
  EXPECT_EQ(boxes_.shown()[0].caption, "Voldex");
}

}  // namespace
}  // namespace voldex::test
