// The select-group dialog run from the main window as the user runs it:
// its lists, the choice between them, OK and Cancel, and what the main
// window, the statistics and a newly catalogued volume make of the group.
#include "ops/groups/select_group_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/volumes/volume_table.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "scan/directory_scan.h"
#include "scan/scan_volume.h"
#include "tests/gui/dialog_fixture.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/recording_help.h"
#include "tests/ui/volume_dialogs_fixture.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/cataloguing/catalog_disk_dialog.h"
#include "ui/cataloguing/statistics_dialog.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using Texts = std::vector<std::string>;

// Selections() answers in this order: group, location, owner, free space, disk type. The expected
// vectors in the tests depend on it.
constexpr int kChoiceLists[] = {res::kIdcGroupList, res::kIdcLocationList, res::kIdcOwnerList,
                                res::kIdcFreeSpaceList, res::kIdcDiskTypeList};

// PutFive() gives a test its catalog and main window; SelectWith() then makes one choice and
// confirms it, and the tests compare the volume list, the caption, the stored selection and the
// statistics. The helpers drive the lists with mouse messages and the description with keys, so
// the dialog's own handling of them takes part.
class SelectGroupTest : public test::VolumeDialogTest {
 protected:
  // The counts can be set only on volumes already loaded, so the catalog is opened first. The
  // totals are computed last, because those from loading would not include the new counts.
  // Together the five disks hold 40 + 900 + 12 + 3 + 7 = 962 files.
  void PutFive() {
    WriteFive();
    OpenWithCatalog("HOME.CAT");
    // The files the host saw on each disk, which the group totals count.
    for (const auto& [id, files] :
         {std::pair{"ALPHA", 40}, std::pair{"BRAVO", 900}, std::pair{"CHARLIE", 12},
          std::pair{"DELTA", 3}, std::pair{"ECHO", 7}}) {
      VolumeWithId(id).SetHostOnlyCounts(files, 0);
    }
    RecomputeTotals(App().catalog);
  }

  // Five volumes of two media (3.5" diskettes and hard disks) that the
  // criteria divide differently, in C:\CATS\HOME.CAT.
  void WriteFive() {
    // The values sit on the edges the tests need. ALPHA and BRAVO differ by one free byte around
    // 300000, "home" and "HOME" differ only in case, DELTA has no group, owner or location, BRAVO
    // has no owner, and ECHO has no description. Changing one of them changes expected lists and
    // sums in several tests.
    PutVolumes(
        "home.cat",
        {{{.id = "ALPHA",
           .freeBytes = 300000,
           .usedBytes = 1100000,
           .group = "WORK",
           .owner = "ANN",
           .location = "ATTIC",
           .mediumCode = 0xF0},
          "Weekly backup of the letters"},
         {{.id = "BRAVO",
           .freeBytes = 299999,
           .usedBytes = 8000000,
           .group = "WORK",
           .location = "OFFICE",
           .mediumCode = 0xF7},
          "Photos 2023"},
         {{.id = "CHARLIE",
           .freeBytes = 900000,
           .usedBytes = 500000,
           .group = "home",
           .owner = "BOB",
           .location = "ATTIC",
           .mediumCode = 0xF0},
          "Old backups"},
         {{.id = "DELTA", .freeBytes = 5000, .usedBytes = 1000, .mediumCode = 0xF7}, "Tax papers"},
         {{.id = "ECHO",
           .freeBytes = 1200000,
           .usedBytes = 250000,
           .group = "HOME",
           .owner = "ANN",
           .location = "DESK",
           .mediumCode = 0xF0},
          ""}});
  }

  bool InSelectGroup(const std::function<void(gui::Hwnd)>& step) {
    return InDialog(res::kCmdSelectGroup, step);
  }

  // Chooses by command 913: the step picks, then OK.
  void SelectWith(const std::function<void(gui::Hwnd)>& pick) {
    // ASSERT_TRUE needs a function that returns nothing, and when it fails it leaves only this
    // helper; the calling test goes on to its own checks.
    ASSERT_TRUE(InSelectGroup([&](gui::Hwnd dialog) {
      pick(dialog);
      Press(dialog, res::kIdcOk);
    }));
  }

