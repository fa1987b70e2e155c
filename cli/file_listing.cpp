/*
 * Prints the files of a set of volumes, as a table or as JSON lines, in the whole-disk or the
 * 16-bit view. ListFiles counts the files of the view first, then hands the volumes to one of
 * three printers. FileJsonLine builds one JSON line without its line end; the search listing calls
 * it too, so both listings give a file the same keys in the same order.
 */
#include "cli/file_listing.h"

#include <ostream>
#include <string>

#include "catalog/format/local_time_format.h"
#include "catalog/format/whole_disk_names.h"
#include "cli/directory_paths.h"
#include "cli/dos_file_table.h"
#include "cli/json_line.h"
#include "cli/whole_file_table.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

std::int64_t FilesInView(std::span<const Volume* const> volumes, bool dosView) {
  std::int64_t files = 0;
  for (const Volume* volume : volumes) {
    files += dosView ? volume->FileCount() : volume->WholeFileCount();
  }
  return files;
}

// One path cache serves all the volumes: it is keyed by the address of the directory record, so
// equal names on two volumes stay apart.
void PrintFileJson(std::span<const Volume* const> volumes, bool dosView, std::ostream& out) {
  DirectoryPaths paths;
  for (const Volume* volume : volumes) {
    const std::string id = platform::Cp1252ToUtf8(volume->Id());
    for (const FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      if (dosView && !file->inDosView) continue;
      out << FileJsonLine(id, *file, dosView, paths) << "\n";
    }
  }
}

}  // namespace

// The volume ID must come in UTF-8; both callers convert it from Windows-1252 first. In the 16-bit
// view "path" and "dos_path" hold the same text and the path cache is not touched.
std::string FileJsonLine(std::string_view volumeId, const FileRecord& file, bool dosView,
                         DirectoryPaths& paths) {
  const std::string dosPath = DosFilePath(file);
  JsonLine line;
  line.Add("volume", volumeId)
      .Add("path", dosView ? dosPath : WholeFilePath(paths.Of(file.directory), file))
      .Add("dos_path", dosPath)
      .Add("size", dosView ? std::int64_t{file.Size()} : file.WholeSize())
      .Add("modified",
           FormatIsoLocalTime(dosView ? DosModifiedTime(file) : WholeModifiedTime(file)))
      .Add("description", platform::Cp1252ToUtf8(file.Description()));
  return line.Text();
}

std::int64_t ListFiles(std::span<const Volume* const> volumes, bool withVolume, ListingStyle style,
                       std::ostream& out) {
  const std::int64_t files = FilesInView(volumes, style.dosView);
  // Leaving before a printer is chosen keeps table headings from appearing over an empty list.
  if (files == 0) return 0;
  if (style.json) {
    PrintFileJson(volumes, style.dosView, out);
  } else if (style.dosView) {
    PrintDosFileTable(volumes, withVolume, out);
  } else {
    PrintWholeFileTable(volumes, withVolume, out);
  }
  return files;
}

}  // namespace voldex::cli
