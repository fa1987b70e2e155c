#pragma once

#include <cstdint>
#include <vector>

#include "catalog/model/volume.h"

namespace voldex {

// Builds a volume's file list in stored-name order, files with equal names in
// the order they came, and chains each directory's files in the same order.
// The order is settled once, when the list is finished: one sort of compact
// name keys costs far less than finding each file's place in a growing list,
// whether by walking it (quadratic on a big disk) or through a tree index.
class FileListBuilder {
 public:
  // Takes the next file found; its name and directory must be set.
  void InsertFileByName(FileRecord* file);
  // Links every file taken into the list and into its directory's chain
  // (next and nextInDirectory) and answers the head, rest when there are
  // none. The last file's next is rest: a list that goes on after these
  // files. The directories' chains must start empty.
  FileRecord* Finish(FileRecord* rest = nullptr);

 private:
  // A file's place: its stored name as two numbers that compare like the
  // name's bytes, then the order in which it came.
  struct Place {
    std::uint64_t nameHigh;
    std::uint32_t nameLow;
    std::uint32_t arrival;
    auto operator<=>(const Place&) const = default;
  };

  std::vector<FileRecord*> files_;  // in the order they came
  std::vector<Place> places_;
};

}  // namespace voldex
