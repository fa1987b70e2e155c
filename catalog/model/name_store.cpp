#include "catalog/model/name_store.h"

#include <algorithm>
#include <cstring>

#include "catalog/model/record_arena.h"

namespace voldex {

std::string_view NameStore::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (capacity_ - used_ < text.size()) {
    // A name longer than a chunk gets a chunk of its own size.
    capacity_ = std::max(kChunkSize, text.size());
    if (arena_ != nullptr) {
      chunk_ = static_cast<char*>(arena_->Allocate(capacity_));
    } else {
      chunks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
      chunk_ = chunks_.back().get();
    }
    used_ = 0;
  }
  char* copy = chunk_ + used_;
  std::memcpy(copy, text.data(), text.size());
  used_ += text.size();
  return {copy, text.size()};
}

}  // namespace voldex
