#include "cli/scratch_listing.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <system_error>

#include "arclist/archive_state.h"
#include "cli/archive_listing.h"
#include "cli/catalog_source.h"
#include "platform/dos/dos_path.h"

namespace voldex::cli {

namespace {

constexpr const char* kListingName = "LISTING.ACT";
// The longest listing of one archive, its archive record and the most
// members it can have, in one read.
constexpr std::size_t kReadSize = arclist::kMemberTableSize * arclist::kMemberRecordSize;

}  // namespace

ScratchListing::ScratchListing() {
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "voldex-XXXXXX").string();
  if (error || mkdtemp(pattern.data()) == nullptr) return;
  directory_ = pattern;
  const std::filesystem::path listing = *directory_ / kListingName;
  // The listing exists from the start, so that the library finds it at the
  // first look and every call appends to it.
  fd_ = open(listing.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd_ >= 0 && DriveForDirectory(*directory_)) dosPath_ = platform::dos::HostToDosPath(listing);
}

ScratchListing::~ScratchListing() {
  if (fd_ >= 0) close(fd_);
  std::error_code ignored;
  if (directory_) std::filesystem::remove_all(*directory_, ignored);
}

void ScratchListing::TakeNewRecords(ArchiveContentsPrinter& printer) {
  std::array<std::uint8_t, kReadSize> buffer;
  for (;;) {
    const ssize_t got = read(fd_, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    const auto length = static_cast<std::size_t>(got);
    std::size_t at = 0;
    for (; length - at >= arclist::kMemberRecordSize; at += arclist::kMemberRecordSize) {
      arclist::MemberRecord record;
      std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(at), record.size(), record.begin());
      printer.Add(record);
    }
    if (at < length) lseek(fd_, -static_cast<off_t>(length - at), SEEK_CUR);
    // A regular file reads short only at its end.
    if (length < buffer.size()) return;
  }
}

}  // namespace voldex::cli
