/*
 * Decides, one criterion at a time, whether a file or an archive member fits a search. The
 * constructor prepares everything once, keeping the name and directory parts in two spellings: as
 * typed for 8.3 names and record paths, in UTF-8 for long names and long paths. The tests change
 * no state and don't call one another, so the caller chooses their order and combines the answers.
 */
#include "catalog/search/search_rules.h"

#include <algorithm>

#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"

namespace voldex {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::int64_t kBytesPerKb = 1000;

// The part as the long path spells it: UTF-8, slashes between names.
std::string LongPathPart(std::string_view part) {
  std::string text = platform::Cp1252ToUtf8(part);
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

}  // namespace

// "notes.tar.gz" gives "notes.tar". The result is a view into longName, so it must not outlive
// that text.
std::string_view LongNameBase(std::string_view longName) {
  const std::size_t dot = longName.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? longName : longName.substr(0, dot);
}

SearchRules::SearchRules(const SearchCriteria& criteria)
    : namePart_(criteria.namePart),
      longNamePart_(platform::Cp1252ToUtf8(criteria.namePart)),
      extensionText_(criteria.extensionText),
      classNumber_(criteria.classNumber),
      classExtensions_(criteria.classExtensions),
      descriptionPart_(criteria.descriptionPart),
      directoryPart_(criteria.directoryPart),
      longDirectoryPart_(LongPathPart(criteria.directoryPart)),
      minimumKb_(criteria.minimumKb),
      date_(criteria.date),
      dateMode_(criteria.dateMode) {}

bool SearchRules::NameBaseMatches(std::string_view paddedName) const {
  return namePart_.FoundIn(paddedName.substr(0, std::min(paddedName.size(), kBaseWidth)));
}

bool SearchRules::LongNameMatches(std::string_view longName) const {
  return longNamePart_.FoundIn(LongNameBase(longName));
}

// Only the extension is folded here, so a lower case letter in extensionText_ would never be
// found.
bool SearchRules::ExtensionMatches(std::string_view extension) const {
  if (extensionText_.empty()) return true;
  const std::string upper = platform::ToUpperAscii(extension);
  if (classNumber_ == 0) return upper.find(extensionText_) != std::string::npos;
  // An archive member's extension comes padded to three characters.
  const std::string_view bare = std::string_view(upper).substr(0, upper.find_last_not_of(' ') + 1);
  // The commas on both sides force a whole entry to match: in ",ZIP,ARJ," the extension "ZI" is
  // not found.
  return classExtensions_.find("," + std::string(bare) + ",") != std::string::npos;
}

bool SearchRules::DescriptionMatches(std::string_view description) const {
  return descriptionPart_.FoundIn(description);
}

bool SearchRules::RecordPathMatches(std::string_view recordPath) const {
  return directoryPart_.FoundIn(recordPath);
}

bool SearchRules::LongPathMatches(std::string_view longPath) const {
  return longDirectoryPart_.FoundIn(longPath);
}

bool SearchRules::SizeMatches(std::int64_t bytes) const {
  if (minimumKb_ <= 0) return true;
  // Adding half a unit before the division rounds: 1499 bytes count as 1 and 1500 as 2, so a
  // minimum of 2 starts at 1500 bytes.
  return (bytes + kBytesPerKb / 2) / kBytesPerKb >= minimumKb_;
}

// Both open-ended modes include the given date itself.
bool SearchRules::DateMatches(std::uint16_t date) const {
  switch (dateMode_) {
    case DateMode::kOlderThan:
      return date <= date_;
    case DateMode::kOn:
      return date == date_;
    case DateMode::kNewerThan:
      return date >= date_;
    case DateMode::kNone:
      break;
  }
  return true;
}

}  // namespace voldex
