/*
 * Turns the options of the search command into search criteria by filling in the same entries a
 * search dialog would hold and having ReadSearchCriteria read them. ReadSearchRequest checks the
 * texts, the size and the date in turn, then builds the request. Whatever is refused is explained
 * on err, and the caller gets nothing. The class can be checked only at the end, since it takes
 * the criteria to show whether the name was recognised.
 */
#include "cli/search_request.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "settings/search_classes.h"

namespace voldex::cli {

namespace {

// Each spelling is kept once, because the option table, the lookups and several messages have to
// agree on it.
constexpr std::string_view kName = "--name";
constexpr std::string_view kExtension = "--ext";
constexpr std::string_view kClass = "--class";
constexpr std::string_view kDescription = "--desc";
constexpr std::string_view kDirectory = "--dir";
constexpr std::string_view kMinimum = "--min-kb";
constexpr std::string_view kOlder = "--older";
constexpr std::string_view kOn = "--on";
constexpr std::string_view kNewer = "--newer";
constexpr std::string_view kArchives = "--archives";

// The options marked true are those read with ValueOf below; --archives and --json are plain
// switches.
constexpr OptionSpec kOptions[] = {
    {kName, true},      {kExtension, true}, {kClass, true}, {kDescription, true},
    {kDirectory, true}, {kMinimum, true},   {kOlder, true}, {kOn, true},
    {kNewer, true},     {kArchives},        {kJsonOption},
};

// MS-DOS date words hold the years 1980 to 2107.
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;
// Years are handed on as an offset from 1900, so 1980 becomes 80 and 2107 becomes 207.
constexpr int kScrollYearBase = 1900;

// A criterion's text in Windows-1252, as the catalog holds its texts.
class TextReader {
 public:
  TextReader(const CommandArguments& arguments, std::ostream& err)
      : arguments_(arguments), err_(err) {}

  // "" for an option not given; empty after telling err, for a text that
  // does not fit.
  std::optional<std::string> Read(std::string_view option, std::size_t longest) {
    // An option not given answers an empty string, not an empty optional: the caller takes the
    // latter for an error already reported.
    if (!arguments_.Has(option)) return std::string();
    const std::string typed = arguments_.ValueOf(option);
    // The length is tested after conversion, when each character is one byte: an "é" takes two
    // bytes as typed but counts as one character.
    std::optional<std::string> text = platform::ExactUtf8ToCp1252(typed);
    if (!text) {
      err_ << "voldex-cli: " << option << " " << typed
           << ": only characters of Windows-1252 can be searched for\n";
    } else if (text->size() > longest) {
      err_ << "voldex-cli: " << option << " " << typed << ": at most " << longest
           << " characters\n";
      text.reset();
    }
    return text;
  }

