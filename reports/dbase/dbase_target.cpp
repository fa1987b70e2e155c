/*
 * Derives the table's path from the catalog's by cutting the file name at its extension and
 * appending the new one.
 */
#include "reports/dbase/dbase_target.h"

#include "platform/text/ascii_case.h"

namespace voldex {

namespace {

constexpr std::string_view kCatalogExtension = ".CAT";
constexpr std::string_view kTableExtension = ".DBF";

}  // namespace

std::string DbaseTablePath(std::string_view catalogPath) {
  const std::size_t slash = catalogPath.find_last_of("\\:");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  // The capitals serve only the search; the result is cut from the path as given, so
  // C:\OLD.CATS\my.cat becomes C:\OLD.CATS\my.DBF.
  const std::string name = platform::ToUpperAscii(catalogPath.substr(nameStart));
  const std::size_t extension = name.find(kCatalogExtension);
  const std::size_t kept =
      extension == std::string::npos ? catalogPath.size() : nameStart + extension;
  return std::string(catalogPath.substr(0, kept)) + std::string(kTableExtension);
}

}  // namespace voldex
