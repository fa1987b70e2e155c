#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace voldex::cli {

class ArchiveContentsPrinter;

// An empty archive contents file of its own in the temporary directory, which
// gets a drive letter, for VIEWARCHIVE to append to; the records it gains are
// read back as they come, and so is its companion. Both files go when the
// object goes.
class ScratchListing {
 public:
  ScratchListing();
  ~ScratchListing();
  ScratchListing(const ScratchListing&) = delete;
  ScratchListing& operator=(const ScratchListing&) = delete;

  // The listing's DOS path; empty when it could not be made.
  const std::optional<std::string>& dosPath() const { return dosPath_; }
  // Hands every whole record written since the last call to the printer,
  // and the blocks its companion gained to the printer's companion; the
  // start of an unfinished record is read again next time.
  void TakeNewRecords(ArchiveContentsPrinter& printer);

 private:
  void TakeNewCompanionBytes(ArchiveContentsPrinter& printer);

  std::optional<std::filesystem::path> path_;
  std::filesystem::path companionPath_;  // made by VIEWARCHIVE beside it
  int fd_ = -1;
  int companionFd_ = -1;
  std::optional<std::string> dosPath_;
};

}  // namespace voldex::cli
