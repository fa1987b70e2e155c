/*
 * Works out the UTF-8 names, paths and times of file and directory records, with the stored DOS
 * form as the fallback for each. Directory paths come from the parent links, and a file path joins
 * one to WholeFileName. DOS times all pass through DosWordsAsLocalTime, so they depend on the
 * host's time zone.
 */
#include "catalog/format/whole_disk_names.h"

#include <ctime>
#include <vector>

#include "catalog/format/text_format.h"
#include "platform/text/codepage.h"

namespace voldex {

namespace {

constexpr std::string_view kRootPath = "[root]";

// The last component of a record path "DOS\UTILS\".
std::string_view LastDosComponent(std::string_view path) {
  // Left in place, the closing backslash would be the one rfind meets and the result would be
  // empty: "DOS\UTILS\" must give "UTILS".
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  const std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string DosPathWithSlashes(std::string_view path) {
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  std::string text = platform::Cp1252ToUtf8(path);
  // Safe on UTF-8 text, since bytes of multi-byte characters never equal an ASCII backslash.
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return text;
}

}  // namespace

std::string WholeFileName(const FileRecord& file) {
  if (!file.hostName.empty()) return std::string(file.hostName);
  return platform::Cp1252ToUtf8(DisplayName(file.Name()));
}

std::string WholeDirectoryPath(const DirectoryRecord& directory) {
  if (directory.Path() == kRootPath && directory.parent == nullptr) return {};
  // A directory known only from its record has no parent link: its record's
  // path is the whole of what is known.
  if (directory.parent == nullptr) return DosPathWithSlashes(directory.Path());
  std::vector<const DirectoryRecord*> chain;
  // Stops at the directory without a parent, so the root adds no component. The chain runs from
  // leaf to root and is read backwards below.
  for (const DirectoryRecord* d = &directory; d->parent != nullptr; d = d->parent) {
    chain.push_back(d);
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path.push_back('/');
    const DirectoryRecord& d = **it;
    if (!d.hostName.empty()) {
      path.append(d.hostName);
    } else {
      path.append(platform::Cp1252ToUtf8(LastDosComponent(d.Path())));
    }
  }
  return path;
}

std::string WholeFilePath(const FileRecord& file) {
  return WholeFilePath(file.directory ? WholeDirectoryPath(*file.directory) : std::string(), file);
}

std::string WholeFilePath(std::string_view directoryPath, const FileRecord& file) {
  std::string path(directoryPath);
  if (!path.empty()) path.push_back('/');
  return path.append(WholeFileName(file));
}

std::string DosFilePath(const FileRecord& file) {
  if (!file.inDosView) return {};
  std::string path;
  if (file.directory != nullptr && file.directory->Path() != kRootPath) {
    path = platform::Cp1252ToUtf8(file.directory->Path());
  }
  return path.append(platform::Cp1252ToUtf8(DisplayName(file.Name())));
}

std::int64_t WholeModifiedTime(const FileRecord& file) {
  return file.hostTime != kNoHostTime ? file.hostTime : DosModifiedTime(file);
}

std::int64_t DosModifiedTime(const FileRecord& file) {
  return DosWordsAsLocalTime(file.Date(), file.Time());
}

std::int64_t DosWordsAsLocalTime(std::uint16_t date, std::uint16_t time) {
  std::tm local{};
  local.tm_year = 80 + (date >> 9);
  // tm_mon counts from 0 and tm_year from 1900. Date word 0x5861 splits into 44, 3 and 1, stored
  // as 124, 2 and 1: 1 March 2024.
  local.tm_mon = ((date >> 5) & 0x0F) - 1;
  local.tm_mday = date & 0x1F;
  local.tm_hour = time >> 11;
  local.tm_min = (time >> 5) & 0x3F;
  local.tm_sec = (time & 0x1F) * 2;
  // Makes mktime decide whether daylight saving applied; the initializer's 0 would claim standard
  // time and move summer times by an hour.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace voldex
