/*
 * Classifies a file by reading one header record and testing it first for the present layout, then
 * for version 2.
 */
#include "catalog/file/catalog_check.h"

#include "catalog/file/catalog_header.h"
#include "platform/dos/dos_file.h"

namespace voldex {

CatalogFileCheck CheckCatalogFile(std::string_view dosPath) {
  platform::dos::DosFile file;
  if (const auto error = file.Open(dosPath, platform::dos::OpenMode::kRead);
      error != platform::dos::kNoError) {
    return {CatalogFileKind::kCannotOpen, error};
  }
  RecordBytes header{};
  std::size_t got = 0;
  // A failed read counts the same as a file shorter than a header; its DOS error is not passed on.
  if (file.Read(header.data(), header.size(), got) != platform::dos::kNoError ||
      got < header.size()) {
    return {CatalogFileKind::kNotACatalog, 0};
  }
  if (IsCatalogHeader(header)) return {CatalogFileKind::kCatalog, 0};
  return {IsVersion2Header(header) ? CatalogFileKind::kVersion2 : CatalogFileKind::kNotACatalog, 0};
}

}  // namespace voldex
