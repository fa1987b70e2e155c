#pragma once

#include <string>
#include <unordered_map>

#include "catalog/model/volume.h"

namespace voldex::cli {

// The whole-disk paths of directories, each worked out once: a listing
// asks for the same directory's path for every file in it.
class DirectoryPaths {
 public:
  // WholeDirectoryPath of the directory; "" for none.
  const std::string& Of(const DirectoryRecord* directory);

 private:
  std::unordered_map<const DirectoryRecord*, std::string> paths_;
};

}  // namespace voldex::cli
