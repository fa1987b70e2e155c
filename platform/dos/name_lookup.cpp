#include "platform/dos/name_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

// The lower-case form of a Windows-1252 letter: A-Z, the accented capitals
// from 0xC0 to 0xDE (0xD7 is the multiplication sign), and the four capitals
// the code page keeps among 0x80-0x9F.
char LowerCp1252(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
    return static_cast<char>(byte + 0x20);
  }
  if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<char>(byte + 0x10);
  if (byte == 0x9F) return static_cast<char>(0xFF);
  return c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return LowerCp1252(x) == LowerCp1252(y); });
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

DosError FindHostName(const std::filesystem::path& directory, std::string_view dosName,
                      std::string& hostName) {
  const std::string wanted = Cp1252ToUtf8(dosName);
  struct stat info;
  if (lstat((directory / wanted).c_str(), &info) == 0) {
    hostName = wanted;
    return kNoError;
  }
  const std::unique_ptr<DIR, DirectoryCloser> listing(opendir(directory.c_str()));
  if (!listing) {
    return (errno == ENOENT || errno == ENOTDIR) ? kPathNotFound : DosErrorFromErrno(errno);
  }
  std::optional<std::string> best;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == wanted) {
      best = name;
      break;
    }
    const std::optional<std::string> spelled = DosSpellingOf(name);
    if (spelled && EqualIgnoringCase(*spelled, dosName) && (!best || name < *best)) best = name;
  }
  if (!best) return kFileNotFound;
  hostName = *best;
  return kNoError;
}

std::optional<std::string> DosSpellingOf(std::string_view hostName) {
  std::string spelled = Utf8ToCp1252(hostName);
  if (Cp1252ToUtf8(spelled) != hostName) return std::nullopt;
  return spelled;
}

}  // namespace platform::dos
