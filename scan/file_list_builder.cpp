#include "scan/file_list_builder.h"

#include <algorithm>
#include <array>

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

void FileListBuilder::InsertFileByName(FileRecord* file) {
  static_assert(file_field::kNameWidth == sizeof(std::uint64_t) + sizeof(std::uint32_t));
  // Zeros after the name keep the order of the texts: a shorter name sorts
  // before every longer one that starts with it.
  std::array<std::uint8_t, file_field::kNameWidth> padded{};
  const std::string_view name = file->Name();
  std::copy(name.begin(), name.end(), padded.begin());
  places_.push_back({ReadBigEndian<std::uint64_t>(padded.data()),
                     ReadBigEndian<std::uint32_t>(padded.data() + sizeof(std::uint64_t)),
                     static_cast<std::uint32_t>(files_.size())});
  files_.push_back(file);
}

FileRecord* FileListBuilder::Finish(FileRecord* rest) {
  std::sort(places_.begin(), places_.end());
  // Linking from the last file backwards puts each at the head of its lists.
  FileRecord* first = rest;
  for (auto place = places_.rbegin(); place != places_.rend(); ++place) {
    FileRecord* file = files_[place->arrival];
    file->next = first;
    first = file;
    if (file->directory != nullptr) {
      file->nextInDirectory = file->directory->firstFile;
      file->directory->firstFile = file;
    }
  }
  return first;
}

}  // namespace voldex
