/*
 * Compares the program file's SHA-256 digest with the one stored in a text file beside it, and
 * warns the user when they do not match. CheckProgramIntegrity picks the file; ProgramFileIntact
 * reads the stored digest first and hashes the program only when that digest is well formed. A
 * path given to SetCheckedProgramFile is kept for later checks.
 */
#include "ui/app/integrity_check.h"

#include <cctype>
#include <fstream>
#include <string>

#include "platform/gui/services/sha256.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace {

// A SHA-256 digest has 32 bytes, each written as two hexadecimal digits.
constexpr std::size_t kHexDigits = 64;

std::filesystem::path& ChosenProgramFile() {
  static std::filesystem::path program;
  return program;
}

// The digest at the start of the file's first line, lower-cased; empty when
// it does not start with 64 hexadecimal digits.
std::string StoredDigest(const std::filesystem::path& digestFile) {
  std::ifstream in(digestFile);
  std::string line;
  if (!std::getline(in, line) || line.size() < kHexDigits) return {};
  std::string digest = line.substr(0, kHexDigits);
  for (char& c : digest) {
    // The cast is needed because isxdigit and tolower are undefined for negative char values other
    // than EOF.
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // A 65th character other than a space rejects the line, so a longer run of digits is not cut
  // down to a digest.
  const bool endsThere = line.size() == kHexDigits || line[kHexDigits] == ' ';
  return endsThere ? digest : std::string{};
}

}  // namespace

std::filesystem::path DigestFileOf(const std::filesystem::path& program) {
  std::filesystem::path digestFile = program;
  // Appends to the file name itself; the /= operator would add a path component instead.
  digestFile += ".sha256";
  return digestFile;
}

bool ProgramFileIntact(const std::filesystem::path& program) {
  const std::string stored = StoredDigest(DigestFileOf(program));
  if (stored.empty()) return false;
  const auto actual = platform::gui::Sha256OfFile(program);
  return actual && platform::gui::ToHex(*actual) == stored;
}

std::filesystem::path CheckedProgramFile() {
  if (!ChosenProgramFile().empty()) return ChosenProgramFile();
  std::error_code error;
  // The error_code overload gives an empty path on failure instead of throwing.
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

void SetCheckedProgramFile(const std::filesystem::path& program) {
  ChosenProgramFile() = program;
}

bool CheckProgramIntegrity(platform::gui::Hwnd owner) {
  const std::filesystem::path program = CheckedProgramFile();
  if (ProgramFileIntact(program)) return true;
  platform::MessageBeep();
  const std::string text = "The program file " + program.filename().string() +
                           " has been changed or damaged since it was built. Voldex will end.";
  platform::MessageBox(owner, text, "Voldex", platform::kMbIconExclamation | platform::kMbOk);
  return false;
}

}  // namespace voldex
