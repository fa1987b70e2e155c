#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

#include "catalog/model/catalog.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_file.h"

namespace voldex::cli {

// Whether anything stands at the path, a dangling link included.
bool SomethingIsAt(const std::filesystem::path& path);

// Whether the target is the loaded catalog's own file, which not even
// --force lets a command's output replace.
bool IsTheCatalogFile(const std::filesystem::path& target, const Catalog& catalog);

// Whether a command may write its file there: not when something is there
// already and replace is not set (err says so).
[[nodiscard]] bool MayWriteOutputFile(const std::filesystem::path& target, bool replace,
                                      std::ostream& err);

// Writes the file a command makes: beside the target under a temporary name,
// moved into place only once whole, so that a failure leaves nothing behind
// and an older file as it was. A command never overwrites what it did not
// create: an existing target is refused as MayWriteOutputFile says. write fills
// the open file and answers its first DOS error. Answers kExitOk, or
// kExitFailed after telling err why.
[[nodiscard]] int WriteOutputFile(
    const std::filesystem::path& target, bool replace,
    const std::function<platform::dos::DosError(platform::dos::DosFile&)>& write,
    std::ostream& err);

}  // namespace voldex::cli