 private:
  const CommandArguments& arguments_;
  std::ostream& err_;
};

// Empty text fails too. The test goes before std::stoi, which would throw on text without a number
// and would accept a sign or leading blanks.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// YYYY-MM-DD as the date scroll bars would give it.
std::optional<ScrollDate> ReadDate(std::string_view text) {
  // The length is tested first, so the fixed positions that follow exist. Both month and day need
  // two digits: "1995-7-4" is refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !AllDigits(text.substr(0, 4)) ||
      !AllDigits(text.substr(5, 2)) || !AllDigits(text.substr(8, 2))) {
    return std::nullopt;
  }
  const int year = std::stoi(std::string(text.substr(0, 4)));
  const int month = std::stoi(std::string(text.substr(5, 2)));
  const int day = std::stoi(std::string(text.substr(8, 2)));
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() knows the length of each month and leap years, so 1995-02-29 is refused and 1996-02-29
  // passes. "1995-07-04" gives 95, 7, 4.
  if (!date.ok() || year < kFirstYear || year > kLastYear) return std::nullopt;
  return ScrollDate{year - kScrollYearBase, month, day};
}

// Class numbers run from 1 to kFileClassCount inclusive. Empty classes are passed over, and the
// names are converted to UTF-8 for the message.
std::string ClassNames(const FileClassTable& classes) {
  std::string names;
  for (int number = 1; number <= kFileClassCount; ++number) {
    const FileClass& fileClass = classes.Class(number);
    if (fileClass.IsEmpty()) continue;
    if (!names.empty()) names += ", ";
    names += platform::Cp1252ToUtf8(fileClass.name);
  }
  return names;
}

// The date option given, if any; false after telling err of a bad one.
bool ReadDateOption(const CommandArguments& arguments, SearchEntries& entries, std::ostream& err) {
  // Options are looked up in this order, whatever their order on the command line.
  const std::pair<std::string_view, DateMode> options[] = {
      {kOlder, DateMode::kOlderThan}, {kOn, DateMode::kOn}, {kNewer, DateMode::kNewerThan}};
  for (const auto& [option, mode] : options) {
    if (!arguments.Has(option)) continue;
    // dateChecked doubles as the mark that an earlier option was taken, so entries must come in
    // with it unset.
    if (entries.dateChecked) {
      err << "voldex-cli: give one of --older, --on and --newer\n";
      return false;
    }
    const std::optional<ScrollDate> date = ReadDate(arguments.ValueOf(option));
    if (!date) {
      err << "voldex-cli: " << option << " " << arguments.ValueOf(option)
          << ": not a date from 1980-01-01 to 2107-12-31 (YYYY-MM-DD)\n";
      return false;
    }
    entries.dateChecked = true;
    entries.checkedMode = mode;
    entries.date = *date;
  }
  return true;
}

}  // namespace

std::span<const OptionSpec> SearchOptions() {
  return kOptions;
}

std::optional<SearchRequest> ReadSearchRequest(const CommandArguments& arguments,
                                               const FileClassTable& classes, std::ostream& err) {
  // Both options would fill the one extension entry, so only one of them can be honoured.
  if (arguments.Has(kExtension) && arguments.Has(kClass)) {
    err << "voldex-cli: give --ext or --class, not both\n";
    return std::nullopt;
  }
  TextReader reader(arguments, err);
  const std::optional<std::string> name = reader.Read(kName, kNamePartChars);
  const std::optional<std::string> extension = reader.Read(kExtension, kExtensionPartChars);
  const std::optional<std::string> className = reader.Read(kClass, kExtensionTextChars);
  const std::optional<std::string> description = reader.Read(kDescription, kDescriptionPartChars);
  const std::optional<std::string> directory = reader.Read(kDirectory, kDirectoryPartChars);
  // Tested after all five reads, so that every unsuitable text gets its own message in a single
  // run.
  if (!name || !extension || !className || !description || !directory) return std::nullopt;
  const std::string minimum = arguments.ValueOf(kMinimum);
  // The limit is on the digits typed, not on the value, so leading zeros count towards it. An
  // empty value is refused when the option is given.
  if (arguments.Has(kMinimum) && (!AllDigits(minimum) || minimum.size() > kSizeTextChars)) {
    err << "voldex-cli: --min-kb " << minimum << ": not a number of 0 to 99999\n";
    return std::nullopt;
  }
  SearchEntries entries;
  entries.name = *name;
  // A class name travels in the extension entry, and ReadSearchCriteria decides which of the two
  // it is.
  entries.extension = arguments.Has(kClass) ? *className : *extension;
  entries.description = *description;
  entries.directory = *directory;
  entries.size = minimum;
  if (!ReadDateOption(arguments, entries, err)) return std::nullopt;

  SearchRequest request;
  request.archives = arguments.Has(kArchives);
  ReadSearchCriteria(entries, SearchClassesOf(classes), request.criteria);
  // A name of three characters or fewer reads as an extension, in the
  // dialog as here: such a class cannot be searched by.
  if (arguments.Has(kClass) && request.criteria.classNumber == 0) {
    err << "voldex-cli: --class " << arguments.ValueOf(kClass)
        << ": no file class of more than three characters has that name; the classes are "
        << ClassNames(classes) << "\n";
    return std::nullopt;
  }
  return request;
}

}  // namespace voldex::cli
