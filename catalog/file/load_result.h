#pragma once

#include <cstdint>

#include "platform/dos/dos_error.h"

namespace voldex {

// How a catalog load ended: loaded, stopped by a DOS error, or stopped by
// what the reader found in the file. The reader's own outcomes keep the
// numbers the load error message has always shown.
enum class LoadOutcome : std::uint16_t {
  kLoaded = 0,
  kDosError = 1,
  // A record that does not belong where it stands.
  kUnknownRecordKind = 102,
  // The file holds more volumes than a catalog can.
  kTooManyVolumes = 103,
};

struct LoadResult {
  LoadOutcome outcome = LoadOutcome::kLoaded;
  platform::dos::DosError dosError = platform::dos::kNoError;  // with kDosError only

  static LoadResult FromDosError(platform::dos::DosError error) {
    return error == platform::dos::kNoError ? LoadResult{}
                                            : LoadResult{LoadOutcome::kDosError, error};
  }
  bool ok() const { return outcome == LoadOutcome::kLoaded; }
  // The number the load error message shows: the DOS error, or the
  // outcome's own number.
  std::uint16_t ShownNumber() const {
    return outcome == LoadOutcome::kDosError ? dosError : static_cast<std::uint16_t>(outcome);
  }
  bool operator==(const LoadResult&) const = default;
};

}  // namespace voldex
