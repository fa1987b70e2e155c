#pragma once

#include <cstdint>
#include <span>

#include "catalog/model/volume.h"
#include "reports/dbase/dbase_table_layout.h"

namespace voldex {

// The largest size the 8 digits of SIZE hold; a larger file is written as
// this, so that its digits never run into the next field.
inline constexpr std::int32_t kLargestDbaseSize = 99'999'999;

// Writes the record of a file as the 16-bit catalog holds it (its stored
// name, its directory's stored path cut to 36 characters, its date word,
// its size up to kLargestDbaseSize) over record, which is
// layout.RecordLength() bytes: every field starts blank and takes its text
// from its own start. A date word that names no day of the calendar (day
// or month 0, 31 February) leaves DATE blank, the empty date of a dBase
// table, rather than a date no reader accepts.
void FillDbaseRecord(const DbaseTableLayout& layout, const Volume& volume, const FileRecord& file,
                     std::span<std::uint8_t> record);

}  // namespace voldex
