/*
 * Joins the four picture groups into one directory ordered by number, built on the first call and
 * shared by later ones.
 */
#include "resources/bitbutton/button_pictures.h"

#include <algorithm>
#include <vector>

#include "resources/bitbutton/button_picture.h"

namespace voldex::resources {

namespace {

std::vector<platform::gui::ResourceEntry> GatherButtonPictures() {
  std::vector<platform::gui::ResourceEntry> entries;
  for (const auto group : {DialogButtonPictures(), MainToolbarPictures(), ListWindowPictures(),
                           SearchDialogPictures()}) {
    entries.insert(entries.end(), group.begin(), group.end());
  }
  // Entries with equal numbers may land in either order, as this sort is not stable.
  std::ranges::sort(entries, {}, &platform::gui::ResourceEntry::number);
  return entries;
}

}  // namespace

const platform::gui::ResourceDirectory& ButtonPictureDirectory() {
  static const std::vector<platform::gui::ResourceEntry> entries = GatherButtonPictures();
  // Points into the vector's storage, so the vector comes first and stays const.
  static const platform::gui::ResourceDirectory directory{entries.data(), entries.size()};
  return directory;
}

}  // namespace voldex::resources
