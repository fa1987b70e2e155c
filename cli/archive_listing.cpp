/*
 * Prints archive contents records either as one text table per archive or as one JSON line per
 * member. Add gathers an archive record and the members that follow it into a group; the next
 * record that is not a member, or Flush, ends the group and has it printed. Printing takes paths
 * and sizes from the companion's detail when one is found for the group, else from the records.
 * The output collects in text_ and goes to the stream in large blocks, so Flush has to follow the
 * last record.
 */
#include "cli/archive_listing.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/format/local_time_format.h"
#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "catalog/model/record_layout.h"
#include "cli/column_layout.h"
#include "cli/json_line.h"
#include "platform/bytes/little_endian.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

using arclist::ArchiveDetail;
using arclist::MemberDetail;
using arclist::MemberRecord;
namespace member_field = arclist::member_field;
using Align = ColumnLayout::Align;

constexpr std::size_t kPaddedNameWidth = 11;
constexpr std::size_t kDateTimeWidth = 8;
// Text held before it is written out.
constexpr std::size_t kWriteBlock = 64 * 1024;

std::string_view PaddedNameOf(const MemberRecord& record) {
  return ReadTextField(record.data() + member_field::kName, member_field::kNameWidth);
}
std::string NameOf(const MemberRecord& record) {
  return platform::Cp1252ToUtf8(PaddedNameOf(record));
}
// A part of the padded name that is a name padded with spaces.
bool IsPaddedPart(std::string_view part) {
  // "AB      " passes and "A B     " does not, because text follows its first space. A part that
  // is full or all spaces passes too.
  const std::size_t end = part.find(' ');
  return end == std::string_view::npos ||
         part.find_first_not_of(' ', end) == std::string_view::npos;
}

std::string DottedNameOf(const MemberRecord& record) {
  return DottedName(PaddedNameOf(record));
}
std::uint32_t NumberAt(const MemberRecord& record, std::size_t offset) {
  return platform::ReadU32(record.data() + offset);
}
std::uint16_t WordAt(const MemberRecord& record, std::size_t offset) {
  return platform::ReadU16(record.data() + offset);
}

// A member as shown: from its companion block when there is one, else from
// its record alone.
struct ShownMember {
  std::string path;
  std::uint64_t originalSize = 0;
  std::uint64_t packedSize = 0;
};

// The record's numbers are 32 bits wide, so only the detail can give a size of 4 GB or more.
ShownMember Shown(const MemberRecord& record, const MemberDetail* detail) {
  if (detail != nullptr) return {detail->path, detail->originalSize, detail->packedSize};
  return {NameOf(record), NumberAt(record, member_field::kOriginalSize),
          NumberAt(record, member_field::kPackedSize)};
}

}  // namespace

// The parts are checked before the padding is trimmed, since the test needs all 11 characters.
// "README  TXT" splits into two padded parts and goes through DisplayName; "MY FILE TXT" has a
// space inside its first 8 characters, so it only loses trailing spaces.
std::string DottedName(std::string_view padded) {
  constexpr std::size_t kBaseWidth = 8;
  const bool dotted = padded.size() == kPaddedNameWidth &&
                      IsPaddedPart(padded.substr(0, kBaseWidth)) &&
                      IsPaddedPart(padded.substr(kBaseWidth));
  padded = padded.substr(0, padded.find_last_not_of(' ') + 1);
  return platform::Cp1252ToUtf8(dotted ? DisplayName(padded) : std::string(padded));
}

// Members are held back until their archive is complete. A member that arrives while no archive is
// open is dropped.
void ArchiveContentsPrinter::Add(const MemberRecord& record) {
  // Counts every record, dropped ones included, because the companion is asked for an archive by
  // this number.
  const std::uint64_t number = recordsTaken_++;
  const std::uint8_t kind = record[member_field::kKind];
  if (kind == arclist::record_kind::kMember && inArchive_) {
    group_.push_back(record);
    return;
  }
  // The previous archive must be printed before group_ and archiveNumber_ are overwritten below,
  // as printing reads both.
  EndArchive();
  if (kind != arclist::record_kind::kArchive) return;
  ++archives_;
  inArchive_ = true;
  archiveNumber_ = number;
  group_.assign(1, record);
}

void ArchiveContentsPrinter::EndArchive() {
  if (!inArchive_) return;
  PrintArchive();
  // Cleared before Flush, which calls EndArchive again: that inner call then returns at once
  // instead of printing the same archive a second time.
  inArchive_ = false;
  if (text_.size() >= kWriteBlock) Flush();
}

// Ends the open archive first, as no later record may come to do it. Called in the middle of an
// archive, it would cut the listing there, and the members still to come would be dropped.
void ArchiveContentsPrinter::Flush() {
  EndArchive();
  out_ << text_;
  text_.clear();
}

void ArchiveContentsPrinter::PrintArchive() {
  // The DOS view never asks the companion, so its names and sizes are the records' own.
  const ArchiveDetail* detail =
      view_ == ArchiveView::kDos ? nullptr : companion_.Find(archiveNumber_, group_);
  // The name set for the next archive is used up here in every view, even the DOS view that
  // ignores it, so it cannot carry over to a later archive. In the other views it goes before the
  // companion's path, and that before the name in the record.
  std::string label = std::exchange(nextArchiveName_, {});
  if (view_ == ArchiveView::kDos || label.empty()) {
    if (detail != nullptr) {
      label = detail->path;
    } else {
      label = view_ == ArchiveView::kJson ? DottedNameOf(group_.front()) : NameOf(group_.front());
    }
  }
  if (view_ == ArchiveView::kJson) {
    PrintJson(detail, label);
  } else {
    PrintText(detail, label);
  }
}

