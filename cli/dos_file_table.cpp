/*
 * Prints the files in the 16-bit view of one or more volumes as a single table. It makes two
 * passes: Measure widens the volume and directory columns for each volume, then Print writes the
 * rows with the finished layout. FileColumns and Print must list their columns in the same order,
 * because cells are matched to columns by position only.
 */
#include "cli/dos_file_table.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalog/format/text_format.h"
#include "cli/column_layout.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

using Align = ColumnLayout::Align;

// NAMEBASE.EXT; FormatSizeColumn's width; dd-mm-yy and hh:mm:ss.
constexpr std::size_t kDisplayNameWidth = 12;
constexpr std::size_t kSizeColumnWidth = 8;
constexpr std::size_t kDateTimeWidth = 8;

// "\" for the root, "\DOS\UTILS\" below it.
std::string DirectoryText(const DirectoryRecord& directory) {
  // The root is stored under a marker, not as a path. Other paths get only the leading backslash
  // here, so "DOS\UTILS\" becomes "\DOS\UTILS\".
  if (directory.Path() == "[root]") return "\\";
  return "\\" + platform::Cp1252ToUtf8(directory.Path());
}

ColumnLayout FileColumns(bool withVolume) {
  std::vector<ColumnLayout::Column> columns;
  // This optional first column shifts the others by one, which Measure and Print both have to
  // follow.
  if (withVolume) columns.push_back({"Volume", Align::kLeft});
  columns.insert(columns.end(), {{"Directory", Align::kLeft},
                                 {"Name", Align::kLeft, kDisplayNameWidth},
                                 {"Size", Align::kRight, kSizeColumnWidth},
                                 {"Date", Align::kLeft, kDateTimeWidth},
                                 {"Time", Align::kLeft, kDateTimeWidth},
                                 {"Description", Align::kLeft}});
  return ColumnLayout(std::move(columns));
}

// The volume ID and directory columns take the width of what they will
// show, so one pass over the volume comes before the printing.
void Measure(const Volume& volume, bool withVolume, ColumnLayout& layout) {
  // The index of the directory column: 1 when the volume column comes before it, otherwise 0.
  std::size_t column = 0;
  if (withVolume) layout.Widen(column++, platform::Cp1252ToUtf8(volume.Id()));
  for (const DirectoryRecord* directory = volume.firstDirectory; directory != nullptr;
       directory = directory->next) {
    // Directories outside the view are skipped, so a long path that is never shown does not widen
    // the table.
    if (directory->inDosView) layout.Widen(column, DirectoryText(*directory));
  }
}

void Print(const Volume& volume, bool withVolume, const ColumnLayout& layout, std::ostream& out) {
  const std::string id = platform::Cp1252ToUtf8(volume.Id());
  std::vector<std::string> cells;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (!file->inDosView) continue;
    cells.clear();
    if (withVolume) cells.push_back(id);
    // The file's directory is dereferenced unchecked, so a file in the view must have one.
    cells.push_back(DirectoryText(*file->directory));
    cells.push_back(platform::Cp1252ToUtf8(DisplayName(file->Name())));
    cells.push_back(FormatSizeColumn(file->Size()));
    cells.push_back(FormatDate(file->Date()));
    cells.push_back(FormatTime(file->Time()));
    cells.push_back(platform::Cp1252ToUtf8(file->Description()));
    out << layout.Line(cells) << "\n";
  }
}

}  // namespace

void PrintDosFileTable(std::span<const Volume* const> volumes, bool withVolume, std::ostream& out) {
  ColumnLayout layout = FileColumns(withVolume);
  // All volumes are measured before the headings are printed, since the widths must not change
  // once the first line is out.
  for (const Volume* volume : volumes) Measure(*volume, withVolume, layout);
  out << layout.Headings() << "\n";
  for (const Volume* volume : volumes) Print(*volume, withVolume, layout, out);
}

}  // namespace voldex::cli
