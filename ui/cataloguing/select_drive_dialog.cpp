/*
 * Turns a drive letter or a chosen folder into a scanned volume and passes it to the catalog-disk
 * dialog, after which this dialog is ready for the next disk. SetUp fills drives_, and an index
 * into that vector is the slot that ties together a button, its picture control and a drive;
 * handlers get from control to drive by way of that number. DriveButton and FolderButton both end
 * in CatalogueDrive. They hold busy_ while they run, which turns away further presses and keeps
 * Close from ending the dialog under them.
 */
#include "ui/cataloguing/select_drive_dialog.h"

#include <string_view>
#include <utility>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/services/common_dialogs.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/cataloguing_dialogs.h"
#include "scan/directory_scan.h"
#include "scan/folder_drive.h"
#include "scan/medium.h"
#include "scan/scan_volume.h"
#include "ui/cataloguing/progress_line.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

// Each name is both the bitmap resource to load and the key in pictures_, so a name that
// DrivePicture answers has to be listed here or its drive is drawn without a picture.
constexpr std::array<const char*, 4> kDrivePictures = {"DrvFloppy", "DrvHardDisk", "DrvNetwork",
                                                       "DrvCDRom"};
constexpr int kDriveLetters = 26;
constexpr char kFolderChooserTitle[] = "Catalog a Folder";

void ShowControl(gui::Hwnd dialog, int id) {
  gui::ShowWindow(gui::GetDlgItem(dialog, id), gui::kSwShow);
}

}  // namespace

SelectDriveDialog::SelectDriveDialog(AppState& app, gui::Hwnd volumeList,
                                     VolumeInformationOpener showVolumeInformation)
    : DialogWindow(res::kSelectDriveDialog),
      app_(app),
      volumeList_(volumeList),
      showVolumeInformation_(std::move(showVolumeInformation)) {
  OnMessage(gui::kWmInitDialog, &SelectDriveDialog::SetUp);
  OnMessage(gui::kWmDrawItem, &SelectDriveDialog::DrawItem);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  // Every slot gets a handler, though SetUp may find fewer drives. The arithmetic needs the button
  // IDs to be consecutive.
  for (int slot = 0; slot < res::kDriveSlots; ++slot) {
    // The slot is captured by value because the loop variable is gone by the time a button is
    // pressed.
    OnCommand(res::kIdcFirstDriveButton + slot, [this, slot] { DriveButton(slot); });
  }
  OnCommand(res::kIdcCatalogFolder, &SelectDriveDialog::FolderButton);
  for (const int close : {res::kIdcCancel, int{platform::kIdCancel}}) {
    OnCommand(close, &SelectDriveDialog::Close);
  }
  // Enter presses no drive button by itself.
  OnCommand(platform::kIdOk, [] {});
}

gui::LResult SelectDriveDialog::SetUp(gui::WParam, gui::LParam) {
  for (const char* name : kDrivePictures) {
    pictures_[name] = gui::LoadBitmap(gui::ProgramModule(), name);
  }
  drives_.clear();
  // Ends at the last letter or when the slots run out, whichever comes first. Letters of kind 0
  // take no slot, so slots have no gaps: with only A, C and D present, C is slot 1 and D is slot
  // 2.
  for (int index = 0; index < kDriveLetters && std::ssize(drives_) < res::kDriveSlots; ++index) {
    const int kind = DriveKind(index);
    if (kind == 0) continue;
    const int slot = static_cast<int>(drives_.size());
    const char letter = static_cast<char>('A' + index);
    drives_.push_back({letter, kind});
    // The ampersand makes the letter the button's keyboard mnemonic.
    gui::SetDlgItemText(handle(), res::kIdcFirstDriveButton + slot, std::string{'&', letter});
    ShowControl(handle(), res::kIdcFirstDriveButton + slot);
    ShowControl(handle(), res::kIdcFirstDrivePicture + slot);
  }
  busy_ = false;
  gui::ShowArrowCursor();
  return 1;
}

