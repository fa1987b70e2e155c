#pragma once

#include <cstddef>
#include <cstdint>

#include "arclist/archive_state.h"

namespace voldex::fuzz {

using Reader = void (*)(arclist::ArchiveState&);

// Runs the reader over the bytes as an archive opened through the DOS file
// layer, and traps when the state it leaves breaks what every walk must
// keep: a known status, at most 2047 members in a table of 2048 records,
// well-formed member records and totals that add up.
void FuzzReader(Reader reader, const std::uint8_t* data, std::size_t size);

}  // namespace voldex::fuzz
