#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace voldex {

// Stable storage for the records of one volume: records never move once
// made, so the links between them stay valid, and a volume of 200,000 files
// costs a few dozen allocations instead of 200,000. Chunks grow from small
// (a floppy holds a handful of files) to large.
template <typename Record>
class RecordPool {
 public:
  Record* New() {
    if (chunks_.empty() || usedInLast_ == lastChunkSize_) {
      lastChunkSize_ = chunks_.empty() ? kFirstChunk : std::min(lastChunkSize_ * 2, kLargestChunk);
      chunks_.push_back(std::make_unique<Record[]>(lastChunkSize_));
      usedInLast_ = 0;
    }
    return &chunks_.back()[usedInLast_++];
  }

 private:
  static constexpr std::size_t kFirstChunk = 16;
  static constexpr std::size_t kLargestChunk = 8192;
  std::vector<std::unique_ptr<Record[]>> chunks_;
  std::size_t lastChunkSize_ = 0;
  std::size_t usedInLast_ = 0;
};

}  // namespace voldex
