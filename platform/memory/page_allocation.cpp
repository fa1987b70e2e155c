#include "platform/memory/page_allocation.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {
// Below this the heap serves better: mapping has a fixed cost per block.
constexpr std::size_t kMappedFrom = 256 * 1024;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
}  // namespace

void* AllocateFilledSoon(std::size_t bytes) {
  if (bytes < kMappedFrom) return std::malloc(bytes);
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void ReleaseFilledSoon(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  if (bytes < kMappedFrom) {
    std::free(block);
  } else {
    munmap(block, bytes);
  }
}

void* ReserveRegion(std::size_t bytes) {
  void* region = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return nullptr;
  // Huge pages need 2 MiB alignment; the advice is only a hint, so a host
  // without them still works.
  const auto start = (reinterpret_cast<std::uintptr_t>(region) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(region) + bytes) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  return region;
}

void ReleaseRegion(void* region, std::size_t bytes) {
  if (region != nullptr) munmap(region, bytes);
}

}  // namespace platform
