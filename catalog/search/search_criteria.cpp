/*
 * Turns the search dialog's raw field texts into the criteria a search runs on, and packs and
 * unpacks the MS-DOS date word they carry. ReadSearchCriteria cuts and copies the texts, so the
 * criteria do not depend on the views they came from, and rewrites each field except the date,
 * which an unticked date box leaves alone. The two tests then tell from the texts and the date
 * mode whether there is anything to look for.
 */
#include "catalog/search/search_criteria.h"

#include <algorithm>
#include <charconv>

#include "platform/text/ascii_case.h"

namespace voldex {

namespace {

constexpr int kDosYearBase = 80;  // MS-DOS dates count years from 1980

std::string_view Cut(std::string_view text, std::size_t chars) {
  return text.substr(0, std::min(text.size(), chars));
}

// All digits and no more than the size text holds; anything else is no
// number and so no size criterion.
std::int32_t MinimumOf(std::string_view sizeText) {
  std::int32_t value = 0;
  const char* end = sizeText.data() + sizeText.size();
  const auto [stop, error] = std::from_chars(sizeText.data(), end, value);
  // The parser accepts a leading minus sign and stops without an error at the first non-digit, so
  // "-5" and "12K" need tests of their own; both give 0.
  if (sizeText.empty() || error != std::errc() || stop != end || sizeText.front() == '-') return 0;
  return value;
}

}  // namespace

SearchCriteria InitialSearchCriteria(std::uint16_t today) {
  SearchCriteria criteria;
  criteria.date = today;
  return criteria;
}

// For 15 March 1995 the year is 95: 15 << 9 is 7680, 3 << 5 is 96, and with the day the word is
// 7791.
std::uint16_t ScrollDateWord(const ScrollDate& date) {
  return static_cast<std::uint16_t>(((date.year - kDosYearBase) << 9) + (date.month << 5) +
                                    date.day);
}

ScrollDate ScrollDateOf(std::uint16_t dateWord) {
  return {kDosYearBase + (dateWord >> 9), (dateWord >> 5) & 0x0F, dateWord & 0x1F};
}

void ReadSearchCriteria(const SearchEntries& entries, const SearchClasses& classes,
                        SearchCriteria& criteria) {
  criteria.namePart = platform::ToUpperAscii(Cut(entries.name, kNamePartChars));
  const std::string_view extension = Cut(entries.extension, kExtensionTextChars);
  // Cleared first, because the criteria may still hold the class of an earlier search.
  criteria.classNumber = 0;
  criteria.classExtensions.clear();
  if (extension.size() > kExtensionPartChars) {
    criteria.extensionText = std::string(extension);
    for (int number = 1; number <= kSearchClassCount; ++number) {
      const SearchClass& fileClass = classes[number - 1];
      if (fileClass.name == extension) {
        criteria.classNumber = number;
        criteria.classExtensions = std::string(fileClass.extensions);
        break;
      }
    }
  } else {
    criteria.extensionText = platform::ToUpperAscii(extension);
  }
  criteria.descriptionPart =
      platform::ToUpperAscii(Cut(entries.description, kDescriptionPartChars));
  criteria.directoryPart = platform::ToUpperAscii(Cut(entries.directory, kDirectoryPartChars));
  criteria.sizeText = std::string(Cut(entries.size, kSizeTextChars));
  // The text has five characters at most, so the value cannot pass 99999.
  criteria.minimumKb = MinimumOf(criteria.sizeText);
  if (entries.dateChecked) {
    criteria.date = ScrollDateWord(entries.date);
    criteria.dateMode = entries.checkedMode;
  } else {
    criteria.dateMode = DateMode::kNone;
  }
}

bool HasArchiveCriterion(const SearchCriteria& criteria) {
  return criteria.dateMode != DateMode::kNone || !criteria.extensionText.empty() ||
         !criteria.namePart.empty() || !criteria.sizeText.empty();
}

bool HasFileCriterion(const SearchCriteria& criteria) {
  return HasArchiveCriterion(criteria) || !criteria.descriptionPart.empty() ||
         !criteria.directoryPart.empty();
}

void ClearSearchTexts(SearchCriteria& criteria) {
  // Saved first, since the assignment below replaces the whole structure.
  const std::uint16_t date = criteria.date;
  const DateMode mode = criteria.dateMode;
  criteria = InitialSearchCriteria(date);
  criteria.dateMode = mode;
}

}  // namespace voldex
