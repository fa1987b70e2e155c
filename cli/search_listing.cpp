/*
 * Lists the files or the archive members that meet the search criteria, as a table or as JSON
 * lines. The walks over the catalog call back for each match. JSON lines go straight into a
 * BlockWriter, while table rows are kept until the walk ends, because column widths depend on all
 * of them. Both tables share one five-column layout and PrintTable; Shown settles what is
 * displayed for a member before either form is made.
 */
#include "cli/search_listing.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "arclist/member_record.h"
#include "catalog/format/local_time_format.h"
#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "catalog/model/record_layout.h"
#include "catalog/search/search_files.h"
#include "cli/archive_listing.h"
#include "cli/column_layout.h"
#include "cli/directory_paths.h"
#include "cli/file_listing.h"
#include "cli/json_line.h"
#include "platform/bytes/little_endian.h"
#include "platform/text/codepage.h"
#include "scan/archive_search.h"

namespace voldex::cli {

namespace {

using Align = ColumnLayout::Align;
namespace member_field = arclist::member_field;

// FormatSizeColumn's width; dd-mm-yyyy hh:mm:ss.
constexpr std::size_t kSizeColumnWidth = 8;
constexpr std::size_t kDateTimeWidth = 19;
// Text held before it is written out.
constexpr std::size_t kWriteBlock = 64 * 1024;

// Text gathered and written out in large blocks: a search may list
// millions of lines.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out) {}
  // Writes what is left below a full block, so the end of a listing appears only when the writer
  // goes; the stream must outlive it. Copying is ruled out because each copy would write the held
  // text again.
  ~BlockWriter() { out_ << text_; }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  std::string& text() { return text_; }
  // To be called after a whole line. The size is tested only here, so blocks end at line ends and
  // may exceed kWriteBlock by part of a line.
  void LineDone() {
    if (text_.size() < kWriteBlock) return;
    out_ << text_;
    text_.clear();
  }

 private:
  std::ostream& out_;
  std::string text_;
};

// Both tables' columns, the fourth named; the path comes last, where a long
// one pushes no other column aside.
constexpr std::size_t kColumns = 5;
using Row = std::array<std::string, kColumns>;
// Volume and the fourth column start without a width of their own and get it from the rows; Size
// and Modified start at the width of their formatted values.
std::vector<ColumnLayout::Column> Columns(std::string fourth) {
  return {{"Volume", Align::kLeft},
          {"Size", Align::kRight, kSizeColumnWidth},
          {"Modified", Align::kLeft, kDateTimeWidth},
          {std::move(fourth), Align::kLeft},
          {"Path", Align::kLeft}};
}

// Goes over the rows twice: every width has to be known before the headings are laid out. The last
// column is left out of the widening, so a long path does not affect the layout.
void PrintTable(std::vector<ColumnLayout::Column> columns, const std::vector<Row>& rows,
                std::ostream& out) {
  ColumnLayout layout(std::move(columns));
  for (const auto& row : rows) {
    for (std::size_t column = 0; column + 1 < kColumns; ++column) layout.Widen(column, row[column]);
  }
  BlockWriter writer(out);
  writer.text() += layout.Headings();
  writer.text() += '\n';
  std::array<std::string_view, kColumns> cells;
  for (const auto& row : rows) {
    // The cells are views into the row's own strings, valid because rows is not changed while it
    // is printed.
    for (std::size_t column = 0; column < kColumns; ++column) cells[column] = row[column];
    layout.AppendLine(cells, writer.text());
    writer.LineDone();
  }
}

std::uint32_t NumberAt(const arclist::MemberRecord& record, std::size_t offset) {
  return platform::ReadU32(record.data() + offset);
}
std::uint16_t WordAt(const arclist::MemberRecord& record, std::size_t offset) {
  return platform::ReadU16(record.data() + offset);
}

// A member as it is shown: from the companion where it holds the member,
// else from its record.
struct ShownMember {
  std::string archive;
  std::string path;
  std::string dosName;
  std::int64_t size = 0;
  std::int64_t modified = 0;
};

// Each value falls back on its own: the archive's path to the DOS name found with the member, the
// member's path to its DOS name, the size to the record's 32-bit field. The DOS name is read from
// the record in either case.
ShownMember Shown(const FoundMember& found) {
  const arclist::MemberRecord& record = found.record;
  const std::string_view padded =
      ReadTextField(record.data() + member_field::kName, member_field::kNameWidth);
  ShownMember shown;
  shown.archive = found.archive ? found.archive->path : DottedName(found.archiveName);
  shown.dosName = DottedName(padded);
  shown.path = found.detail ? found.detail->path : shown.dosName;
  shown.size = found.detail ? static_cast<std::int64_t>(found.detail->originalSize)
                            : std::int64_t{NumberAt(record, member_field::kOriginalSize)};
  // A companion entry may lack a time, so having the detail is not enough; the record's date and
  // time words are used then.
  shown.modified = found.detail && found.detail->modified
                       ? *found.detail->modified
                       : DosWordsAsLocalTime(WordAt(record, member_field::kDate),
                                             WordAt(record, member_field::kTime));
  return shown;
}

}  // namespace

