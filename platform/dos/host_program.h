#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

// Where a host program of that name lives: the first on PATH, else in the
// system directories that hold administration tools (/usr/sbin, /sbin),
// which an ordinary user's PATH often leaves out.
std::optional<std::filesystem::path> FindHostProgram(std::string_view name);

// Runs a program with these arguments (the program's name first), without
// a shell, with no input and its output discarded, and waits for it.
// Answers its exit status, or -1 when it could not run or did not exit.
int RunHostProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace platform::dos
