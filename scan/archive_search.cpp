#include "scan/archive_search.h"

#include <string>
#include <vector>

#include "arclist/companion_file.h"
#include "arclist/listing_companion.h"
#include "catalog/model/record_layout.h"
#include "catalog/search/archive_sort.h"
#include "catalog/search/search_rules.h"
#include "catalog/volumes/archive_contents.h"
#include "platform/bytes/little_endian.h"
#include "scan/archive_contents_reader.h"

namespace voldex {

namespace {

using arclist::MemberRecord;
namespace member_field = arclist::member_field;
namespace record_kind = arclist::record_kind;

constexpr std::size_t kExtensionWidth = 3;

std::string_view NameOf(const MemberRecord& record) {
  return ReadTextField(record.data() + member_field::kName, member_field::kNameWidth);
}

// The last part of a member's stored path. A loop of its own: find_last_of
// asks memchr about every character, and millions of paths are looked at.
std::string_view LastPathPart(std::string_view path) {
  std::size_t start = path.size();
  while (start > 0 && path[start - 1] != '/' && path[start - 1] != '\\') --start;
  return path.substr(start);
}

// Whether the companion can change the outcome: its long names for the
// name part, its true sizes for the minimum.
bool NeedsCompanion(const SearchCriteria& criteria) {
  return !criteria.namePart.empty() || criteria.minimumKb > 0;
}

// Tests the members of one archive at a time: a block of the companion
// belongs to an archive record and its members taken together.
class MemberWalk {
 public:
  // companion is nullptr when the criteria have no use for it.
  MemberWalk(const SearchCriteria& criteria, const arclist::ListingCompanion* companion,
             const std::function<bool(const FoundMember&)>& found)
      : rules_(criteria), companion_(companion), found_(found) {}

  // False once found asked to stop.
  bool Take(const MemberRecord& record) {
    const std::uint64_t number = recordsTaken_++;
    const char kind = static_cast<char>(record[member_field::kKind]);
    if (kind == record_kind::kMember) {
      group_.push_back(record);
      return true;
    }
    if (!EndGroup()) return false;
    if (kind == record_kind::kArchive) {
      archiveName_ = std::string(NameOf(record));
      archiveNumber_ = number;
      group_.assign(1, record);
      inArchive_ = true;
    }
    return true;
  }

  // Tests the members taken since the last archive record; false once
  // found asked to stop.
  bool EndGroup() {
    const arclist::ArchiveDetail* archive =
        inArchive_ && companion_ ? companion_->Find(archiveNumber_, group_) : nullptr;
    // Members with no archive record of their own before them (after a
    // volume record, or at the start) keep the archive name last seen.
    const std::size_t first = inArchive_ ? 1 : 0;
    bool goOn = true;
    for (std::size_t i = first; goOn && i < group_.size(); ++i) {
      const arclist::MemberDetail* detail = archive ? &archive->members[i - first] : nullptr;
      if (Matches(group_[i], detail)) goOn = found_({group_[i], archiveName_, detail, archive});
    }
    group_.clear();
    inArchive_ = false;
    return goOn;
  }

 private:
  bool Matches(const MemberRecord& record, const arclist::MemberDetail* detail) const {
    const std::string_view name = NameOf(record);
    if (rules_.HasNamePart() && !rules_.NameBaseMatches(name) &&
        (detail == nullptr || !rules_.LongNameMatches(LastPathPart(detail->path)))) {
      return false;
    }
    if (rules_.HasExtensionCriterion() &&
        !rules_.ExtensionMatches(
            name.substr(name.size() > kExtensionWidth ? name.size() - kExtensionWidth : 0))) {
      return false;
    }
    const std::int64_t size =
        detail ? static_cast<std::int64_t>(detail->originalSize)
               : std::int64_t{platform::ReadU32(record.data() + member_field::kOriginalSize)};
    return rules_.SizeMatches(size) &&
           rules_.DateMatches(platform::ReadU16(record.data() + member_field::kDate));
  }

  SearchRules rules_;
  const arclist::ListingCompanion* companion_;
  const std::function<bool(const FoundMember&)>& found_;
  std::vector<MemberRecord> group_;
  bool inArchive_ = false;
  std::string archiveName_;
  std::uint64_t archiveNumber_ = 0;
  std::uint64_t recordsTaken_ = 0;
};

}  // namespace

void ForEachMatchingMember(const Volume& volume, std::string_view archiveDirectory,
                           const SearchCriteria& criteria,
                           const std::function<bool(const FoundMember&)>& found, bool withDetails) {
  if (volume.ListingName().empty()) return;
  const std::string path = ArchiveContentsPath(archiveDirectory, volume.ListingName());
  ArchiveContentsReader reader;
  if (reader.Open(path) != platform::dos::kNoError) return;
  const bool readCompanion = withDetails || NeedsCompanion(criteria);
  arclist::ListingCompanion companion;
  if (readCompanion) companion = arclist::ReadCompanionOf(path);
  MemberWalk walk(criteria, readCompanion ? &companion : nullptr, found);
  MemberRecord record{};
  bool goOn = true;
  while (goOn && reader.Next(record)) goOn = walk.Take(record);
  if (goOn) walk.EndGroup();
  reader.Close();
}

void SearchArchiveFile(const Volume& volume, std::string_view archiveDirectory,
                       const SearchCriteria& criteria, ArchiveMatchList& list) {
  if (list.full()) return;
  ArchiveMatch match;
  match.SetVolumeId(volume.Id());
  ForEachMatchingMember(volume, archiveDirectory, criteria, [&](const FoundMember& member) {
    match.SetMemberRecord(member.record.data());
    match.SetArchiveName(member.archiveName);
    list.Add(match);
    return !list.full();
  });
}

void SearchArchives(const Catalog& catalog, std::string_view archiveDirectory,
                    const SearchCriteria& criteria, int sortKey, ArchiveMatchList& list,
                    const std::function<void(std::string_view)>& progress) {
  list.Clear();
  for (const auto& volume : catalog.volumes) {
    if (!volume->inGroup || volume->ListingName().empty()) continue;
    if (progress) progress("Scanning volume " + std::string(volume->Id()) + "...");
    SearchArchiveFile(*volume, archiveDirectory, criteria, list);
  }
  if (progress) progress("Sorting entries...");
  SortArchiveMatches(list, sortKey);
}

}  // namespace voldex