std::int64_t ListMatchingFiles(Catalog& catalog, const SearchCriteria& criteria, bool json,
                               std::ostream& out) {
  // Declared outside the walk so that files of one directory, and the table and JSON branches
  // alike, use paths already worked out.
  DirectoryPaths paths;
  if (json) {
    BlockWriter writer(out);
    // The count comes from the walk itself, since no rows are kept here; the writer sends its last
    // block as this scope is left. The false asks for the whole-disk view.
    return ForEachMatchingFile(catalog, criteria, [&](const FileRecord& file) {
      writer.text() += FileJsonLine(platform::Cp1252ToUtf8(file.volume->Id()), file, false, paths);
      writer.text() += '\n';
      writer.LineDone();
    });
  }
  std::vector<Row> rows;
  ForEachMatchingFile(catalog, criteria, [&](const FileRecord& file) {
    rows.push_back({platform::Cp1252ToUtf8(file.volume->Id()), FormatSizeColumn(file.WholeSize()),
                    FormatLocalDateTime(WholeModifiedTime(file)),
                    platform::Cp1252ToUtf8(file.Description()),
                    WholeFilePath(paths.Of(file.directory), file)});
  });
  if (!rows.empty()) {
    PrintTable(Columns("Description"), rows, out);
  }
  return static_cast<std::int64_t>(rows.size());
}

std::int64_t ListMatchingMembers(const Catalog& catalog, std::string_view archiveDirectory,
                                 const SearchCriteria& criteria, bool json, std::ostream& out) {
  // Counted separately because rows stays empty for JSON.
  std::int64_t matched = 0;
  std::vector<Row> rows;
  // This writer serves the JSON lines of all the volumes. For a table it stays empty and writes
  // nothing, as PrintTable has its own.
  BlockWriter writer(out);
  for (const auto& volume : catalog.volumes) {
    if (!volume->inGroup) continue;
    const std::string id = platform::Cp1252ToUtf8(volume->Id());
    ForEachMatchingMember(
        *volume, archiveDirectory, criteria,
        [&](const FoundMember& found) {
          ++matched;
          ShownMember shown = Shown(found);
          if (!json) {
            // The strings can be moved out because shown is local to this call and the branch
            // returns at once.
            rows.push_back({id, FormatSizeColumn(shown.size), FormatLocalDateTime(shown.modified),
                            std::move(shown.archive), std::move(shown.path)});
            return true;
          }
          // A member's line has all the keys of a file's line, with "archive" added, so a reader
          // can treat both alike; that is why the empty description is there.
          writer.text() += JsonLine()
                               .Add("volume", id)
                               .Add("archive", shown.archive)
                               .Add("path", shown.path)
                               .Add("dos_path", shown.dosName)
                               .Add("size", shown.size)
                               .Add("modified", FormatIsoLocalTime(shown.modified))
                               .Add("description", "")
                               .Text();
          writer.text() += '\n';
          writer.LineDone();
          return true;
        },
        true);
  }
  if (!rows.empty()) {
    PrintTable(Columns("Archive"), rows, out);
  }
  return matched;
}

}  // namespace voldex::cli
