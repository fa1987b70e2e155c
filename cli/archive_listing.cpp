#include "cli/archive_listing.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "catalog/format/text_format.h"
#include "catalog/model/record_layout.h"
#include "cli/column_layout.h"
#include "platform/bytes/little_endian.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

using arclist::MemberRecord;
namespace member_field = arclist::member_field;
using Align = ColumnLayout::Align;

constexpr std::size_t kPaddedNameWidth = 11;
constexpr std::size_t kDateTimeWidth = 8;
// Text held before it is written out.
constexpr std::size_t kWriteBlock = 64 * 1024;

std::string NameOf(const MemberRecord& record) {
  return platform::Cp1252ToUtf8(
      ReadTextField(record.data() + member_field::kName, member_field::kNameWidth));
}
std::uint32_t NumberAt(const MemberRecord& record, std::size_t offset) {
  return platform::ReadU32(record.data() + offset);
}
std::uint16_t WordAt(const MemberRecord& record, std::size_t offset) {
  return platform::ReadU16(record.data() + offset);
}

// The cells of one member line, in column order.
using MemberCells = std::array<std::string, 5>;

MemberCells CellsOf(const MemberRecord& member) {
  return {NameOf(member), FormatSize(NumberAt(member, member_field::kOriginalSize)),
          FormatSize(NumberAt(member, member_field::kPackedSize)),
          FormatDate(WordAt(member, member_field::kDate)),
          FormatTime(WordAt(member, member_field::kTime))};
}

}  // namespace

void ArchiveContentsPrinter::Add(const MemberRecord& record) {
  const std::uint8_t kind = record[member_field::kKind];
  if (kind == arclist::record_kind::kMember && inArchive_) {
    members_.push_back(record);
    return;
  }
  EndArchive();
  if (kind != arclist::record_kind::kArchive) return;
  ++archives_;
  inArchive_ = true;
  archive_ = record;
  members_.clear();
}

void ArchiveContentsPrinter::EndArchive() {
  if (!inArchive_) return;
  PrintArchive();
  inArchive_ = false;
  if (text_.size() >= kWriteBlock) Flush();
}

void ArchiveContentsPrinter::Flush() {
  EndArchive();
  out_ << text_;
  text_.clear();
}

// Printed once the archive's members are all there, so that the size
// columns take the width of the largest size.
void ArchiveContentsPrinter::PrintArchive() {
  if (printed_++ > 0) text_ += '\n';
  text_ += "Archive ";
  text_ += NameOf(archive_);
  text_ += ": ";
  text_ += FormatSize(NumberAt(archive_, member_field::kPackedSize));
  text_ += " members, ";
  text_ += FormatSize(NumberAt(archive_, member_field::kOriginalSize));
  text_ += " bytes, latest ";
  text_ += FormatDate(WordAt(archive_, member_field::kDate));
  text_ += '\n';
  ColumnLayout layout({{"Name", Align::kLeft, kPaddedNameWidth},
                       {"Original", Align::kRight},
                       {"Packed", Align::kRight},
                       {"Date", Align::kLeft, kDateTimeWidth},
                       {"Time", Align::kLeft, kDateTimeWidth}});
  std::vector<MemberCells> lines;
  lines.reserve(members_.size());
  for (const MemberRecord& member : members_) {
    lines.push_back(CellsOf(member));
    for (std::size_t column = 0; column < lines.back().size(); ++column) {
      layout.Widen(column, lines.back()[column]);
    }
  }
  text_ += layout.Headings();
  text_ += '\n';
  for (const MemberCells& cells : lines) {
    const std::array<std::string_view, 5> views = {cells[0], cells[1], cells[2], cells[3],
                                                   cells[4]};
    layout.AppendLine(views, text_);
  }
}

int PrintArchiveContents(ArchiveContentsReader& reader, std::ostream& out) {
  ArchiveContentsPrinter printer(out);
  MemberRecord record{};
  while (reader.Next(record)) printer.Add(record);
  printer.Flush();
  return printer.archives();
}

}  // namespace voldex::cli
