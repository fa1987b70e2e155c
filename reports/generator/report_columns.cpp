/*
 * Turns the option string into named flags, so that report code can test a column by name instead
 * of by its position in the string.
 */
#include "reports/generator/report_columns.h"

#include "settings/report_options.h"

namespace voldex {

ReportColumns ColumnsOf(std::string_view reportOptions) {
  const auto on = [&](int position) { return IsReportOptionOn(reportOptions, position); };
  ReportColumns columns;
  // The numbers are places in the saved string; changing one would make existing settings switch a
  // different column.
  columns.statistics = on(1);
  columns.group = on(2);
  columns.location = on(3);
  columns.owner = on(4);
  columns.freeSpace = on(5);
  columns.fileCount = on(6);
  columns.volumeDescription = on(7);
  columns.size = on(8);
  columns.date = on(9);
  columns.volume = on(10);
  columns.directory = on(11);
  columns.fileDescription = on(12);
  return columns;
}

}  // namespace voldex
