#pragma once

#include <cstdint>
#include <span>

#include "catalog/model/catalog.h"

namespace voldex::companion {

// Where a companion's bytes come from: its file, read a section at a time,
// or bytes in memory.
class CompanionSource {
 public:
  virtual ~CompanionSource() = default;
  virtual std::uint64_t size() const = 0;
  // Fills out with the bytes at offset; false when they cannot all be read.
  [[nodiscard]] virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
};

class MemoryCompanion final : public CompanionSource {
 public:
  explicit MemoryCompanion(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool Read(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// Gives each volume of a catalog just loaded what its section of the
// companion holds: host names, sizes, times, parents, the directories and
// files outside the 16-bit view, the true used and free space. A volume
// without a whole, matching section keeps its 16-bit view; nothing of the
// records changes, whatever the bytes are. Totals and order are the
// caller's to bring up to date.
void ApplyCompanion(Catalog& catalog, CompanionSource& source);

}  // namespace voldex::companion
