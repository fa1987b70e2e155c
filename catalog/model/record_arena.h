#pragma once

#include <cstddef>
#include <vector>

namespace voldex {

// Memory shared by the volumes of one catalog load: the loader knows roughly
// how much is coming and takes it in a few large regions instead of a chunk
// per volume. Nothing is freed before the arena goes, which happens when the
// last volume made from it is released.
class RecordArena {
 public:
  // expectedBytes only sizes the first region; the arena grows as needed.
  explicit RecordArena(std::size_t expectedBytes);
  ~RecordArena();
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;

  // Memory for records, aligned for any of them; throws std::bad_alloc.
  void* Allocate(std::size_t bytes);

 private:
  struct Region {
    void* memory;
    std::size_t size;
    std::size_t used;
  };
  std::vector<Region> regions_;
  std::size_t nextRegionSize_;
};

}  // namespace voldex
