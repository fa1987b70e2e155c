#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/dos/dos_file.h"

namespace voldex {

// Reads a text file line by line through a buffer. A line ends at CR, LF or
// CR LF, whichever the file uses; a line longer than the longest kept is cut
// and the rest of it skipped.
class TextLineReader {
 public:
  TextLineReader(platform::dos::DosFile& file, std::size_t longestLine)
      : file_(file), longestLine_(longestLine) {}

  // False at the end of the file; a read error ends the file too.
  bool ReadLine(std::string& line);

 private:
  bool Fill();

  platform::dos::DosFile& file_;
  const std::size_t longestLine_;
  std::array<char, 16384> buffer_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  bool afterCarriageReturn_ = false;
};

// Reads a text file's lines in Windows-1252, whichever of the two encodings
// it was written in: a file that is well-formed UTF-8 throughout (a leading
// byte-order mark dropped) is converted, characters Windows-1252 lacks
// becoming "?"; any other file is taken as Windows-1252 already. Lines are
// cut to the longest kept, counted in converted characters.
class WindowsTextLineReader {
 public:
  // Reads the whole file once to tell its encoding, then from its start.
  WindowsTextLineReader(platform::dos::DosFile& file, std::size_t longestLine);

  // False at the end of the file; a read error ends the file too.
  bool ReadLine(std::string& line);

  enum class Encoding { kWindows1252, kUtf8, kUnreadable };

 private:
  const Encoding encoding_;
  const std::size_t longestLine_;
  TextLineReader reader_;
  bool firstLine_ = true;
};

}  // namespace voldex
