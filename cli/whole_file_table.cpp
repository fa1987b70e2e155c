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
  columns.insert(columns.end(), {{"Path", Align::kLeft},
                                 {"Size", Align::kRight, kSizeColumnWidth},
                                 {"Modified", Align::kLeft, kDateTimeWidth},
                                 {"Description", Align::kLeft}});
  return ColumnLayout(std::move(columns));
}

// The paths come before the description, so their column takes the width
// of the longest: one pass over the files comes before the printing.
void Measure(const Volume& volume, bool withVolume, DirectoryPaths& paths, ColumnLayout& layout) {
  std::size_t column = 0;
  if (withVolume) layout.Widen(column++, platform::Cp1252ToUtf8(volume.Id()));
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    layout.Widen(column, WholeFilePath(paths.Of(file->directory), *file));
  }
}

void Print(const Volume& volume, bool withVolume, DirectoryPaths& paths, const ColumnLayout& layout,
           std::ostream& out) {
  const std::string id = platform::Cp1252ToUtf8(volume.Id());
  std::vector<std::string> cells;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    cells.clear();
    if (withVolume) cells.push_back(id);
    cells.push_back(WholeFilePath(paths.Of(file->directory), *file));
    cells.push_back(FormatSizeColumn(file->WholeSize()));
    cells.push_back(FormatLocalDateTime(WholeModifiedTime(*file)));
    cells.push_back(platform::Cp1252ToUtf8(file->Description()));
    out << layout.Line(cells) << "\n";
  }
}

}  // namespace

void PrintWholeFileTable(std::span<const Volume* const> volumes, bool withVolume,
                         std::ostream& out) {
  ColumnLayout layout = FileColumns(withVolume);
  DirectoryPaths paths;
  for (const Volume* volume : volumes) Measure(*volume, withVolume, paths, layout);
  out << layout.Headings() << "\n";
  for (const Volume* volume : volumes) Print(*volume, withVolume, paths, layout, out);
}

}  // namespace voldex::cli
