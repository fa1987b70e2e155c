#pragma once

namespace voldex {

class Volume;

// The windows that show the catalog and must follow a change of its volume
// table: the main window's volume list, the directory list and the file list.
class CatalogViews {
 public:
  virtual ~CatalogViews() = default;
  // The index of the volume list's current item, -1 when there is none.
  virtual int CurrentVolumeListIndex() const = 0;
  // Moves the volume's list item from oldIndex to newIndex and selects it;
  // a negative newIndex appends it.
  virtual void ShowVolumeInList(Volume& volume, int oldIndex, int newIndex) = 0;
  // The volume's records changed: a directory list showing it reloads, the
  // file list drops references it can no longer trust.
  virtual void VolumeChanged(Volume& volume) = 0;
};

}  // namespace voldex
