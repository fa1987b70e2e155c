/*
 * Runs the cataloguing of one scanned disk from a modal dialog. SetUp fills the fields from the
 * scan volume and the settings; Ok gathers the options, hands the scan to CatalogueScanVolume and,
 * depending on the outcome, keeps the dialog open or finishes. The service calls back into this
 * object for progress, confirmation and cancelling while Ok is still on the stack. Those callbacks
 * process pending messages, so other handlers can run in the middle of a run; busy_ and
 * cancelRequested_ keep them apart.
 */
#include "ui/cataloguing/catalog_disk_dialog.h"

#include <cmath>
#include <utility>

#include "catalog/format/text_format.h"
#include "catalog/model/catalog.h"
#include "platform/dos/disk_services.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/cataloguing_dialogs.h"
#include "settings/program_settings.h"
#include "ui/app/show_help.h"
#include "ui/cataloguing/found_file_lines.h"
#include "ui/cataloguing/recatalog_dialog.h"
#include "ui/cataloguing/text_lists.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr std::uint32_t kHelpContext = 1030;
constexpr int kVolumeIdLimit = 11;
constexpr int kTypedIdLimit = 200;
// The OEM font of the platform: fixed pitch, so that the columns line up.
constexpr gui::Font kFixedPitchFont{.face = "Terminal", .height = -12};

// Kilobytes of 1000 bytes, rounded to the nearest with halves going up: 1499 bytes give 1, 1500
// give 2.
std::int64_t Kilobytes(std::int64_t bytes) {
  return std::llround(static_cast<double>(bytes) / 1000.0);
}

bool Checked(gui::Hwnd dialog, int id) {
  return gui::IsDlgButtonChecked(dialog, id) == gui::kBstChecked;
}

void Check(gui::Hwnd dialog, int id, bool on) {
  gui::CheckDlgButton(dialog, id, on ? gui::kBstChecked : gui::kBstUnchecked);
}

}  // namespace

