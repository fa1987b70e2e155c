#pragma once

#include <string_view>

namespace voldex {

class Volume;

// The windows that show the catalog and must follow a change of its volume
// table: the main window's volume list, the directory list and the file list.
class CatalogViews {
 public:
  virtual ~CatalogViews() = default;
  // The index of the volume list's current item, -1 when there is none.
  virtual int CurrentVolumeListIndex() const = 0;
  // The first volume list item whose volume has this ID, -1 when none has.
  virtual int FindListIndex(std::string_view volumeId) const = 0;
  // Moves the volume's list item from oldIndex to newIndex and selects it;
  // a negative newIndex appends it.
  virtual void ShowVolumeInList(Volume& volume, int oldIndex, int newIndex) = 0;
  virtual void SelectVolumeListIndex(int index) = 0;
  // A directory list showing this volume reloads its directories; one whose
  // volume has left the table (still in memory when told) lets go of them.
  virtual void DirectoriesChanged(Volume& volume) = 0;
  // The file list drops references it can no longer trust.
  virtual void FilesPurged() = 0;
};

// For work done without windows (the command-line program): nothing shows
// the catalog, so nothing needs to follow.
class NoCatalogViews : public CatalogViews {
 public:
  int CurrentVolumeListIndex() const override { return -1; }
  int FindListIndex(std::string_view) const override { return -1; }
  void ShowVolumeInList(Volume&, int, int) override {}
  void SelectVolumeListIndex(int) override {}
  void DirectoriesChanged(Volume&) override {}
  void FilesPurged() override {}
};

}  // namespace voldex
