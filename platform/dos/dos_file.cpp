#include "platform/dos/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/dos/dos_path.h"

namespace platform::dos {
namespace {

DosError LastError() {
  return DosErrorFromErrno(errno);
}

// A read or write failure on a handle that is open: EBADF then means the
// handle's mode forbids the transfer, which DOS answers as access denied.
DosError TransferError() {
  return errno == EBADF ? kAccessDenied : LastError();
}

// Indexed by OpenMode and SeekOrigin.
constexpr int kAccessFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
constexpr int kSeekWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};

int AccessFlags(OpenMode mode) {
  return kAccessFlags[static_cast<int>(mode)];
}
int SeekWhence(SeekOrigin origin) {
  return kSeekWhence[static_cast<int>(origin)];
}

// Non-blocking, so that a FIFO without a writer cannot hold the open up
// before it is refused below; regular files ignore the flag.
int OpenHostPath(const std::filesystem::path& host, int flags) {
  int opened;
  do {
    opened = open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (opened < 0 && errno == EINTR);
  return opened;
}

// A failed open: ENXIO there means a FIFO without a reader or a device
// without its hardware, neither of them a file to DOS.
DosError OpenError() {
  return errno == ENXIO ? kAccessDenied : LastError();
}

// Only a regular file is a file to DOS: a directory, a FIFO or a device
// opened by name would block, fail later or never end, so it is refused at
// once after a look at what was opened, which gives its size too.
DosError AcceptRegularFile(int opened, int& fd, std::int64_t* size) {
  struct stat info;
  if (fstat(opened, &info) != 0) {
    const DosError error = LastError();
    close(opened);
    return error;
  }
  if (!S_ISREG(info.st_mode)) {
    close(opened);
    return kAccessDenied;
  }
  if (size != nullptr) *size = info.st_size;
  fd = opened;
  return kNoError;
}

// Opens the host file behind a DOS path.
DosError OpenHostFile(std::string_view dosPath, PathUse use, FirstLook look, int flags, int& fd,
                      std::int64_t* size = nullptr) {
  std::filesystem::path host;
  int opened = -1;
  if (look == FirstLook::kSpelledPath && SpelledHostPath(dosPath, host)) {
    opened = OpenHostPath(host, flags);
  }
  if (opened < 0) {
    if (const DosError error = ResolveDosPath(dosPath, use, host)) return error;
    opened = OpenHostPath(host, flags);
    if (opened < 0) return OpenError();
  }
  return AcceptRegularFile(opened, fd, size);
}

}  // namespace

DosFile::~DosFile() {
  // A destructor has no one to tell; callers that care close first.
  static_cast<void>(Close());
}

DosFile::DosFile(DosFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), position_(std::exchange(other.position_, -1)) {}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    // As in the destructor: the file given up has no one to report to.
    static_cast<void>(Close());
    fd_ = std::exchange(other.fd_, -1);
    position_ = std::exchange(other.position_, -1);
  }
  return *this;
}

DosError DosFile::Take(DosError error, int fd) {
  if (error != kNoError) return error;
  // The file given up for the new one; its close has no one to report to.
  static_cast<void>(Close());
  fd_ = fd;
  position_ = 0;
  return kNoError;
}

DosError DosFile::Open(std::string_view dosPath, OpenMode mode, FirstLook look) {
  int fd = -1;
  const DosError error = OpenHostFile(dosPath, PathUse::kExisting, look, AccessFlags(mode), fd);
  return Take(error, fd);
}

DosError DosFile::OpenToRead(std::string_view dosPath, std::int64_t& size) {
  int fd = -1;
  const DosError error =
      OpenHostFile(dosPath, PathUse::kExisting, FirstLook::kDirectories, O_RDONLY, fd, &size);
  return Take(error, fd);
}

DosError DosFile::Create(std::string_view dosPath) {
  // Never by the spelling first: that would make a second file beside one
  // spelled in another letter case.
  int fd = -1;
  const DosError error = OpenHostFile(dosPath, PathUse::kMayBeCreated, FirstLook::kDirectories,
                                      O_RDWR | O_CREAT | O_TRUNC, fd);
  return Take(error, fd);
}

DosError DosFile::CreateNew(std::string_view dosPath) {
  int fd = -1;
  const DosError error = OpenHostFile(dosPath, PathUse::kMayBeCreated, FirstLook::kDirectories,
                                      O_RDWR | O_CREAT | O_EXCL, fd);
  return Take(error, fd);
}

