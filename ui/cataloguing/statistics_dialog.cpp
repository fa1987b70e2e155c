/*
 * Fills the statistics dialog once, when it is initialised; nothing refreshes the figures while it
 * is open. The catalog's part is written only with a catalog open, the memory and resource part in
 * either case. The two columns of totals share one loop, driven by a table that pairs a member of
 * CatalogTotals with the controls that show it.
 */
#include "ui/cataloguing/statistics_dialog.h"

#include <array>
#include <string>

#include "catalog/file/catalog_header.h"
#include "catalog/format/text_format.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/memory/free_memory.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/volume_dialogs.h"
#include "ui/app/app_state.h"
#include "ui/app/show_help.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr std::uint32_t kStatisticsHelp = 1210;
constexpr std::int64_t kKilobyte = 1024;
// Counted in kilobytes, not bytes.
constexpr std::int64_t kLargestKilobyteFigure = 10'000'000;

// The totals' four figures and the controls of their column.
struct TotalsColumn {
  // Selects which totals of a CatalogTotals the column shows, so the table needs no catalog at
  // hand when it is built.
  const VolumeTotals CatalogTotals::*totals;
  std::array<int, 4> controls;  // volumes, files, used, free
};
// ShowCatalogFigures picks the controls by index, so their order must match the one given in
// TotalsColumn; a swapped pair would still compile and show figures in the wrong places.
constexpr std::array<TotalsColumn, 2> kColumns = {{
    {&CatalogTotals::all,
     {res::kIdcStatVolumes, res::kIdcStatFiles, res::kIdcStatUsed, res::kIdcStatFree}},
    {&CatalogTotals::group,
     {res::kIdcStatGroupVolumes, res::kIdcStatGroupFiles, res::kIdcStatGroupUsed,
      res::kIdcStatGroupFree}},
}};

std::string PercentText(int percent) {
  return std::to_string(percent) + "%";
}

}  // namespace

std::string FreeMemoryText(std::int64_t freeBytes) {
  // Adding half a kilobyte before the division rounds to the nearest: 1,535 bytes give 2047 / 1024
  // = 1, while 1,536 give 2048 / 1024 = 2, shown as "2K".
  const std::int64_t kilobytes = (freeBytes + kKilobyte / 2) / kKilobyte;
  // Past what kilobytes show with separators, the size in its own unit.
  if (kilobytes >= kLargestKilobyteFigure) return FormatShortSize(freeBytes);
  return FormatSize(kilobytes) + "K";
}

StatisticsDialog::StatisticsDialog() : DialogWindow(res::kStatisticsDialog) {
  OnMessage(gui::kWmInitDialog, &StatisticsDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  OnCommand(res::kIdcOk, [this] { EndDialog(platform::kIdOk); });
  OnCommand(res::kIdcHelp, [this] { ShowHelp(handle(), gui::kHelpContext, kStatisticsHelp); });
}

gui::LResult StatisticsDialog::SetUp(gui::WParam, gui::LParam) {
  // Without a catalog these controls keep the text they were created with.
  if (App().catalog.open) ShowCatalogFigures();
  gui::SetDlgItemText(handle(), res::kIdcStatFreeMemory,
                      FreeMemoryText(platform::FreeMemoryBytes()));
  // This figure and the next come from the same constant; neither is measured.
  gui::SetDlgItemText(handle(), res::kIdcStatGraphicsResources,
                      PercentText(platform::kFreeResourcePercent));
  gui::SetDlgItemText(handle(), res::kIdcStatWindowResources,
                      PercentText(platform::kFreeResourcePercent));
  return 1;
}

// Relies on SetUp having checked that a catalog is open.
void StatisticsDialog::ShowCatalogFigures() {
  const Catalog& catalog = App().catalog;
  for (const TotalsColumn& column : kColumns) {
    const VolumeTotals& totals = catalog.totals.*column.totals;
    gui::SetDlgItemText(handle(), column.controls[0], std::to_string(totals.volumes));
    gui::SetDlgItemText(handle(), column.controls[1], FormatSize(totals.files));
    // Totals of large disks run past what millions show well.
    gui::SetDlgItemText(handle(), column.controls[2], FormatShortSize(totals.usedBytes));
    gui::SetDlgItemText(handle(), column.controls[3], FormatShortSize(totals.freeBytes));
  }
  gui::SetDlgItemText(handle(), res::kIdcStatCatalogName, catalog.fileName);
  gui::SetDlgItemText(handle(), res::kIdcStatCatalogSize, FormatShortSize(catalog.fileSize));
  gui::SetDlgItemText(handle(), res::kIdcStatCreated,
                      FormatDate(HeaderCreatedDate(catalog.header)));
  gui::SetDlgItemText(handle(), res::kIdcStatUpdated,
                      FormatDate(HeaderUpdatedDate(catalog.header)));
}

void ShowStatistics(gui::Hwnd owner) {
  gui::ShowBusyCursor();
  StatisticsDialog dialog;
  // Execute returns only when the dialog has closed, so the dialog can live on the stack.
  dialog.Execute(owner);
  gui::ShowArrowCursor();
}

}  // namespace voldex
