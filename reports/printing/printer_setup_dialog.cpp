#include "reports/printing/printer_setup_dialog.h"

#include <utility>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/printing/printers.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "reports/printing/printer_device_entry.h"
#include "reports/printing/printer_settings_program.h"
#include "resources/command_ids.h"
#include "resources/dialogs/printing_dialogs.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// The profile entry as far as the set-up reads it.
constexpr std::size_t kDeviceChars = 64;

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(std::vector<std::string> printers)
    : DialogWindow(res::kPrinterSetupDialog), printers_(std::move(printers)) {
  OnMessage(gui::kWmInitDialog, &PrinterSetupDialog::SetUp);
  OnCommand(res::kIdcPrinterOk, &PrinterSetupDialog::Choose);
  OnCommand(res::kIdcPrinterProperties, &PrinterSetupDialog::ShowProperties);
  OnCommand(res::kIdcPrinterControl, [] { StartPrinterSettings(); });
  OnCommand(platform::kIdCancel, [this] { EndDialog(platform::kIdCancel); });
}

gui::LResult PrinterSetupDialog::SetUp(gui::WParam, gui::LParam) {
  const gui::ListBox list(gui::GetDlgItem(handle(), res::kIdcPrinterList));
  for (const std::string& printer : printers_) list.AddString(printer);
  const std::string device = gui::DefaultPrinterDevice("", kDeviceChars);
  if (!device.empty()) {
    const std::string name = SplitPrinterDevice(device).name;
    // The printer of that very name first, so that a name that begins
    // another's never selects the other; then by the beginning of a name,
    // for a name the profile cut short, from the second entry on and round
    // to the first, as the list's own search goes.
    int found = list.FindStringExact(-1, name);
    if (found < 0) found = list.FindString(0, name);
    list.SetCurSel(found >= 0 ? found : -1);
  }
  return 1;
}

void PrinterSetupDialog::Choose() {
  const std::string printer = Selected();
  if (printer.empty()) {
    platform::MessageBox(handle(), "No printer selected !", "Print Error",
                         platform::kMbOk | platform::kMbIconStop);
    return;
  }
  gui::SetDefaultPrinterDevice(printer + "," + gui::PrinterDevicesEntry(printer));
  EndDialog(platform::kIdOk);
}

void PrinterSetupDialog::ShowProperties() {
  const std::string printer = Selected();
  if (printer.empty()) return;
  // The printer went from the host since the list was made.
  if (!gui::ShowPrinterProperties(handle(), printer)) {
    ShowMessage(handle(), kMsgPrinterDriverError, platform::kMbOk | platform::kMbIconExclamation);
  }
}

std::string PrinterSetupDialog::Selected() const {
  const gui::ListBox list(gui::GetDlgItem(handle(), res::kIdcPrinterList));
  const int selected = list.CurSel();
  return selected >= 0 ? list.Text(selected) : std::string();
}

void RunPrinterSetup(gui::Hwnd owner) {
  std::vector<std::string> printers = gui::InstalledPrinterNames();
  if (printers.empty()) {
    ShowMessage(owner, kMsgNoPrinter, platform::kMbOk | platform::kMbIconExclamation);
    return;
  }
  PrinterSetupDialog dialog(std::move(printers));
  dialog.Execute(owner);
}

}  // namespace voldex
