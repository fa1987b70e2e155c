#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace platform::dos {

enum class OpenMode { kRead, kWrite, kReadWrite };
enum class SeekOrigin { kBegin, kCurrent, kEnd };

// A DOS file handle over a host file. Every operation answers a DOS error
// number; nothing throws. Closing happens on destruction too.
class DosFile {
 public:
  DosFile() = default;
  ~DosFile();
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;

  // Opens an existing file.
  DosError Open(std::string_view dosPath, OpenMode mode);
  // Creates a file, or truncates an existing one, open for reading and writing.
  DosError Create(std::string_view dosPath);

  // Reads up to count bytes; bytesRead is less than count only at the end.
  DosError Read(void* buffer, std::size_t count, std::size_t& bytesRead);
  // Writes all count bytes or answers an error (a full disk is kDiskFull).
  DosError Write(const void* buffer, std::size_t count);
  DosError Seek(std::int64_t offset, SeekOrigin origin, std::int64_t* newPosition = nullptr);
  DosError Size(std::int64_t& size) const;
  // Answers the error of the last deferred write, if the host reports one.
  DosError Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Renames or moves a file or directory; an existing target is access denied.
DosError RenameFile(std::string_view fromDosPath, std::string_view toDosPath);
// Deletes a file; a directory is access denied.
DosError DeleteFile(std::string_view dosPath);
// True when the path names an existing regular file.
bool FileExists(std::string_view dosPath);

}  // namespace platform::dos
