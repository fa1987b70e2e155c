/*
 * Opens the print listing dialog over the shared application state, either for a source the caller
 * brings or for the lines of one archive.
 */
#include "ui/app/print_listing.h"

#include "reports/dialogs/print_list_dialog.h"

namespace voldex {

ReportContext ReportContextOf(const AppState& app) {
  return {.catalog = &app.catalog,
          .reportOptions = app.settings.reportOptions,
          .archiveDirectory = app.settings.archiveDirectory,
          .groupDescription = app.groupCaption,
          .catalogPath = app.catalog.path,
          .today = app.today,
          .longNames = false};
}

// The context points at the shared catalog, and the request holds addresses of the context and of
// the caller's source. Both need to last only until ShowPrintList returns.
void RunPrintListing(platform::gui::Hwnd owner, ReportKind kind, const ReportSource* source) {
  const AppState& app = App();
  const ReportContext context = ReportContextOf(app);
  ShowPrintList(owner, {.kind = kind, .context = &context, .source = source}, app.settings.editor);
}

void PrintArchiveContents(platform::gui::Hwnd dialog, const std::string& caption,
                          const std::vector<std::string>& lines) {
  ReportSource source;
  source.caption = caption;
  source.lines = lines;
  RunPrintListing(dialog, ReportKind::kArchiveContents, &source);
}

}  // namespace voldex
