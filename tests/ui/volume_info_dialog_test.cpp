// The volume information dialog: its fields, the usage bar, the save and
// scroll rules, Memorize and the default group.
#include "ui/cataloguing/volume_info_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "settings/volume_defaults.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/volume_dialogs_fixture.h"
#include "ui/cataloguing/selected_volume.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using test::DescribedVolume;

// The bar's used part is kBlue and its free part kGreen. Pixels are compared for equality, so
// these must match the drawn colours exactly.
constexpr gui::Colour kBlue = gui::Rgb(0, 0, 127);
constexpr gui::Colour kGreen = gui::Rgb(0, 127, 0);
constexpr gui::Colour kBlack = gui::Rgb(0, 0, 0);
constexpr gui::Colour kWhite = gui::Rgb(255, 255, 255);

// The free share is rounded half up and taken from 100, so a half counts against the used share.
// With 3 used and 197 free, 98.5 becomes 99 and leaves 1; with 1 and 199, 99.5 becomes 100 and
// leaves 0. Two zeros give 0, with no division by the empty total.
TEST(UsedPercentTest, RoundsTheFreeShareAndStaysWithinNoneToAll) {
  const struct {
    std::int64_t used;
    std::int64_t free;
    int percent;
  } cases[] = {
      {300000, 700000, 30},
      {0, 0, 0},
      {1000, 0, 100},
      {0, 1000, 0},
      {3, 197, 1},
      {1, 199, 0},
      {6'000'000'000, 2'500'000'000, 71},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UsedPercent(c.used, c.free), c.percent) << c.used << " " << c.free;
  }
}

class VolumeInfoDialogTest : public test::VolumeDialogTest {
 protected:
  // The volumes list as ALPHA, BRAVO, CHARLIE at 0, 1, 2, and their groups A, B, C run the same
  // way, so sorting by group leaves the positions as they are. ALPHA is 30% used, and BRAVO has no
  // sizes at all. Tests rely on these positions and figures.
  void PutThree() {
    PutVolumes("home.cat",
               {{{.id = "ALPHA", .freeBytes = 700000, .usedBytes = 300000, .group = "A"},
                 "Holiday photos"},
                {{.id = "BRAVO", .group = "B", .mediumCode = 'C'}, "Empty disc"},
                {{.id = "CHARLIE", .freeBytes = 5, .usedBytes = 5, .group = "C"}, "Letters"}});
    OpenWithCatalog("HOME.CAT");
  }

  // The dialog on the volume list's current volume, as its commands open it.
  bool InVolumeDialog(const std::function<void(gui::Hwnd)>& step) {
    // SelectItem has to come first, since the volume is looked up from the list's current item.
    // With none selected the answer is false, which fails the caller's ASSERT_TRUE instead of
    // dereferencing null.
    const SelectedVolume selected = LookUpSelectedVolume(window_->handle());
    if (selected.volume == nullptr) return false;
    // The dialog works on the catalog's own volume, not on a copy, and gets the list as well: OK
    // can move the item there, and scrolling moves the selection.
    VolumeInfoDialog dialog(*selected.volume, selected.list);
    return InDialog(dialog, step);
  }

  // The usage bar control as drawn, after the dialog painted.
  static std::unique_ptr<gui::Bitmap> BarOf(gui::Hwnd dialog) {
    // Painting is done by messages, so the pending ones are handled before the capture.
    gui::ProcessPendingMessages();
    // Only the control is captured, so pixel positions count from its corner and not from the
    // dialog's.
    return gui::CaptureWindow(gui::GetDlgItem(dialog, res::kIdcUsageBar));
  }

  // The entries of a combo box's list in their order, without what its edit field holds.
  static std::vector<std::string> Items(gui::Hwnd dialog, int id) {
    const gui::ComboBox combo(gui::GetDlgItem(dialog, id));
    std::vector<std::string> items;
    for (int i = 0; i < combo.Count(); ++i) items.push_back(combo.Text(i));
    return items;
  }
};

// The bar starts 13, 8 into the control, 18 pixels high; the row checked
// lies below the percentage's text.
constexpr int kBarLeft = 13;
// Row 24 of a bar that covers rows 8 to 25: low enough to miss the figures, yet one row above the
// last, where the black outline would hide the fill.
constexpr int kBarRow = 8 + 16;

