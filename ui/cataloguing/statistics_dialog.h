#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Free memory as the dialog shows it: whole kilobytes, rounded, with
// thousands separators and "K"; from ten million kilobytes on, the bytes
// in the largest unit that fits ("23.9G").
std::string FreeMemoryText(std::int64_t freeBytes);

// Dialog "Statistics": the totals of the catalog and of the current volume
// group, the catalog file's name, size and dates, and the host's free
// memory. Without a catalog open the catalog's figures read "n/a".
class StatisticsDialog : public platform::gui::DialogWindow {
 public:
  StatisticsDialog();

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void ShowCatalogFigures();
};

// Command 901: the dialog, modal over owner, with the busy cursor while it
// comes up.
void ShowStatistics(platform::gui::Hwnd owner);

}  // namespace voldex
