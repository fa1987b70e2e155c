#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Starting other programs from a command line, as the platform's
// program-start operation does: no shell, the program does not wait.
namespace platform::gui {

// The answer of a program start: above 32 the program was started. A start
// that fails always answers a code below 10, so that callers which count
// only those as failure never miss one.
using ProgramStartResult = std::uint16_t;

inline constexpr ProgramStartResult kStartOutOfResources = 0;  // any other failure
inline constexpr ProgramStartResult kStartFileNotFound = 2;
inline constexpr ProgramStartResult kStartPathNotFound = 3;
inline constexpr ProgramStartResult kStartAccessDenied = 5;  // also: not a program
inline constexpr ProgramStartResult kStartOutOfMemory = 8;
inline constexpr ProgramStartResult kStartSucceeded = 33;

constexpr bool ProgramStarted(ProgramStartResult result) {
  return result > 32;
}

// Splits a command line into words at spaces and tabs. Double quotes group
// a word that holds spaces and are removed; "" gives an empty word; a
// backslash is an ordinary character, since DOS paths are full of them.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Lets the program stand programs of its own choice in for the names its
// settings and templates carry (a desktop file manager for the file manager
// of the settings, say). Given the words of a command line, as typed, it
// answers the words to start instead, or nothing to keep them; words are
// Windows-1252 both ways. The mapped program may be a bare name, a DOS path
// or a host path.
using ProgramNameMapper =
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& words)>;
// An empty mapper switches mapping off.
void SetProgramNameMapper(ProgramNameMapper mapper);

// Where a program named by a bare name lives: the name as given, then in
// lower case, then in lower case without a DOS program extension (.EXE, .COM,
// .BAT, .PIF), each looked up on PATH.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// A command line made ready to start on the host.
struct ResolvedCommand {
  ProgramStartResult result = kStartFileNotFound;  // kStartSucceeded when ready
  std::vector<std::string> argv;                   // host program first, UTF-8
  std::filesystem::path workingDirectory;          // empty: our own
};

// Splits and maps a command line and resolves its words for the host: the
// program through FindProgram, or as a DOS path (with a drive letter or a
// backslash) through the drive namespace, or as a host path (with a slash);
// every argument that starts with a drive letter, a colon and a backslash
// becomes the host path behind it (an argument on an unmapped drive stays as
// typed). Other arguments pass from Windows-1252 to UTF-8. The program
// starts in the host directory of the current DOS directory. Failures answer
// 2 (empty line, no such program), 3 (no such directory or drive) or 5 (the
// file is no program).
ResolvedCommand ResolveCommandLine(std::string_view commandLine);

// Starts command lines. Tests put one in that records the calls.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // commandLine is Windows-1252.
  virtual ProgramStartResult Start(std::string_view commandLine) = 0;
};

// The host's starter: ResolveCommandLine, then a detached start.
class HostProgramStarter : public ProgramStarter {
 public:
  ProgramStartResult Start(std::string_view commandLine) override;
};

// Installs the starter that StartProgram uses; nullptr puts the host's back.
// The caller keeps ownership.
void SetProgramStarter(ProgramStarter* starter);
ProgramStarter& ProgramStarters();

ProgramStartResult StartProgram(std::string_view commandLine);

}  // namespace platform::gui
