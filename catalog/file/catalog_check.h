#pragma once

#include <cstdint>
#include <string_view>

namespace voldex {

// What the first 75 bytes of a file say about it before it is loaded.
enum class CatalogFileKind {
  kCatalog,      // a catalog of this release
  kVersion2,     // a catalog of the second release, refused
  kNotACatalog,  // shorter than a header, or another program's file
  kCannotOpen,   // see the DOS error
};

struct CatalogFileCheck {
  CatalogFileKind kind = CatalogFileKind::kCannotOpen;
  std::uint16_t dosError = 0;  // set with kCannotOpen (2 when the file does not exist)
};

// Opens the file, reads its header and closes it again.
CatalogFileCheck CheckCatalogFile(std::string_view dosPath);

}  // namespace voldex
