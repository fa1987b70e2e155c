/*
 * Takes a command from its catalog argument to a loaded catalog in stages: path, file check, load,
 * report. Each stage that fails tells the user itself and ends the sequence, so a caller only has
 * to pass on the exit status. The catalog's path and file name are set before the check and stay
 * set when a later stage fails.
 */
#include "cli/catalog_loading.h"

#include "catalog/file/catalog_check.h"
#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "cli/catalog_path.h"
#include "cli/cli_app.h"
#include "platform/shell/message_box.h"
#include "platform/text/ascii_case.h"

namespace voldex::cli {

namespace {

// Without a backslash the search gives npos, and adding 1 wraps to 0, so the whole text is the
// name.
std::string FileNameOf(const std::string& dosPath) {
  return dosPath.substr(dosPath.find_last_of('\\') + 1);
}

// Refuses what is not a catalog of this release with the program's messages.
bool CheckBeforeLoading(const std::string& dosPath) {
  const CatalogFileCheck check = CheckCatalogFile(dosPath);
  switch (check.kind) {
    case CatalogFileKind::kCatalog:
      return true;
    case CatalogFileKind::kCannotOpen:
      ShowMessage(0, kMsgCannotOpenCatalog, platform::kMbIconStop, std::to_string(check.dosError));
      return false;
    case CatalogFileKind::kVersion2:
      ShowMessage(0, kMsgVersion2Catalog, platform::kMbIconStop, FileNameOf(dosPath));
      return false;
    case CatalogFileKind::kNotACatalog:
      ShowMessage(0, kMsgNotACatalog, platform::kMbIconStop, FileNameOf(dosPath));
      return false;
  }
  // Reached only by a kind the switch does not list, which is refused without a message.
  return false;
}

}  // namespace

int LoadCatalogArgument(const std::vector<std::string>& arguments, std::string_view usage,
                        std::ostream& err, Catalog& catalog) {
  const CatalogArgument argument = TakeCatalogArgument(arguments, usage, err);
  if (!argument.dosPath) return argument.exitStatus;
  catalog.path = platform::ToUpperAscii(*argument.dosPath);
  catalog.fileName = FileNameOf(catalog.path);
  if (!CheckBeforeLoading(catalog.path)) return kExitFailed;

  const LoadResult loaded = LoadCatalog(catalog);
  // Tested ahead of the general failure so that a full catalog gets its own message, with the file
  // name instead of an error number.
  if (loaded.outcome == LoadOutcome::kTooManyVolumes) {
    ShowMessage(0, kMsgCatalogFull, platform::kMbIconStop, catalog.fileName);
    return kExitFailed;
  }
  if (!loaded.ok()) {
    ShowMessage(0, kMsgLoadError, platform::kMbIconStop, std::to_string(loaded.ShownNumber()));
    return kExitFailed;
  }
  // Whatever is reported here, the status stays kExitOk.
  ReportIncompleteCatalog(catalog, 0);
  return kExitOk;
}

}  // namespace voldex::cli