// ALPHA has 300,000 of 1,000,000 bytes used, so 30% of the 200 pixels gives 60.
TEST_F(VolumeInfoDialogTest, AThirdUsedShowsSixtyBluePixelsThenGreenWithTheFigure) {
  PutThree();
  SelectItem(0);
  std::unique_ptr<gui::Bitmap> bar;
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) { bar = BarOf(dialog); }));
  ASSERT_NE(bar, nullptr);
  // Used: 60 pixels outlined in black, then free up to 200.
  EXPECT_EQ(bar->Pixel(kBarLeft, kBarRow), kBlack);
  // The outline belongs to the 60 pixels: columns 13 and 72 are black and the 58 between them
  // blue.
  for (int x = kBarLeft + 1; x < kBarLeft + 59; ++x) EXPECT_EQ(bar->Pixel(x, kBarRow), kBlue) << x;
  EXPECT_EQ(bar->Pixel(kBarLeft + 59, kBarRow), kBlack);
  for (int x = kBarLeft + 60; x < kBarLeft + 200; ++x) {
    EXPECT_EQ(bar->Pixel(x, kBarRow), kGreen) << x;
  }
  // The first column past the bar, which shows that the green stops at exactly 200 pixels.
  EXPECT_NE(bar->Pixel(kBarLeft + 200, kBarRow), kGreen);
  // The plate's raised edge, and white figures over the bar from 95, 1.
  EXPECT_EQ(bar->Pixel(0, 0), kWhite);
  // Counts white pixels where the figures stand instead of comparing their shapes, so the check
  // does not depend on the font. Columns from 108 are in the green part here, where nothing else
  // is white.
  int white = 0;
  for (int y = 9; y < 26; ++y) {
    for (int x = kBarLeft + 95; x < kBarLeft + 130; ++x) white += bar->Pixel(x, y) == kWhite;
  }
  EXPECT_GT(white, 10);
}

TEST_F(VolumeInfoDialogTest, AVolumeWithoutSpaceShowsNoneUsed) {
  PutThree();
  SelectItem(1);
  std::unique_ptr<gui::Bitmap> bar;
  std::string disk;
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    bar = BarOf(dialog);
    disk = gui::GetDlgItemText(dialog, res::kIdcVolumeDisk, 80);
  }));
  ASSERT_NE(bar, nullptr);
  // Begins at the bar's very first column: with 0% used not even the black outline may be drawn.
  for (int x = kBarLeft; x < kBarLeft + 200; ++x) EXPECT_EQ(bar->Pixel(x, kBarRow), kGreen) << x;
  EXPECT_EQ(disk, "CD-ROM  [A]");
}

TEST_F(VolumeInfoDialogTest, ShowsTheWholeDiskBeyondWhatTheRecordsHold) {
  PutThree();
  Volume& alpha = VolumeWithId("ALPHA");
  // Both sizes exceed a signed 32-bit number and 40,000 files a signed 16-bit one, so a figure cut
  // down on its way to the dialog would show. No totals are recomputed, as the dialog shows this
  // one volume's own figures.
  alpha.hostUsedBytes = 6'000'000'000;
  alpha.hostFreeBytes = 2'500'000'000;
  alpha.SetHostOnlyCounts(40000, 0);
  alpha.SetListingName("VX000001");
  SelectItem(0);
  std::vector<std::string> texts;
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    for (const int id : {res::kIdcVolumeUsed, res::kIdcVolumeFree, res::kIdcVolumeFileCount,
                         res::kIdcVolumeListingName, res::kIdcVolumeCataloguedOn}) {
      texts.push_back(gui::GetDlgItemText(dialog, id, 80));
    }
    // The caption and the description are added after the five fields; the expected vector follows
    // that order.
    texts.push_back(gui::GetWindowText(dialog));
    texts.push_back(gui::GetDlgItemText(dialog, res::kIdcVolumeDescription, 80));
  }));
  EXPECT_EQ(texts, (std::vector<std::string>{"6.00G", "2.50G", "40,000", "VX000001", "05-03-94",
                                             "Volume Information - ALPHA", "Holiday photos"}));
}

