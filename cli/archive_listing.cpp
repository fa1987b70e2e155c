#include "cli/archive_listing.h"

#include <ostream>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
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

constexpr std::uint8_t kArchiveKind = 'A';
constexpr std::uint8_t kMemberKind = 'F';
constexpr std::size_t kPaddedNameWidth = 11;
constexpr std::size_t kDateTimeWidth = 8;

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

// One archive record and its members, printed once the group is complete so
// that the size columns take the width of the largest size.
class ArchiveGroup {
 public:
  void Start(const MemberRecord& archive) {
    archive_ = archive;
    members_.clear();
  }
  void Add(const MemberRecord& member) { members_.push_back(member); }

  void Print(std::ostream& out) const {
    out << "Archive " << NameOf(archive_) << ": "
        << FormatSize(NumberAt(archive_, member_field::kPackedSize)) << " members, "
        << FormatSize(NumberAt(archive_, member_field::kOriginalSize)) << " bytes, latest "
        << FormatDate(WordAt(archive_, member_field::kDate)) << "\n";
    ColumnLayout layout({{"Name", Align::kLeft, kPaddedNameWidth},
                         {"Original", Align::kRight},
                         {"Packed", Align::kRight},
                         {"Date", Align::kLeft, kDateTimeWidth},
                         {"Time", Align::kLeft, kDateTimeWidth}});
    std::vector<std::vector<std::string>> lines;
    for (const MemberRecord& member : members_) {
      lines.push_back({NameOf(member), FormatSize(NumberAt(member, member_field::kOriginalSize)),
                       FormatSize(NumberAt(member, member_field::kPackedSize)),
                       FormatDate(WordAt(member, member_field::kDate)),
                       FormatTime(WordAt(member, member_field::kTime))});
      for (std::size_t column = 0; column < lines.back().size(); ++column) {
        layout.Widen(column, lines.back()[column]);
      }
    }
    out << layout.Headings() << "\n";
    for (const std::vector<std::string>& cells : lines) out << layout.Line(cells) << "\n";
  }

 private:
  MemberRecord archive_{};
  std::vector<MemberRecord> members_;
};

}  // namespace

int PrintArchiveContents(ArchiveContentsReader& reader, std::ostream& out) {
  int archives = 0;
  ArchiveGroup group;
  bool inGroup = false;
  MemberRecord record{};
  while (reader.Next(record)) {
    const std::uint8_t kind = record[member_field::kKind];
    if (kind == kMemberKind && inGroup) {
      group.Add(record);
      continue;
    }
    if (inGroup) group.Print(out);
    inGroup = kind == kArchiveKind;
    if (inGroup) {
      if (archives++ > 0) out << "\n";
      group.Start(record);
    }
  }
  if (inGroup) group.Print(out);
  return archives;
}

}  // namespace voldex::cli
