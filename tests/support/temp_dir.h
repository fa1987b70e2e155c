#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace voldex::test {

// A fresh directory under the system temporary directory, removed with all
// its contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the directory (parents made as needed), answers its path.
  std::filesystem::path WriteFile(std::string_view relative, std::string_view bytes) const;
  std::string ReadFile(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace voldex::test
