#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "reports/generator/report_columns.h"
#include "reports/generator/report_generator.h"
#include "reports/generator/report_text.h"

namespace voldex {

// The building blocks of every report: its head and end, the volume and
// file headings and lines in the columns the report options choose.
//
// The 16-bit view prints what the records hold, in the Windows character
// set. Under long names a file line shows the host's name, true size and
// long directory path, and a volume line the true free space and file
// count, all in UTF-8; the name, size, directory and count columns are then
// as wide as the longest text the report will show, as fitted beforehand.
class ReportWriter {
 public:
  ReportWriter(const ReportContext& context, ReportOutput& out);

  void WriteReportHead(std::string_view title, bool statisticsAllowed);
  void WriteReportEnd();
  void WriteVolumeHeading();
  void WriteVolumeLine(const Volume& volume);
  void WriteFileHeading();
  void WriteFileLine(const FileRecord& file);

  // A line of catalog text (Windows character set), converted under long names.
  void WriteLine(std::string_view text);
  void WriteBlankLines(int count);

  // Under long names, widens the columns to what these files and the
  // volumes of the group need; nothing in the 16-bit view.
  void FitFileColumns(std::span<const FileRecord* const> files);
  void FitVolumeColumns();

  bool longNames() const { return encoding_ == ReportEncoding::kUtf8; }
  const ReportColumns& columns() const { return columns_; }
  const ReportContext& context() const { return context_; }

 private:
  // Appends catalog text (Windows character set) padded to width, converted
  // to UTF-8 under long names.
  void AppendText(std::string& line, std::string_view text, std::size_t width = 0) const;
  void AppendFileName(const FileRecord& file);
  void AppendFileSize(const FileRecord& file);
  void AppendDirectory(const FileRecord& file);
  void WriteStatistics();
  void Emit() { out_.WriteLine(line_); }

  const ReportContext& context_;
  ReportOutput& out_;
  ReportColumns columns_;
  ReportEncoding encoding_;
  std::size_t nameWidth_;
  std::size_t sizeWidth_;
  std::size_t pathWidth_;
  std::size_t countWidth_;
  // Under long names, each directory's path from the volume's root, worked
  // out once.
  std::unordered_map<const DirectoryRecord*, std::string> wholePaths_;
  std::string line_;  // the line being built, reused
};

// The in-group volumes of the catalog in table order; none without a catalog.
template <typename Visit>
void ForEachGroupVolume(const ReportContext& context, Visit visit) {
  if (context.catalog == nullptr) return;
  for (const auto& volume : context.catalog->volumes) {
    if (volume->inGroup) visit(*volume);
  }
}

}  // namespace voldex