CatalogDiskDialog::CatalogDiskDialog(AppState& app, gui::Hwnd volumeList, ScanVolume& scan,
                                     VolumeInformationOpener showVolumeInformation)
    : DialogWindow(res::kCatalogDiskDialog),
      app_(app),
      volumeList_(volumeList),
      scan_(scan),
      showVolumeInformation_(std::move(showVolumeInformation)),
      listFont_(kFixedPitchFont) {
  views_.SetList(volumeList);
  // The callbacks look the file list window and the directories hook up at the time of the event,
  // since either may be unset then.
  views_.OnFilesPurged([&app] {
    if (app.fileListWindow != 0) gui::SendMessage(app.fileListWindow, gui::kWmFilesPurged, 0, 0);
  });
  views_.OnDirectoriesChanged([&app](Volume& volume) {
    if (app.directoriesChanged) app.directoriesChanged(volume);
  });
  OnMessage(gui::kWmInitDialog, &CatalogDiskDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  // Enter and Escape act as the picture buttons do.
  for (const int ok : {res::kIdcOk, int{platform::kIdOk}}) OnCommand(ok, [this] { Ok(); });
  for (const int cancel : {res::kIdcCancel, int{platform::kIdCancel}}) {
    OnCommand(cancel, [this] { Cancel(); });
  }
  OnCommand(res::kIdcHelp, [this] { ShowHelp(handle(), gui::kHelpContext, kHelpContext); });
}

gui::LResult CatalogDiskDialog::SetUp(gui::WParam, gui::LParam) {
  progress_ = ProgressLine(handle(), res::kIdcCatalogSummary);
  {
    const gui::MessagePointer font(&listFont_);
    // The zero last argument asks for no redraw; the list is still empty and gets its lines
    // further down.
    gui::SendDlgItemMessage(handle(), res::kIdcFoundFiles, gui::kWmSetFont, font.param(), 0);
  }
  gui::SendDlgItemMessage(handle(), res::kIdcVolumeIdField, gui::kEmLimitText, kVolumeIdLimit, 0);
  gui::SetDlgItemText(handle(), res::kIdcVolumeIdField, scan_.diskLabel);
  gui::SetDlgItemText(handle(), res::kIdcCatalogSummary, Summary());
  if (!ListFoundFiles()) return 1;
  // The answer to the init message tells the dialog manager who sets the focus: 0 when it was put
  // here, 1 for the default control. With a disk label the ID field is already filled, so OK gets
  // the focus and Enter is enough.
  bool focusGiven = false;
  if (!scan_.diskLabel.empty()) {
    gui::SetFocus(gui::GetDlgItem(handle(), res::kIdcOk));
    focusGiven = true;
  }
  busy_ = false;
  cancelRequested_ = false;
  ShowOptions();
  gui::ShowArrowCursor();
  return focusGiven ? 0 : 1;
}

std::string CatalogDiskDialog::Summary() {
  const Volume& volume = *scan_.volume;
  std::string summary = FormatSize(volume.WholeFileCount()) + " files, " +
                        FormatSize(Kilobytes(volume.WholeUsedBytes())) + " KB used space, " +
                        FormatSize(Kilobytes(volume.WholeFreeBytes())) + " KB free space\r";
  if (!scan_.diskLabel.empty()) {
    // FindVolume also sets currentVolume, so the description may be read only after it succeeded.
    summary += FindVolume(app_.catalog, scan_.diskLabel)
                   ? std::string(app_.catalog.currentVolume->Description())
                   : std::string("- volume not yet cataloged -");
  }
  return summary;
}

bool CatalogDiskDialog::ListFoundFiles() {
  const FoundFileList found = FoundFileLines(*scan_.volume);
  AppendLines(gui::ListBox(gui::GetDlgItem(handle(), res::kIdcFoundFiles)), found.lines);
  if (!found.complete) platform::MessageBox(handle(), "error in filetable", "voldex", 0);
  return found.complete;
}

void CatalogDiskDialog::ShowOptions() {
  const ProgramSettings& settings = app_.settings;
  // Kept in a member because OptionsFromDialog needs the same answer later: the write-label box is
  // shown and given its state only for a removable drive.
  removable_ = platform::dos::GetDriveKind(scan_.drive) == platform::dos::DriveKind::kRemovable;
  if (removable_) {
    gui::ShowWindow(gui::GetDlgItem(handle(), res::kIdcWriteLabel), gui::kSwShow);
    Check(handle(), res::kIdcWriteLabel, settings.updateLabel);
  }
  Check(handle(), res::kIdcScanArchives, settings.scanArchives);
  Check(handle(), res::kIdcConfirmRecatalog, settings.confirmRecatalog);
  Check(handle(), res::kIdcShowVolumeInformation, settings.dispVolInfo);
}

CatalogueOptions CatalogDiskDialog::OptionsFromDialog() const {
  const ProgramSettings& settings = app_.settings;
  CatalogueOptions options;
  options.volumeIdText = gui::GetDlgItemText(handle(), res::kIdcVolumeIdField, kTypedIdLimit);
  options.scanArchives = Checked(handle(), res::kIdcScanArchives);
  options.confirmRecatalog = Checked(handle(), res::kIdcConfirmRecatalog);
  // For other drives the box was never set up, so its state is not consulted and the option is
  // false.
  options.updateLabel = removable_ && Checked(handle(), res::kIdcWriteLabel);
  options.use4Dos = settings.use4Dos;
  options.rep4Dos = settings.rep4Dos;
  options.archiveDirectory = settings.archiveDirectory;
  options.groupSelection = app_.groupSelection;
  return options;
}

// The options of the run become the program's and are saved with its other
// settings; a settings file that cannot be written keeps its old values.
void CatalogDiskDialog::TakeOptions(const CatalogueOptions& options) {
  ProgramSettings& settings = app_.settings;
  settings.scanArchives = options.scanArchives;
  settings.confirmRecatalog = options.confirmRecatalog;
  settings.dispVolInfo = Checked(handle(), res::kIdcShowVolumeInformation);
  settings.updateLabel = options.updateLabel;
  static_cast<void>(SaveSettings(settings));
}

// Progress reports process pending messages, so a second click on OK can arrive while the first is
// still cataloguing; busy_ makes it return at once.
void CatalogDiskDialog::Ok() {
  if (busy_) return;
  // Read before the run starts, so changes the user makes to these controls during it have no
  // effect on it.
  const CatalogueOptions options = OptionsFromDialog();
  busy_ = true;
  const CatalogueResult result =
      CatalogueScanVolume(app_.catalog, scan_, options, *this, views_, handle());
  busy_ = false;
  gui::ShowArrowCursor();
  // A refused ID leaves the settings untouched and the dialog open, with the focus back in the ID
  // field for another try.
  if (result.outcome == CatalogueOutcome::kInvalidId) {
    gui::SetFocus(gui::GetDlgItem(handle(), res::kIdcVolumeIdField));
    gui::ProcessPendingMessages();
    return;
  }
  TakeOptions(options);
  // After any outcome other than an insertion the options are saved, but the dialog stays open and
  // the user can start again or cancel.
  if (result.outcome == CatalogueOutcome::kInserted) Finish();
}

void CatalogDiskDialog::Finish() {
  gui::SetDlgItemText(handle(), res::kIdcCatalogSummary, "");
  // TakeOptions has just copied this setting from the check box, so the choice made in this dialog
  // decides. The opener may be empty, in which case nothing is shown.
  if (app_.settings.dispVolInfo && showVolumeInformation_) {
    gui::ProcessPendingMessages();
    // The selected volume is set before the opener runs, as the opener is given only the owner
    // window; without a selected volume it is skipped.
    app_.selectedVolume = SelectedVolumeLookup(handle(), app_.catalog.open, volumeList_);
    if (app_.selectedVolume != nullptr) {
      gui::ShowBusyCursor();
      showVolumeInformation_(handle());
    }
  }
  EndDialog(platform::kIdOk);
}

// During a run this only raises the flag, which the cataloguing service polls through
// CancelRequested; the scan volume must stay alive because the service is still using it. Outside
// a run it drops the scan volume and closes the dialog.
void CatalogDiskDialog::Cancel() {
  if (busy_) {
    cancelRequested_ = true;
    return;
  }
  scan_.volume.reset();
  EndDialog(platform::kIdCancel);
}

void CatalogDiskDialog::Progress(std::string_view text) {
  // Set again on every report, because messages processed since the last one can have changed the
  // cursor.
  gui::ShowBusyCursor();
  progress_.Show(text);
}

bool CatalogDiskDialog::ConfirmRecatalog(const Volume&, const Volume&,
                                         const RecatalogDifferences& differences) {
  gui::ShowBusyCursor();
  // Runs a nested modal dialog inside the service's call; the differences are held by reference
  // and stay valid until Execute returns. Closing it by Cancel answers false.
  RecatalogDialog dialog(differences);
  dialog.Execute(handle());
  gui::ShowBusyCursor();
  return dialog.confirmed();
}

}  // namespace voldex
