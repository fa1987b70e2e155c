/*
 * Lays out the dialogs for picking a drive, cataloguing a disk and comparing it with its earlier
 * catalogued volume, as constant tables built at compile time. Small builders supply the repeated
 * control shapes, each dialog gathers its controls in one array, and the templates at the end tie
 * those arrays to a name, caption, style and size. The drive picker's array is the one filled by a
 * loop, since its slots differ just in number and position. Within an array the order matters,
 * because the keyboard moves through the controls in that order. The tables hold no run-time
 * state, and controls without the visible style stay hidden until code shows them.
 */
#include "resources/dialogs/cataloguing_dialogs.h"

#include <array>
#include <cstddef>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::GroupBox;
using dialog_controls::kTabStop;
using dialog_controls::Label;

constexpr std::uint32_t kDialogStyle = gui::kDsModalFrame | gui::kDsSetFont;

// The callers set the rows 11 units apart, one more than the height of a box, so a new row needs
// that step and a taller dialog. An auto check box flips its own mark when clicked.
constexpr DialogControlTemplate CheckBox(int id, const char* text, int y, bool visible = true) {
  // A hidden box keeps its tab stop, so showing it is enough to let the keyboard reach it; while
  // hidden it is skipped.
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = (visible ? kTabStop : gui::kWsTabStop) | gui::kBsAutoCheckBox,
          .x = 8,
          .y = y,
          .cx = 250,
          .cy = 10};
}

// The fixed 150 × 70 size sets the grid of the caller: columns at x 6 and 162 leave 6 units
// between lists, and a list at y 34 ends at 104, just above its caption at 106.
constexpr DialogControlTemplate DifferenceList(int id, int x, int y) {
  return {.id = id,
          .className = gui::kListBoxClass,
          .style = kTabStop | gui::kWsBorder | gui::kWsVScroll,
          .x = x,
          .y = y,
          .cx = 150,
          .cy = 70};
}

// ---- SelectDrive2 ----
//
// Two rows of seven drive slots inside the "Drives" box, each a 32-pixel
// picture (22 × 20 dialog units) over its button; the folder button and the
// close button to the right; the scan's status line below.
constexpr int kSlotsPerRow = 7;
// The 26-unit button plus a gap of 2.
constexpr int kSlotWidth = 28;
// Picture and button take 33 units together (the button starts at 21 and is 12 high), which leaves
// 5 between the rows.
constexpr int kRowHeight = 38;
constexpr int kFirstSlotX = 12;
constexpr int kFirstSlotY = 16;

// The "Drives" box, the folder button, the close button, the "Status" box, the status line and the
// hint. Raise this with each control added below: too small a count fails the build, too large a
// one leaves a blank control at the end.
constexpr std::size_t kFixedSelectDriveControls = 6;

// Index 0 is the box, 1 to 28 are the slots in pairs, and 29 to 33 the rest, 34 controls in all.
constexpr auto SelectDriveControls() {
  std::array<DialogControlTemplate, kFixedSelectDriveControls + 2 * kDriveSlots> controls{};
  controls[0] = GroupBox(" Drives ", 6, 4, 206, 88);
  // The hidden drive slots come before the other buttons, so that the
  // keyboard walks them first.
  for (int n = 0; n < kDriveSlots; ++n) {
    // Slot 9 falls in column 2 of row 1: x = 12 + 28 × 2 = 68 and y = 16 + 38 × 1 = 54.
    const int x = kFirstSlotX + kSlotWidth * (n % kSlotsPerRow);
    const int y = kFirstSlotY + kRowHeight * (n / kSlotsPerRow);
    // Slot 9 has its picture at index 19 with ID 219 and its button at index 20 with ID 119. The
    // picture has no tab stop, so the keyboard stops once per slot, and the offset of 2 centres it
    // over the wider button.
    controls[1 + 2 * n] = {.id = kIdcFirstDrivePicture + n,
                           .className = gui::kButtonClass,
                           .style = gui::kBsOwnerDraw,
                           .x = x + 2,
                           .y = y,
                           .cx = 22,
                           .cy = 20};
    controls[2 + 2 * n] = {.id = kIdcFirstDriveButton + n,
                           .className = gui::kButtonClass,
                           .text = "&?",
                           .style = gui::kWsTabStop | gui::kBsPushButton,
                           .x = x,
                           .y = y + 21,
                           .cx = 26,
                           .cy = 12};
  }
  // The first index after the last pair, 29 for 14 slots.
  std::size_t next = 1 + 2 * kDriveSlots;
  controls[next++] = {.id = kIdcCatalogFolder,
                      .className = gui::kButtonClass,
                      .text = "&Folder...",
                      .style = kTabStop | gui::kBsPushButton,
                      .x = 218,
                      .y = 16,
                      .cx = 52,
                      .cy = 14};
  controls[next++] = BitButton(kIdcCancel, "&C", 245, 66);
  controls[next++] = GroupBox(" Status ", 6, 96, 264, 26);
  // Long text is cut off at the right instead of wrapping to a second line that the height of 9
  // has no room for, and an ampersand in it shows as itself instead of underlining the next
  // letter.
  controls[next++] = {.id = kIdcScanStatus,
                      .className = gui::kStaticClass,
                      .style = gui::kWsVisible | gui::kSsLeftNoWordWrap | gui::kSsNoPrefix,
                      .x = 12,
                      .y = 107,
                      .cx = 252,
                      .cy = 9};
  controls[next++] = Label("Insert the disk, then press its drive's button.", 218, 34, 54, 30);
  return controls;
}

