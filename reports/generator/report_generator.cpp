/*
 * Hands a report request to the function that writes its kind. One ReportWriter, made for the
 * call, carries the context and the output to that function, and the window reports also receive
 * the source.
 */
#include "reports/generator/report_generator.h"

#include "reports/generator/archive_contents_report.h"
#include "reports/generator/catalog_reports.h"
#include "reports/generator/report_writer.h"
#include "reports/generator/window_reports.h"

namespace voldex {

void RunReport(ReportKind kind, const ReportContext& context, const ReportSource* source,
               ReportOutput& out) {
  ReportWriter writer(context, out);
  // Stands in for a null source, so that the window reports can take a reference. It must live as
  // long as window, which may refer to it.
  const ReportSource emptyWindow;
  const ReportSource& window = source != nullptr ? *source : emptyWindow;
  // There is no default case, so a compiler that checks enum switches can point out a new kind not
  // handled here.
  switch (kind) {
    case ReportKind::kVolumeSummary:
      return WriteVolumeSummary(writer);
    case ReportKind::kVolumeContents:
      return WriteVolumeContents(writer);
    case ReportKind::kAllFilesSorted:
      return WriteAllFilesSorted(writer);
    case ReportKind::kDuplicateFiles:
      return WriteDuplicateFiles(writer);
    case ReportKind::kArchiveContents:
      return WriteArchiveContents(writer, window);
    case ReportKind::kSelectedArchiveFiles:
      return WriteSelectedArchiveFiles(writer, window);
    case ReportKind::kSelectedFiles:
      return WriteSelectedFiles(writer, window);
    case ReportKind::kAllArchiveContents:
      return WriteAllArchiveContents(writer);
  }
}

}  // namespace voldex
