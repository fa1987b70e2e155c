#pragma once

#include <cstddef>
#include <cstdint>

namespace voldex::fuzz {

// Applies the bytes as the companion file of a small fixed catalog of two
// volumes, twice: as they are, and with each section's key set to the key
// of a volume (the sections in turn) and its checksum made to hold, so that
// the section decoder sees every input. Traps when a volume's records
// changed or its lists, chains or parents are no longer sound.
void FuzzCompanion(const std::uint8_t* data, std::size_t size);

}  // namespace voldex::fuzz
