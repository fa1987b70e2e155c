#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace voldex {

inline constexpr int kFileClassCount = 9;
inline constexpr std::size_t kMaxClassNameChars = 15;
// Characters kept from the first comma on; one more comma closes the list.
inline constexpr std::size_t kMaxClassListChars = 99;

// A filter by file extension. The extension list is upper case with a comma
// before and after every extension (",EXE,PIF,BAT,COM,"), so that membership
// is one substring search.
struct FileClass {
  std::string name;
  std::string extensions;

  // A class without a name is an empty slot and is offered nowhere.
  bool IsEmpty() const { return name.empty(); }
  // Whether a file with this extension (without the dot) belongs here.
  bool Contains(std::string_view extension) const;

  bool operator==(const FileClass&) const = default;
};

// Splits a Class_n value "name,EXT,EXT,...": the name is the text before the
// first comma, the list the text from that comma on. A value without a comma
// gives an empty slot.
FileClass ParseFileClass(std::string_view value);

// The value a class takes when its key is missing or empty; empty for class
// 9, which has none, and for numbers outside 1 to 9.
std::string_view BuiltInFileClass(int number);

// The nine file classes, numbered 1 to 9.
class FileClassTable {
 public:
  // The built-in classes 1 to 8 and an empty slot 9.
  FileClassTable();

  // Numbers outside 1 to 9 answer an empty slot and set nothing.
  const FileClass& Class(int number) const;
  void SetClass(int number, FileClass fileClass);

  bool operator==(const FileClassTable&) const = default;

 private:
  std::array<FileClass, kFileClassCount> classes_;
};

// Reads section Classes of the settings file.
FileClassTable LoadFileClasses();

}  // namespace voldex
