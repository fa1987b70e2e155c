/*
 * Writes the files of a catalog to a dBase table. The command line and the field choice are
 * settled first; the catalog is loaded before the target is worked out, because the default target
 * is derived from the catalog's path. The target then has to pass two refusals, the catalog itself
 * and an existing file without --force, before ExportDbaseTable is called. An error in finding the
 * target travels inside ExportTarget and ends in the same message as a failed export.
 */
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "cli/output_file.h"
#include "platform/dos/dos_path.h"
#include "platform/text/codepage.h"
#include "reports/dbase/dbase_export.h"
#include "reports/dbase/dbase_target.h"
#include "settings/dbf_fields.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage =
    "voldex-cli export CATALOG [--fields YNYNY] [-o FILE.DBF] [--force]";
constexpr std::string_view kFieldsOption = "--fields";
constexpr std::string_view kOutputOption = "-o";
constexpr std::string_view kForceOption = "--force";
constexpr OptionSpec kOptions[] = {{kFieldsOption, true}, {kOutputOption, true}, {kForceOption}};

// The optional fields as DBF_Fields spells them: one to five letters Y or N
// (either case), the fields not named left out.
std::optional<DbfFieldChoice> ParseFieldChoice(std::string_view text) {
  // The upper limit also protects the loop below, which uses the position in text as the index
  // into choice.
  if (text.empty() || text.size() > kDbfFieldChoiceCount) return std::nullopt;
  // Starts with every field off, so a short text leaves the rest out: "yN" turns on the first
  // field, turns off the second, and the others stay off.
  DbfFieldChoice choice{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter != 'Y' && letter != 'y' && letter != 'N' && letter != 'n') return std::nullopt;
    choice[i] = letter == 'Y' || letter == 'y';
  }
  return choice;
}

// Where the table goes: -o as given, or beside the catalog as the export
// dialog puts it. Shown is what the messages name.
struct ExportTarget {
  std::filesystem::path host;
  std::string shown;
  platform::dos::DosError error = platform::dos::kNoError;
};

ExportTarget TargetOf(const CommandArguments& split, const Catalog& catalog) {
  if (split.Has(kOutputOption)) {
    const std::string given = split.ValueOf(kOutputOption);
    std::error_code error;
    ExportTarget target{std::filesystem::absolute(given, error), given};
    // An empty -o is refused here by its own test, whatever absolute makes of an empty path.
    if (error || given.empty()) target.error = platform::dos::kPathNotFound;
    return target;
  }
  const std::string table = DbaseTablePath(catalog.path);
  ExportTarget target{{}, platform::Cp1252ToUtf8(table)};
  // The call fills in target.host, so the host path may be used only after error has been compared
  // with kNoError, as each use in RunExportCommand does.
  target.error =
      platform::dos::ResolveDosPath(table, platform::dos::PathUse::kMayBeCreated, target.host);
  return target;
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return kExitUsage;
  std::optional<DbfFieldChoice> choice = LoadDbfFields();
  // Replaces the saved choice whole, with no merging: "--fields Y" asks for the first field alone,
  // whatever the settings hold. A text that does not parse leaves choice empty, which the next
  // test turns into a usage error.
  if (split->Has(kFieldsOption)) choice = ParseFieldChoice(split->ValueOf(kFieldsOption));
  if (!choice) {
    err << "voldex-cli: --fields takes one to five letters Y or N, for the directory, volume ID, "
           "date, size and description (YNYNY)\nusage: "
        << kUsage << "\n";
    return kExitUsage;
  }
  Catalog catalog;
  const int status = LoadCatalogArgument(split->positional, kUsage, err, catalog);
  if (status != kExitOk) return status;

  const ExportTarget target = TargetOf(*split, catalog);
  // Not even --force lets the table take the place of the catalog it lists.
  if (target.error == platform::dos::kNoError && IsTheCatalogFile(target.host, catalog)) {
    err << "voldex-cli: " << target.shown << " is the catalog itself; it was left as it is\n";
    return kExitFailed;
  }
  // A command never takes the place of a file it did not make.
  const bool replacing = target.error == platform::dos::kNoError && SomethingIsAt(target.host);
  if (replacing && !split->Has(kForceOption)) {
    err << "voldex-cli: " << target.shown
        << " already exists; it was left as it is (--force replaces it)\n";
    return kExitFailed;
  }
  // A target that could not be resolved skips the export and becomes a result with the same error.
  // In that case replacing is false, so the message below does not speak of a file there.
  const DbaseExportResult result = target.error == platform::dos::kNoError
                                       ? ExportDbaseTable(catalog, *choice, target.host)
                                       : DbaseExportResult{target.error};
  if (!result.ok()) {
    err << "voldex-cli: unable to write " << target.shown << " (DOS error " << result.error
        << "); nothing was exported" << (replacing ? ", and the file there was left as it was" : "")
        << "\n";
    return kExitFailed;
  }
  out << "Exported " << result.records << (result.records == 1 ? " record" : " records") << " to "
      << target.shown << "\n";
  return kExitOk;
}

}  // namespace voldex::cli
