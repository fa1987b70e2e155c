#pragma once

#include <functional>
#include <string_view>

#include "catalog/model/catalog.h"
#include "catalog/volumes/catalog_views.h"
#include "platform/gui/gui_types.h"

// The main window's volume list kept in step with the volume table: it holds
// exactly the volumes of the current group, in table order, each item the
// address of its Volume.
namespace voldex {

// Fills the list afresh from the table and selects its first item; the
// group totals are summed again on the way.
void RefillVolumeList(Catalog& catalog, platform::gui::Hwnd list);

// Moves the volume's item from oldIndex (none when negative) to newIndex and
// selects it; a negative newIndex appends it unselected. A volume outside
// the group gets no item.
void ShowVolumeInList(platform::gui::Hwnd list, Volume& volume, int oldIndex, int newIndex);

// The first item whose volume has this ID, -1 when none has.
int FindListIndex(platform::gui::Hwnd list, std::string_view volumeId);

// Deletes the current item and selects the one that took its place, or the
// new last one when it was the last: what erasing a volume leaves.
void RemoveCurrentVolumeItem(platform::gui::Hwnd list);

// The volume of the list's current item. Refuses with the message the user
// needs (no catalog open, an empty list, an item that is no volume) and
// answers nullptr then.
Volume* SelectedVolumeLookup(platform::gui::Hwnd owner, bool catalogOpen, platform::gui::Hwnd list);

// The volume list as the catalog's volume operations see it, for the
// desktop program. The directory and file list windows hear of changes
// through the two notices, which their owner sets.
class VolumeListViews : public CatalogViews {
 public:
  // The list may be replaced: the owner sets the one in use.
  void SetList(platform::gui::Hwnd list) { list_ = list; }
  void OnDirectoriesChanged(std::function<void(Volume&)> notice);
  void OnFilesPurged(std::function<void()> notice);

  int CurrentVolumeListIndex() const override;
  int FindListIndex(std::string_view volumeId) const override;
  void ShowVolumeInList(Volume& volume, int oldIndex, int newIndex) override;
  void SelectVolumeListIndex(int index) override;
  void DirectoriesChanged(Volume& volume) override;
  void FilesPurged() override;

 private:
  platform::gui::Hwnd list_ = 0;
  std::function<void(Volume&)> directoriesChanged_;
  std::function<void()> filesPurged_;
};

}  // namespace voldex