TEST_F(VolumeInfoDialogTest, ANewGroupIsAddedResortsTheVolumeAndIsOfferedAgain) {
  PutThree();
  // The list must be sorted by group beforehand, or a new group would give the volume no reason to
  // move.
  Command(res::kCmdSortByGroup);
  SelectItem(0);
  // Neither opening nor sorting has marked the catalog, so the mark found later comes from OK.
  ASSERT_FALSE(App().catalog.modified);
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    gui::SetDlgItemText(dialog, res::kIdcVolumeGroup, "XMAS");
    // OK closes the dialog, so the fixture finds no window left to cancel.
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(VolumeWithId("ALPHA").Group(), "XMAS");
  EXPECT_TRUE(App().catalog.groups.Contains("XMAS"));
  // XMAS sorts after B and C, which takes ALPHA from 0 to 2. The selection must go with it, or the
  // next command would work on another volume.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"BRAVO", "CHARLIE", "ALPHA"}));
  EXPECT_EQ(gui::ListBox(window_->volumeList()).CurSel(), 2);
  EXPECT_TRUE(App().catalog.modified);

  // Item 0 is BRAVO now, so the new group is looked for in another volume's dialog.
  SelectItem(0);
  std::vector<std::string> groups;
  ASSERT_TRUE(
      InVolumeDialog([&](gui::Hwnd dialog) { groups = Items(dialog, res::kIdcVolumeGroup); }));
  // A is still offered although its only volume has left it.
  EXPECT_EQ(groups, (std::vector<std::string>{"A", "B", "C", "XMAS"}));
}

TEST_F(VolumeInfoDialogTest, OkWithoutAChangeNeitherMovesNorMarksAnything) {
  PutThree();
  Command(res::kCmdSortByGroup);
  SelectItem(1);
  // OK is pressed with the fields untouched, so pressing it alone must not count as a change.
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) { Press(dialog, res::kIdcOk); }));
  EXPECT_FALSE(App().catalog.modified);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}));
}

TEST_F(VolumeInfoDialogTest, ScrollingPastTheEndDoesNothingAndAStepSavesFirst) {
  PutThree();
  // CHARLIE is the last of the three, so there is nothing to scroll down to.
  SelectItem(2);
  std::vector<std::string> captions;
  int position = -1;
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    const gui::Hwnd bar = gui::GetDlgItem(dialog, res::kIdcVolumeScrollBar);
    // An edit not yet saved, which shows whether a request stored the fields.
    gui::SetDlgItemText(dialog, res::kIdcVolumeDescription, "Old letters");
    for (const unsigned request : {gui::kSbLineDown, gui::kSbPageDown, gui::kSbBottom}) {
      gui::SendMessage(dialog, gui::kWmVScroll, request, 0);
    }
    // Position 2 is where the dialog already stands, so this too must be no step and save nothing.
    gui::SendMessage(dialog, gui::kWmVScroll, gui::kSbThumbPosition, 2);
    captions.push_back(gui::GetWindowText(dialog));
    EXPECT_EQ(VolumeWithId("CHARLIE").Description(), "Letters") << "nothing saved yet";
    // The first real step: CHARLIE's edit is stored before BRAVO's fields replace it.
    gui::SendMessage(dialog, gui::kWmVScroll, gui::kSbLineUp, 0);
    captions.push_back(gui::GetWindowText(dialog));
    // Dragging the thumb moves at once, here from BRAVO to position 0.
    gui::SendMessage(dialog, gui::kWmVScroll, gui::kSbThumbTrack, 0);
    captions.push_back(gui::GetWindowText(dialog));
    position = gui::GetScrollPos(bar, gui::kSbCtl);
  }));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Volume Information - CHARLIE", "Volume Information - BRAVO",
                                      "Volume Information - ALPHA"}));
  EXPECT_EQ(position, 0);
  EXPECT_EQ(gui::ListBox(window_->volumeList()).CurSel(), 0);
  // The dialog was closed by Cancel, which does not take back what a step has already saved.
  EXPECT_EQ(VolumeWithId("CHARLIE").Description(), "Old letters");
  EXPECT_TRUE(App().catalog.modified);
}

TEST_F(VolumeInfoDialogTest, AMemorizedDescriptionIsOfferedForEveryVolumeUntilTheCatalogCloses) {
  PutThree();
  SelectItem(0);
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    // The mark is set as the button is pressed, so the Cancel that follows does not undo it.
    Press(dialog, res::kIdcMemorizeDescription);
    Press(dialog, res::kIdcCancel);
  }));
  EXPECT_TRUE(VolumeWithId("ALPHA").rememberedDescription);
  for (const int item : {1, 2}) {
    SelectItem(item);
    std::vector<std::string> offered;
    ASSERT_TRUE(InVolumeDialog(
        [&](gui::Hwnd dialog) { offered = Items(dialog, res::kIdcVolumeDescription); }));
    // Just the memorized text: a volume's own description is not in its list.
    EXPECT_EQ(offered, std::vector<std::string>{"Holiday photos"}) << item;
  }
  EXPECT_FALSE(App().catalog.modified) << "the mark is not kept in the file";

  // The list's items hold pointers to the catalog's volumes, so the window goes before the
  // application state is reset.
  window_.reset();
  ResetAppState();
  OpenWithCatalog("HOME.CAT");
  SelectItem(1);
  std::vector<std::string> offered;
  ASSERT_TRUE(InVolumeDialog(
      [&](gui::Hwnd dialog) { offered = Items(dialog, res::kIdcVolumeDescription); }));
  // The same file was read again, and the mark did not come back with it.
  EXPECT_TRUE(offered.empty());
}

