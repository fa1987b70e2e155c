#pragma once

#include <cstddef>

namespace platform {

// Memory for large blocks of records that are filled right away, such as a
// catalog being loaded. The pages are mapped in one go instead of one fault
// at a time, which on virtual machines is the larger part of loading a big
// catalog. Small blocks come from the ordinary heap. Answers nullptr when
// no memory is left.
void* AllocateFilledSoon(std::size_t bytes);
// Releases a block from AllocateFilledSoon; bytes is the size it was given.
void ReleaseFilledSoon(void* block, std::size_t bytes);

}  // namespace platform
