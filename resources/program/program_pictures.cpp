/*
 * Joins the entries of the eight picture groups into one vector and publishes it as a resource
 * directory. Both are function-local statics, built on the first call and kept until the program
 * ends, so later calls gather nothing again.
 */
#include "resources/program/program_pictures.h"

#include <vector>

#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

std::vector<platform::gui::ResourceEntry> GatherProgramPictures() {
  std::vector<platform::gui::ResourceEntry> entries;
  for (const auto group : {MediumIcons(), FileKindIcons(), ListMarks(), DrivePictures(),
                           ProgramEmblems(), MeterPicture(), UsageBarPicture(), BusyCursor()}) {
    entries.insert(entries.end(), group.begin(), group.end());
  }
  return entries;
}

}  // namespace

const platform::gui::ResourceDirectory& ProgramPictureDirectory() {
  // Must stay above the directory and never change afterwards: the directory is given this
  // vector's data pointer, which growing the vector would invalidate.
  static const std::vector<platform::gui::ResourceEntry> entries = GatherProgramPictures();
  static const platform::gui::ResourceDirectory directory{entries.data(), entries.size()};
  return directory;
}

}  // namespace voldex::resources
