/*
 * Turns a Windows-1252 command line into host arguments and starts the program detached.
 * StartProgram passes the line to the installed starter; the host's one has ResolveCommandLine
 * split it, let the mapper replace the words, locate the program and only then translate the
 * arguments, and it spawns nothing unless that succeeded. Path errors and errno values meet in
 * StartResultFromDosError, which gives both kinds of failure the same start codes. The mapper and
 * the starter are process-wide state, replaced through their Set functions.
 */
#include "platform/gui/services/program_start.h"

#include <unistd.h>

#include <cerrno>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/host_program.h"
#include "platform/gui/services/detached_spawn.h"
#include "platform/gui/services/service_seam.h"
#include "platform/text/codepage.h"

namespace platform::gui {
namespace {

ProgramNameMapper& Mapper() {
  static ProgramNameMapper mapper;
  return mapper;
}

ServiceSeam<ProgramStarter, HostProgramStarter>& Starters() {
  static ServiceSeam<ProgramStarter, HostProgramStarter> seam;
  return seam;
}

// Failures of the DOS services keep their number where a program start has
// the same one; a drive that is missing or not ready is a path not found.
ProgramStartResult StartResultFromDosError(dos::DosError error) {
  switch (error) {
    case dos::kFileNotFound:
      return kStartFileNotFound;
    case dos::kPathNotFound:
    case dos::kInvalidDrive:
    case dos::kDriveNotReady:
      return kStartPathNotFound;
    case dos::kAccessDenied:
      return kStartAccessDenied;
    case dos::kOutOfMemory:
      return kStartOutOfMemory;
    default:
      return kStartOutOfResources;
  }
}

ProgramStartResult StartResultFromErrno(int error) {
  // These two are taken out before the general translation. ENOEXEC is a file with execute
  // permission but no format the host can run, so it counts as no program.
  if (error == ENOEXEC) return kStartAccessDenied;
  if (error == EAGAIN) return kStartOutOfMemory;
  return StartResultFromDosError(dos::DosErrorFromErrno(error));
}

bool HasDriveLetter(std::string_view word) {
  return word.size() >= 2 && word[1] == ':' &&
         ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

bool IsDosPathArgument(std::string_view word) {
  // The backslash is required, so "C:\A.TXT" is a path, while "C:A.TXT" and a switch such as "a:b"
  // pass as typed.
  return HasDriveLetter(word) && word.size() >= 3 && word[2] == '\\';
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters change; Windows-1252 letters above 127 keep their bytes, whatever the
    // locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string WithoutProgramExtension(const std::string& name) {
  for (std::string_view extension : {".exe", ".com", ".bat", ".pif"}) {
    // The name must be longer than the extension, so a bare ".exe" never becomes an empty name.
    // Names must come in lower case.
    if (name.size() > extension.size() && name.ends_with(extension)) {
      return name.substr(0, name.size() - extension.size());
    }
  }
  return name;
}

// The program's host path, or the start result that says why there is none.
ProgramStartResult LocateProgram(const std::string& word, std::filesystem::path& program) {
  // The drive letter is tested first, so "C:/TOOLS/X" goes through the drive namespace although it
  // holds slashes.
  if (HasDriveLetter(word) || word.find('\\') != std::string::npos) {
    const dos::DosError error = dos::ResolveDosPath(word, dos::PathUse::kExisting, program);
    if (error != dos::kNoError) return StartResultFromDosError(error);
  } else if (word.find('/') != std::string::npos) {
    program = std::filesystem::path(Cp1252ToUtf8(word));
    std::error_code ignored;
    if (!std::filesystem::exists(program, ignored)) return kStartFileNotFound;
  } else {
    const std::optional<std::filesystem::path> found = FindProgram(word);
    if (!found) return kStartFileNotFound;
    program = *found;
  }
  std::error_code ignored;
  // Directories usually carry the execute bit too, so access alone would let one through.
  if (std::filesystem::is_directory(program, ignored) || access(program.c_str(), X_OK) != 0) {
    return kStartAccessDenied;
  }
  return kStartSucceeded;
}

std::string HostArgument(const std::string& word) {
  if (IsDosPathArgument(word)) {
    std::filesystem::path host;
    // An argument may name a file the program is yet to create, so it need not exist.
    if (dos::ResolveDosPath(word, dos::PathUse::kMayBeCreated, host) == dos::kNoError) {
      return host.string();
    }
  }
  return Cp1252ToUtf8(word);
}

std::filesystem::path CurrentHostDirectory() {
  std::filesystem::path directory;
  if (dos::ResolveDosPath(dos::CurrentDosDirectory(), dos::PathUse::kExisting, directory) !=
      dos::kNoError) {
    return {};
  }
  return directory;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> words;
  std::string word;
  // Kept apart from word being empty, so that "" still counts as a word. The line a "b c"d ""
  // gives three words: a, b cd and an empty one.
  bool inWord = false;
  bool quoted = false;
  for (const char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified value, so it is cleared before the next word.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

void SetProgramNameMapper(ProgramNameMapper mapper) {
  Mapper() = std::move(mapper);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  const std::string lower = LowerCase(name);
  // NOTEPAD.EXE is tried as NOTEPAD.EXE, notepad.exe and notepad; the first hit wins.
  for (const std::string& candidate : {std::string(name), lower, WithoutProgramExtension(lower)}) {
    if (auto found = dos::FindHostProgram(Cp1252ToUtf8(candidate))) return found;
  }
  return std::nullopt;
}

ResolvedCommand ResolveCommandLine(std::string_view commandLine) {
  std::vector<std::string> words = SplitCommandLine(commandLine);
  // Calling an empty std::function throws, hence the test. The mapper never sees an empty line.
  if (Mapper() && !words.empty()) {
    if (std::optional<std::vector<std::string>> mapped = Mapper()(words))
      words = std::move(*mapped);
  }
  ResolvedCommand command;
  // Catches an empty line and a mapper that answers no words; the result is still the default,
  // file not found.
  if (words.empty()) return command;
  std::filesystem::path program;
  command.result = LocateProgram(words.front(), program);
  if (!ProgramStarted(command.result)) return command;
  command.argv.push_back(program.string());
  for (std::size_t i = 1; i < words.size(); ++i) command.argv.push_back(HostArgument(words[i]));
  command.workingDirectory = CurrentHostDirectory();
  return command;
}

ProgramStartResult HostProgramStarter::Start(std::string_view commandLine) {
  const ResolvedCommand command = ResolveCommandLine(commandLine);
  if (!ProgramStarted(command.result)) return command.result;
  const int error = SpawnDetached(command.argv, command.workingDirectory, false);
  return error == 0 ? kStartSucceeded : StartResultFromErrno(error);
}

void SetProgramStarter(ProgramStarter* starter) {
  Starters().Install(starter);
}

ProgramStarter& ProgramStarters() {
  return Starters().Current();
}

ProgramStartResult StartProgram(std::string_view commandLine) {
  return ProgramStarters().Start(commandLine);
}

}  // namespace platform::gui
