// The listing companion's reader over any bytes: after its header, the
// input, then one whole block. Bounds are the sanitizers' to check; the
// target traps when damaged bytes in front hide the whole block behind them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "arclist/listing_companion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace voldex::arclist;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  std::array<MemberRecord, 2> group{};
  group[0][member_field::kKind] = record_kind::kArchive;
  group[1][member_field::kKind] = record_kind::kMember;
  ArchiveDetail detail{"dir/archive.zip",
                       {MemberDetail{std::string(input.substr(0, 64)), 1, 1, -1, "stored"}}};
  constexpr std::uint64_t kOrdinal = 7;

  ListingCompanion companion;
  companion.Take(std::string(CompanionHeader()) + std::string(input) +
                 EncodeCompanionBlock(kOrdinal, group, detail));
  const ArchiveDetail* found = companion.Find(kOrdinal, group);
  if (found == nullptr) __builtin_trap();

  // The input alone, as a whole companion and as bytes appended to one.
  ListingCompanion alone;
  alone.Take(input);
  alone.Take(input);
  static_cast<void>(alone.Find(0, group));
  return 0;
}
