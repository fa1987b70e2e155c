/*
 * Builds the fixed-column lines of the volume list and the tab-separated lines of the label
 * program's input. A list line carries its volume's catalog position as text, and VolumeOfListLine
 * reads it back, so both rely on the same column constants. WriteDiskLabelInput gathers all input
 * lines in memory before it creates the file.
 */
#include "reports/dialogs/disk_label_lines.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "platform/dos/dos_file.h"

namespace voldex {

namespace {

constexpr std::size_t kListLineLength = 75;
constexpr std::size_t kDescriptionColumn = 14;
constexpr std::size_t kPositionColumn = 70;
constexpr std::size_t kPositionWidth = 4;
constexpr std::size_t kInputLineLimit = 255;

// Puts the text into the line from the column on, cut where the room ends.
void Place(std::string& line, std::size_t column, std::string_view text, std::size_t room) {
  const std::size_t length = std::min(text.size(), room);
  // As many characters go out as come in, so the line keeps its length and the later columns stay
  // in place.
  line.replace(column, length, text.substr(0, length));
}

}  // namespace

std::string DiskLabelListLine(const Volume& volume, int position) {
  std::string line(kListLineLength, ' ');
  Place(line, 0, volume.Id(), kDescriptionColumn);
  Place(line, kDescriptionColumn, volume.Description(), kPositionColumn - kDescriptionColumn);
  std::string number = std::to_string(position);
  // Position 7 becomes three blanks and a 7, which then stands in column 73.
  if (number.size() < kPositionWidth) number.insert(0, kPositionWidth - number.size(), ' ');
  Place(line, kPositionColumn, number, kPositionWidth);
  return line;
}

const Volume* VolumeOfListLine(const Catalog& catalog, std::string_view line) {
  if (line.size() < kPositionColumn) return nullptr;
  std::string_view field = line.substr(kPositionColumn, kPositionWidth);
  // In an all-blank field the search finds nothing; the limit then empties the field, and the
  // conversion below fails instead of reading past it.
  field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
  int position = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), position);
  // The conversion accepts a minus sign, so the lower bound is needed as well; positions count
  // from 1, the vector from 0.
  if (error != std::errc() || end == field.data() || position < 1 ||
      static_cast<std::size_t>(position) > catalog.volumes.size()) {
    return nullptr;
  }
  return catalog.volumes[static_cast<std::size_t>(position - 1)].get();
}

std::string DiskLabelInputLine(const Volume& volume) {
  std::string line;
  for (const std::string_view field :
       {volume.Id(), volume.Description(), volume.Group(), volume.Location(), volume.Owner()}) {
    line.append(field);
    line.push_back('\t');
  }
  // The limit counts the tabs too, and a longer line loses its end, the owner first.
  if (line.size() > kInputLineLimit) line.resize(kInputLineLimit);
  return line;
}

platform::dos::DosError WriteDiskLabelInput(std::span<const Volume* const> volumes) {
  std::string text;
  for (const Volume* volume : volumes) text += DiskLabelInputLine(*volume) + "\r\n";
  platform::dos::DosFile file;
  if (const auto error = file.Create(kDiskLabelInputName)) return error;
  if (const auto error = file.Write(text.data(), text.size())) return error;
  // Closing can fail as well, and its error counts as a failed write.
  return file.Close();
}

}  // namespace voldex
