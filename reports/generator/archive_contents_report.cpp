/*
 * Prints, volume by volume, the archive members recorded in each volume's archive contents file.
 * Records pass one at a time from an ArchiveContentsReader to a ListingPrinter made anew for each
 * file, so no archive name carries over from one file to the next. The volume columns are fitted
 * before the head is written, since lines already sent to the output cannot be widened.
 */
#include "reports/generator/archive_contents_report.h"

#include <string>
#include <string_view>

#include "arclist/member_record.h"
#include "catalog/format/text_format.h"
#include "catalog/model/record_layout.h"
#include "catalog/volumes/archive_contents.h"
#include "platform/bytes/little_endian.h"
#include "reports/generator/report_text.h"
#include "scan/archive_contents_reader.h"

namespace voldex {

namespace {

constexpr std::string_view kCannotOpen = "** unable to open file ";
// What stands in front of every member but an archive's first.
constexpr std::size_t kPrefixWidth = 15;
constexpr std::string_view kPrefixEnd = " : ";
constexpr std::string_view kGap = "  ";

std::string_view RecordName(const arclist::MemberRecord& record) {
  return ReadTextField(record.data() + arclist::member_field::kName,
                       arclist::member_field::kNameWidth);
}

// Prints the archive and member records of one open archive contents file.
class ListingPrinter {
 public:
  explicit ListingPrinter(ReportWriter& writer) : writer_(writer) {}

  // An archive record writes only a blank line; its name waits in prefix_ for the first member,
  // and later members get spaces instead. Archive A with members X and Y thus gives a line with A,
  // " : " and X, then a line with Y alone. An archive without members leaves no name in the
  // report, and records of other kinds are passed over.
  void Take(const arclist::MemberRecord& record) {
    const char kind = static_cast<char>(record[arclist::member_field::kKind]);
    if (kind == arclist::record_kind::kArchive) {
      prefix_.clear();
      AppendSpacedName(prefix_, RecordName(record));
      prefix_.append(kPrefixEnd);
      writer_.WriteBlankLines(1);
    } else if (kind == arclist::record_kind::kMember) {
      WriteMember(record);
      prefix_.assign(kPrefixWidth, ' ');
    }
  }

 private:
  void WriteMember(const arclist::MemberRecord& record) {
    line_.assign(prefix_);
    AppendSpacedName(line_, RecordName(record));
    // Each column that is on brings its own gap, so one that is off leaves no hole in the line.
    if (writer_.columns().size) {
      line_.append(FormatSizeColumn(
          platform::ReadU32(record.data() + arclist::member_field::kOriginalSize)));
      line_.append(kGap);
    }
    if (writer_.columns().date) {
      line_.append(FormatDate(platform::ReadU16(record.data() + arclist::member_field::kDate)));
      line_.append(kGap);
    }
    writer_.WriteLine(line_);
  }

  ReportWriter& writer_;
  // Starts as spaces, so that a member met before any archive record is still indented.
  std::string prefix_ = std::string(kPrefixWidth, ' ');
  std::string line_;
};

}  // namespace

void WriteAllArchiveContents(ReportWriter& writer) {
  writer.FitVolumeColumns();
  writer.WriteReportHead("Archive Contents   ", false);
  ForEachGroupVolume(writer.context(), [&](const Volume& volume) {
    // A volume without a contents file is left out altogether, heading included.
    if (volume.ListingName().empty()) return;
    writer.WriteVolumeHeading();
    writer.WriteVolumeLine(volume);
    const std::string path =
        ArchiveContentsPath(writer.context().archiveDirectory, volume.ListingName());
    ArchiveContentsReader reader;
    if (reader.Open(path) != platform::dos::kNoError) {
      writer.WriteLine(std::string(kCannotOpen) + path);
      // This leaves only the lambda, so the walk goes on to the next volume.
      return;
    }
    ListingPrinter printer(writer);
    for (arclist::MemberRecord record; reader.Next(record);) printer.Take(record);
    reader.Close();
    writer.WriteBlankLines(1);
  });
  writer.WriteReportEnd();
}

}  // namespace voldex
