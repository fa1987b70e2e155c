#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/drawing/device_context.h"
#include "scan/cataloguing.h"
#include "scan/scan_volume.h"
#include "ui/app/app_state.h"
#include "ui/cataloguing/progress_line.h"
#include "ui/lists/volume_list.h"

namespace voldex {

// Opens the volume information dialog for the volume list's current
// volume, owned by the window given.
using VolumeInformationOpener = std::function<void(platform::gui::Hwnd owner)>;

// "Catalog Disk": what the scan of a disk found, the volume ID it is to be
// catalogued under and the options of the run. OK puts the scan volume
// into the catalog (through the cataloguing service) and the volume list;
// Cancel drops it. The scan volume belongs to the dialog until OK has put
// it into the catalog.
class CatalogDiskDialog : public platform::gui::DialogWindow, private CataloguingEvents {
 public:
  CatalogDiskDialog(AppState& app, platform::gui::Hwnd volumeList, ScanVolume& scan,
                    VolumeInformationOpener showVolumeInformation);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  std::string Summary();
  bool ListFoundFiles();
  void ShowOptions();
  CatalogueOptions OptionsFromDialog() const;
  void TakeOptions(const CatalogueOptions& options);
  void Ok();
  void Cancel();
  void Finish();

  void Progress(std::string_view text) override;
  bool ConfirmRecatalog(const Volume& oldVolume, const Volume& newVolume,
                        const RecatalogDifferences& differences) override;
  bool CancelRequested() override { return cancelRequested_; }
  void ClearCancelRequest() override { cancelRequested_ = false; }
  void StillWorking() override { progress_.Pump(); }

  AppState& app_;
  platform::gui::Hwnd volumeList_;
  ScanVolume& scan_;
  VolumeInformationOpener showVolumeInformation_;
  VolumeListViews views_;
  ProgressLine progress_{0, 0};
  // The fixed-pitch font of the list of files found; the list keeps using
  // it while the dialog lives.
  platform::gui::Font listFont_;
  bool busy_ = false;
  bool cancelRequested_ = false;
  bool removable_ = false;
};

}  // namespace voldex
