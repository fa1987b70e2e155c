#pragma once

#include <cstdint>
#include <memory>

#include "catalog/model/volume.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// The share of the volume's space in use, in whole per cent from 0 to 100;
// 0 for a volume without space (an empty CD-ROM).
int UsedPercent(std::int64_t usedBytes, std::int64_t freeBytes);

// The usage bar's two parts, from the bar's start: used space in dark blue,
// outlined in black, two pixels a per cent; free space in dark green up to
// 200 pixels.
struct UsageBar {
  platform::gui::Rect used;  // empty at 0 %
  platform::gui::Rect free;
};
UsageBar UsageBarOf(int usedPercent, platform::gui::Point start);

// Dialog "VolumeInfo2": what the catalog holds about a volume, with its
// description, group, location and owner to edit; its scroll bar steps
// through the volume list, saving each volume before it moves on.
class VolumeInfoDialog : public platform::gui::DialogWindow {
 public:
  // The volume of the list's current item, and the list.
  VolumeInfoDialog(Volume& volume, platform::gui::Hwnd volumeList);

  const Volume& volume() const { return *volume_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult DrawItem(platform::gui::WParam, platform::gui::LParam request);
  platform::gui::LResult Scrolled(platform::gui::WParam request, platform::gui::LParam where);
  void FillDescriptionList();
  void ShowVolumeFields();
  void DrawUsageBar(platform::gui::DeviceContext& dc, platform::gui::Point start) const;
  void SaveVolumeFields();
  void Ok();
  void Memorize();
  void SetDefaultGroup();
  void GetDefaultGroup();

  Volume* volume_;
  platform::gui::Hwnd list_;
  std::unique_ptr<platform::gui::Bitmap> plate_;  // "STUFFOMETER"
  int usedPercent_ = 0;
};

// Opens the dialog modal over owner for the volume list's current volume,
// with the busy cursor while it comes up; refuses with the lookup's message
// when there is none.
void ShowVolumeInformation(platform::gui::Hwnd owner);

}  // namespace voldex
