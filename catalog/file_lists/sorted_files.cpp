#include "catalog/file_lists/sorted_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace voldex {

namespace {

// A stored name holds at most 11 bytes.
constexpr std::size_t kNameBytes = file_field::kNameWidth - 1;
constexpr std::size_t kDigits = kNameBytes;
constexpr int kPlaceBits = 40;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;

// A file's stored name packed so that comparing the two words compares the
// names byte by byte (the zeros after a shorter name sort it first), and
// its place in the input, which no sort needs: the sort below is stable.
// 40 bits of place outnumber the records any memory holds.
struct NameKey {
  std::uint64_t high;  // name bytes 0 to 7, byte 0 the highest
  std::uint64_t low;   // name bytes 8 to 10 in the top three bytes, then the place

  unsigned Digit(std::size_t position) const {
    return position < 8 ? static_cast<unsigned>(high >> (56 - 8 * position)) & 0xFF
                        : static_cast<unsigned>(low >> (56 - 8 * (position - 8))) & 0xFF;
  }
  std::size_t Place() const { return static_cast<std::size_t>(low & kPlaceMask); }
};

std::uint64_t BigEndianWord(const unsigned char* bytes) {
  std::uint64_t word = 0;
  for (int i = 0; i < 8; ++i) word = word << 8 | bytes[i];
  return word;
}

NameKey KeyOf(const FileRecord& file, std::size_t place) {
  unsigned char name[16] = {};
  const std::string_view stored = file.Name();
  std::memcpy(name, stored.data(), stored.size());
  return {BigEndianWord(name), (BigEndianWord(name + 8) & ~kPlaceMask) | place};
}

using Histograms = std::array<std::array<std::size_t, 256>, kDigits>;

// The keys of the 16-bit view's files of the group's volumes, in the order
// met, with the count of each byte value at each name position.
class GroupFiles {
 public:
  explicit GroupFiles(const Catalog& catalog) {
    std::size_t count = 0;
    for (const auto& volume : catalog.volumes) {
      if (volume->inGroup) count += static_cast<std::size_t>(volume->FileCount());
    }
    files_.reserve(count);
    keys_.reserve(count);
    for (const auto& volume : catalog.volumes) {
      if (!volume->inGroup) continue;
      for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
        if (!file->inDosView) continue;
        const NameKey key = KeyOf(*file, files_.size());
        for (std::size_t d = 0; d < kDigits; ++d) ++histograms_[d][key.Digit(d)];
        keys_.push_back(key);
        files_.push_back(file);
      }
    }
  }

  // Sorts the keys by name, stably: one counting pass per name position,
  // last position first, leaving out the positions where all names agree.
  void SortByName() {
    std::vector<NameKey> spare(keys_.size());
    for (std::size_t d = kDigits; d-- > 0;) {
      std::array<std::size_t, 256>& counts = histograms_[d];
      if (std::find(counts.begin(), counts.end(), keys_.size()) != counts.end()) continue;
      std::size_t start = 0;
      for (std::size_t& count : counts) start += std::exchange(count, start);
      for (const NameKey& key : keys_) spare[counts[key.Digit(d)]++] = key;
      keys_.swap(spare);
    }
  }

  std::vector<FileRecord*> InKeyOrder() const {
    std::vector<FileRecord*> sorted;
    sorted.reserve(keys_.size());
    for (const NameKey& key : keys_) sorted.push_back(files_[key.Place()]);
    return sorted;
  }

 private:
  std::vector<FileRecord*> files_;  // in the order met
  std::vector<NameKey> keys_;
  Histograms histograms_{};
};

}  // namespace

std::vector<FileRecord*> BuildSortedFiles(const Catalog& catalog) {
  GroupFiles files(catalog);
  files.SortByName();
  return files.InKeyOrder();
}

}  // namespace voldex
