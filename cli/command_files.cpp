#include <ostream>
#include <string>
#include <vector>

#include "catalog/format/text_format.h"
#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/column_layout.h"
#include "cli/commands.h"
#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

using Align = ColumnLayout::Align;

constexpr std::string_view kUsage = "voldex-cli files CATALOG [VOLUME-ID]";
// NAMEBASE.EXT; FormatSizeColumn's least width; dd-mm-yy and hh:mm:ss.
constexpr std::size_t kDisplayNameWidth = 12;
constexpr std::size_t kSizeColumnWidth = 8;
constexpr std::size_t kDateTimeWidth = 8;

// "\" for the root, "\DOS\UTILS\" below it.
std::string DirectoryText(const DirectoryRecord& directory) {
  if (directory.Path() == "[root]") return "\\";
  return "\\" + platform::Cp1252ToUtf8(directory.Path());
}

ColumnLayout FileColumns(bool withVolume) {
  std::vector<ColumnLayout::Column> columns;
  if (withVolume) columns.push_back({"Volume", Align::kLeft});
  columns.insert(columns.end(), {{"Directory", Align::kLeft},
                                 {"Name", Align::kLeft, kDisplayNameWidth},
                                 {"Size", Align::kRight, kSizeColumnWidth},
                                 {"Date", Align::kLeft, kDateTimeWidth},
                                 {"Time", Align::kLeft, kDateTimeWidth},
                                 {"Description", Align::kLeft}});
  return ColumnLayout(std::move(columns));
}

// The files of the listed volumes, each volume's in its file-list order.
class FileListing {
 public:
  explicit FileListing(bool withVolume)
      : withVolume_(withVolume), layout_(FileColumns(withVolume)) {}

  // The volume ID and directory columns take the width of what they will
  // show, so one pass over the volume comes before the printing.
  void Measure(const Volume& volume) {
    std::size_t column = 0;
    if (withVolume_) layout_.Widen(column++, platform::Cp1252ToUtf8(volume.Id()));
    for (const DirectoryRecord* directory = volume.firstDirectory; directory != nullptr;
         directory = directory->next) {
      layout_.Widen(column, DirectoryText(*directory));
    }
  }

  void PrintHeadings(std::ostream& out) const { out << layout_.Headings() << "\n"; }

  void Print(const Volume& volume, std::ostream& out) const {
    const std::string id = platform::Cp1252ToUtf8(volume.Id());
    std::vector<std::string> cells;
    for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
      cells.clear();
      if (withVolume_) cells.push_back(id);
      cells.push_back(DirectoryText(*file->directory));
      cells.push_back(platform::Cp1252ToUtf8(DisplayName(file->Name())));
      cells.push_back(FormatSizeColumn(file->Size()));
      cells.push_back(FormatDate(file->Date()));
      cells.push_back(FormatTime(file->Time()));
      cells.push_back(platform::Cp1252ToUtf8(file->Description()));
      out << layout_.Line(cells) << "\n";
    }
  }

 private:
  bool withVolume_;
  ColumnLayout layout_;
};

}  // namespace

int RunFilesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const bool oneVolume = arguments.size() == 2;
  const std::vector<std::string> catalogArgument(arguments.begin(),
                                                 arguments.end() - (oneVolume ? 1 : 0));
  Catalog catalog;
  const int status = LoadCatalogArgument(catalogArgument, kUsage, err, catalog);
  if (status != kExitOk) return status;

  // Volume IDs are held in upper case; the program finds them the same way.
  if (oneVolume &&
      !FindVolume(catalog, platform::ToUpperAscii(platform::Utf8ToCp1252(arguments[1])))) {
    err << "voldex-cli: no volume " << arguments[1] << " in "
        << platform::Cp1252ToUtf8(catalog.path) << "\n";
    return kExitFailed;
  }
  std::vector<const Volume*> volumes;
  if (oneVolume) {
    volumes.push_back(catalog.currentVolume);
  } else {
    for (const auto& volume : catalog.volumes) volumes.push_back(volume.get());
  }

  FileListing listing(!oneVolume);
  for (const Volume* volume : volumes) listing.Measure(*volume);
  listing.PrintHeadings(out);
  for (const Volume* volume : volumes) listing.Print(*volume, out);
  return kExitOk;
}

}  // namespace voldex::cli
