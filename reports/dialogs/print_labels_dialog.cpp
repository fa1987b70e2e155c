/*
 * Lets the user pick volumes and writes the label program's input for them. The constructor ties
 * messages and buttons to methods, SetUp fills the list when the window exists, and Run turns the
 * picked lines back into volumes, writes the file and offers to start the program. The list leaves
 * out volumes outside the group, so a row number is no catalog index; the position inside the
 * line's text makes the link.
 */
#include "reports/dialogs/print_labels_dialog.h"

#include <string>
#include <vector>

#include "ops/associations/run_command_line.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "reports/dialogs/dialog_colours.h"
#include "reports/dialogs/disk_label_lines.h"
#include "reports/dialogs/plain_output_file.h"
#include "resources/command_ids.h"
#include "resources/dialogs/report_dialogs.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr char kCaption[] = "Print Disklabels";
constexpr char kLabelProgram[] = "DLABEL.EXE";
// The OEM font of the platform: fixed pitch, so that the columns line up.
const gui::Font kFixedPitchFont{.face = "Terminal", .height = -12};

gui::ListBox VolumeList(gui::Hwnd dialog) {
  return gui::ListBox(gui::GetDlgItem(dialog, res::kIdcLabelVolumes));
}

}  // namespace

// The catalog is held by reference and must outlive the dialog.
PrintLabelsDialog::PrintLabelsDialog(const Catalog& catalog)
    : DialogWindow(res::kPrintLabelsDialog), catalog_(catalog), listFont_(kFixedPitchFont) {
  OnMessage(gui::kWmInitDialog, &PrintLabelsDialog::SetUp);
  OnMessage(gui::kWmCtlColor, [this](gui::WParam dc, gui::LParam control) {
    return AskOwnerForColours(handle(), dc, control);
  });
  // Enter presses the default button, Run; Escape is Cancel.
  for (const int run : {res::kIdcLabelRun, int{platform::kIdOk}}) OnCommand(run, [this] { Run(); });
  for (const int cancel : {res::kIdcLabelCancel, int{platform::kIdCancel}}) {
    OnCommand(cancel, [this] { EndDialog(platform::kIdCancel); });
  }
}

gui::LResult PrintLabelsDialog::SetUp(gui::WParam, gui::LParam) {
  {
    // The message carries the font by pointer, so this object has to live until the send has
    // returned.
    const gui::MessagePointer font(&listFont_);
    gui::SendDlgItemMessage(handle(), res::kIdcLabelVolumes, gui::kWmSetFont, font.param(), 0);
  }
  std::vector<std::string> lines;
  for (std::size_t index = 0; index < catalog_.volumes.size(); ++index) {
    const Volume& volume = *catalog_.volumes[index];
    // The position counts all volumes, also those left out: if only the first and third are in the
    // group, the lines say 1 and 3.
    if (volume.inGroup) lines.push_back(DiskLabelListLine(volume, static_cast<int>(index) + 1));
  }
  if (!lines.empty()) VolumeList(handle()).AddStrings(lines);
  gui::ShowArrowCursor();
  // Nonzero leaves the first focus to the system's dialog handling.
  return 1;
}

void PrintLabelsDialog::Run() {
  const gui::ListBox list = VolumeList(handle());
  const std::vector<int> items = list.SelectedItems();
  // The name is checked before anything is written. In both cases the dialog stays open, and a
  // refusal has already been explained to the user.
  if (items.empty() || !AcceptOutputName(handle(), kDiskLabelInputName)) return;
  std::vector<const Volume*> chosen;
  for (const int item : items) {
    if (const Volume* volume = VolumeOfListLine(catalog_, list.Text(item))) {
      chosen.push_back(volume);
    }
  }
  if (WriteDiskLabelInput(chosen) != platform::dos::kNoError) {
    platform::MessageBeep();
    platform::MessageBox(handle(), "Unable to create file DLABEL.INP !", "Error",
                         platform::kMbOk | platform::kMbIconExclamation);
    // The dialog stays open with its selection, so the user can try again or cancel.
    return;
  }
  if (platform::MessageBox(handle(), "File DLABEL.INP has been created ; run DLABEL now ?",
                           kCaption,
                           platform::kMbYesNo | platform::kMbIconQuestion) == platform::kIdYes) {
    // This comes before EndDialog because the dialog's window is handed along.
    RunCommandLine(handle(), kLabelProgram);
  }
  // Answering No closes the dialog too; the file is written by then and stays.
  EndDialog(platform::kIdOk);
}

void ShowPrintLabels(gui::Hwnd owner, const Catalog& catalog) {
  gui::ShowBusyCursor();
  PrintLabelsDialog dialog(catalog);
  dialog.Execute(owner);
  // SetUp has already put the arrow back if the dialog came up; this covers the case that it did
  // not.
  gui::ShowArrowCursor();
}

}  // namespace voldex
