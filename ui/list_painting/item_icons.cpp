#include "ui/list_painting/item_icons.h"

#include <array>

#include "catalog/model/stored_name.h"

namespace voldex {
namespace {

constexpr std::array<std::string_view, kMediumIconCount> kMediumIconNames = {
    "DISK525", "DISK35DD", "DISK35HD", "DISKHD", "DISKCD"};
constexpr std::array<std::string_view, kFileKindIconCount> kFileKindIconNames = {
    "FILEEXE", "FILETXT", "FILEZIP", "FILEWAV", "FILEBMP", "FILEDOC"};

constexpr std::size_t kExtendedNameLength = 11;
constexpr std::size_t kExtensionLength = 3;

// After the archives (the first to decide), the kinds by extension in the
// order they are looked up.
struct ExtensionList {
  std::string_view extensions;  // three-letter extensions, comma-separated
  FileKindIcon icon;
};
constexpr std::array<ExtensionList, 4> kExtensionLists = {{
    {"EXE,COM,BAT,PIF", FileKindIcon::kExe},
    {"DOC,TXT,WRI,RTF", FileKindIcon::kDoc},
    {"WAV,MDI,SND,ROL,VOC,MOD", FileKindIcon::kWav},
    {"BMP,GIF,PCX,CDR,CCH", FileKindIcon::kBmp},
}};

// Whole entries only, so that the padded extension of a two-letter member
// name ("IP" and a space) matches no entry.
bool ListHolds(std::string_view extensions, std::string_view extension) {
  for (std::size_t at = 0; at + kExtensionLength <= extensions.size(); at += kExtensionLength + 1) {
    if (extensions.substr(at, kExtensionLength) == extension) return true;
  }
  return false;
}

}  // namespace

MediumIcon MediumIconOf(std::uint8_t mediumCode) {
  switch (mediumCode) {
    case 0xFF:
    case 0xFE:
    case 0xFD:
    case 0xFC:
    case 0xE9:
      return MediumIcon::kDisk525;
    case 0xF7:
      return MediumIcon::kDiskHD;
    case 'C':
      return MediumIcon::kDiskCD;
    case 0xF9:
      return MediumIcon::kDisk35DD;
    default:
      return MediumIcon::kDisk35HD;
  }
}

FileKindIcon FileKindIconOf(std::string_view name) {
  if (name.size() != kExtendedNameLength) return FileKindIcon::kTxt;
  if (IsArchiveFile(name)) return FileKindIcon::kZip;
  const std::string_view extension = name.substr(kExtendedNameLength - kExtensionLength);
  for (const ExtensionList& list : kExtensionLists) {
    if (ListHolds(list.extensions, extension)) return list.icon;
  }
  return FileKindIcon::kTxt;
}

std::string_view ResourceNameOf(MediumIcon icon) {
  return kMediumIconNames[static_cast<std::size_t>(icon)];
}

std::string_view ResourceNameOf(FileKindIcon icon) {
  return kFileKindIconNames[static_cast<std::size_t>(icon)];
}

}  // namespace voldex
