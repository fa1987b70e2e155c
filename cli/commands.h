#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace voldex {
struct ProgramSettings;
}

namespace voldex::cli {

// voldex-cli new CATALOG: creates an empty catalog file.
[[nodiscard]] int RunNewCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                std::ostream& err);
// voldex-cli info CATALOG [--dos] [--json]: prints the header dates, the
// volumes and the totals (of the whole disks, or of the 16-bit view).
[[nodiscard]] int RunInfoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                 std::ostream& err);
// voldex-cli volumes CATALOG [--dos] [--json]: lists the volumes in table
// order, then totals.
[[nodiscard]] int RunVolumesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                    std::ostream& err);
// voldex-cli files CATALOG [VOLUME-ID] [--dos] [--json]: lists the files of
// one volume or of all, each volume's in file-list order; fails when there
// is none to list.
[[nodiscard]] int RunFilesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);
// voldex-cli drives [--json]: lists the drive table with each drive's kind,
// medium, label and host directory.
[[nodiscard]] int RunDrivesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err);
// voldex-cli catalog CATALOG SOURCE [--id ID] [--replace]: catalogues a drive
// or a directory into the catalog and saves it.
[[nodiscard]] int RunCatalogCommand(const std::vector<std::string>& arguments,
                                    const ProgramSettings& settings, std::ostream& out,
                                    std::ostream& err);
// voldex-cli list-archive ARCHIVE...: lists each archive file in turn through
// the archive listing library and prints the records it wrote; fails when
// any archive gave none, after listing the others.
[[nodiscard]] int RunListArchiveCommand(const std::vector<std::string>& arguments,
                                        std::ostream& out, std::ostream& err);
// voldex-cli archives CATALOG VOLUME-ID: prints the archive contents file of a
// catalogued volume, archive by archive.
[[nodiscard]] int RunArchivesCommand(const std::vector<std::string>& arguments,
                                     const ProgramSettings& settings, std::ostream& out,
                                     std::ostream& err);
// voldex-cli report CATALOG KIND [--options YYNN...] [--long] [-o FILE]
// [--force]: writes one of the catalog-wide reports, the program's own, to
// standard output or to a new file.
[[nodiscard]] int RunReportCommand(const std::vector<std::string>& arguments,
                                   const ProgramSettings& settings, std::ostream& out,
                                   std::ostream& err);

// voldex-cli search CATALOG [--name TEXT] [--ext EXT | --class CLASS]
// [--desc TEXT] [--dir TEXT] [--min-kb N] [--older DATE | --on DATE |
// --newer DATE] [--archives] [--json]: lists every file of the catalog, or
// every archive member of its archive contents files, that meets the
// criteria, as the search dialog reads and tests them; fails when none does.
[[nodiscard]] int RunSearchCommand(const std::vector<std::string>& arguments,
                                   const ProgramSettings& settings, std::ostream& out,
                                   std::ostream& err);
// voldex-cli export CATALOG [--fields YNYNY] [-o FILE.DBF] [--force]: writes
// the dBase table of the catalog, beside it or where -o says, with the
// fields of DBF_Fields or of --fields; refuses to replace a file already
// there unless --force is given.
[[nodiscard]] int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err);

}  // namespace voldex::cli
