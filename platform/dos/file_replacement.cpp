#include "platform/dos/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::dos {
namespace {

// The most links followed to the replaced file, as the host itself allows.
constexpr int kMaxLinksFollowed = 40;
// Room left in a host name for the temporary file's dot and suffix.
constexpr std::size_t kMaxPrefixedNameBytes = 200;

DosError LastError() {
  return DosErrorFromErrno(errno);
}

// The file a path leads to through its symbolic links, found even when the
// last link points to a file that does not exist yet.
DosError FollowLinks(std::filesystem::path path, std::filesystem::path& followed) {
  for (int hops = 0; hops < kMaxLinksFollowed; ++hops) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      followed = path;
      return kNoError;
    }
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) return DosErrorFromErrno(error.value());
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return DosErrorFromErrno(ELOOP);
}

// The permissions a file the process creates gets from 0666.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Gives the new version the owner and permissions of the old one. A
// different owner is only possible for a privileged process and is left to
// the host when it refuses.
DosError MatchOldFile(int fd, const std::filesystem::path& old) {
  struct stat info;
  if (stat(old.c_str(), &info) != 0) {
    return fchmod(fd, NewFileMode()) == 0 ? kNoError : LastError();
  }
  if (fchmod(fd, info.st_mode & 07777) != 0) return LastError();
  struct stat created;
  if (fstat(fd, &created) == 0 &&
      (created.st_uid != info.st_uid || created.st_gid != info.st_gid)) {
    static_cast<void>(fchown(fd, info.st_uid, info.st_gid));
  }
  return kNoError;
}

// Hosts and filesystems that have no hard links (vfat, some network
// filesystems) answer one of these.
bool LinksUnsupported(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// The new name in place is what matters; a directory that cannot be flushed
// (some filesystems refuse) only leaves the rename to the host's own timing.
void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  static_cast<void>(fsync(fd));
  close(fd);
}

}  // namespace

FileReplacement::~FileReplacement() {
  if (committed_ || temporary_.empty()) return;
  // The unfinished temporary file goes anyway.
  static_cast<void>(file_.Close());
  unlink(temporary_.c_str());
}

DosError FileReplacement::Begin(const std::filesystem::path& target) {
  if (const DosError error = FollowLinks(target, replaced_)) return error;
  std::string name = "." + replaced_.filename().string();
  name.resize(std::min(name.size(), kMaxPrefixedNameBytes));
  std::string pattern = (replaced_.parent_path() / (name + ".XXXXXX")).string();
  int fd;
  do {
    fd = mkostemp(pattern.data(), O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return LastError();
  temporary_ = pattern;
  descriptor_ = fd;
  // Adopting an open descriptor cannot fail.
  static_cast<void>(file_.Adopt(fd));
  return MatchOldFile(fd, replaced_);
}

void FileReplacement::StartWriteBack() {
  // Only a hint: a host that ignores it leaves the work to Finish.
  if (descriptor_ >= 0 && !finished_) {
    static_cast<void>(sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE));
  }
}

DosError FileReplacement::Finish() {
  if (finished_) return kNoError;
  DosError error = file_.Sync();
  const DosError closeError = file_.Close();
  if (error == kNoError) error = closeError;
  finished_ = error == kNoError;
  return error;
}

DosError FileReplacement::Commit(const std::filesystem::path& backup) {
  DosError error = Finish();
  if (error != kNoError) return error;

  struct stat old {};
  struct stat kept {};
  const bool oldExists = lstat(replaced_.c_str(), &old) == 0;
  // A backup name that is the file itself (a file named like its own
  // backup, or a link left by an interrupted save) already holds the old
  // version: removing it would lose the file.
  const bool sameFile = !backup.empty() && lstat(backup.c_str(), &kept) == 0 &&
                        kept.st_dev == old.st_dev && kept.st_ino == old.st_ino;
  bool movedAway = false;
  if (!backup.empty() && oldExists && !sameFile) {
    if (unlink(backup.c_str()) != 0 && errno != ENOENT) return LastError();
    if (link(replaced_.c_str(), backup.c_str()) != 0) {
      if (!LinksUnsupported(errno)) return LastError();
      if (std::rename(replaced_.c_str(), backup.c_str()) != 0) return LastError();
      movedAway = true;
    }
  }
  if (std::rename(temporary_.c_str(), replaced_.c_str()) != 0) {
    error = LastError();
    if (movedAway) std::rename(backup.c_str(), replaced_.c_str());
    return error;
  }
  committed_ = true;
  SyncDirectory(replaced_.parent_path());
  return kNoError;
}

}  // namespace platform::dos
