/*
 * Picks the first installed printer settings program from a fixed list and starts it. The
 * installed check is passed in as a function, so the choice can be made without searching the real
 * system.
 */
#include "reports/printing/printer_settings_program.h"

#include <array>
#include <string_view>

#include "platform/gui/services/program_start.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

struct SettingsProgram {
  std::string_view program;
  std::string_view arguments;
};

// The order is the preference: an earlier entry wins when several are installed.
constexpr std::array kPrinterSettings = {
    SettingsProgram{"system-config-printer", ""},
    SettingsProgram{"gnome-control-center", "printers"},
    SettingsProgram{"systemsettings", "kcm_printer_manager"},
    SettingsProgram{"systemsettings5", "kcm_printer_manager"},
    SettingsProgram{"kcmshell5", "kcm_printer_manager"},
};

}  // namespace

std::optional<std::string> PrinterSettingsCommand(const gui::InstalledProgramLookup& installed) {
  for (const SettingsProgram& candidate : kPrinterSettings) {
    if (!installed(candidate.program)) continue;
    std::string command(candidate.program);
    // Gives "gnome-control-center printers"; without arguments no trailing blank is added.
    if (!candidate.arguments.empty()) command.append(" ").append(candidate.arguments);
    return command;
  }
  return std::nullopt;
}

void StartPrinterSettings() {
  const std::optional<std::string> command = PrinterSettingsCommand(
      [](std::string_view name) { return gui::FindProgram(name).has_value(); });
  // With none of them installed, nothing starts and the caller is not told.
  if (command) gui::StartProgram(*command);
}

}  // namespace voldex
