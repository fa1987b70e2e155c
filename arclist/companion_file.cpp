/*
 * Locates, reads and extends the companion beside a listing. Reading loads the whole file and
 * passes it to a ListingCompanion. Appending opens or creates the file, checks how it starts, cuts
 * old blocks off if asked, writes at the end and undoes a failed write. Problems come back as an
 * empty companion or as false.
 */
#include "arclist/companion_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"

namespace voldex::arclist {

namespace {

using platform::dos::DosFile;
using platform::dos::kNoError;
using platform::dos::SeekOrigin;

constexpr std::string_view kCompanionExtension = "LFN";
// 1 GiB: the companion is read into memory in one piece, so a larger one is treated as holding
// nothing.
constexpr std::size_t kLongestCompanion = std::size_t{1} << 30;

bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

// What an existing companion starts with, as far as appending cares.
enum class Start { kEmpty, kOurs, kOther };

// Reads from the current position, so it must come right after opening, and it leaves the position
// moved. A read error or a partial header counts as kOther, which keeps the caller from writing to
// the file.
Start StartOf(DosFile& file) {
  const std::string_view header = CompanionHeader();
  std::string start(header.size(), '\0');
  std::size_t got = 0;
  if (file.Read(start.data(), start.size(), got) != kNoError) return Start::kOther;
  if (got == 0) return Start::kEmpty;
  return got == start.size() && start == header ? Start::kOurs : Start::kOther;
}

}  // namespace

std::string CompanionPathOf(std::string_view listingPath) {
  const std::size_t separator = listingPath.find_last_of("\\/:");
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = listingPath.rfind('.');
  // A dot before the last separator belongs to a directory: "C:\DIR.1\LIST" has no extension and
  // gives "C:\DIR.1\LIST.LFN".
  const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
  const std::string_view extension =
      hasExtension ? listingPath.substr(dot + 1) : std::string_view();
  std::string path(listingPath.substr(0, hasExtension ? dot : listingPath.size()));
  path += '.';
  bool same = extension.size() == kCompanionExtension.size();
  // Case is taken letter by letter: "list.Act" gives "list.Lfn". Places the old extension does not
  // reach become capitals, so "x.a" gives "x.lFN". Clearing bit 0x20 compares without regard to
  // case.
  for (std::size_t i = 0; i < kCompanionExtension.size(); ++i) {
    const bool lower = i < extension.size() && IsLower(extension[i]);
    const char letter = kCompanionExtension[i];
    if (i < extension.size() && (extension[i] & ~0x20) != letter) same = false;
    path += lower ? static_cast<char>(letter | 0x20) : letter;
  }
  return same ? std::string() : path;
}

ListingCompanion ReadCompanionOf(std::string_view listingPath) {
  ListingCompanion companion;
  const std::string path = CompanionPathOf(listingPath);
  DosFile file;
  std::int64_t size = 0;
  if (path.empty() || file.OpenToRead(path, size) != kNoError || size <= 0 ||
      static_cast<std::uint64_t>(size) > kLongestCompanion) {
    return companion;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  if (file.Read(bytes.data(), bytes.size(), got) == kNoError) {
    // The file may have delivered less than its size at opening; the unread tail must not be taken
    // as data.
    bytes.resize(got);
    companion.Take(bytes);
  }
  // Only read: closing it loses nothing.
  static_cast<void>(file.Close());
  return companion;
}

namespace {

// The companion's DOS path for making it: its name follows the listing's
// host name, so that F1234567.ACT has F1234567.LFN and f1234567.act
// f1234567.lfn. A host name that is no DOS name keeps the listing's
// DOS spelling.
std::string CompanionPathToMake(std::string_view listingPath) {
  std::filesystem::path host;
  std::string_view directory;
  std::string_view name;
  platform::dos::SplitLastName(listingPath, directory, name);
  if (platform::dos::ResolveDosPath(listingPath, platform::dos::PathUse::kExisting, host) ==
      kNoError) {
    const std::string hostName = host.filename().string();
    // A backslash or colon in the host name would be taken for a separator by CompanionPathOf and
    // shift where the name starts.
    const bool plain = std::all_of(hostName.begin(), hostName.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F &&
             c != '\\' && c != ':';
    });
    if (plain) return CompanionPathOf(std::string(directory) + hostName);
  }
  return CompanionPathOf(listingPath);
}

}  // namespace

bool AppendCompanionBlocks(std::string_view listingPath, std::string_view blocks, bool fresh) {
  const std::string path = CompanionPathToMake(listingPath);
  if (path.empty()) return false;
  DosFile file;
  bool created = false;
  platform::dos::DosError error =
      file.Open(path, platform::dos::OpenMode::kReadWrite, platform::dos::FirstLook::kSpelledPath);
  // Only a missing file leads to creation; another error, such as a refused open, ends the attempt
  // with nothing changed.
  if (error == platform::dos::kFileNotFound) {
    error = file.Create(path);
    created = error == kNoError;
  }
  if (error != kNoError) return false;
  const Start start = created ? Start::kEmpty : StartOf(file);
  if (start == Start::kOther) return false;
  std::int64_t end = 0;
  if (start == Start::kOurs && fresh) {
    // The cut works on the host path, so our handle is closed first and the file opened again
    // afterwards.
    static_cast<void>(file.Close());
    if (!CutDosFile(path, static_cast<std::int64_t>(CompanionHeader().size())) ||
        file.Open(path, platform::dos::OpenMode::kReadWrite) != kNoError) {
      return false;
    }
  }
  // Notes the length to return to if the write fails. After a fresh cut this is the bare header,
  // so the undo does not bring the earlier blocks back.
  if (file.Seek(0, SeekOrigin::kEnd, &end) != kNoError) return false;
  // Header and blocks go out in one write, so a new companion is not left with a header alone
  // between two writes.
  std::string bytes(start == Start::kEmpty ? CompanionHeader() : std::string_view());
  bytes += blocks;
  // Closing counts as part of the write: an error reported only then also leads to the undo below.
  if (file.Write(bytes.data(), bytes.size()) == kNoError && file.Close() == kNoError) return true;
  // Already failing: the old length back is the best that can be done.
  static_cast<void>(file.Close());
  if (created) {
    static_cast<void>(platform::dos::DeleteFile(path));
  } else {
    static_cast<void>(CutDosFile(path, end));
  }
  return false;
}

// The length must not be negative or beyond the present size, since resize_file would extend the
// file with zeros. The error_code form reports failure as a result instead of an exception.
bool CutDosFile(std::string_view dosPath, std::int64_t length) {
  std::filesystem::path host;
  if (platform::dos::ResolveDosPath(dosPath, platform::dos::PathUse::kExisting, host) != kNoError) {
    return false;
  }
  std::error_code error;
  std::filesystem::resize_file(host, static_cast<std::uintmax_t>(length), error);
  return !error;
}

}  // namespace voldex::arclist