// Answers 1 only when it has drawn a picture; a request for another control, an unlisted slot or a
// picture that did not load gets 0.
gui::LResult SelectDriveDialog::DrawItem(gui::WParam, gui::LParam request) {
  const auto* draw = gui::ParamAs<gui::DrawItemRequest>(request);
  if (draw == nullptr || draw->dc == nullptr) return 0;
  // Reverses the ID arithmetic of SetUp; an ID below the first picture gives a negative slot,
  // refused on the next line.
  const int slot = draw->controlId - res::kIdcFirstDrivePicture;
  if (slot < 0 || slot >= std::ssize(drives_)) return 0;
  const ListedDrive& drive = drives_[slot];
  const auto picture = pictures_.find(DrivePicture(drive.letter, drive.kind));
  if (picture == pictures_.end() || !picture->second) return 0;
  const gui::Rect& rect = draw->itemRect;
  // The part copied has the size of the control's rectangle and starts at the picture's top left
  // corner.
  draw->dc->DrawBitmapPart(*picture->second, {rect.left, rect.top}, {0, 0},
                           {rect.Width(), rect.Height()});
  return 1;
}

void SelectDriveDialog::DriveButton(int slot) {
  if (busy_) return;
  busy_ = true;
  // Handlers exist for all slots, so the slot is checked against the drives actually listed before
  // it is used as an index.
  if (slot >= std::ssize(drives_)) {
    platform::MessageBeep();
    ShowMessage(handle(), kMsgDriveNotAvailable, platform::kMbIconInformation);
    busy_ = false;
    return;
  }
  CatalogueDrive(drives_[slot].letter);
  busy_ = false;
}

// A folder of the host is catalogued like a disk: it gets the drive letter
// that voldex-cli would give it, its own or a free one mapped for the run.
void SelectDriveDialog::FolderButton() {
  if (busy_) return;
  busy_ = true;
  const std::optional<std::filesystem::path> folder =
      gui::ChooseDirectory(handle(), kFolderChooserTitle, app_.lastCataloguedFolder);
  if (folder) {
    // Stored before a drive letter is sought, so the next chooser starts here even when no letter
    // can be had.
    app_.lastCataloguedFolder = *folder;
    if (const std::optional<char> letter = DriveForDirectory(*folder)) {
      CatalogueDrive(*letter);
    } else {
      platform::MessageBeep();
      ShowMessage(handle(), kMsgDriveNotAvailable, platform::kMbIconInformation);
    }
  }
  busy_ = false;
}

// Runs probe, scan and dialog in that order, each only if the one before succeeded. The callers
// hold busy_ for the whole run. The scan is a local that has to outlive the dialog, which it does
// because Execute returns only after the dialog has closed.
void SelectDriveDialog::CatalogueDrive(char letter) {
  gui::ShowBusyCursor();
  ScanVolume scan;
  std::uint16_t error = PrepareScanVolume(letter, scan, handle());
  if (error == 0) {
    ProgressLine status(handle(), res::kIdcScanStatus);
    error = ScanDirectories(scan, [&status](std::string_view text) { status.Show(text); });
    // Clears the last progress text after a failed scan as well as a good one.
    gui::SetDlgItemText(handle(), res::kIdcScanStatus, "");
  }
  // A drive that went away during the scan leaves nothing to catalogue
  // either.
  if (error != 0 || !scan.volume) {
    ShowMessage(handle(), kMsgDirectoryReadError, platform::kMbIconExclamation);
  } else {
    CatalogDiskDialog dialog(app_, volumeList_, scan, showVolumeInformation_);
    dialog.Execute(handle());
  }
  gui::ShowArrowCursor();
}

void SelectDriveDialog::Close() {
  if (busy_) return;
  // Once the map is empty, a late paint request finds no picture and DrawItem answers 0.
  pictures_.clear();
  EndDialog(platform::kIdCancel);
}

}  // namespace voldex
