/*
 * Hands RunCli the arguments after the program name and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return voldex::cli::RunCli(arguments, std::cout, std::cerr);
}
