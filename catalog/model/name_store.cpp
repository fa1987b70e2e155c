#include "catalog/model/name_store.h"

#include <algorithm>
#include <cstring>

namespace voldex {

std::string_view NameStore::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (capacity_ - used_ < text.size()) {
    // A name longer than a chunk gets a chunk of its own size.
    capacity_ = std::max(kChunkSize, text.size());
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
    used_ = 0;
  }
  char* copy = chunks_.back().get() + used_;
  std::memcpy(copy, text.data(), text.size());
  used_ += text.size();
  return {copy, text.size()};
}

}  // namespace voldex
