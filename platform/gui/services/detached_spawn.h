#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::gui {

// Starts a host program (argv[0] is its path) in a session of its own and
// does not wait for it: a helper thread reaps it when it ends, so that no
// zombie stays behind. The child reads /dev/null; with quiet its output goes
// there too, otherwise it shares ours. It starts in workingDirectory unless
// that is empty. Answers 0, or the errno of the failed start (a program that
// cannot be executed is reported here, not by a later exit status).
int SpawnDetached(const std::vector<std::string>& argv,
                  const std::filesystem::path& workingDirectory, bool quiet);

}  // namespace platform::gui
