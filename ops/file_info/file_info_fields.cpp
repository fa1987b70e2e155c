/*
 * Turns a catalogued file into the texts of the file information dialog. FileInfoFieldsOf gathers
 * them from the record and its volume, so the file must belong to a volume, while its directory
 * may be null. The long name and path are converted from UTF-8 to Windows-1252 on the way. Date
 * and time come from WholeDateAndTime, which falls back to the record's words when the host's time
 * is of no use.
 */
#include "ops/file_info/file_info_fields.h"

#include <charconv>

#include "catalog/format/local_time_format.h"
#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"

namespace voldex {

namespace {

constexpr std::size_t kBaseWidth = 8;
// FormatLocalDateTime's date begins "dd-mm-" (or "mm-dd-"), then the year.
constexpr std::size_t kYearOffset = 6;
constexpr std::size_t kFullYearDigits = 4;
constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2107;

// "E:\" and the long path with backslashes.
std::string DirectoryText(const FileRecord& file) {
  std::string text(1, file.volume->DriveLetter());
  text.append(":\\");
  // A file without a directory gets the bare root, such as "E:\".
  if (file.directory == nullptr) return text;
  std::string path = platform::Utf8ToCp1252(WholeDirectoryPath(*file.directory));
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return text.append(path);
}

// Two digits of the year where the date words could hold it, as FormatDate
// shows them.
std::string ShortenedDate(std::string date) {
  if (date.size() != kYearOffset + kFullYearDigits) return date;
  int year = 0;
  const char* begin = date.data() + kYearOffset;
  const auto [end, error] = std::from_chars(begin, begin + kFullYearDigits, year);
  // A year that is not four digits throughout leaves the date as it came.
  if (error != std::errc() || end != begin + kFullYearDigits) return date;
  if (year < kFirstDosYear || year > kLastDosYear) return date;
  // Drops the century: "05-03-2024" has 10 characters and 2024 is in range, so erasing two at
  // offset 6 gives "05-03-24".
  return date.erase(kYearOffset, 2);
}

}  // namespace

std::string SpacedStoredName(std::string_view storedName) {
  if (storedName.size() <= kBaseWidth) return std::string(storedName);
  std::string text(storedName.substr(0, kBaseWidth));
  return text.append(" ").append(storedName.substr(kBaseWidth));
}

DateAndTime WholeDateAndTime(const FileRecord& file) {
  const DateAndTime words{FormatDate(file.Date()), FormatTime(file.Time())};
  if (file.hostTime == kNoHostTime) return words;
  // "dd-mm-yyyy hh:mm:ss"; nothing where the host's calendar cannot hold it.
  const std::string whole = FormatLocalDateTime(file.hostTime);
  // An empty text has no space, so the record's words stand in; "05-03-2024 14:07:09" splits at
  // 10.
  const std::size_t space = whole.find(' ');
  if (space == std::string::npos) return words;
  return {ShortenedDate(whole.substr(0, space)), whole.substr(space + 1)};
}

FileInfoFields FileInfoFieldsOf(const FileRecord& file) {
  FileInfoFields fields;
  fields.name =
      file.hostName.empty() ? SpacedStoredName(file.Name()) : platform::Utf8ToCp1252(file.hostName);
  fields.directory = DirectoryText(file);
  fields.size = FormatSize(file.WholeSize());
  DateAndTime when = WholeDateAndTime(file);
  fields.date = std::move(when.date);
  fields.time = std::move(when.time);
  fields.volumeId = file.volume->Id();
  fields.group = file.volume->Group();
  fields.location = file.volume->Location();
  return fields;
}

}  // namespace voldex
