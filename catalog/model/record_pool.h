#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "catalog/model/record_arena.h"
#include "platform/memory/page_allocation.h"

namespace voldex {

// Stable storage for the records of one volume: records never move once
// made, so the links between them stay valid, and a volume of 200,000 files
// costs a few dozen allocations instead of 200,000. Chunks grow from small
// (a floppy holds a handful of files) to large, unless the caller reserves
// what it knows is coming. With an arena, chunks come from the arena and go
// with it.
template <typename Record>
class RecordPool {
  static_assert(std::is_trivially_destructible_v<Record>,
                "records are released with their chunk, without destructors");
  static_assert(alignof(Record) <= alignof(std::max_align_t));

 public:
  RecordPool() = default;
  ~RecordPool() {
    for (const Chunk& chunk : chunks_) {
      if (!chunk.fromArena) platform::ReleaseFilledSoon(chunk.memory, chunk.bytes);
    }
  }
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;

  Record* New() {
    if (chunks_.empty() || used_ == capacity_) {
      AddChunk(std::clamp(capacity_ * 2, kFirstChunk, kLargestChunk));
    }
    return new (static_cast<std::byte*>(chunks_.back().memory) + used_++ * sizeof(Record)) Record();
  }

  // Takes the memory of later chunks from the arena, which must outlive the pool.
  void UseArena(RecordArena* arena) { arena_ = arena; }

  // Makes room for count more records in one piece of memory.
  void Reserve(std::size_t count) {
    if (count == 0 || (!chunks_.empty() && capacity_ - used_ >= count)) return;
    AddChunk(count);
  }

 private:
  struct Chunk {
    void* memory;
    std::size_t bytes;
    bool fromArena;
  };

  void AddChunk(std::size_t records) {
    const std::size_t bytes = records * sizeof(Record);
    void* memory = arena_ ? arena_->Allocate(bytes) : platform::AllocateFilledSoon(bytes);
    if (memory == nullptr) throw std::bad_alloc();
    chunks_.push_back({memory, bytes, arena_ != nullptr});
    capacity_ = records;
    used_ = 0;
  }

  static constexpr std::size_t kFirstChunk = 16;
  static constexpr std::size_t kLargestChunk = 8192;
  RecordArena* arena_ = nullptr;
  std::vector<Chunk> chunks_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace voldex
