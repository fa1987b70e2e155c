/*
 * Starts a program through posix_spawn and leaves its end to a background thread. SpawnDetached
 * collects the redirections, the directory and the session flag in a SpawnActions object, which
 * must live until the spawn call has returned. Only a successful start reaches ReapWhenDone, so
 * there is a child to wait for.
 */
#include "platform/gui/services/detached_spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace platform::gui {
namespace {

// Ties both spawn objects to a scope, so that each way out of SpawnDetached destroys them. Copying
// is barred because two owners would destroy them twice.
class SpawnActions {
 public:
  SpawnActions() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  ~SpawnActions() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  posix_spawn_file_actions_t* actions() { return &actions_; }
  posix_spawnattr_t* attributes() { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

void ReapWhenDone(pid_t child) {
  try {
    std::thread([child] {
      // A signal can interrupt the wait, which is then repeated; any other error ends the thread.
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // Without a thread the child stays a zombie until we end; it runs all the same.
  }
}

}  // namespace

int SpawnDetached(const std::vector<std::string>& argv,
                  const std::filesystem::path& workingDirectory, bool quiet) {
  if (argv.empty()) return ENOENT;
  std::vector<char*> pointers;
  // These pointers borrow the strings of argv, and the list must end with a null pointer.
  for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);

  SpawnActions spawn;
  posix_spawn_file_actions_addopen(spawn.actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (quiet) {
    posix_spawn_file_actions_addopen(spawn.actions(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(spawn.actions(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (!workingDirectory.empty()) {
    posix_spawn_file_actions_addchdir_np(spawn.actions(), workingDirectory.c_str());
  }
  // A session of its own: the program outlives our terminal and our signals.
  posix_spawnattr_setflags(spawn.attributes(), POSIX_SPAWN_SETSID);

  pid_t child = 0;
  // There is no PATH search here, and the error comes back as the result instead of in errno.
  const int error = posix_spawn(&child, pointers.front(), spawn.actions(), spawn.attributes(),
                                pointers.data(), environ);
  if (error != 0) return error;
  ReapWhenDone(child);
  return 0;
}

}  // namespace platform::gui
