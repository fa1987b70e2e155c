#include "platform/dos/directory_names.h"

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/dos/listing_pulse.h"
#include "platform/dos/short_name.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

constexpr std::size_t kReadBufferSize = 32768;
// About as many comparisons as a sort spends per entry of a large
// directory: its listing pulse counts them as one entry.
constexpr unsigned kComparisonsPerStep = 16;

// Lets a table of one directory's names go an entry at a time, each a step
// of the listing pulse: a table of many thousand names, let go at once, is
// a silence of its own.
template <typename Table>
void ReleaseInSteps(Table& table) {
  for (auto item = table.begin(); item != table.end(); item = table.erase(item)) ListingStep();
}

bool IsDotName(std::string_view hostName) {
  return !hostName.empty() && hostName.front() == '.';
}

}  // namespace

void AssignDosNames(std::vector<ListedName>& entries) {
  // Views into the entries' own names, which stay where they are from here on.
  std::unordered_set<std::string_view> taken;
  taken.reserve(entries.size());
  std::vector<ListedName*> needAlias;
  for (ListedName& entry : entries) {
    ListingStep();
    entry.dosName.clear();
    if (IsDotName(entry.hostName)) {
      entry.dosName = Utf8ToCp1252(entry.hostName, '_');
      continue;
    }
    std::optional<std::string> shortName = ValidShortName(entry.hostName);
    if (shortName && !taken.contains(*shortName)) {
      entry.dosName = std::move(*shortName);
      taken.insert(entry.dosName);
    } else {
      needAlias.push_back(&entry);
    }
  }
  // An alias is made from its own name; only names whose aliases collide
  // (rare: see AliasPartsOf) are numbered on, in host-name order. The next
  // number to try is kept per alias, so that a crowd of colliding names
  // does not search from ~1 each time.
  std::unordered_map<std::string, unsigned> nextNumber;
  // Sized once: growing it rehashes every alias made so far.
  nextNumber.reserve(needAlias.size());
  for (ListedName* entry : needAlias) {
    ListingStep();
    const AliasParts parts = AliasPartsOf(entry->hostName);
    unsigned& number = nextNumber.try_emplace(parts.stem + '.' + parts.extension, 1).first->second;
    std::string alias = AliasName(parts, number);
    while (taken.contains(alias)) alias = AliasName(parts, ++number);
    ++number;
    entry->dosName = std::move(alias);
    taken.insert(entry->dosName);
  }
  ReleaseInSteps(nextNumber);
  ReleaseInSteps(taken);
}

DosError ReadDirectoryNames(int directoryFd, std::vector<ListedName>& entries) {
  entries.clear();
  // Read straight from the descriptor: a directory stream would cost a
  // descriptor of its own and more calls for every directory of a walk.
  alignas(dirent64) std::array<char, kReadBufferSize> buffer;
  for (;;) {
    const ssize_t got = getdents64(directoryFd, buffer.data(), buffer.size());
    if (got < 0) return DosErrorFromErrno(errno);
    if (got == 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
      at += entry->d_reclen;
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      entries.push_back({std::string(name), {}, entry->d_type});
      ListingStep();
    }
  }
  unsigned comparisons = 0;
  std::ranges::sort(entries, [&comparisons](const ListedName& a, const ListedName& b) {
    if (++comparisons % kComparisonsPerStep == 0) ListingStep();
    return a.hostName < b.hostName;
  });
  AssignDosNames(entries);
  return kNoError;
}

}  // namespace platform::dos
