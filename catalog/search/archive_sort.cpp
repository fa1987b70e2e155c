/*
 * Sorts by insertion into a second vector, moving only the owning pointers, so each entry keeps
 * its address. The key is first brought into range; Less then asks CompareByKey and settles a tie
 * by member name. The work grows with the square of the count, which the list's limit of 1000
 * keeps below 500,000 comparisons.
 */
#include "catalog/search/archive_sort.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace voldex {

namespace {

constexpr std::size_t kExtensionWidth = 3;

int ValidKey(int key) {
  return key >= kFirstArchiveSortKey && key <= kLastArchiveSortKey ? key : kFirstArchiveSortKey;
}

// The last three characters of the padded name.
std::string_view ExtensionOf(const ArchiveMatch& match) {
  const std::string_view name = match.Name();
  return name.size() > kExtensionWidth ? name.substr(name.size() - kExtensionWidth) : name;
}

// A date word from 0x8000 up, 2044 or later, turns negative here and so sorts before 1980.
std::int16_t SignedDate(const ArchiveMatch& match) {
  return static_cast<std::int16_t>(match.Date());
}
std::int32_t SignedSize(const ArchiveMatch& match) {
  return static_cast<std::int32_t>(match.OriginalSize());
}

// The key's own comparison: negative, zero or positive.
int CompareByKey(const ArchiveMatch& a, const ArchiveMatch& b, int key) {
  const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (key) {
    case 2:
      return ExtensionOf(a).compare(ExtensionOf(b));
    case 3:
      return a.ArchiveName().compare(b.ArchiveName());
    case 4:
      return a.VolumeId().compare(b.VolumeId());
    case 5:
      return order(SignedDate(a), SignedDate(b));
    case 6:
      return order(SignedSize(a), SignedSize(b));
    case 7:
      // Swapped arguments give descending order; ties still run by ascending name.
      return order(SignedDate(b), SignedDate(a));
    case 8:
      return order(SignedSize(b), SignedSize(a));
    default:
      // Key 1 lands here: zero hands the decision to the name comparison in Less.
      return 0;
  }
}

bool Less(const ArchiveMatch& a, const ArchiveMatch& b, int key) {
  const int byKey = CompareByKey(a, b, key);
  if (byKey != 0) return byKey < 0;
  return a.Name().compare(b.Name()) < 0;
}

}  // namespace

void SortArchiveMatches(ArchiveMatchList& list, int key) {
  key = ValidKey(key);
  std::vector<std::unique_ptr<ArchiveMatch>> placed;
  placed.reserve(list.matches_.size());
  for (auto& match : list.matches_) {
    std::size_t at = placed.size();
    // The empty slot is filled by the first shift or by the entry itself; comparing starts one
    // below it, so its null pointer is not followed.
    placed.emplace_back();
    // Shifts every placed entry that is not less than the new one.
    while (at > 0 && !Less(*placed[at - 1], *match, key)) {
      placed[at] = std::move(placed[at - 1]);
      --at;
    }
    placed[at] = std::move(match);
  }
  list.matches_ = std::move(placed);
}

std::string_view ArchiveSortWord(int key) {
  static constexpr std::string_view kWords[] = {"Filename", "Extension", "Archive", "Volume",
                                                "Date",     "Size",      "Date",    "Size"};
  return kWords[ValidKey(key) - kFirstArchiveSortKey];
}

}  // namespace voldex
