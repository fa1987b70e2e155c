/*
 * Runs one command line: the first argument picks the command, the rest go to that command's
 * function, and what it returns becomes the exit status. Start-up comes before the dispatch, so
 * the settings are loaded and the date order is set by the time a command runs. Commands that need
 * more of the settings than that get them as an argument. Help puts the usage text on out with
 * status 0; a missing or unknown command puts it on err with status 2.
 */
#include "cli/cli_app.h"

#include <ostream>

#include "catalog/format/text_format.h"
#include "cli/commands.h"
#include "settings/installation.h"
#include "settings/program_settings.h"

namespace voldex::cli {

namespace {

// A command added to RunCli needs its lines here by hand, since nothing ties the two together. The
// export, report and search commands also keep a short usage of their own for their error
// messages, so a changed option has to be changed in both places.
constexpr const char* kUsage =
    "usage: voldex-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "commands:\n"
    "  new CATALOG     create an empty catalog file\n"
    "  info CATALOG [--dos] [--json]\n"
    "                  show a catalog's dates, volumes and totals\n"
    "  volumes CATALOG [--dos] [--json]\n"
    "                  list the catalog's volumes and their totals; exit status 1\n"
    "                  when there are none\n"
    "  files CATALOG [VOLUME-ID] [--dos] [--json]\n"
    "                  list the files of one volume, or of all: long paths,\n"
    "                  true sizes and times; exit status 1 when there are none\n"
    "  drives [--json] list the drives: kind, medium, label, host path\n"
    "  catalog CATALOG SOURCE [--id ID] [--replace]\n"
    "                  catalogue a drive (D:) or a directory into the catalog\n"
    "  list-archive ARCHIVE... [--dos] [--json]\n"
    "                  list the members of archive files, one after the other;\n"
    "                  exit status 1 when any of them lists nothing\n"
    "  archives CATALOG VOLUME-ID [--dos] [--json]\n"
    "                  list the archives catalogued on a volume and their members;\n"
    "                  exit status 1 when there are none\n"
    "  report CATALOG KIND [--options YYNN...] [--long] [-o FILE] [--force]\n"
    "                  write a report: summary, contents, files, duplicates or\n"
    "                  archives (1, 2, 3, 4, 8); -o writes the program's own file\n"
    "                  (CR LF, Windows-1252) and never replaces one without --force\n"
    "  search CATALOG [--name TEXT] [--ext EXT | --class CLASS] [--desc TEXT]\n"
    "         [--dir TEXT] [--min-kb N] [--older DATE | --on DATE | --newer DATE]\n"
    "         [--archives] [--json]\n"
    "                  list the files (or with --archives the archive members) that\n"
    "                  meet every criterion given, as the search dialog does;\n"
    "                  DATE is YYYY-MM-DD; exit status 1 when none does\n"
    "  export CATALOG [--fields YNYNY] [-o FILE.DBF] [--force]\n"
    "                  write the catalog's files to a dBase table, beside the\n"
    "                  catalog or to FILE.DBF; an existing file is replaced only\n"
    "                  with --force\n"
    "\n"
    "options may come anywhere; --json prints one JSON object per line, --dos\n"
    "only what the 16-bit catalog records hold, as the 16-bit program shows it\n";

// What the desktop program does at start-up that the commands depend on:
// a laid-out Voldex home and the date order of the settings.
ProgramSettings StartUp() {
  // A directory that cannot be made fails the command that needs it, with
  // its own message.
  static_cast<void>(PrepareInstallation());
  ProgramSettings settings = LoadSettings(0);
  // The date order is not among the arguments a command gets, so it has to be set here, before a
  // command reads or shows a date.
  SetDateOrder(settings.monthFirst ? DateOrder::kMonthFirst : DateOrder::kDayFirst);
  return settings;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Must come first: front() and begin() + 1 below need at least one argument. A bare voldex-cli
  // also ends here without preparing the installation or loading settings, while help and unknown
  // commands pass through StartUp.
  if (arguments.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  const ProgramSettings settings = StartUp();
  const std::string& command = arguments.front();
  // For "info A.CAT --json" this holds "A.CAT" and "--json"; for "info" alone it is empty, and the
  // command itself has to deal with that.
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  // The comparison is exact, case included, so "Info" matches none of these and ends as an unknown
  // command.
  if (command == "new") return RunNewCommand(rest, out, err);
  if (command == "info") return RunInfoCommand(rest, out, err);
  if (command == "volumes") return RunVolumesCommand(rest, out, err);
  if (command == "files") return RunFilesCommand(rest, out, err);
  if (command == "drives") return RunDrivesCommand(rest, out, err);
  if (command == "catalog") return RunCatalogCommand(rest, settings, out, err);
  if (command == "list-archive") return RunListArchiveCommand(rest, out, err);
  if (command == "archives") return RunArchivesCommand(rest, settings, out, err);
  if (command == "report") return RunReportCommand(rest, settings, out, err);
  if (command == "search") return RunSearchCommand(rest, settings, out, err);
  if (command == "export") return RunExportCommand(rest, out, err);
  if (command == "help" || command == "--help" || command == "-h") {
    out << kUsage;
    return kExitOk;
  }
  err << "voldex-cli: unknown command " << command << "\n" << kUsage;
  return kExitUsage;
}

}  // namespace voldex::cli
