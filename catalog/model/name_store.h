#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace voldex {

class RecordArena;

// Keeps the host's names of a volume's files and directories: one copy of
// each in large chunks, so a volume of 200,000 long names costs a handful of
// allocations and every name stays where it is until the volume goes.
class NameStore {
 public:
  NameStore() = default;
  NameStore(const NameStore&) = delete;
  NameStore& operator=(const NameStore&) = delete;

  // A lasting copy of the text; the empty text needs none.
  std::string_view Keep(std::string_view text);
  // Takes later chunks from an arena that outlives the names: a load of
  // millions of names then faults in few large pages.
  void UseArena(RecordArena* arena) { arena_ = arena; }

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;
  RecordArena* arena_ = nullptr;
  std::vector<std::unique_ptr<char[]>> chunks_;  // those not from the arena
  char* chunk_ = nullptr;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace voldex
