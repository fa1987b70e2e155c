#pragma once

#include <cstdint>
#include <filesystem>

#include "catalog/model/catalog.h"
#include "platform/dos/dos_error.h"
#include "settings/dbf_fields.h"

namespace voldex {

struct DbaseExportResult {
  platform::dos::DosError error = platform::dos::kNoError;
  std::int64_t records = 0;  // the records the table holds; 0 after a failure

  bool ok() const { return error == platform::dos::kNoError; }
};

// Writes every file of the in-group volumes, in catalog order and each
// volume's name order, as one record of a dBase III table at the host path
// target, with FILE and the chosen fields. The table holds the catalog
// file's 16-bit view, the one the records give (8.3 names, stored paths,
// date words, sizes up to 2 GiB); a file only the whole disk knows has no
// record of that view and stays out. The header counts the records
// written, which is the group's file count of that view.
//
// The table is written under a temporary name beside target and moved into
// place only once it is whole and on the disk: a failure (the directory
// missing or read-only, the disk full) answers its DOS error and leaves no
// partial table, and a table already at target as it was.
[[nodiscard]] DbaseExportResult ExportDbaseTable(const Catalog& catalog,
                                                 const DbfFieldChoice& choice,
                                                 const std::filesystem::path& target);

}  // namespace voldex
