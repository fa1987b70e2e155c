/*
 * Passes each fuzzer input unchanged to FuzzCompanion, which does the checking.
 */
#include "fuzz/companion_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  voldex::fuzz::FuzzCompanion(data, size);
  return 0;
}