// Being constexpr, this makes the compiler run the function, so an index past the end of the array
// stops the build.
constexpr auto kSelectDriveControls = SelectDriveControls();

// ---- CatalogDisk ----
//
// The list shows 50 characters of the fixed-pitch font and its scroll bar.
constexpr std::array kCatalogDiskControls = {
    Label("&Volume-ID:", 8, 8, 40),
    DialogControlTemplate{.id = kIdcVolumeIdField,
                          .className = gui::kEditClass,
                          .style = kTabStop | gui::kWsBorder | gui::kEsAutoHScroll,
                          .x = 50,
                          .y = 6,
                          .cx = 64,
                          .cy = 12},
    BitButton(kIdcOk, "&O", 193, 2),
    BitButton(kIdcCancel, "&C", 218, 2),
    BitButton(kIdcHelp, "&H", 243, 2),
    DialogControlTemplate{.id = kIdcCatalogSummary,
                          .className = gui::kStaticClass,
                          .style = gui::kWsVisible | gui::kSsLeft | gui::kSsNoPrefix,
                          .x = 8,
                          .y = 32,
                          .cx = 260,
                          .cy = 18},
    DialogControlTemplate{.id = kIdcFoundFiles,
                          .className = gui::kListBoxClass,
                          .style = kTabStop | gui::kWsBorder | gui::kWsVScroll,
                          .x = 6,
                          .y = 52,
                          .cx = 262,
                          .cy = 100},
    CheckBox(kIdcWriteLabel, "&Write Volume-ID to disk if changed", 156, false),
    CheckBox(kIdcScanArchives, "C&atalog contents of ARJ, ZIP etc. archive files", 167),
    CheckBox(kIdcConfirmRecatalog, "Display &Recatalog window when recataloging a disk", 178),
    CheckBox(kIdcShowVolumeInformation, "Display Volume &Information window after cataloging", 189),
};

// ---- Recatalog ----
constexpr std::array kRecatalogControls = {
    Label("The disk differs from its catalogued volume as the lists show. OK recatalogs the "
          "disk; Cancel leaves the catalog as it is.",
          6, 6, 222, 24),
    BitButton(kIdcOk, "&O", 236, 2),
    BitButton(kIdcCancel, "&C", 261, 2),
    BitButton(kIdcHelp, "&H", 286, 2),
    DifferenceList(kIdcNotYetCatalogued, 6, 34),
    Label("On the disk, but not yet cataloged", 6, 106, 150),
    DifferenceList(kIdcNotOnDisk, 162, 34),
    Label("Cataloged, but not on the disk", 162, 106, 150),
    DifferenceList(kIdcNewerOnDisk, 6, 120),
    Label("Newer files on the disk ", 6, 192, 150),
    DifferenceList(kIdcOlderOnDisk, 162, 120),
    Label("Older files on the disk", 162, 192, 150),
};

// The sizes follow from the controls: the right-hand lists of the last dialog end at 162 + 150 =
// 312 within its width of 318. Moving or adding a control means checking them again.
constexpr std::array kTemplates = {
    DialogTemplate{.name = kSelectDriveDialog,
                   .caption = "Catalog : Select Drive",
                   .style = kDialogStyle,
                   .x = 30,
                   .y = 30,
                   .cx = 276,
                   .cy = 128,
                   .controls = kSelectDriveControls},
    DialogTemplate{.name = kCatalogDiskDialog,
                   .caption = "Catalog Disk",
                   .style = kDialogStyle,
                   .x = 40,
                   .y = 20,
                   .cx = 274,
                   .cy = 204,
                   .controls = kCatalogDiskControls},
    DialogTemplate{.name = kRecatalogDialog,
                   .caption = "Recatalog",
                   .style = kDialogStyle,
                   .x = 20,
                   .y = 20,
                   .cx = 318,
                   .cy = 206,
                   .controls = kRecatalogControls},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const DialogTemplate> CataloguingDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
