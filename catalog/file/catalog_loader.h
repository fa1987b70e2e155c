#pragma once

#include <cstdint>
#include <functional>

#include "catalog/file/load_result.h"
#include "catalog/model/catalog.h"

namespace voldex {

// Receives the meter value (0, then steps of 5) while a catalog loads; the
// caller moves the meter and lets pending messages run.
using LoadMeter = std::function<void(int meterValue)>;

// Fills the catalog from the file at catalog.path, whose host file becomes
// catalog.hostPath, and answers how the load ended (load_result.h). What
// the companion file beside it holds for each volume is added after the
// records (companion_file.h); a companion that is missing, damaged or stale
// leaves volumes with their 16-bit view and never fails the load. A
// catalog just loaded counts as unmodified; one whose file ended short of
// its records loads what is there and counts as incomplete. After a failure
// nothing loaded is kept.
[[nodiscard]] LoadResult LoadCatalog(Catalog& catalog, const LoadMeter& meter = {});

}  // namespace voldex
