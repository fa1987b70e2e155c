/*
 * Writes three reports from the lists in a ReportSource, each as a head with the caption, two
 * fixed heading lines, the entries and the report end. Lines for archive matches and files are
 * laid over a row of blanks at fixed columns, which must agree with the heading literals further
 * down. They are built in one-byte text, where a byte is a column, and are converted only when
 * ReportWriter::WriteLine gets them.
 */
#include "reports/generator/window_reports.h"

#include <string>
#include <string_view>

#include "catalog/format/text_format.h"
#include "catalog/search/archive_match.h"
#include "platform/text/ascii_case.h"
#include "reports/generator/report_text.h"

namespace voldex {

namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
// The lines of kinds 6 and 7 are laid out over this many blanks.
constexpr std::size_t kLayoutWidth = 80;
// A selected-files line keeps columns 0 to 71.
constexpr std::size_t kSelectedFilesWidth = 72;

// Where the texts of an archive-files line start.
namespace match_column {
constexpr std::size_t kName = 0;
constexpr std::size_t kExtension = 9;
constexpr std::size_t kNameEnd = 12;  // the name's columns are upper-cased
constexpr std::size_t kOriginalSize = 13;
constexpr std::size_t kPackedSize = 23;
constexpr std::size_t kDate = 33;
constexpr std::size_t kArchive = 43;
constexpr std::size_t kArchiveExtension = 53;
constexpr std::size_t kVolume = 58;
}  // namespace match_column

// Where the texts of a selected-files line start.
namespace file_column {
constexpr std::size_t kName = 0;
constexpr std::size_t kSize = 13;
constexpr std::size_t kDescription = 22;  // view 1
constexpr std::size_t kDate = 22;         // view 2
constexpr std::size_t kVolume = 31;
constexpr std::size_t kDirectory = 43;
}  // namespace file_column

void WriteWindowHead(ReportWriter& writer, std::string_view title, const ReportSource& source) {
  // The false keeps the statistics out even when the report options ask for them.
  writer.WriteReportHead(title, false);
  writer.WriteLine(source.caption);
  writer.WriteBlankLines(1);
}

// One entry of the archive-files window.
std::string ArchiveMatchLine(const ArchiveMatch& match) {
  using namespace match_column;
  // Starting from blanks lets each text be placed on its own, and a missing one leaves its column
  // empty. Later texts overwrite whatever an overlong earlier one left in their columns.
  std::string line(kLayoutWidth, ' ');
  const std::string_view name = match.Name();
  PlaceAt(line, kName, name.substr(0, kBaseLength));
  // substr throws when its start lies beyond the end, so the extension is read only from a name
  // longer than 8. "readme  txt" puts "readme" at 0 and "txt" at 9.
  if (name.size() > kBaseLength) {
    PlaceAt(line, kExtension, name.substr(kBaseLength, kExtensionLength));
  }
  // Base and extension are upper-cased together once both are in place. substr makes a copy, so
  // the line is not read while it is being overwritten.
  PlaceAt(line, kName, platform::ToUpperAscii(line.substr(kName, kNameEnd - kName)));
  PlaceAt(line, kOriginalSize, FormatSizeColumn(match.OriginalSize()));
  PlaceAt(line, kPackedSize, FormatSizeColumn(match.PackedSize()));
  PlaceAt(line, kDate, FormatDate(match.Date()));
  const std::string_view archive = match.ArchiveName();
  PlaceAt(line, kArchive, archive.substr(0, kBaseLength));
  if (archive.size() > kBaseLength) {
    PlaceAt(line, kArchiveExtension, archive.substr(kBaseLength, kExtensionLength));
  }
  const std::string_view volume = match.VolumeId();
  PlaceAt(line, kVolume, volume);
  // Ends the line right after the volume id: with "DISK1" it is 63 characters long.
  line.resize(kVolume + volume.size());
  return line;
}

// One entry of the file list window, in its view 1 (descriptions) or 2
// (date, volume, directory).
std::string SelectedFileLine(const FileRecord& file, int view) {
  using namespace file_column;
  std::string line(kLayoutWidth, ' ');
  std::string name(file.Name());
  // Opens the blank between base and extension, turning the 11 characters of a full name into 12.
  // A name of up to 8 characters has no extension to set apart.
  if (name.size() > kBaseLength) name.insert(kBaseLength, 1, ' ');
  PlaceAt(line, kName, name);
  PlaceAt(line, kSize, FormatSizeColumn(file.Size()));
  // Any view other than 2 gets the description, the same test WriteSelectedFiles uses to pick the
  // heading; the two have to agree.
  if (view == 2) {
    PlaceAt(line, kDate, FormatDate(file.Date()));
    if (file.volume != nullptr) PlaceAt(line, kVolume, file.volume->Id());
    // Directory number 0 leaves the directory column blank.
    if (file.DirectoryNumber() != 0 && file.directory != nullptr) {
      PlaceAt(line, kDirectory, file.directory->Path());
    }
  } else {
    PlaceAt(line, kDescription, file.Description());
  }
  // Cuts what runs past column 71: a description keeps 50 characters, a directory path 29.
  line.resize(kSelectedFilesWidth);
  // On a line of blanks the search returns npos, and adding 1 wraps to 0, so the whole line is
  // erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

void WriteArchiveContents(ReportWriter& writer, const ReportSource& source) {
  WriteWindowHead(writer, "Archive Contents  ", source);
  writer.WriteLine("Filename      OrgSize ComSize    Date");
  writer.WriteLine("------------  ------- ------- ----------");
  // These entries arrive as finished text and are not laid out again.
  for (const std::string& line : source.lines) writer.WriteLine(line);
  writer.WriteReportEnd();
}

void WriteSelectedArchiveFiles(ReportWriter& writer, const ReportSource& source) {
  WriteWindowHead(writer, "Selected Archivefiles", source);
  writer.WriteLine("Filename     Org.Size  Com.Size  Modified  In Archive     On Volume");
  writer.WriteLine("------------ --------  --------  --------  -------------  -----------");
  for (const ArchiveMatch* match : source.matches) {
    if (match != nullptr) writer.WriteLine(ArchiveMatchLine(*match));
  }
  writer.WriteReportEnd();
}

void WriteSelectedFiles(ReportWriter& writer, const ReportSource& source) {
  WriteWindowHead(writer, "Selected Files  ", source);
  if (source.fileView == 2) {
    writer.WriteLine("Filename       Size   Date     Volume      Directory");
    writer.WriteLine("------------ -------- -------- ----------- ------------");
  } else {
    writer.WriteLine("Filename       Size   Description");
    writer.WriteLine("------------ -------- ---------------------------------");
  }
  for (const FileRecord* file : source.files) {
    if (file != nullptr) writer.WriteLine(SelectedFileLine(*file, source.fileView));
  }
  writer.WriteReportEnd();
}

}  // namespace voldex
