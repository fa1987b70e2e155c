#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/test_environment.h"

namespace voldex::test {

// A fresh C:\WINDOWS for each test, with helpers for the bytes of the
// settings file in it.
class SettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path WindowsFile(std::string_view name) const {
    return home_.WindowsDir() / name;
  }
  void WriteWindowsFile(std::string_view name, std::string_view bytes) const {
    std::ofstream(WindowsFile(name), std::ios::binary) << bytes;
  }
  std::string ReadWindowsFile(std::string_view name) const {
    std::ifstream in(WindowsFile(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteIni(std::string_view bytes) const { WriteWindowsFile("VOLDEX.INI", bytes); }
  std::string ReadIni() const { return ReadWindowsFile("VOLDEX.INI"); }

  ScopedVoldexHome home_;
};

}  // namespace voldex::test
