/*
 * Turns texts of the form "name,EXT,EXT" into file classes and answers whether an extension
 * belongs to one. A table starts from the built-in texts, and loading then sets each slot anew
 * from its stored text. Class numbers run from 1 but the arrays from 0, so lookups check the
 * number and subtract 1.
 */
#include "settings/file_classes.h"

#include <algorithm>
#include <string>

#include "platform/text/ascii_case.h"
#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::size_t kMaxClassValueChars = 200;

constexpr std::array<std::string_view, kFileClassCount> kBuiltInClasses = {
    "Archives,ARJ,ZIP,LZH,PAK,ARC,ZOO,A01,A02,A03,A04,A05,A06,A07,A08,A09",
    "Programs,EXE,PIF,BAT,COM",
    "Documents,DOC,TXT,WRI,INI,RTF",
    "Sources,PAS,RES,RC,H,C,ASM,BAS,DLG,FRM",
    "Graphics,BMP,GIF,PCX,TGA,RLE,ICO,FLI,CDR,TIF,WPG",
    "Soundfiles,WAV,ROL,VOC,MDI,MOD,SND",
    "Drivers/DLL,DLL,DRV,SYS",
    "Fonts,FON,FOT,TTF,ATM",
    "",
};

bool IsClassNumber(int number) {
  return number >= 1 && number <= kFileClassCount;
}

}  // namespace

// The commas around the needle keep C from matching inside DOC or RC. An empty extension becomes
// ",,", found only where a list has two adjoining commas.
bool FileClass::Contains(std::string_view extension) const {
  const std::string needle = "," + platform::ToUpperAscii(extension) + ",";
  return extensions.find(needle) != std::string::npos;
}

FileClass ParseFileClass(std::string_view value) {
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) return {};
  FileClass fileClass;
  fileClass.name = std::string(value.substr(0, std::min(comma, kMaxClassNameChars)));
  // "Programs,EXE,COM" gives ",EXE,COM,". The list starts at the comma itself, so cutting a long
  // name loses no extension.
  fileClass.extensions = platform::ToUpperAscii(value.substr(comma, kMaxClassListChars)) + ",";
  return fileClass;
}

std::string_view BuiltInFileClass(int number) {
  return IsClassNumber(number) ? kBuiltInClasses[number - 1] : std::string_view();
}

FileClassTable::FileClassTable() {
  for (int number = 1; number <= kFileClassCount; ++number) {
    SetClass(number, ParseFileClass(BuiltInFileClass(number)));
  }
}

const FileClass& FileClassTable::Class(int number) const {
  // Static, so the returned reference outlives the call.
  static const FileClass kEmptySlot;
  return IsClassNumber(number) ? classes_[number - 1] : kEmptySlot;
}

void FileClassTable::SetClass(int number, FileClass fileClass) {
  if (IsClassNumber(number)) classes_[number - 1] = std::move(fileClass);
}

FileClassTable LoadFileClasses() {
  FileClassTable table;
  for (int number = 1; number <= kFileClassCount; ++number) {
    const std::string key = "Class_" + std::to_string(number);
    std::string value = ReadSettingText(kClassesSection, key, "", kMaxClassValueChars);
    // A nonempty text without a comma is not replaced and leaves the slot empty.
    if (value.empty()) value = BuiltInFileClass(number);
    table.SetClass(number, ParseFileClass(value));
  }
  return table;
}

}  // namespace voldex
