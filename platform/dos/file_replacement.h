#pragma once

#include <filesystem>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"

namespace platform::dos {

// A new version of a host file, written under a unique temporary name in the
// same directory and moved over the file only once it is complete and on the
// disk: whatever fails on the way, the file stays as it was and no temporary
// file is left behind.
class FileReplacement {
 public:
  FileReplacement() = default;
  // Removes the temporary file unless the new version went into place.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the temporary file for a new version of target, with the owner
  // and permissions of the file it replaces. A symbolic link is followed:
  // the file it points to is replaced and the link stays a link.
  [[nodiscard]] DosError Begin(const std::filesystem::path& target);
  // Where the new version is written.
  DosFile& file() { return file_; }
  // The file the new version replaces: target, or the file its links lead to.
  const std::filesystem::path& replaced() const { return replaced_; }

  // Asks the host to start putting what was written so far on the disk
  // while the caller goes on with other work; Finish still waits for it.
  void StartWriteBack();
  // Flushes the new version to the disk and closes it, so that a commit
  // after it only moves files; Commit does this itself when not done.
  [[nodiscard]] DosError Finish();
  // Flushes the new version to the disk and moves it over the replaced file.
  // With a backup path, the old version, when there is one, is kept under
  // that name, replacing an older backup; a backup that cannot be removed
  // fails the whole replacement before anything changed.
  [[nodiscard]] DosError Commit(const std::filesystem::path& backup = {});

 private:
  DosFile file_;
  int descriptor_ = -1;  // file_'s, for the write-back hint
  std::filesystem::path replaced_;
  std::filesystem::path temporary_;
  bool finished_ = false;
  bool committed_ = false;
};

}  // namespace platform::dos
