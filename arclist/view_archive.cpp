#include "arclist/view_archive.h"

#include <cstring>
#include <string>
#include <string_view>

#include "arclist/arc_pak_reader.h"
#include "arclist/archive_state.h"
#include "arclist/arj_reader.h"
#include "arclist/listing_writer.h"
#include "arclist/lzh_reader.h"
#include "arclist/zip_reader.h"
#include "arclist/zoo_reader.h"
#include "platform/dos/drive_table.h"

namespace voldex::arclist {

namespace {

using Reader = void (*)(ArchiveState&);

// Both paths are taken up to this many characters.
constexpr std::size_t kMaxPathLength = 255;

std::string TakePath(const char* path) {
  return path == nullptr ? std::string() : std::string(path, strnlen(path, kMaxPathLength));
}

// The characters after the last dot of the last path component; empty when
// that component has no dot.
std::string_view Extension(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/:");
  const std::string_view name =
      separator == std::string_view::npos ? path : path.substr(separator + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// The reader for an archive's extension, compared exactly: "ARC" and "PAK"
// before the other extensions beginning with "A", which are ARJ and the
// numbered volumes of a multi-volume ARJ archive.
Reader ChooseReader(std::string_view extension) {
  if (extension == "ZIP") return ReadZip;
  if (extension == "ARC" || extension == "PAK") return ReadArcPak;
  if (extension.starts_with('A')) return ReadArj;
  if (extension == "LZH") return ReadLzh;
  if (extension == "ZOO") return ReadZoo;
  return nullptr;
}

void ListArchive(const std::string& archivePath, const std::string& listingPath) {
  // The library holds its own copy of the drive namespace; each call takes
  // the letters the program has now, or finds them as the program would when
  // it has published none, and keeps nothing from an earlier call.
  if (!platform::dos::Drives().TakePublished()) platform::dos::Drives().Refresh();
  platform::dos::DosFile archive;
  std::int64_t size = 0;
  if (archive.OpenToRead(archivePath, size) != platform::dos::kNoError) return;
  const Reader reader = ChooseReader(Extension(archivePath));
  if (reader == nullptr) return;

  ArchiveState state(archive, static_cast<std::uint64_t>(size));
  reader(state);
  // Only read: closing it loses nothing.
  static_cast<void>(archive.Close());

  // A ZIP listed from a header found behind a marker or by searching keeps
  // what it read before the end.
  if (state.startFound && state.scanStatus == kScanEndOfFile) state.scanStatus = kScanOk;
  if (state.ok() && state.memberCount() > 0) {
    // The export answers nothing: a listing that could not be written was
    // put back as it was, which is all its callers can see.
    static_cast<void>(WriteListing(state, archivePath, listingPath));
  }
}

}  // namespace

}  // namespace voldex::arclist

extern "C" __attribute__((visibility("default"))) void VIEWARCHIVE(const char* archivePath,
                                                                   const char* listingPath) {
  voldex::arclist::ListArchive(voldex::arclist::TakePath(archivePath),
                               voldex::arclist::TakePath(listingPath));
}