  static gui::ListBox ListOf(gui::Hwnd dialog, int id) {
    return gui::ListBox(gui::GetDlgItem(dialog, id));
  }
  // Gives a point 10 pixels from the left edge and 4 below the top of the item, in the list's own
  // coordinates, with x in the low word and y in the high word as mouse messages carry them.
  static gui::LParam PointInItem(gui::Hwnd dialog, int id, int item) {
    const gui::Rect rect = ListOf(dialog, id).ItemRect(item);
    return gui::MakeLParam(10, static_cast<std::uint16_t>(rect.top + 4));
  }
  // Clicks the item with the mouse, as the user picks it.
  static void Click(gui::Hwnd dialog, int id, int item) {
    const gui::Hwnd list = gui::GetDlgItem(dialog, id);
    // A click is the press and the release together; both are sent to the list itself, which tells
    // the dialog of the new selection.
    gui::SendMessage(list, gui::kWmLButtonDown, gui::kMkLButton, PointInItem(dialog, id, item));
    gui::SendMessage(list, gui::kWmLButtonUp, 0, PointInItem(dialog, id, item));
  }
  // Sends the double-click message alone, without a click before it, so the selection and the OK
  // must both come from this one message.
  static void DoubleClick(gui::Hwnd dialog, int id, int item) {
    gui::SendMessage(gui::GetDlgItem(dialog, id), gui::kWmLButtonDblClk, gui::kMkLButton,
                     PointInItem(dialog, id, item));
  }
  // Types key by key instead of setting the text, because a length limit on an edit field holds
  // for typing but not for text set by the program. The keys add to what the field already holds.
  static void Type(gui::Hwnd dialog, const std::string& text) {
    QTest::keyClicks(test::KeysOf(gui::GetDlgItem(dialog, res::kIdcGroupDescription)),
                     QString::fromStdString(text));
  }
  static Texts Items(gui::Hwnd dialog, int id) {
    const gui::ListBox list = ListOf(dialog, id);
    Texts texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    return texts;
  }
  // The selection of each of the five lists, -1 where there is none.
  static std::vector<int> Selections(gui::Hwnd dialog) {
    // The result has one entry for each of kChoiceLists, in that order, so {-1, 2, -1, -1, -1}
    // means the third location and nothing else.
    std::vector<int> selected;
    for (const int id : kChoiceLists) selected.push_back(ListOf(dialog, id).CurSel());
    return selected;
  }

  std::string Caption() const { return gui::GetWindowText(window_->handle()); }

  // Runs the statistics dialog and reads its group column from top to bottom: volumes, files,
  // bytes used, bytes free. The texts are copied while the dialog is open. EXPECT_TRUE is used
  // because ASSERT_TRUE cannot stand in a function that returns a value; if the dialog does not
  // come, the column is empty.
  std::vector<std::string> StatisticsGroupColumn() {
    std::vector<std::string> column;
    StatisticsDialog statistics;
    EXPECT_TRUE(InDialog(statistics, [&](gui::Hwnd dialog) {
      for (const int id : {res::kIdcStatGroupVolumes, res::kIdcStatGroupFiles,
                           res::kIdcStatGroupUsed, res::kIdcStatGroupFree}) {
        column.push_back(gui::GetDlgItemText(dialog, id, 80));
      }
    }));
    return column;
  }
};

TEST_F(SelectGroupTest, OpensWithTheCatalogsValuesAndItsMediaAndAllChosen) {
  PutFive();
  test::RecordingHelp help;
  Texts groups, locations, owners, freeSpace, diskTypes;
  std::vector<int> selected;
  std::string typed;
  std::string caption;
  // Everything is copied into locals during the step, since the controls can no longer be read
  // after the dialog has closed.
  ASSERT_TRUE(InSelectGroup([&](gui::Hwnd dialog) {
    caption = gui::GetWindowText(dialog);
    groups = Items(dialog, res::kIdcGroupList);
    locations = Items(dialog, res::kIdcLocationList);
    owners = Items(dialog, res::kIdcOwnerList);
    freeSpace = Items(dialog, res::kIdcFreeSpaceList);
    diskTypes = Items(dialog, res::kIdcDiskTypeList);
    selected = Selections(dialog);
    Type(dialog, "a description of 25 chars");
    typed = gui::GetDlgItemText(dialog, res::kIdcGroupDescription, 80);
    Press(dialog, res::kIdcHelp);
  }));
  EXPECT_EQ(caption, "Select Volume Group");
  // Repeated values appear once, as with WORK on two volumes, but "HOME" and "home" stay two
  // entries because they differ in case. The two fixed entries come first, so the first real value
  // has index 2; the clicks in the other tests count on that.
  EXPECT_EQ(groups, (Texts{"< all >", "< blank >", "HOME", "home", "WORK"}));
  EXPECT_EQ(locations, (Texts{"< all >", "< blank >", "ATTIC", "DESK", "OFFICE"}));
  EXPECT_EQ(owners, (Texts{"< all >", "< blank >", "ANN", "BOB"}));
  ASSERT_EQ(freeSpace.size(), 9u);
  EXPECT_EQ(freeSpace.front(), "> 100 KB");
  EXPECT_EQ(freeSpace.back(), "> 900 KB");
  // Only the two media of the catalog, in the order the volumes bring them.
  EXPECT_EQ(diskTypes, (Texts{"3.5\" 1.44 MB", "HardDisk"}));
  EXPECT_EQ(selected, (std::vector<int>{0, -1, -1, -1, -1}));
  // Of the 25 characters typed, the field keeps the first 19.
  EXPECT_EQ(typed, "a description of 25");
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].data, 1180u);
}