DosError DosFile::OpenHost(const std::filesystem::path& hostPath, OpenMode mode) {
  const int opened = OpenHostPath(hostPath, AccessFlags(mode));
  if (opened < 0) return OpenError();
  int fd = -1;
  const DosError error = AcceptRegularFile(opened, fd, nullptr);
  return Take(error, fd);
}

DosError DosFile::Adopt(int hostHandle) {
  return Take(kNoError, hostHandle);
}

DosError DosFile::Sync() {
  if (fd_ < 0) return kInvalidHandle;
  return fsync(fd_) == 0 ? kNoError : LastError();
}

DosError DosFile::Read(void* buffer, std::size_t count, std::size_t& bytesRead) {
  bytesRead = 0;
  if (fd_ < 0) return kInvalidHandle;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (bytesRead < count) {
    const ssize_t got = read(fd_, bytes + bytesRead, count - bytesRead);
    if (got < 0) {
      if (errno == EINTR) continue;
      position_ = -1;
      return TransferError();
    }
    if (got == 0) break;
    bytesRead += static_cast<std::size_t>(got);
  }
  if (position_ >= 0) position_ += static_cast<std::int64_t>(bytesRead);
  return kNoError;
}

DosError DosFile::Write(const void* buffer, std::size_t count) {
  if (fd_ < 0) return kInvalidHandle;
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  std::size_t written = 0;
  while (written < count) {
    const ssize_t put = write(fd_, bytes + written, count - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      position_ = -1;
      return TransferError();
    }
    // A device that takes nothing and reports no error has no room left.
    if (put == 0) {
      position_ = -1;
      return kDiskFull;
    }
    written += static_cast<std::size_t>(put);
  }
  if (position_ >= 0) position_ += static_cast<std::int64_t>(written);
  return kNoError;
}

DosError DosFile::Seek(std::int64_t offset, SeekOrigin origin, std::int64_t* newPosition) {
  if (fd_ < 0) return kInvalidHandle;
  if (origin == SeekOrigin::kBegin && position_ >= 0 && offset == position_) {
    if (newPosition != nullptr) *newPosition = position_;
    return kNoError;
  }
  const off_t position = lseek(fd_, static_cast<off_t>(offset), SeekWhence(origin));
  if (position < 0) return LastError();
  position_ = position;
  if (newPosition != nullptr) *newPosition = position;
  return kNoError;
}

DosError DosFile::Size(std::int64_t& size) const {
  if (fd_ < 0) return kInvalidHandle;
  struct stat info;
  if (fstat(fd_, &info) != 0) return LastError();
  size = info.st_size;
  return kNoError;
}

DosError DosFile::Close() {
  if (fd_ < 0) return kNoError;
  position_ = -1;
  const int result = close(std::exchange(fd_, -1));
  // Linux releases the descriptor even when close reports an error, such as
  // a write that a network filesystem could not complete.
  return (result != 0 && errno != EINTR) ? LastError() : kNoError;
}

DosError RenameFile(std::string_view fromDosPath, std::string_view toDosPath) {
  std::filesystem::path source;
  std::filesystem::path target;
  if (const DosError error = ResolveDosPath(fromDosPath, PathUse::kExisting, source)) return error;
  if (const DosError error = ResolveDosPath(toDosPath, PathUse::kMayBeCreated, target)) {
    return error;
  }
  // DOS never renames over an existing name.
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return kNoError;
  }
  if (errno == EEXIST) return kAccessDenied;
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  // The filesystem cannot refuse to replace by itself: look first.
  struct stat info;
  if (lstat(target.c_str(), &info) == 0) return kAccessDenied;
  return std::rename(source.c_str(), target.c_str()) == 0 ? kNoError : LastError();
}

DosError DeleteFile(std::string_view dosPath) {
  std::filesystem::path host;
  if (const DosError error = ResolveDosPath(dosPath, PathUse::kExisting, host)) return error;
  return unlink(host.c_str()) == 0 ? kNoError : LastError();
}

bool FileExists(std::string_view dosPath) {
  std::filesystem::path host;
  struct stat info;
  return ResolveDosPath(dosPath, PathUse::kExisting, host) == kNoError &&
         stat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform::dos
