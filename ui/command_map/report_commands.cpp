/*
 * Ties report command ids to plain functions that take only the main window. The functions that
 * print reports or labels first pass through one check, which shows a message and stops them while
 * no catalog is open; the report options skip it, as they touch only the settings.
 */
#include "ui/command_map/report_commands.h"

#include <array>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/shell/message_box.h"
#include "reports/dialogs/print_labels_dialog.h"
#include "reports/dialogs/report_options_dialog.h"
#include "resources/command_ids.h"
#include "ui/app/app_state.h"
#include "ui/app/print_listing.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;

// The menu grays these items until a catalog is open; a command that
// comes anyway says why it does nothing.
bool CatalogOpen(gui::Hwnd mainWindow) {
  if (App().catalog.open) return true;
  ShowMessage(mainWindow, kMsgNoCatalogOpen, platform::kMbIconExclamation);
  return false;
}

// The kind is a template argument, so an instance takes the window alone and fits the plain
// function pointer that the table stores.
template <ReportKind kind>
void PrintCatalogReport(gui::Hwnd mainWindow) {
  if (CatalogOpen(mainWindow)) RunPrintListing(mainWindow, kind, nullptr);
}

void ChooseReportOptions(gui::Hwnd mainWindow) {
  ShowReportOptions(mainWindow, App().settings.reportOptions);
}

void PrintDiskLabels(gui::Hwnd mainWindow) {
  if (CatalogOpen(mainWindow)) ShowPrintLabels(mainWindow, App().catalog);
}

// The size is written out: with fewer entries than 7 the array would still compile and end in an
// id of 0 with a null function.
constexpr std::array<ReportCommand, 7> kCommands = {{
    {res::kCmdReportOptions, &ChooseReportOptions},
    {res::kCmdVolumeSummary, &PrintCatalogReport<ReportKind::kVolumeSummary>},
    {res::kCmdVolumeContents, &PrintCatalogReport<ReportKind::kVolumeContents>},
    {res::kCmdAllFilesSorted, &PrintCatalogReport<ReportKind::kAllFilesSorted>},
    {res::kCmdDuplicateFiles, &PrintCatalogReport<ReportKind::kDuplicateFiles>},
    {res::kCmdArchiveContents, &PrintCatalogReport<ReportKind::kAllArchiveContents>},
    {res::kCmdPrintLabels, &PrintDiskLabels},
}};

}  // namespace

std::span<const ReportCommand> ReportCommands() {
  return kCommands;
}

}  // namespace voldex
