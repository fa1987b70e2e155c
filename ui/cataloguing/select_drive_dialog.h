#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/drawing/bitmap.h"
#include "ui/app/app_state.h"
#include "ui/cataloguing/catalog_disk_dialog.h"

namespace voldex {

// "Catalog : Select Drive": a button for each of the first 14 drives, and
// one for a folder of the host, which gets a drive letter of its own for
// the run. Each press probes and scans that drive and opens the catalog-disk
// dialog; the dialog stays open for the next disk until its close button.
class SelectDriveDialog : public platform::gui::DialogWindow {
 public:
  SelectDriveDialog(AppState& app, platform::gui::Hwnd volumeList,
                    VolumeInformationOpener showVolumeInformation);

  struct ListedDrive {
    char letter = 'A';
    int kind = 0;  // as DriveKind answers
  };
  const std::vector<ListedDrive>& drives() const { return drives_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult DrawItem(platform::gui::WParam, platform::gui::LParam request);
  void DriveButton(int slot);
  void FolderButton();
  void CatalogueDrive(char letter);
  void Close();

  AppState& app_;
  platform::gui::Hwnd volumeList_;
  VolumeInformationOpener showVolumeInformation_;
  std::vector<ListedDrive> drives_;
  std::map<std::string, std::unique_ptr<platform::gui::Bitmap>, std::less<>> pictures_;
  bool busy_ = false;
};

}  // namespace voldex