TEST_F(VolumeInfoDialogTest, DefaultGroupIsWrittenToTheSettingsAndGetThenCancelChangesNothing) {
  PutThree();
  SelectItem(0);
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    // The trailing spaces are there on purpose: the settings must hold HOME without them.
    gui::SetDlgItemText(dialog, res::kIdcVolumeGroup, "HOME  ");
    gui::SetDlgItemText(dialog, res::kIdcVolumeLocation, "ATTIC");
    gui::SetDlgItemText(dialog, res::kIdcVolumeOwner, "JAN");
    Press(dialog, res::kIdcSetDefaultGroup);
    Press(dialog, res::kIdcCancel);
  }));
  // The defaults were stored by the button itself, so they outlast the Cancel, while ALPHA keeps
  // its group.
  EXPECT_EQ(LoadVolumeDefaults(), (VolumeDefaults{"HOME", "ATTIC", "JAN"}));
  EXPECT_EQ(VolumeWithId("ALPHA").Group(), "A");

  SelectItem(2);
  std::vector<std::string> shown;
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    // Fills the dialog's fields from the settings and leaves the volume alone until OK; the Cancel
    // below drops them.
    Press(dialog, res::kIdcGetDefaultGroup);
    for (const int id : {res::kIdcVolumeGroup, res::kIdcVolumeLocation, res::kIdcVolumeOwner}) {
      shown.push_back(gui::GetDlgItemText(dialog, id, 8));
    }
    Press(dialog, res::kIdcCancel);
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"HOME", "ATTIC", "JAN"}));
  const Volume& charlie = VolumeWithId("CHARLIE");
  EXPECT_EQ(charlie.Group(), "C");
  EXPECT_EQ(charlie.Location(), "");
  EXPECT_EQ(charlie.Owner(), "");
  // Neither dialog touched the catalog, although the first one wrote the settings.
  EXPECT_FALSE(App().catalog.modified);
}

TEST_F(VolumeInfoDialogTest, TheVolumeCommandsNeedACatalogAndOpenNoDialogWithout) {
  OpenWindow();
  for (const int command :
       {res::kIdcInformation, res::kCmdVolumeInformation, res::kIdcRename, res::kCmdRenameVolume}) {
    // Sent as commands to the main window, since the refusal happens before a dialog exists. The
    // queued step then finds no dialog and the answer is false.
    EXPECT_FALSE(InDialog(command, [](gui::Hwnd) {})) << command;
  }
  // Four commands and four boxes: with no dialog opened, each refusal has to be told to the user.
  ASSERT_EQ(boxes_.shown().size(), 4u);
  for (const auto& box : boxes_.shown()) EXPECT_EQ(box.caption, "Function not available");
}

TEST_F(VolumeInfoDialogTest, Screenshot) {
  PutVolumes(
      "home.cat",
      {{{.id = "BACKUP",
         .freeBytes = 120000,
         .usedBytes = 1336000,
         .group = "WORK",
         .listingName = "VX000001",
         .owner = "JAN",
         .location = "OFFICE",
         .driveLetter = 'A',
         .mediumCode = 0xF0},
        "Weekly backup of the letters"},
       {{.id = "PHOTOS", .group = "HOME", .driveLetter = 'E', .mediumCode = 0xF7}, "Photos 2023"}});
  OpenWithCatalog("HOME.CAT");
  Volume& photos = VolumeWithId("PHOTOS");
  // Free is 87.6 of 499.9 billion bytes, 17.5%, which rounds to 18 and leaves 82% used, a blue
  // part of 164 pixels.
  photos.hostUsedBytes = 412'300'000'000;
  photos.hostFreeBytes = 87'600'000'000;
  photos.SetHostOnlyCounts(52311, 0);
  // Item 1 is PHOTOS, the volume with the host's figures.
  SelectItem(1);
  std::unique_ptr<gui::Bitmap> shot;
  ASSERT_TRUE(InVolumeDialog([&](gui::Hwnd dialog) {
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "VolumeInfo2");
  // A rough check that the whole dialog was captured and not some small or empty window.
  EXPECT_GT(shot->Width(), 300);
}

}  // namespace
}  // namespace voldex
