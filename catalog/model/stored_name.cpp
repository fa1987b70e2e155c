/*
 * Turns DOS file names into their padded stored form and recognises archives by the extension in
 * that form's last three characters.
 */
#include "catalog/model/stored_name.h"

namespace voldex {

namespace {
constexpr std::string_view kArchiveExtensions =
    "ARJ ZIP LZH PAK ARC ZOO A01 A02 A03 A04 A05 A06 A07 A08 A09";
constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kArchiveNameLength = 11;
}  // namespace

std::string MakeStoredName(std::string_view dosName) {
  const std::size_t dot = dosName.find('.');
  if (dot == std::string_view::npos) return std::string(dosName);
  std::string stored(dosName.substr(0, dot));
  if (stored.size() < kBaseWidth) stored.resize(kBaseWidth, ' ');
  // Nothing is cut: a base over 8 characters stays whole, and A.TAR.GZ keeps "TAR.GZ" after its
  // padded base.
  stored += dosName.substr(dot + 1);
  return stored;
}

bool IsArchiveFile(std::string_view storedName) {
  if (storedName.size() != kArchiveNameLength) return false;
  const std::string_view extension = storedName.substr(kArchiveNameLength - 3);
  // Entries are three letters and a space, hence the step of 4.
  for (std::size_t at = 0; at + 3 <= kArchiveExtensions.size(); at += 4) {
    if (kArchiveExtensions.substr(at, 3) == extension) return true;
  }
  return false;
}

}  // namespace voldex
