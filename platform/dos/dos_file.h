#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform::dos {

enum class OpenMode { kRead, kWrite, kReadWrite };
enum class SeekOrigin { kBegin, kCurrent, kEnd };

// Where opening a file looks first.
enum class FirstLook {
  // Each name through its directory, letter case aside.
  kDirectories,
  // The path exactly as spelled, the directories only when that fails: one
  // look fewer for a file that its maker named as its DOS path spells it,
  // and the same file, since the spelling that exists wins in a directory.
  kSpelledPath,
};

// A DOS file handle over a host file. Every operation answers a DOS error
// number; nothing throws. Closing happens on destruction too. Only a regular
// file opens: anything else (a directory, a FIFO, a device) is access denied
// at once.
class DosFile {
 public:
  DosFile() = default;
  ~DosFile();
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;

  // Opens an existing file.
  [[nodiscard]] DosError Open(std::string_view dosPath, OpenMode mode,
                              FirstLook look = FirstLook::kDirectories);
  // Opens an existing file for reading and answers its size at opening.
  [[nodiscard]] DosError OpenToRead(std::string_view dosPath, std::int64_t& size);
  // Creates a file, or truncates an existing one, open for reading and writing.
  [[nodiscard]] DosError Create(std::string_view dosPath);
  // Creates a file that does not exist yet; an existing one is kFileExists
  // and stays as it is.
  [[nodiscard]] DosError CreateNew(std::string_view dosPath);
  // Opens an existing file by its host path, as found when it was first
  // opened by its DOS path.
  [[nodiscard]] DosError OpenHost(const std::filesystem::path& hostPath, OpenMode mode);
  // Takes over a host file handle opened elsewhere in this layer.
  [[nodiscard]] DosError Adopt(int hostHandle);

  // Reads up to count bytes; bytesRead is less than count only at the end.
  [[nodiscard]] DosError Read(void* buffer, std::size_t count, std::size_t& bytesRead);
  // Writes all count bytes or answers an error (a full disk is kDiskFull).
  [[nodiscard]] DosError Write(const void* buffer, std::size_t count);
  // A move from the front to where the file already stands asks the host
  // nothing.
  [[nodiscard]] DosError Seek(std::int64_t offset, SeekOrigin origin,
                              std::int64_t* newPosition = nullptr);
  [[nodiscard]] DosError Size(std::int64_t& size) const;
  // Waits until what was written is on the disk.
  [[nodiscard]] DosError Sync();
  // Answers the error of the last deferred write, if the host reports one.
  [[nodiscard]] DosError Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  [[nodiscard]] DosError Take(DosError error, int fd);

  int fd_ = -1;
  // Where the handle stands, as its own transfers and moves left it; -1 when
  // a failed transfer left that unknown.
  std::int64_t position_ = -1;
};

// Renames or moves a file or directory; an existing target is access denied.
[[nodiscard]] DosError RenameFile(std::string_view fromDosPath, std::string_view toDosPath);
// Deletes a file; a directory is access denied.
[[nodiscard]] DosError DeleteFile(std::string_view dosPath);
// True when the path names an existing regular file.
bool FileExists(std::string_view dosPath);

}  // namespace platform::dos
