#pragma once

#include <cstddef>

namespace platform {

// Memory for large blocks of records that are filled right away, such as a
// catalog being loaded. On virtual machines taking fresh pages one fault at
// a time is the larger part of loading a big catalog, so these blocks come
// pre-mapped or in huge pages. Small blocks come from the ordinary heap.
// Both answer nullptr when no memory is left.

// A block of exactly this size, mapped at once.
void* AllocateFilledSoon(std::size_t bytes);
void ReleaseFilledSoon(void* block, std::size_t bytes);

// A large region whose pages are mapped as they are first touched, in huge
// pages where the host allows it; untouched parts cost no memory.
void* ReserveRegion(std::size_t bytes);
void ReleaseRegion(void* region, std::size_t bytes);

}  // namespace platform
