#include "scan/descriptions.h"

#include <optional>
#include <string>

#include "catalog/model/stored_name.h"
#include "platform/dos/dos_file.h"
#include "platform/text/ascii_case.h"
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
  std::string storedName;
  std::string_view description;
};

std::string_view WithoutLeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// "name   description": the name in its stored, upper-case form and the
// description cut to its field. Nothing for a line without both.
std::optional<DescriptionLine> ParseLine(std::string_view line) {
  // The line is a zero-terminated text to the program that wrote it.
  line = WithoutLeadingSpaces(line.substr(0, line.find('\0')));
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos || space > kLongestName) return std::nullopt;
  const std::string_view description = WithoutLeadingSpaces(line.substr(space + 1));
  if (description.empty()) return std::nullopt;
  return DescriptionLine{platform::ToUpperAscii(MakeStoredName(line.substr(0, space))),
                         description.substr(0, kLongestDescription)};
}

bool MayDescribe(std::string_view current, bool replace) {
  return replace || current.empty();
}

void Describe(const DirectoryRecord& directory, Volume* volume, const DescriptionLine& line,
              bool replace) {
  // The chain is in name order: no file after a greater name can match.
  for (FileRecord* file = directory.firstFile; file != nullptr && file->Name() <= line.storedName;
       file = file->nextInDirectory) {
    if (file->Name() == line.storedName && MayDescribe(file->Description(), replace)) {
      file->SetDescription(line.description);
    }
  }
  if (volume != nullptr && line.storedName == kVolumeDescriptionName &&
      MayDescribe(volume->Description(), replace)) {
    volume->SetDescription(line.description);
  }
}

}  // namespace

void ReadDescriptions(const FileRecord& descriptIon, char drive, bool replace) {
  const DirectoryRecord* directory = descriptIon.directory;
  if (directory == nullptr) return;
  std::string path{drive, ':', '\\'};
  if (directory->Path() != kRootPath) path += directory->Path();
  path += kDescriptionFile;

  platform::dos::DosFile file;
  if (file.Open(path, platform::dos::OpenMode::kRead) != platform::dos::kNoError) return;
  WindowsTextLineReader lines(file, kLongestLine);
  std::string line;
  while (lines.ReadLine(line)) {
    if (const auto parsed = ParseLine(line)) {
      Describe(*directory, descriptIon.volume, *parsed, replace);
    }
  }
}

}  // namespace voldex
