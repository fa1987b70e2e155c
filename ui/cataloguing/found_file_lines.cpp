/*
 * Builds the fixed-width text lines for the files of a scanned volume. FoundFileLines walks the
 * file list, gets each directory's path from a per-call cache and lets FoundFileLine write name,
 * size and path into a line of blanks. Text is converted to Windows-1252 before it is measured or
 * cut, so one byte is one column.
 */
#include "ui/cataloguing/found_file_lines.h"

#include <algorithm>
#include <unordered_map>

#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"

namespace voldex {

namespace {

constexpr std::size_t kLineWidth = 50;
constexpr std::size_t kNameWidth = 12;
constexpr std::size_t kSizeColumn = 12;
constexpr std::size_t kPathColumn = 22;
constexpr std::size_t kPathWidth = 28;
constexpr std::size_t kStoredBaseLength = 8;
constexpr char kEllipsis = '\x85';  // "…" in Windows-1252

// A host name of 12 characters stays whole, while one of 13 becomes its first 11 plus the
// ellipsis. A stored name of 11 characters becomes 12 with the inserted space.
std::string NameText(const FileRecord& file) {
  if (!file.hostName.empty()) {
    std::string name = platform::Utf8ToCp1252(file.hostName);
    if (name.size() > kNameWidth) {
      name.resize(kNameWidth - 1);
      name.push_back(kEllipsis);
    }
    return name;
  }
  std::string name(file.Name());
  if (name.size() > kStoredBaseLength) name.insert(kStoredBaseLength, 1, ' ');
  return name.substr(0, kNameWidth);
}

// Overwrites in place, so the text must fit between the column and the line's end; a longer one
// would lengthen the line. The path column fits exactly: 22 + 28 = 50.
void Put(std::string& line, std::size_t column, std::string_view text) {
  line.replace(column, text.size(), text);
}

}  // namespace

std::string FoundFileDirectory(const DirectoryRecord& directory) {
  std::string path = platform::Utf8ToCp1252(WholeDirectoryPath(directory));
  // The root returns before the closing backslash is added, so its column stays blank.
  if (path.empty()) return path;
  std::replace(path.begin(), path.end(), '/', '\\');
  path.push_back('\\');
  return path;
}

std::string FoundFileLine(const FileRecord& file, std::string_view directoryPath) {
  std::string line(kLineWidth, ' ');
  Put(line, 0, NameText(file));
  Put(line, kSizeColumn, FormatSizeColumn(file.WholeSize()));
  Put(line, kPathColumn, directoryPath.substr(0, kPathWidth));
  return line;
}

FoundFileList FoundFileLines(const Volume& volume) {
  FoundFileList list;
  const std::int64_t count = volume.WholeFileCount();
  list.lines.reserve(static_cast<std::size_t>(count));
  // Files come in name order: each directory's path is worked out once.
  std::unordered_map<const DirectoryRecord*, std::string> paths;
  const FileRecord* file = volume.firstFile;
  // The volume's count bounds the walk, not the end of the list. A list that ends early keeps the
  // lines made so far and is marked incomplete.
  for (std::int64_t i = 0; i < count; ++i, file = file->next) {
    if (file == nullptr) {
      list.complete = false;
      break;
    }
    std::string_view path;
    if (file->directory != nullptr) {
      auto [at, added] = paths.try_emplace(file->directory);
      if (added) at->second = FoundFileDirectory(*file->directory);
      path = at->second;
    }
    list.lines.push_back(FoundFileLine(*file, path));
  }
  return list;
}

}  // namespace voldex
