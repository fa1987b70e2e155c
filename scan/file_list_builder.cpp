#include "scan/file_list_builder.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "catalog/model/record_layout.h"

namespace voldex {

namespace {

template <typename Number>
Number ReadBigEndian(const std::uint8_t* bytes) {
  Number value = 0;
  for (std::size_t i = 0; i < sizeof(Number); ++i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

StoredNameKey StoredNameKey::Of(const FileRecord& file) {
  static_assert(file_field::kNameWidth == sizeof(std::uint64_t) + sizeof(std::uint32_t));
  // Padding with zeros after the name keeps the order of the texts: a shorter
  // name sorts before every longer one that starts with it.
  std::array<std::uint8_t, file_field::kNameWidth> padded{};
  const std::string_view name = file.Name();
  std::copy(name.begin(), name.end(), padded.begin());
  return {ReadBigEndian<std::uint64_t>(padded.data()),
          ReadBigEndian<std::uint32_t>(padded.data() + sizeof(std::uint64_t))};
}

FileListBuilder::LastWithName::iterator FileListBuilder::GreatestNotAbove(
    const StoredNameKey& key) {
  if (lastInserted_ != lastWithName_.end() && lastInserted_->first <= key) {
    const auto next = std::next(lastInserted_);
    if (next == lastWithName_.end() || key < next->first) return lastInserted_;
    if (next->first == key) return next;
  }
  const auto above = lastWithName_.upper_bound(key);
  return above == lastWithName_.begin() ? lastWithName_.end() : std::prev(above);
}

void FileListBuilder::InsertFileByName(FileRecord* file) {
  const StoredNameKey key = StoredNameKey::Of(*file);
  const auto place = GreatestNotAbove(key);
  if (place == lastWithName_.end()) {
    file->next = first_;
    first_ = file;
    lastInserted_ = lastWithName_.emplace_hint(lastWithName_.begin(), key, file);
    return;
  }
  FileRecord* before = place->second;
  file->next = before->next;
  before->next = file;
  if (place->first == key) {
    place->second = file;
    lastInserted_ = place;
  } else {
    lastInserted_ = lastWithName_.emplace_hint(std::next(place), key, file);
  }
}

}  // namespace voldex
