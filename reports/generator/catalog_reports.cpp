/*
 * Writes four listings through one ReportWriter: the volumes, the volumes with their files, all
 * files by name, and the files that share a name. Each fits its columns first, then writes the
 * head, the headings and the lines, and finishes with WriteReportEnd; widths changed after the
 * first line would leave the columns out of step. The file lists hold pointers to the catalog's
 * own records, so the catalog must not change while a report runs.
 */
#include "reports/generator/catalog_reports.h"

#include <vector>

#include "reports/generator/report_files.h"

namespace voldex {

namespace {

ReportView ViewOf(const ReportWriter& writer) {
  return writer.longNames() ? ReportView::kWholeDisk : ReportView::kDos;
}

std::vector<const FileRecord*> SortedFiles(const ReportWriter& writer) {
  const Catalog* catalog = writer.context().catalog;
  // Without a catalog the list is empty, and the report still gets its head, heading and end.
  if (catalog == nullptr) return {};
  return SortedReportFiles(*catalog, ViewOf(writer));
}

}  // namespace

void WriteVolumeSummary(ReportWriter& writer) {
  writer.FitVolumeColumns();
  writer.WriteReportHead("Volume Summary Listing", true);
  writer.WriteVolumeHeading();
  ForEachGroupVolume(writer.context(),
                     [&](const Volume& volume) { writer.WriteVolumeLine(volume); });
  writer.WriteReportEnd();
}

void WriteVolumeContents(ReportWriter& writer) {
  const ReportView view = ViewOf(writer);
  writer.FitVolumeColumns();
  if (writer.longNames()) {
    // The columns widen as each volume's files are measured; no list of
    // the whole catalog's files is needed for it.
    ForEachGroupVolume(writer.context(), [&](const Volume& volume) {
      writer.FitFileColumns(VolumeFiles(volume, view));
    });
  }
  writer.WriteReportHead("Volume Contents Listing", true);
  ForEachGroupVolume(writer.context(), [&](const Volume& volume) {
    writer.WriteVolumeHeading();
    writer.WriteVolumeLine(volume);
    writer.WriteBlankLines(1);
    // The list is built again for each volume, so only one volume's files are held at a time.
    for (const FileRecord* file : VolumeFiles(volume, view)) writer.WriteFileLine(*file);
    writer.WriteBlankLines(2);
  });
  writer.WriteReportEnd();
}

void WriteAllFilesSorted(ReportWriter& writer) {
  // One list serves for both measuring and writing, so the widths fit exactly the files printed.
  const std::vector<const FileRecord*> files = SortedFiles(writer);
  writer.FitFileColumns(files);
  writer.WriteReportHead("Files Sorted By Filename", true);
  writer.WriteFileHeading();
  for (const FileRecord* file : files) writer.WriteFileLine(*file);
  writer.WriteReportEnd();
}

void WriteDuplicateFiles(ReportWriter& writer) {
  const ReportView view = ViewOf(writer);
  const std::vector<const FileRecord*> files = SortedFiles(writer);
  // Only the runs of two or more files of one name are listed.
  std::vector<const FileRecord*> duplicates;
  // Equal names must be neighbours, which SortedFiles sees to. With names A, B, B, C the first run
  // is 0 to 1 and is skipped, the second is 1 to 3 and is copied whole, and the last is 3 to 4 and
  // is skipped.
  for (std::size_t start = 0, end = 0; start < files.size(); start = end) {
    end = start + 1;
    while (end < files.size() && SameReportName(*files[start], *files[end], view)) ++end;
    if (end - start >= 2)
      duplicates.insert(duplicates.end(), files.begin() + start, files.begin() + end);
  }
  writer.FitFileColumns(duplicates);
  writer.WriteReportHead("Duplicate Files", true);
  writer.WriteFileHeading();
  for (const FileRecord* file : duplicates) writer.WriteFileLine(*file);
  writer.WriteReportEnd();
}

}  // namespace voldex
