#include "cli/scratch_listing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "arclist/companion_file.h"
#include "arclist/member_record.h"
#include "cli/archive_listing.h"
#include "platform/dos/dos_path.h"
#include "scan/folder_drive.h"

namespace voldex::cli {

namespace {

// The longest listing of one archive, its archive record and the most
// members it can have, in one read.
constexpr std::size_t kReadSize = arclist::kMemberTableSize * arclist::kMemberRecordSize;
// Names tried before giving up: each is one of 36^6.
constexpr int kNameAttempts = 100;

// "VXQ3K9ZT.ACT": an upper-case 8.3 name is its own DOS name, so the library
// finds the file at its first look, without reading the directory.
std::string RandomListingName(std::mt19937& random) {
  constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
  std::string name = "VX";
  while (name.size() < 8) name += kCharacters[pick(random)];
  return name + ".ACT";
}

}  // namespace

// A file rather than a directory of its own: removing a directory waits for
// the filesystem's journal on ext4, longer than listing a small archive.
ScratchListing::ScratchListing() {
  std::error_code error;
  const std::filesystem::path directory =
      std::filesystem::canonical(std::filesystem::temp_directory_path(error), error);
  if (error) return;
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
    const std::filesystem::path listing = directory / RandomListingName(random);
    fd_ = open(listing.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) return;
    if (fd_ < 0) continue;
    // A companion under the name is another run's: the name is not free.
    const std::filesystem::path companion = arclist::CompanionPathOf(listing.string());
    if (std::filesystem::exists(companion, error)) {
      close(fd_);
      fd_ = -1;
      unlink(listing.c_str());
      continue;
    }
    path_ = listing;
    companionPath_ = companion;
  }
  if (path_ && DriveForDirectory(directory)) dosPath_ = platform::dos::HostToDosPath(*path_);
}

ScratchListing::~ScratchListing() {
  if (fd_ >= 0) close(fd_);
  if (companionFd_ >= 0) close(companionFd_);
  if (path_) {
    unlink(path_->c_str());
    unlink(companionPath_.c_str());
  }
}

void ScratchListing::TakeNewCompanionBytes(ArchiveContentsPrinter& printer) {
  // Made by the first listing written; until then there is nothing to take.
  if (companionFd_ < 0) companionFd_ = open(companionPath_.c_str(), O_RDONLY | O_CLOEXEC);
  if (companionFd_ < 0) return;
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    const ssize_t got = read(companionFd_, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
  // Each listing appends whole blocks before its call returns.
  printer.companion().Take(bytes);
}

void ScratchListing::TakeNewRecords(ArchiveContentsPrinter& printer) {
  if (path_) TakeNewCompanionBytes(printer);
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