// WORK is chosen first so that there is a group to leave: index 4 follows "< all >", "< blank >",
// "HOME" and "home". Choosing "< all >" must then bring back the three volumes that had dropped
// out.
TEST_F(SelectGroupTest, AllInTheGroupListTakesEveryVolumeBackWithoutBrackets) {
  PutFive();
  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcGroupList, 4); });
  ASSERT_EQ(Listed(), (Texts{"ALPHA", "BRAVO"}));
  EXPECT_EQ(Caption(), "Voldex Disk Catalog  [ Group WORK ]");
  EXPECT_EQ(App().groupSelection.group, "WORK");

  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcGroupList, 0); });
  EXPECT_EQ(Listed(), (Texts{"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"}));
  // The two spaces that separate the title from the brackets stay, though the brackets are gone. A
  // catalog loaded afresh has the title without them.
  EXPECT_EQ(Caption(), "Voldex Disk Catalog  ");
  EXPECT_EQ(App().groupCaption, "");
  EXPECT_EQ(App().groupSelection.group, "< all >");
  EXPECT_EQ(gui::ListBox(window_->volumeList()).CurSel(), 0);
  // Choosing a group changes no volume: nothing to save.
  EXPECT_FALSE(App().catalog.modified);
}

TEST_F(SelectGroupTest, BlankOwnerTakesExactlyTheVolumesWithoutOwner) {
  PutFive();
  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcOwnerList, 1); });
  EXPECT_EQ(Listed(), (Texts{"BRAVO", "DELTA"}));
  EXPECT_TRUE(Caption().ends_with("[ Owner < blank > ]")) << Caption();
  // Only the list that was used is stored, so the group is empty here and not "< all >".
  EXPECT_EQ(App().groupSelection.group, "");
  // The selection keeps the entry's own text, although the owner of the volumes it takes is empty.
  EXPECT_EQ(App().groupSelection.owner, "< blank >");
  // The sums of BRAVO and DELTA: 900 + 3 files, 8,000,000 + 1,000 bytes used and 299,999 + 5,000
  // bytes free.
  EXPECT_EQ(StatisticsGroupColumn(), (Texts{"2", "903", "8,001,000", "304,999"}));
}

// The five lists act as one choice: a click in one removes the selection of the others. If group
// and location were applied together, ALPHA alone would be left, being both in WORK and in ATTIC.
TEST_F(SelectGroupTest, ChoosingALocationAfterAGroupClearsTheGroupList) {
  PutFive();
  std::vector<int> afterGroup, afterLocation;
  SelectWith([&](gui::Hwnd dialog) {
    Click(dialog, res::kIdcGroupList, 4);  // WORK
    afterGroup = Selections(dialog);
    Click(dialog, res::kIdcLocationList, 2);  // ATTIC
    afterLocation = Selections(dialog);
  });
  EXPECT_EQ(afterGroup, (std::vector<int>{4, -1, -1, -1, -1}));
  EXPECT_EQ(afterLocation, (std::vector<int>{-1, 2, -1, -1, -1}));
  // Only the location applies: CHARLIE is not of group WORK.
  EXPECT_EQ(Listed(), (Texts{"ALPHA", "CHARLIE"}));
  EXPECT_EQ(Caption(), "Voldex Disk Catalog  [ Location ATTIC ]");
}

