/*
 * Answers printer requests from two sources: the printer service currently installed in a shared
 * seam, and the device entry of the WIN.INI profile. The profile decides the default printer and
 * the service's host default stands in when the entry is missing. Lists, devices and property
 * dialogs come from the service, which is asked again on each call, so nothing is cached here.
 */
#include "platform/gui/printing/printers.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/gui/printing/qt/cups_printers.h"
#include "platform/gui/services/service_seam.h"
#include "platform/profile/private_profile.h"

namespace platform::gui {
namespace {

constexpr std::string_view kSystemProfile = "WIN.INI";
constexpr std::string_view kWindowsSection = "windows";
constexpr std::string_view kDeviceKey = "device";
// No value can hold a line break, so this one tells a missing entry.
constexpr std::string_view kMissing = "\n";

ServiceSeam<PrinterService, qt::CupsPrinterService>& Seam() {
  static ServiceSeam<PrinterService, qt::CupsPrinterService> seam;
  return seam;
}

// The match can be moved out because Printers() returns its own vector, which lives until the loop
// ends. Names must match exactly, letter case included.
std::optional<InstalledPrinter> FindInstalled(std::string_view name) {
  for (InstalledPrinter& printer : Seam().Current().Printers()) {
    if (printer.name == name) return std::move(printer);
  }
  return std::nullopt;
}

}  // namespace

void SetPrinterService(PrinterService* service) {
  Seam().Install(service);
}

std::vector<std::string> InstalledPrinterNames() {
  std::vector<std::string> names;
  for (InstalledPrinter& printer : Seam().Current().Printers()) {
    names.push_back(std::move(printer.name));
  }
  return names;
}

std::string PrinterDevicesEntry(std::string_view name) {
  const std::optional<InstalledPrinter> printer = FindInstalled(name);
  return printer ? printer->driver + "," + printer->port : std::string();
}

std::string DefaultPrinterDevice(std::string_view defaultValue, std::size_t maxChars) {
  std::string device = profile::GetPrivateProfileString(kWindowsSection, kDeviceKey, kMissing,
                                                        maxChars, kSystemProfile);
  // An entry that is present but empty differs from the marker too, so it is returned as it is and
  // the host is not asked.
  if (device != kMissing) return device;
  const std::string hostDefault = Seam().Current().HostDefaultPrinter();
  const std::string entry = PrinterDevicesEntry(hostDefault);
  // A host default that is not in the installed list has an empty entry and also yields
  // defaultValue. Otherwise a printer Office with driver CUPS and port CUPS: gives
  // "Office,CUPS,CUPS:".
  device =
      hostDefault.empty() || entry.empty() ? std::string(defaultValue) : hostDefault + "," + entry;
  // The cut applies to defaultValue as well, and may fall in the middle of the driver or port.
  return device.substr(0, std::min(device.size(), maxChars));
}

bool SetDefaultPrinterDevice(std::string_view device) {
  return profile::WritePrivateProfileString(kWindowsSection, kDeviceKey, device, kSystemProfile);
}

std::unique_ptr<PrinterDevice> CreatePrinterDevice(std::string_view, std::string_view device,
                                                   std::string_view) {
  // Driver and port play no part in the choice; the name alone must be among the installed
  // printers.
  if (device.empty() || !FindInstalled(device)) return nullptr;
  return Seam().Current().OpenPrinter(device);
}

bool ShowPrinterProperties(Hwnd owner, std::string_view name) {
  return Seam().Current().ShowProperties(owner, name);
}

}  // namespace platform::gui
