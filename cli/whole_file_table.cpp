/*
 * Prints the whole-disk file table in two passes over the volumes. Measure widens the volume and
 * description columns, then Print formats and writes the files line by line, so the rows need not
 * be held in memory. One layout serves all the volumes, which keeps their columns aligned under a
 * single line of headings.
 */
#include "cli/whole_file_table.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalog/format/local_time_format.h"
#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "cli/column_layout.h"
#include "cli/directory_paths.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

using Align = ColumnLayout::Align;

// FormatSizeColumn's width; dd-mm-yyyy hh:mm:ss.
constexpr std::size_t kSizeColumnWidth = 8;
constexpr std::size_t kDateTimeWidth = 19;

ColumnLayout FileColumns(bool withVolume) {
  std::vector<ColumnLayout::Column> columns;
  if (withVolume) columns.push_back({"Volume", Align::kLeft});
  // Size and Modified are given their widths here because Measure does not look at them. Print
  // must push its cells in this same order.
  columns.insert(columns.end(), {{"Size", Align::kRight, kSizeColumnWidth},
                                 {"Modified", Align::kLeft, kDateTimeWidth},
                                 {"Description", Align::kLeft},
                                 {"Path", Align::kLeft}});
  return ColumnLayout(std::move(columns));
}

// Long paths come last, where their length pushes nothing aside; the
// columns before them take the width of what they will show, so one pass
// over the files comes before the printing.
void Measure(const Volume& volume, bool withVolume, ColumnLayout& layout) {
  std::size_t column = 0;
  if (withVolume) layout.Widen(column++, platform::Cp1252ToUtf8(volume.Id()));
  // Size and Modified lie between. With the volume ID in column 0, column is now 1 and the
  // description is column 3; without it, the description is column 2.
  const std::size_t descriptionColumn = column + 2;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (!file->Description().empty()) {
      layout.Widen(descriptionColumn, platform::Cp1252ToUtf8(file->Description()));
    }
  }
}

void Print(const Volume& volume, bool withVolume, DirectoryPaths& paths, const ColumnLayout& layout,
           std::ostream& out) {
  // The ID is the same for the volume's whole list, so it is converted once, outside the loop.
  const std::string id = platform::Cp1252ToUtf8(volume.Id());
  std::vector<std::string> cells;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    // The vector is reused from file to file; without this the last file's cells would stay in
    // front of the new ones.
    cells.clear();
    if (withVolume) cells.push_back(id);
    cells.push_back(FormatSizeColumn(file->WholeSize()));
    cells.push_back(FormatLocalDateTime(WholeModifiedTime(*file)));
    cells.push_back(platform::Cp1252ToUtf8(file->Description()));
    cells.push_back(WholeFilePath(paths.Of(file->directory), *file));
    out << layout.Line(cells) << "\n";
  }
}

}  // namespace

void PrintWholeFileTable(std::span<const Volume* const> volumes, bool withVolume,
                         std::ostream& out) {
  ColumnLayout layout = FileColumns(withVolume);
  DirectoryPaths paths;
  // Every volume is measured before the headings go out, since a later volume may hold the longest
  // description.
  for (const Volume* volume : volumes) Measure(*volume, withVolume, layout);
  out << layout.Headings() << "\n";
  for (const Volume* volume : volumes) Print(*volume, withVolume, paths, layout, out);
}

}  // namespace voldex::cli
