#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "reports/generator/dos_file_report_output.h"
#include "reports/generator/report_output.h"

namespace voldex {

struct ArchiveMatch;

enum class ReportKind : int {
  kVolumeSummary = 1,
  kVolumeContents = 2,
  kAllFilesSorted = 3,
  kDuplicateFiles = 4,
  kArchiveContents = 5,
  kSelectedArchiveFiles = 6,
  kSelectedFiles = 7,
  kAllArchiveContents = 8
};

// What a report reads besides the catalog.
struct ReportContext {
  const Catalog* catalog = nullptr;
  std::string reportOptions;     // Report_Options, 13 characters
  std::string archiveDirectory;  // Archive_Directory
  std::string groupDescription;  // the group selection's caption part, empty when none
  std::string catalogPath;       // as shown
  std::uint16_t today = 0;       // DOS date word
  bool longNames = false;        // voldex-cli --long: long names and paths, wider columns
};

// The window a report of kind 5, 6 or 7 lists: its caption and its entries.
struct ReportSource {
  std::string caption;
  std::vector<std::string> lines;            // kind 5: the lines the archive contents list shows
  std::vector<const ArchiveMatch*> matches;  // kind 6 (catalog/search/archive_match.h)
  std::vector<const FileRecord*> files;      // kind 7
  int fileView = 1;                          // kind 7: 1 descriptions, 2 directories
};

// Writes the report of that kind to out, line by line; a kind outside 1 to
// 8 writes nothing. The lines are in the Windows character set, as the
// catalog's texts are; with longNames they are UTF-8, since host names may
// hold any character. Kinds 5 to 7 list the source (nullptr lists an empty
// window). The caller shows the busy cursor meanwhile and delivers the
// output; write errors are the output's to keep.
void RunReport(ReportKind kind, const ReportContext& context, const ReportSource* source,
               ReportOutput& out);

}  // namespace voldex
