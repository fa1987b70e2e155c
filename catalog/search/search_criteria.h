#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace voldex {

// What the date criterion asks of a file's date.
enum class DateMode : int {
  kNone = 0,
  kOlderThan = 1,  // on the date or before
  kOn = 2,
  kNewerThan = 3,  // on the date or after
};

// The longest texts each criterion keeps.
inline constexpr std::size_t kNamePartChars = 8;
inline constexpr std::size_t kExtensionTextChars = 18;
inline constexpr std::size_t kDescriptionPartChars = 10;
inline constexpr std::size_t kDirectoryPartChars = 10;
inline constexpr std::size_t kSizeTextChars = 5;
// An extension text longer than this names a file class.
inline constexpr std::size_t kExtensionPartChars = 3;
inline constexpr int kSearchClassCount = 9;

// What a search looks for; texts are Windows-1252, as the catalog's. Every
// text criterion is a substring test, without wildcards, and counts when it
// is not empty.
struct SearchCriteria {
  std::string namePart;         // upper case
  std::string extensionText;    // an extension part in upper case, or a class name as typed
  int classNumber = 0;          // 1 to 9 when the extension text names a class, else 0
  std::string classExtensions;  // that class's list: ",EXE,COM,"
  std::string descriptionPart;  // upper case
  std::string directoryPart;    // upper case
  std::string sizeText;         // as typed
  // Thousands of bytes a file must reach; 0 for no size criterion. Five
  // digits are kept whole, past the 16 bits the old form held.
  std::int32_t minimumKb = 0;
  std::uint16_t date = 0;  // MS-DOS date word
  DateMode dateMode = DateMode::kNone;
};

// The criteria at start-up: no text, no date criterion, the date today.
SearchCriteria InitialSearchCriteria(std::uint16_t today);

// A file class as the search sees it: its name and its extension list.
struct SearchClass {
  std::string_view name = {};
  std::string_view extensions;
};
using SearchClasses = std::array<SearchClass, kSearchClassCount>;

// The criterion date from the date scroll bars: years since 1900 (80 to
// 207, 1980 to 2107, as far as a DOS date reaches), month and day, not
// checked against each other.
struct ScrollDate {
  int year = 80;
  int month = 1;
  int day = 1;
};
std::uint16_t ScrollDateWord(const ScrollDate& date);
ScrollDate ScrollDateOf(std::uint16_t dateWord);

// What the search dialog's fields hold when a search button is pressed.
struct SearchEntries {
  std::string_view name = {};
  std::string_view extension = {};
  std::string_view description = {};
  std::string_view directory = {};
  std::string_view size = {};
  bool dateChecked = false;
  DateMode checkedMode = DateMode::kOlderThan;  // the radio button checked
  ScrollDate date = {};
};

// Reads the fields into the criteria. Texts are cut to their lengths, the
// parts put in upper case (A to Z only). An extension text longer than
// three characters is compared exactly with the names of classes 1 to 9 and
// kept as typed; a shorter one goes to upper case and names no class. The
// size text gives the minimum when it is all digits, else 0. Without the
// date box the date mode is kNone and the date stays as it was.
void ReadSearchCriteria(const SearchEntries& entries, const SearchClasses& classes,
                        SearchCriteria& criteria);

// Whether a search has anything to look for; when not, the search files
// button shows message 1214 and the search in archives 1216. The search in
// archives has no use for the description and directory parts.
bool HasFileCriterion(const SearchCriteria& criteria);
bool HasArchiveCriterion(const SearchCriteria& criteria);

// What the clear button empties: every text; the date and its mode stay.
void ClearSearchTexts(SearchCriteria& criteria);

}  // namespace voldex
