/*
 * Locates a host tool by its bare name and runs it to completion. FindHostProgram tries each
 * directory of PATH and then the administration directories; RunHostProgram spawns the path it is
 * given directly, with its streams on /dev/null, and blocks until the child has ended.
 */
#include "platform/dos/host_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace platform::dos {
namespace {

constexpr std::string_view kAdministrationDirectories = "/usr/sbin:/sbin";

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  // Directories can carry the execute permission too, so the file type is tested as well.
  return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::filesystem::path> FindOnSearchPath(std::string_view name,
                                                      std::string_view directories) {
  while (!directories.empty()) {
    const std::size_t colon = directories.find(':');
    const std::string_view directory = directories.substr(0, colon);
    // The list shrinks before the empty-entry test, so the loop always advances. For
    // "/usr/sbin:/sbin" the colon is at 9, ten characters go and "/sbin" remains; without a colon
    // everything goes.
    directories.remove_prefix(colon == std::string_view::npos ? directories.size() : colon + 1);
    // An empty PATH entry conventionally means the current directory; here it is skipped.
    if (directory.empty()) continue;
    std::filesystem::path candidate = std::filesystem::path(directory) / name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

// Spawn file actions that give the child /dev/null for its three streams.
class QuietStreams {
 public:
  QuietStreams() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  ~QuietStreams() { posix_spawn_file_actions_destroy(&actions_); }
  // A copy would destroy the same spawn actions twice.
  QuietStreams(const QuietStreams&) = delete;
  QuietStreams& operator=(const QuietStreams&) = delete;

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

std::optional<std::filesystem::path> FindHostProgram(std::string_view name) {
  // A slash would let the name lead outside the searched directories.
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  const char* path = std::getenv("PATH");
  if (auto found = FindOnSearchPath(name, path != nullptr ? path : "")) return found;
  return FindOnSearchPath(name, kAdministrationDirectories);
}

int RunHostProgram(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The pointers borrow the caller's strings, which stay alive because this call waits for the
  // child.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const QuietStreams streams;
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), streams.get(), nullptr, argv.data(), environ) != 0) {
    return -1;
  }
  int status = 0;
  // A signal handler may interrupt the wait; retrying keeps the child from being left unreaped.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform::dos
