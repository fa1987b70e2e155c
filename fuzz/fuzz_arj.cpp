/*
 * Hands each fuzzer input to FuzzReader with ReadArj as the reader.
 */
#include "arclist/arj_reader.h"
#include "fuzz/reader_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  voldex::fuzz::FuzzReader(voldex::arclist::ReadArj, data, size);
  return 0;
}
