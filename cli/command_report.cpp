/*
 * Writes one report on a catalog, either to out or to the file named with -o. The kind, the
 * options and the target file are checked before the catalog is loaded; only the test for the
 * catalog itself has to wait for it. Catalog, options and today's date are then gathered in one
 * ReportContext, from which RunReport feeds the output chosen.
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
#include "cli/report_arguments.h"
#include "cli/stream_report_output.h"
#include "platform/clock/clock.h"
#include "platform/dos/dos_datetime.h"
#include "reports/generator/report_generator.h"
#include "settings/program_settings.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage =
    "voldex-cli report CATALOG KIND [--options YYNN...] [--long] [-o FILE] [--force]";
constexpr std::string_view kOptionsOption = "--options";
constexpr std::string_view kLongOption = "--long";
constexpr std::string_view kOutputOption = "-o";
constexpr std::string_view kForceOption = "--force";
constexpr OptionSpec kOptions[] = {
    {kOptionsOption, true}, {kLongOption}, {kOutputOption, true}, {kForceOption}};

int UsageError(std::ostream& err, std::string_view problem) {
  err << "voldex-cli: " << problem << "\nusage: " << kUsage << "\n";
  return kExitUsage;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& arguments, const ProgramSettings& settings,
                     std::ostream& out, std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return kExitUsage;
  if (split->positional.size() != 2) return UsageError(err, "report takes a catalog and a kind");
  const std::optional<ReportKind> kind = ParseReportKind(split->positional[1]);
  if (!kind) {
    return UsageError(err,
                      "KIND is one of summary, contents, files, duplicates, archives "
                      "(or 1, 2, 3, 4, 8)");
  }
  std::optional<std::string> options = settings.reportOptions;
  // Takes the place of the saved options as a whole; a text that does not parse leaves options
  // empty for the test below.
  if (split->Has(kOptionsOption)) options = ParseReportOptions(split->ValueOf(kOptionsOption));
  if (!options) return UsageError(err, "--options takes 12 or 13 positions of Y and N");
  // Stays empty without -o, and that is what later sends the report to out. --force then has no
  // effect.
  std::optional<std::filesystem::path> target;
  if (split->Has(kOutputOption)) {
    std::error_code error;
    target = std::filesystem::absolute(split->ValueOf(kOutputOption), error);
    if (error) return UsageError(err, "-o takes a file name");
    // Refused before the catalog is read, which may take a while.
    if (!MayWriteOutputFile(*target, split->Has(kForceOption), err)) return kExitFailed;
  }

  Catalog catalog;
  // Passes on the catalog alone, because LoadCatalogArgument expects a single argument and the
  // kind would be a second.
  if (const int status = LoadCatalogArgument({split->positional[0]}, kUsage, err, catalog);
      status != kExitOk) {
    return status;
  }
  // --force does not lift this refusal, since the option is not consulted here.
  if (target && IsTheCatalogFile(*target, catalog)) {
    err << "voldex-cli: " << target->string() << " is the catalog itself; it was left as it is\n";
    return kExitFailed;
  }
  ReportContext context;
  // The context keeps a pointer, so the catalog has to outlive the report; both are locals of this
  // function.
  context.catalog = &catalog;
  context.reportOptions = *options;
  context.archiveDirectory = settings.archiveDirectory;
  context.catalogPath = catalog.path;
  context.today = platform::dos::ToDosDate(platform::Now());
  context.longNames = split->Has(kLongOption);

  if (!target) {
    StreamReportOutput lines(out, context.longNames);
    RunReport(*kind, context, nullptr, lines);
    return kExitOk;
  }
  return WriteOutputFile(
      *target, split->Has(kForceOption),
      [&](platform::dos::DosFile& file) {
        DosFileReportOutput lines(file);
        RunReport(*kind, context, nullptr, lines);
        // The answer of Flush is what WriteOutputFile learns about the writing, so it has to come
        // after RunReport has delivered its lines.
        return lines.Flush();
      },
      err);
}

}  // namespace voldex::cli
