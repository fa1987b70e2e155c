/*
 * Turns the listing file of a volume into what is shown for one archive: a text line for each
 * member, plus totals, latest date and compression ratio. ReadArchiveContents drives it: it scans
 * the listing for the archive's group of records, asks the companion for finer detail on that
 * group, and formats each member with ArchiveMemberLine. Where the companion has no detail, the
 * sizes come from the records themselves.
 */
#include "scan/archive_contents_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "arclist/companion_file.h"
#include "arclist/listing_companion.h"
#include "catalog/format/text_format.h"
#include "catalog/model/record_layout.h"
#include "catalog/volumes/archive_contents.h"
#include "platform/bytes/little_endian.h"
#include "platform/text/codepage.h"
#include "scan/archive_contents_reader.h"

namespace voldex {

namespace {

using arclist::MemberDetail;
using arclist::MemberRecord;
namespace member_field = arclist::member_field;
namespace record_kind = arclist::record_kind;

// Where each part of a member line starts (0-based) and how long it is.
constexpr std::size_t kLineWidth = 40;
// A name held as "README  TXT" fills columns 0 to 7 and 9 to 11, which leaves column 8 blank
// between base and extension.
constexpr std::size_t kBaseColumn = 0, kBaseWidth = 8;
constexpr std::size_t kExtensionColumn = 9, kExtensionWidth = 3;
constexpr std::size_t kOriginalColumn = 13;
constexpr std::size_t kPackedColumn = 21;
constexpr std::size_t kDateColumn = 30;

std::string_view NameOf(const MemberRecord& record) {
  return ReadTextField(record.data() + member_field::kName, member_field::kNameWidth);
}
std::uint32_t NumberAt(const MemberRecord& record, std::size_t offset) {
  return platform::ReadU32(record.data() + offset);
}
std::uint16_t DateOf(const MemberRecord& record) {
  return platform::ReadU16(record.data() + member_field::kDate);
}
// Caps the size at the largest signed value, since a plain cast of anything above it would come
// out negative.
std::int64_t Whole(std::uint64_t size) {
  return static_cast<std::int64_t>(
      std::min<std::uint64_t>(size, std::numeric_limits<std::int64_t>::max()));
}

// Overwrites in place, so text that ends within the line shifts no other column. Text reaching
// past the end is kept whole and lengthens the line. The column must not lie beyond the line's
// end.
void Put(std::string& line, std::size_t column, std::string_view text) {
  line.replace(column, std::min(text.size(), line.size() - column), text);
}

// For text of spaces alone the search gives npos, and adding 1 wraps it to 0, so the result is
// empty.
std::string_view WithoutTrailingSpaces(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The padded 8.3 name as "BASE.EXT", to tell whether a path says more.
std::string DottedName(std::string_view base, std::string_view extension) {
  std::string name(WithoutTrailingSpaces(base));
  const std::string_view trimmed = WithoutTrailingSpaces(extension);
  if (!trimmed.empty()) {
    name += '.';
    name += trimmed;
  }
  return name;
}

// The first archive of the name, and the records that make its group in
// the listing: the archive record, then its members.
struct FoundArchive {
  std::uint64_t ordinal = 0;  // its record number; the volume record is 0
  std::vector<MemberRecord> group;
};

// Counts records from 0 as it reads, so the reader must be freshly opened for the ordinal to be
// right. With a volume record, an archive, two members and another archive, a match on the first
// archive gives ordinal 1 and a group of three.
std::optional<FoundArchive> FindArchive(ArchiveContentsReader& reader,
                                        std::string_view storedName) {
  std::optional<FoundArchive> found;
  MemberRecord record{};
  for (std::uint64_t number = 0; reader.Next(record); ++number) {
    const std::uint8_t kind = record[member_field::kKind];
    if (found) {
      // The first record that is not a member ends the group, so a later archive of the same name
      // is not looked at.
      if (kind != record_kind::kMember) break;
      found->group.push_back(record);
    } else if (kind == record_kind::kArchive && NameOf(record) == storedName) {
      found = FoundArchive{number, {record}};
    }
  }
  return found;
}

}  // namespace

// The percentage saved: 300 bytes from 1000 give 70, while an archive of 1200 from 1000 gives -20.
// A total of zero answers 0 to avoid the division.
std::int64_t CompressionRatio(std::int64_t archiveSize, std::int64_t originalTotal) {
  if (originalTotal == 0) return 0;
  const double percent =
      static_cast<double>(archiveSize) * 100.0 / static_cast<double>(originalTotal);
  return 100 - std::llround(percent);
}

std::string ArchiveMemberLine(const MemberRecord& member, const MemberDetail* detail) {
  const std::string_view name = NameOf(member);
  const std::string_view base = name.substr(0, std::min(name.size(), kBaseWidth));
  const std::string_view extension =
      name.size() > kBaseWidth ? name.substr(kBaseWidth, kExtensionWidth) : std::string_view{};
  const std::int64_t original = detail != nullptr ? Whole(detail->originalSize)
                                                  : NumberAt(member, member_field::kOriginalSize);
  const std::int64_t packed =
      detail != nullptr ? Whole(detail->packedSize) : NumberAt(member, member_field::kPackedSize);
  std::string line(kLineWidth, ' ');
  Put(line, kBaseColumn, base);
  Put(line, kExtensionColumn, extension);
  Put(line, kOriginalColumn, FormatSizeColumn(original));
  Put(line, kPackedColumn, FormatSizeColumn(packed));
  Put(line, kDateColumn, FormatDate(DateOf(member)));
  if (detail != nullptr) {
    const std::string path = platform::Utf8ToCp1252(detail->path);
    // "README.TXT" adds nothing to the line, but "DOCS/README.TXT" is appended whole, straight
    // after the fixed columns.
    if (path != DottedName(base, extension)) line += path;
  }
  return line;
}

ArchiveContents ReadArchiveContents(const FileRecord& archive, std::string_view archiveDirectory) {
  ArchiveContents contents;
  const std::string_view listingName = archive.volume->ListingName();
  contents.listingFile = std::string(listingName) + ".ACT";
  const std::string path = ArchiveContentsPath(archiveDirectory, listingName);
  ArchiveContentsReader reader;
  if (reader.Open(path) != platform::dos::kNoError) {
    contents.outcome = ArchiveContents::Outcome::kFileMissing;
    return contents;
  }
  const std::optional<FoundArchive> found = FindArchive(reader, archive.Name());
  // The group holds copies of the records, so it outlasts the reader.
  reader.Close();
  if (!found) {
    contents.outcome = ArchiveContents::Outcome::kNoData;
    return contents;
  }
  const MemberRecord& record = found->group.front();
  const arclist::ListingCompanion companion = arclist::ReadCompanionOf(path);
  const arclist::ArchiveDetail* detail = companion.Find(found->ordinal, found->group);
  contents.outcome = ArchiveContents::Outcome::kListed;
  contents.archiveSize = archive.WholeSize();
  // In an archive record, the field that holds a member's packed size carries the number of
  // members.
  contents.memberCount = NumberAt(record, member_field::kPackedSize);
  contents.latestDate = DateOf(record);
  // With detail the total starts at zero because the loop below adds up the members' sizes.
  contents.originalTotal = detail != nullptr ? 0 : NumberAt(record, member_field::kOriginalSize);
  contents.lines.reserve(found->group.size() - 1);
  // Entry 0 is the archive record itself, so group entry i pairs with detail member i - 1.
  for (std::size_t i = 1; i < found->group.size(); ++i) {
    const MemberDetail* member = detail != nullptr ? &detail->members[i - 1] : nullptr;
    if (member != nullptr) contents.originalTotal += Whole(member->originalSize);
    contents.lines.push_back(ArchiveMemberLine(found->group[i], member));
  }
  contents.ratioPercent = CompressionRatio(contents.archiveSize, contents.originalTotal);
  return contents;
}

}  // namespace voldex
