/*
 * Hands out memory from the front of large regions by advancing an offset. Single blocks cannot be
 * returned; the destructor releases whole regions.
 */
#include "catalog/model/record_arena.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "platform/memory/page_allocation.h"

namespace voldex {

namespace {
constexpr std::size_t kSmallestRegion = 4 * 1024 * 1024;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
}  // namespace

RecordArena::RecordArena(std::size_t expectedBytes)
    : nextRegionSize_(std::max(expectedBytes, kSmallestRegion)) {}

RecordArena::~RecordArena() {
  for (const Region& region : regions_) platform::ReleaseRegion(region.memory, region.size);
}

void* RecordArena::Allocate(std::size_t bytes) {
  // Rounds up to a multiple of the alignment, which keeps the next block aligned too: with 16, 75
  // becomes 80.
  bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
  // Only the last region is tried, so whatever an earlier one had left stays unused.
  if (regions_.empty() || regions_.back().size - regions_.back().used < bytes) {
    const std::size_t size = std::max(nextRegionSize_, bytes);
    void* memory = platform::ReserveRegion(size);
    if (memory == nullptr) throw std::bad_alloc();
    regions_.push_back({memory, size, 0});
    nextRegionSize_ = size;
  }
  Region& region = regions_.back();
  void* block = static_cast<std::byte*>(region.memory) + region.used;
  region.used += bytes;
  return block;
}

}  // namespace voldex