// The trailing spaces of "BACKUP  " are dropped, and the rest is looked for anywhere in the
// description without regard to case: "Weekly backup of the letters" and "Old backups" both match.
// Spaces alone count as nothing typed, so the owner clicked before applies.
TEST_F(SelectGroupTest, ADescriptionTypedWinsOverTheListsButOneOfSpacesDoesNot) {
  const struct {
    std::string typed;
    Texts listed;
    std::string caption;
  } cases[] = {
      {"BACKUP  ", {"ALPHA", "CHARLIE"}, "Voldex Disk Catalog  [ Desc. BACKUP ]"},
      {"     ", {"ALPHA", "ECHO"}, "Voldex Disk Catalog  [ Owner ANN ]"},
  };
  PutFive();
  // The second round starts from the group the first one left, ALPHA and CHARLIE. That ECHO is
  // then listed shows that a new choice goes through the whole catalog and not only through the
  // current group.
  for (const auto& c : cases) {
    SelectWith([&](gui::Hwnd dialog) {
      Click(dialog, res::kIdcOwnerList, 2);  // ANN
      Type(dialog, c.typed);
    });
    EXPECT_EQ(Listed(), c.listed) << '"' << c.typed << '"';
    EXPECT_EQ(Caption(), c.caption);
  }
}

TEST_F(SelectGroupTest, ADoubleClickOnTheThirdFreeSpaceItemActsAsOk) {
  PutFive();
  bool appliedAtOnce = false;
  ASSERT_TRUE(InSelectGroup([&](gui::Hwnd dialog) {
    // Index 2 is "> 300 KB", since the list starts at 100 KB and rises by 100.
    DoubleClick(dialog, res::kIdcFreeSpaceList, 2);
    // Read before the step ends, so that neither OK nor closing the dialog can have done the work;
    // BRAVO leaves the group by the double click alone.
    appliedAtOnce = !VolumeWithId("BRAVO").inGroup;
  }));
  EXPECT_TRUE(appliedAtOnce);
  // ALPHA has 300000 bytes free, BRAVO 299999.
  EXPECT_EQ(Listed(), (Texts{"ALPHA", "CHARLIE", "ECHO"}));
  EXPECT_EQ(Caption(), "Voldex Disk Catalog  [ Free Space > 300 KB ]");
  // The sums of the three volumes: 40 + 12 + 7 files, 1,100,000 + 500,000 + 250,000 bytes used and
  // 300,000 + 900,000 + 1,200,000 bytes free.
  EXPECT_EQ(StatisticsGroupColumn(), (Texts{"3", "59", "1,850,000", "2,400,000"}));
}

// Index 1 is "HardDisk", because BRAVO, the second volume, brings that medium after ALPHA has
// brought the diskette. The two volumes share the medium code 0xF7 and nothing else that could be
// chosen.
TEST_F(SelectGroupTest, ADiskTypeTakesTheVolumesOfThatMedium) {
  PutFive();
  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcDiskTypeList, 1); });
  EXPECT_EQ(Listed(), (Texts{"BRAVO", "DELTA"}));
  EXPECT_EQ(Caption(), "Voldex Disk Catalog  [ Disk Type HardDisk ]");
}

// ATTIC is chosen beforehand so that there is a group other than the whole catalog to preserve.
// Had the cancelled input been applied, "< all >" would list five volumes, and "photos" would list
// BRAVO, which must still be outside the group.
TEST_F(SelectGroupTest, CancelChangesNothing) {
  PutFive();
  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcLocationList, 2); });
  const Texts listed = Listed();
  const std::string caption = Caption();
  // A copy, not a reference, so that the comparison after the dialog is with the old numbers.
  const VolumeTotals totals = App().catalog.totals.group;
  ASSERT_TRUE(InSelectGroup([](gui::Hwnd dialog) {
    Click(dialog, res::kIdcGroupList, 0);
    Type(dialog, "photos");
    Press(dialog, res::kIdcCancel);
  }));
  EXPECT_EQ(Listed(), listed);
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(App().catalog.totals.group, totals);
  EXPECT_EQ(App().groupSelection.location, "ATTIC");
  EXPECT_EQ(App().groupCaption, "Location ATTIC");
  EXPECT_FALSE(VolumeWithId("BRAVO").inGroup);
}