// Printed once the archive's members are all there, so that the columns
// take the width of their widest cell.
void ArchiveContentsPrinter::PrintText(const ArchiveDetail* detail, const std::string& label) {
  const MemberRecord& archive = group_.front();
  std::vector<std::array<std::string, 5>> lines;
  lines.reserve(group_.size() - 1);
  // The record's total wraps at 32 bits; the companion's sizes add up whole.
  std::uint64_t total = detail != nullptr ? 0 : NumberAt(archive, member_field::kOriginalSize);
  // group_ starts with the archive's own record, so member i of the group is entry i - 1 of the
  // detail.
  for (std::size_t i = 1; i < group_.size(); ++i) {
    const MemberRecord& member = group_[i];
    const ShownMember shown = Shown(member, detail ? &detail->members[i - 1] : nullptr);
    // Two members of 3,000,000,000 bytes give 6,000,000,000 here, where a 32-bit total would have
    // wrapped to 1,705,032,704.
    if (detail != nullptr) total += shown.originalSize;
    lines.push_back({shown.path, FormatSize(static_cast<std::int64_t>(shown.originalSize)),
                     FormatSize(static_cast<std::int64_t>(shown.packedSize)),
                     FormatDate(WordAt(member, member_field::kDate)),
                     FormatTime(WordAt(member, member_field::kTime))});
  }
  // An empty line goes between archives, with none before the first.
  if (printed_++ > 0) text_ += '\n';
  text_ += "Archive ";
  text_ += label;
  text_ += ": ";
  // In an archive's own record the packed size field is printed as the number of members, not as a
  // size.
  text_ += FormatSize(NumberAt(archive, member_field::kPackedSize));
  text_ += " members, ";
  text_ += FormatSize(static_cast<std::int64_t>(total));
  text_ += " bytes, latest ";
  text_ += FormatDate(WordAt(archive, member_field::kDate));
  text_ += '\n';
  // The 16-bit view keeps its columns; in the whole view the member's path
  // comes last, where a long one pushes no other column aside.
  const bool pathLast = view_ != ArchiveView::kDos;
  const ColumnLayout::Column name{"Name", Align::kLeft, pathLast ? 0 : kPaddedNameWidth};
  std::vector<ColumnLayout::Column> columns = {{"Original", Align::kRight},
                                               {"Packed", Align::kRight},
                                               {"Date", Align::kLeft, kDateTimeWidth},
                                               {"Time", Align::kLeft, kDateTimeWidth}};
  // The name column moves to the end or the start here, and the lambda below has to put the cells
  // in the same order, or they would land under the wrong headings.
  columns.insert(pathLast ? columns.end() : columns.begin(), name);
  ColumnLayout layout(std::move(columns));
  // The cells are handed on as views into lines, so lines must stay unchanged until the last row
  // is appended.
  const auto ordered = [pathLast](const std::array<std::string, 5>& cells) {
    return pathLast
               ? std::array<std::string_view, 5>{cells[1], cells[2], cells[3], cells[4], cells[0]}
               : std::array<std::string_view, 5>{cells[0], cells[1], cells[2], cells[3], cells[4]};
  };
  for (const auto& cells : lines) {
    const std::array<std::string_view, 5> views = ordered(cells);
    for (std::size_t column = 0; column < views.size(); ++column) {
      layout.Widen(column, views[column]);
    }
  }
  text_ += layout.Headings();
  text_ += '\n';
  for (const auto& cells : lines) {
    const std::array<std::string_view, 5> views = ordered(cells);
    layout.AppendLine(views, text_);
  }
}

// Each member repeats the volume and archive, so a line can be read by itself. An archive without
// members writes no line at all.
void ArchiveContentsPrinter::PrintJson(const ArchiveDetail* detail, const std::string& label) {
  ++printed_;
  for (std::size_t i = 1; i < group_.size(); ++i) {
    const MemberRecord& member = group_[i];
    const MemberDetail* memberDetail = detail ? &detail->members[i - 1] : nullptr;
    const std::uint16_t date = WordAt(member, member_field::kDate);
    const std::uint16_t time = WordAt(member, member_field::kTime);
    JsonLine line;
    if (!volumeId_.empty()) line.Add("volume", volumeId_);
    // "dos_name" comes from the record even when the companion supplies "path"; without a detail
    // the two are equal. "modified" falls back to the record's date and time words when the detail
    // is absent or holds no time.
    line.Add("archive", label)
        .Add("path", memberDetail ? memberDetail->path : DottedNameOf(member))
        .Add("dos_name", DottedNameOf(member))
        .Add("size", static_cast<std::int64_t>(memberDetail
                                                   ? memberDetail->originalSize
                                                   : NumberAt(member, member_field::kOriginalSize)))
        .Add("packed",
             static_cast<std::int64_t>(memberDetail ? memberDetail->packedSize
                                                    : NumberAt(member, member_field::kPackedSize)))
        .Add("modified", FormatIsoLocalTime(memberDetail && memberDetail->modified
                                                ? *memberDetail->modified
                                                : DosWordsAsLocalTime(date, time)));
    if (memberDetail && !memberDetail->method.empty()) line.Add("method", memberDetail->method);
    text_ += line.Text();
    text_ += '\n';
  }
}

// The closing Flush prints the last archive, which no following record has ended, and so it must
// come before the return.
int PrintArchiveContents(ArchiveContentsReader& reader, ArchiveContentsPrinter& printer) {
  MemberRecord record{};
  while (reader.Next(record)) printer.Add(record);
  printer.Flush();
  return printer.archives();
}

}  // namespace voldex::cli
