#pragma once

#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"

namespace voldex {

// Which files the catalog reports list: the 16-bit view's, the records the
// catalog file holds, or the whole disk's, the host-only files included.
enum class ReportView { kDos, kWholeDisk };

// The volume's files in its own file order.
std::vector<const FileRecord*> VolumeFiles(const Volume& volume, ReportView view);

// The files of the catalog's in-group volumes in name order: by stored name
// in the 16-bit view, by the name shown (a to z folded, then byte by byte)
// for the whole disk; files of equal names in the order met.
std::vector<const FileRecord*> SortedReportFiles(const Catalog& catalog, ReportView view);

// Whether two files bear exactly the same name (stored, or shown).
bool SameReportName(const FileRecord& a, const FileRecord& b, ReportView view);

}  // namespace voldex
