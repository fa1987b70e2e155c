#include "platform/memory/page_allocation.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {

namespace {
// Below this the heap serves better: mapping has a fixed cost per block.
constexpr std::size_t kMappedFrom = 256 * 1024;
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

}  // namespace platform
