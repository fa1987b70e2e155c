/*
 * Runs one command line through RunCli inside the test process, with string streams as stdout and
 * stderr, and returns its status and both texts.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

namespace voldex::cli {

// What one voldex-cli command line did.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

inline CliResult RunCommand(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(arguments, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace voldex::cli
