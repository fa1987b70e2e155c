#include "scan/descriptions.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "catalog/model/stored_name.h"
#include "platform/base/progress_pulse.h"
#include "platform/dos/dos_file.h"
#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"
#include "scan/text_line_reader.h"

namespace voldex {

namespace {

constexpr std::size_t kLongestLine = 255;
// A name of 1 to 12 characters: its space is at most the 13th character.
constexpr std::size_t kLongestName = 12;
// The width of the description fields, less the terminator.
constexpr std::size_t kLongestDescription = 51;
constexpr std::string_view kRootPath = "[root]";
constexpr std::string_view kDescriptionFile = "DESCRIPT.ION";
// The stored name of DESCRIPT.ION itself: its line describes the volume.
constexpr std::string_view kVolumeDescriptionName = "DESCRIPTION";

struct DescriptionLine {
  std::string storedName;  // empty for a name no 8.3 name can be
  std::string hostName;    // the name as written, in UTF-8
  std::string_view description;
};

std::string_view WithoutLeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// "name   description", or "\"long name\" description" as programs that know
// long names write it: the name in its stored, upper-case form where it can
// be an 8.3 name, the name as written, and the description cut to its
// field. Nothing for a line without both.
std::optional<DescriptionLine> ParseLine(std::string_view line) {
  // The line is a zero-terminated text to the program that wrote it.
  line = WithoutLeadingSpaces(line.substr(0, line.find('\0')));
  std::string_view name;
  std::string_view rest;
  bool quoted = false;
  if (line.starts_with('"')) {
    const std::size_t quote = line.find('"', 1);
    if (quote == std::string_view::npos) return std::nullopt;
    name = line.substr(1, quote - 1);
    rest = line.substr(quote + 1);
    quoted = true;
  } else {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    name = line.substr(0, space);
    rest = line.substr(space + 1);
  }
  const std::string_view description = WithoutLeadingSpaces(rest);
  if (name.empty() || description.empty()) return std::nullopt;
  DescriptionLine parsed{
      {}, platform::Cp1252ToUtf8(name), description.substr(0, kLongestDescription)};
  if (!quoted && name.size() <= kLongestName) {
    parsed.storedName = platform::ToUpperAscii(MakeStoredName(name));
  }
  return parsed;
}

bool MayDescribe(std::string_view current, bool replace) {
  return replace || current.empty();
}

// The files of one directory by their stored names and by their host names
// in upper case, looked up once per line: a walk of the directory's chain
// per line would take hours for a DESCRIPT.ION of 100,000 lines beside as
// many files.
class DirectoryFiles {
 public:
  DirectoryFiles(const DirectoryRecord& directory, platform::ProgressPulse& pulse) {
    for (FileRecord* file = directory.firstFile; file != nullptr; file = file->nextInDirectory) {
      byStoredName_.emplace(file->Name(), file);
      if (!file->hostName.empty()) {
        byHostName_.emplace(platform::ToUpperAscii(file->hostName), file);
      }
      pulse.Step();
    }
  }

  // A file is named by its 8.3 name, as the 16-bit rules read the line,
  // or by the host's long name; each file named is visited once.
  template <typename Visit>
  void ForEachNamedBy(const DescriptionLine& line, const Visit& visit) const {
    if (!line.storedName.empty()) {
      const auto [first, last] = byStoredName_.equal_range(line.storedName);
      for (auto named = first; named != last; ++named) visit(*named->second);
    }
    const auto [first, last] = byHostName_.equal_range(platform::ToUpperAscii(line.hostName));
    for (auto named = first; named != last; ++named) {
      if (named->second->Name() != line.storedName) visit(*named->second);
    }
  }

 private:
  std::unordered_multimap<std::string, FileRecord*> byStoredName_;
  std::unordered_multimap<std::string, FileRecord*> byHostName_;
};

void Describe(const DirectoryFiles& files, Volume* volume, const DescriptionLine& line,
              bool replace) {
  files.ForEachNamedBy(line, [&](FileRecord& file) {
    if (MayDescribe(file.Description(), replace)) file.SetDescription(line.description);
  });
  if (volume != nullptr && line.storedName == kVolumeDescriptionName &&
      MayDescribe(volume->Description(), replace)) {
    volume->SetDescription(line.description);
  }
}

}  // namespace

void ReadDescriptions(const FileRecord& descriptIon, char drive, bool replace,
                      const std::function<void()>& stillReading) {
  const DirectoryRecord* directory = descriptIon.directory;
  if (directory == nullptr) return;
  std::string path{drive, ':', '\\'};
  if (directory->Path() != kRootPath) path += directory->Path();
  path += kDescriptionFile;

  platform::dos::DosFile file;
  if (file.Open(path, platform::dos::OpenMode::kRead) != platform::dos::kNoError) return;
  platform::ProgressPulse pulse(stillReading, kDescriptionStepsPerProgress);
  const DirectoryFiles files(*directory, pulse);
  WindowsTextLineReader lines(file, kLongestLine);
  std::string line;
  while (lines.ReadLine(line)) {
    if (const auto parsed = ParseLine(line)) Describe(files, descriptIon.volume, *parsed, replace);
    pulse.Step();
  }
}

}  // namespace voldex
