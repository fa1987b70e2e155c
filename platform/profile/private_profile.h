#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform::profile {

// Private-profile files: "[Section]" lines open sections, "key=value" lines
// follow, ";" lines are comments; lines end with CR LF, LF or a CR alone.
// Sections and keys match without regard to letter case; blanks around
// section names, keys and values are not part of them. Values are bytes
// (Windows-1252) and pass through unchanged, except in a file that begins
// with the UTF-8 byte-order mark: that file holds UTF-8, which is read as
// Windows-1252 and written back as UTF-8 after the kept mark. A file name
// without a directory lives in the Windows directory (C:\WINDOWS); any other
// name is a DOS path. Every call reads the file afresh, so what one call
// wrote the next one sees, unless a ProfileReadScope holds the file.

// The value of the key, at most maxChars characters, or the default (cut the
// same way) when the file, the section or the key is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxChars,
                                    std::string_view fileName);

// The key's value read as an integer: leading blanks skipped, an optional
// "-", then decimal digits up to the first other character; a value without
// digits reads as 0, one beyond the range of int as the nearest end of it.
// A missing key gives the default.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);

// Sets one key. The key's line is rewritten in place and every other line,
// comments and line endings included, stays byte for byte as it was; a
// missing key is added after the last non-blank line of its section, a
// missing section at the end of the file, a missing file is created (new
// lines end the way the file's first line does, CR LF in a new file). The
// new contents go to a temporary file beside the file and replace it only
// once they are whole, so a failed write, a full disk included, leaves the
// old file as it was; a symbolic link is written through, to its target.
// Answers false when the file cannot be written or when section or key is
// empty or would break the file's layout (line breaks anywhere, "]" in a
// section name, "=" in a key or a key that would read as a comment or a
// section line).
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName);

// The DOS path of the Windows directory, "C:\WINDOWS".
std::string WindowsDirectory();

// While it lives, the reads of one profile file take the file as it was
// read at the first of them, instead of finding and reading it for every
// key: for a run of reads, such as loading every setting at start-up. What
// WritePrivateProfileString writes to the file meanwhile is read back as
// written; other changes to the file are not seen until the scope ends.
// Scopes nest; the innermost one for a file holds it.
class ProfileReadScope {
 public:
  explicit ProfileReadScope(std::string_view fileName);
  ~ProfileReadScope();
  ProfileReadScope(const ProfileReadScope&) = delete;
  ProfileReadScope& operator=(const ProfileReadScope&) = delete;

  // What a scope holds: defined beside the reads that use it.
  struct Held;

 private:
  std::unique_ptr<Held> held_;
};

}  // namespace platform::profile
