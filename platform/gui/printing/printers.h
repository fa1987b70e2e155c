#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui_types.h"
#include "platform/gui/printing/printer_device.h"

// The host's printers as the old system profile listed them, the printer
// device contexts, and each printer's own properties dialog. The printers
// are those of CUPS. The program's default printer is the entry "device" of
// section [windows] in its own WIN.INI (in the Windows directory), which the
// printer setup writes; the host's default printer stands in for it while
// WIN.INI has none, and is never changed. Texts are Windows-1252.
namespace platform::gui {

// An installed printer as section [devices] holds it: the name is the key,
// "driver,port" the value.
struct InstalledPrinter {
  std::string name;
  std::string driver;
  std::string port;
};

// The driver and port of every CUPS printer: the job goes to the CUPS queue
// of the printer's name.
inline constexpr std::string_view kCupsDriver = "CUPS";
inline constexpr std::string_view kCupsPort = "CUPS:";

// Where the printers come from. The default service asks CUPS through Qt;
// tests put in a scripted one.
class PrinterService {
 public:
  virtual ~PrinterService() = default;
  virtual std::vector<InstalledPrinter> Printers() = 0;
  // The name of the host's default printer; empty when it has none.
  virtual std::string HostDefaultPrinter() = 0;
  // A device context for the installed printer of that name; nullptr when
  // there is none or it cannot be opened.
  virtual std::unique_ptr<PrinterDevice> OpenPrinter(std::string_view name) = 0;
  // Shows the printer's own properties dialog, whose choices its later jobs
  // take; false when there is no such printer.
  virtual bool ShowProperties(Hwnd owner, std::string_view name) = 0;
};

// Installs the service the functions below use; nullptr puts CUPS back. The
// caller keeps ownership.
void SetPrinterService(PrinterService* service);

// ---- The system profile's printer entries ----

// The keys of section [devices]: the installed printers' names.
std::vector<std::string> InstalledPrinterNames();
// The value of the printer's entry in [devices], "driver,port"; empty when
// no printer of that name is installed.
std::string PrinterDevicesEntry(std::string_view name);
// The entry "device" of section [windows], "name,driver,port", at most
// maxChars characters: WIN.INI's, else the host's default printer, else
// defaultValue.
std::string DefaultPrinterDevice(std::string_view defaultValue, std::size_t maxChars);
// Writes the entry "device" of section [windows] into WIN.INI.
bool SetDefaultPrinterDevice(std::string_view device);

// ---- Printer device contexts and dialogs ----

// A device context for the printer of that driver, name and port; nullptr
// when it cannot be made. The printer is found by its name.
std::unique_ptr<PrinterDevice> CreatePrinterDevice(std::string_view driver, std::string_view device,
                                                   std::string_view port);
// False when there is no such printer.
bool ShowPrinterProperties(Hwnd owner, std::string_view name);

}  // namespace platform::gui