// Uses WriteFive() without opening the result, so the window starts with no catalog. The button
// then does nothing and shows no message; after OpenCatalog() the same button brings the dialog.
TEST_F(SelectGroupTest, TheToolbarButtonOpensTheDialogOnlyWithACatalogOpen) {
  WriteFive();
  OpenWindow();
  EXPECT_FALSE(InDialog(res::kIdcSelectGroup, [](gui::Hwnd) {}));
  EXPECT_TRUE(boxes_.shown().empty());
  OpenCatalog(App(), *window_, "C:\\CATS\\HOME.CAT");
  EXPECT_TRUE(InDialog(res::kIdcSelectGroup, [](gui::Hwnd dialog) {
    Click(dialog, res::kIdcOwnerList, 3);  // BOB
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(Listed(), (Texts{"CHARLIE"}));
}

// WORK leaves two volumes first, so the five listed after loading can only come from the group
// being reset. The caption loses its separating spaces too, and the stored selection returns to "<
// all >".
TEST_F(SelectGroupTest, LoadingTheCatalogAgainTakesEveryVolumeAndForgetsTheGroup) {
  PutFive();
  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcGroupList, 4); });
  ASSERT_EQ(Listed().size(), 2u);
  OpenCatalog(App(), *window_, "C:\\CATS\\HOME.CAT");
  EXPECT_EQ(Listed().size(), 5u);
  EXPECT_EQ(Caption(), "Voldex Disk Catalog");
  EXPECT_EQ(App().groupCaption, "");
  EXPECT_EQ(App().groupSelection.group, "< all >");
  EXPECT_EQ(StatisticsGroupColumn()[0], "5");
}

TEST_F(SelectGroupTest, AVolumeCataloguedAfterwardsTakesTheChosenGroup) {
  PutFive();
  // Index 3 is the lower-case "home". ECHO with "HOME" is not taken, so a group from the list is
  // compared with regard to case.
  SelectWith([](gui::Hwnd dialog) { Click(dialog, res::kIdcGroupList, 3); });  // home
  ASSERT_EQ(Listed(), (Texts{"CHARLIE"}));
  // The folder stands in for the disk in drive T and is removed with this object, so it has to
  // outlive the scan and the dialog.
  const test::TempDir disk;
  disk.WriteFile("LETTER.TXT", "dear");
  platform::dos::Drive drive;
  drive.letter = 'T';
  drive.root = disk.path();
  drive.kind = platform::dos::DriveKind::kFixed;
  drive.mediaDescriptor = 0xF8;
  // The drive must be known before PrepareScanVolume() is asked for its letter.
  platform::dos::Drives().Map(drive);
  ScanVolume scan;
  // Preparing fills `scan` for the drive and has to come before the directories are read into it.
  // Both steps answer 0 on success, and the dialog below catalogs what they gathered.
  ASSERT_EQ(PrepareScanVolume('T', scan, window_->handle()), 0);
  ASSERT_EQ(ScanDirectories(scan, [](std::string_view) {}), 0);
  App().settings.dispVolInfo = false;
  App().settings.scanArchives = false;
  CatalogDiskDialog dialog(App(), window_->volumeList(), scan, {});
  ASSERT_TRUE(InDialog(dialog, [](gui::Hwnd catalogDisk) {
    gui::SetDlgItemText(catalogDisk, res::kIdcVolumeIdField, "NEWDISK");
    Press(catalogDisk, res::kIdcOk);
  }));
  const Volume& added = VolumeWithId("NEWDISK");
  // The new volume gets its group from the selection in force, spelled as chosen. The location
  // stays empty because the selection names only a group.
  EXPECT_EQ(added.Group(), "home");
  EXPECT_EQ(added.Location(), "");
  EXPECT_TRUE(added.inGroup);
  // The volume appears in the list at once, without the group being chosen again.
  EXPECT_EQ(Listed(), (Texts{"CHARLIE", "NEWDISK"}));
}

TEST_F(SelectGroupTest, Screenshot) {
  PutFive();
  std::unique_ptr<gui::Bitmap> shot;
  ASSERT_TRUE(InSelectGroup([&](gui::Hwnd dialog) {
    // Pending paint messages are handled first, so that the picture shows the lists filled.
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "SelectGroup");
}

}  // namespace
}  // namespace voldex
