#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace voldex::cli {

// Exit statuses of voldex-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs one voldex-cli command line (without the program name); results go to
// out, usage errors to err. Messages of the program itself go through the
// message-box service.
[[nodiscard]] int RunCli(const std::vector<std::string>& arguments, std::ostream& out,
                         std::ostream& err);

}  // namespace voldex::cli
