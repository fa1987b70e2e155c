#pragma once

#include <cstdio>
#include <string>

namespace voldex::test {

// What a shell command line prints on its standard output, all of it;
// empty when it cannot be started.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, got);
    }
    pclose(pipe);
  }
  return output;
}

}  // namespace voldex::test
