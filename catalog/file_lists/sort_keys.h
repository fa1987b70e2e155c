#pragma once

#include <string>
#include <string_view>

#include "catalog/model/volume.h"

namespace voldex {

// The key texts of many entries in one buffer. A key is known by where it
// lies while the buffer grows, and read as a view once all are added.
class KeyBuffer {
 public:
  struct Key {
    std::size_t start = 0;
    std::size_t length = 0;
  };

  // append(text) adds one key at the end of text.
  template <typename Append>
  Key Add(Append append) {
    const std::size_t start = text_.size();
    append(text_);
    return {start, text_.size() - start};
  }
  std::string_view View(Key key) const { return {text_.data() + key.start, key.length}; }

 private:
  std::string text_;
};

// The texts the lists are ordered by, made once per sort so that comparing
// two of them is a plain byte comparison. Only the ASCII letters a to z are
// folded to upper case: the 16-bit records hold upper case already, and a
// host's other characters keep their bytes.
void AppendFolded(std::string& to, std::string_view text);

// The file's name as the lists show it: its host name, or the dotted DOS
// name of its record ("README.TXT").
void AppendFileNameKey(std::string& to, const FileRecord& file);

// The directory's path as the lists show it, each component followed by
// "\" ("DOCS\LETTERS\"), nothing for the root. A directory known only from
// its record gives its record's path, so a plain 16-bit volume sorts as its
// records' paths do; the separator after every component keeps each
// directory ahead of those below it and those together.
void AppendDirectoryPathKey(std::string& to, const DirectoryRecord& directory);

// What a directory with a parent adds to its parent's path key: its own
// name (the host's, or the last component of its record's path), folded,
// and "\".
void AppendDirectoryNameKey(std::string& to, const DirectoryRecord& directory);

}  // namespace voldex
