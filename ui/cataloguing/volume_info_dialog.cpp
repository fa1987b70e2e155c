/*
 * Shows one volume's catalog data and writes edited fields back. volume_ is the volume on show and
 * list_ the list it came from; the scroll bar's position is an index into that list. SetUp fills
 * the choices and the range, then ShowVolumeFields fills the controls and sets usedPercent_, which
 * DrawItem reads when the bar paints. Ok and Scrolled both save through SaveVolumeFields, which
 * may move the volume within the table and the list, so Scrolled saves first and only then selects
 * the next volume.
 */
#include "ui/cataloguing/volume_info_dialog.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/file/catalog_file.h"
#include "catalog/format/text_format.h"
#include "catalog/messages/show_message.h"
#include "catalog/volumes/volume_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/volume_dialogs.h"
#include "scan/medium.h"
#include "settings/volume_defaults.h"
#include "ui/app/app_state.h"
#include "ui/app/show_help.h"
#include "ui/cataloguing/selected_volume.h"
#include "ui/lists/volume_list.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kVolumeInfoHelp = 1190;
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 18;
// Where the bar starts on its picture, and its percentage on the bar.
constexpr gui::Point kBarOnPlate{13, 8};
constexpr gui::Point kPercentOnBar{95, 1};
constexpr gui::Colour kUsedColour = gui::Rgb(0, 0, 127);
constexpr gui::Colour kFreeColour = gui::Rgb(0, 127, 0);

constexpr int kDescriptionLength = 51;
// Longer than the stored length, so the text is compared before it is cut.
constexpr int kDescriptionReadLength = 200;
constexpr int kValueLength = 8;
constexpr int kPageStep = 5;

// The three fields that take their values from the catalog's value lists.
struct ValueField {
  // Ties a combo box to its value list in the catalog and to the volume's getter and setter, so
  // that filling, showing and saving can each loop over the three fields.
  int control;
  ValueList Catalog::*list;
  std::string_view (Volume::*get)() const;
  void (Volume::*set)(std::string_view);
};
constexpr std::array<ValueField, 3> kValueFields = {{
    {res::kIdcVolumeGroup, &Catalog::groups, &Volume::Group, &Volume::SetGroup},
    {res::kIdcVolumeLocation, &Catalog::locations, &Volume::Location, &Volume::SetLocation},
    {res::kIdcVolumeOwner, &Catalog::owners, &Volume::Owner, &Volume::SetOwner},
}};

gui::ComboBox ComboOf(gui::Hwnd dialog, int id) {
  return gui::ComboBox(gui::GetDlgItem(dialog, id));
}

// Trailing spaces are dropped, so typing a few after an unchanged value does not count as an edit.
std::string TrimmedText(gui::Hwnd dialog, int id, int maxLength) {
  std::string text = gui::GetDlgItemText(dialog, id, maxLength);
  TrimTrailingSpaces(text);
  return text;
}

// Adds the text to the combo box's list unless an entry begins with it.
void OfferText(const gui::ComboBox& combo, std::string_view text) {
  // Starting from -1 searches the whole list. The prefix match depends on order: with "Backup 2"
  // listed, "Backup" is not added, but with "Backup" listed, "Backup 2" is.
  if (combo.FindString(-1, text) == gui::kCbErr) combo.AddString(text);
}

}  // namespace

int UsedPercent(std::int64_t usedBytes, std::int64_t freeBytes) {
  const std::int64_t total = usedBytes + freeBytes;
  // Also keeps the division below from dividing by zero.
  if (total <= 0) return 0;
  // Rounded to the nearest whole per cent of free space, halves up.
  const std::int64_t freePercent = (freeBytes * 200 / total + 1) / 2;
  // Used space is what free space leaves of 100, so the two always add up. With 995 bytes used and
  // 5 free, 5 * 200 / 1000 = 1, (1 + 1) / 2 = 1 per cent free and 99 used; with 4 free the free
  // share is 0 and the result is 100.
  const std::int64_t used = 100 - freePercent;
  // A negative free figure can push the result past 100, which would draw the bar beyond its end.
  return static_cast<int>(used > 100 ? 100 : used);
}

// Both parts meet at usedRight, so they leave no gap and do not overlap. From x = 13 at 25 per
// cent, used space runs from 13 to 63 and free space from 63 to 213; at 100 per cent the free part
// has no width.
UsageBar UsageBarOf(int usedPercent, gui::Point start) {
  const int usedRight = start.x + 2 * usedPercent;
  return {.used = {start.x, start.y, usedRight, start.y + kBarHeight},
          .free = {usedRight, start.y, start.x + kBarWidth, start.y + kBarHeight}};
}

VolumeInfoDialog::VolumeInfoDialog(Volume& volume, gui::Hwnd volumeList)
    : DialogWindow(res::kVolumeInfoDialog), volume_(&volume), list_(volumeList) {
  OnMessage(gui::kWmInitDialog, &VolumeInfoDialog::SetUp);
  OnMessage(gui::kWmDrawItem, &VolumeInfoDialog::DrawItem);
  OnMessage(gui::kWmVScroll, &VolumeInfoDialog::Scrolled);
  OnMessage(gui::kWmCtlColor, &AnswerProgramControlColour);
  OnCommand(res::kIdcOk, &VolumeInfoDialog::Ok);
  // Drops only the edits on show; volumes saved while scrolling stay saved.
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
  OnCommand(res::kIdcHelp, [this] { ShowHelp(handle(), gui::kHelpContext, kVolumeInfoHelp); });
  OnCommand(res::kIdcMemorizeDescription, &VolumeInfoDialog::Memorize);
  OnCommand(res::kIdcSetDefaultGroup, &VolumeInfoDialog::SetDefaultGroup);
  OnCommand(res::kIdcGetDefaultGroup, &VolumeInfoDialog::GetDefaultGroup);
}

LResult VolumeInfoDialog::SetUp(WParam, LParam) {
  gui::ShowBusyCursor();
  plate_ = gui::LoadBitmap(gui::ProgramModule(), "STUFFOMETER");
  FillDescriptionList();
  const Catalog& catalog = App().catalog;
  for (const ValueField& field : kValueFields) {
    const gui::ComboBox combo = ComboOf(handle(), field.control);
    for (const std::string& value : (catalog.*field.list).values()) combo.AddString(value);
    combo.LimitText(kValueLength);
  }
  ComboOf(handle(), res::kIdcVolumeDescription).LimitText(kDescriptionLength);
  const gui::Hwnd bar = gui::GetDlgItem(handle(), res::kIdcVolumeScrollBar);
  const gui::ListBox list(list_);
  // With a range of 0 to Count() - 1 the bar's position equals the list index, which Scrolled
  // relies on.
  gui::SetScrollRange(bar, gui::kSbCtl, 0, list.Count() - 1, false);
  gui::SetScrollPos(bar, gui::kSbCtl, list.CurSel(), true);
  gui::ShowArrowCursor();
  ShowVolumeFields();
  return 1;
}

// Offers the descriptions of volumes marked by Memorize, in table order.
void VolumeInfoDialog::FillDescriptionList() {
  const gui::ComboBox combo = ComboOf(handle(), res::kIdcVolumeDescription);
  for (const auto& volume : App().catalog.volumes) {
    // An empty description offers nothing to choose.
    if (volume->rememberedDescription && !volume->Description().empty()) {
      OfferText(combo, volume->Description());
    }
  }
}

void VolumeInfoDialog::ShowVolumeFields() {
  const Volume& volume = *volume_;
  // Kept in the object because the bar is painted later, from DrawItem; it has to be set before
  // the repaint is requested below.
  usedPercent_ = UsedPercent(volume.WholeUsedBytes(), volume.WholeFreeBytes());
  gui::SetDlgItemText(handle(), res::kIdcVolumeCataloguedOn, volume.CataloguedOn());
  gui::SetDlgItemText(handle(), res::kIdcVolumeFree, FormatShortSize(volume.WholeFreeBytes()));
  gui::SetDlgItemText(handle(), res::kIdcVolumeUsed, FormatShortSize(volume.WholeUsedBytes()));
  gui::SetDlgItemText(handle(), res::kIdcVolumeFileCount, FormatSize(volume.WholeFileCount()));
  gui::SetDlgItemText(handle(), res::kIdcVolumeListingName, volume.ListingName());
  gui::SetDlgItemText(handle(), res::kIdcVolumeDescription, volume.Description());
  for (const ValueField& field : kValueFields) {
    gui::SetDlgItemText(handle(), field.control, (volume.*field.get)());
  }
  gui::SetWindowText(handle(), "Volume Information - " + std::string(volume.Id()));
  gui::SetDlgItemText(handle(), res::kIdcVolumeDisk,
                      MediumText(volume.MediumCode()) + "  [" + volume.DriveLetter() + "]");
  // The bar is drawn when its control paints.
  gui::InvalidateRect(gui::GetDlgItem(handle(), res::kIdcUsageBar), nullptr, false);
}

void VolumeInfoDialog::DrawUsageBar(gui::DeviceContext& dc, gui::Point start) const {
  const UsageBar bar = UsageBarOf(usedPercent_, start);
  if (bar.used.Width() > 0) {
    // Selecting a pen or brush returns the one it replaces; both are put back after drawing, so
    // the caller's device context is left as it was.
    const gui::Pen pen = dc.SelectPen(gui::Pen{});
    const gui::Brush brush = dc.SelectBrush(gui::Brush{.colour = kUsedColour});
    dc.Rectangle(bar.used);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
  }
  dc.FillRect(bar.free, gui::Brush{.colour = kFreeColour});
  // The text settings are saved and restored in the same way. The transparent mode lets the bar's
  // colours show behind the digits.
  const gui::Colour text = dc.SetTextColour(gui::Rgb(255, 255, 255));
  const gui::BackgroundMode mode = dc.SetBackgroundMode(gui::BackgroundMode::kTransparent);
  dc.TextOut({start.x + kPercentOnBar.x, start.y + kPercentOnBar.y},
             std::to_string(usedPercent_) + "%");
  dc.SetTextColour(text);
  dc.SetBackgroundMode(mode);
}

LResult VolumeInfoDialog::DrawItem(WParam, LParam request) {
  const auto* draw = gui::ParamAs<gui::DrawItemRequest>(request);
  if (draw == nullptr || draw->dc == nullptr || draw->controlId != res::kIdcUsageBar) return 0;
  const gui::Rect& item = draw->itemRect;
  // The background is filled first, so the control is painted even if the picture did not load.
  draw->dc->FillRect(item, gui::Brush{.colour = gui::system_colour::kButtonFace});
  if (plate_) draw->dc->DrawBitmap(*plate_, {item.left, item.top});
  DrawUsageBar(*draw->dc, {item.left + kBarOnPlate.x, item.top + kBarOnPlate.y});
  return 1;
}

// Writes the controls to volume_, which must still be the volume they were filled from. Only
// fields that differ are set, and the table, the list and the modified mark are touched only if at
// least one did.
void VolumeInfoDialog::SaveVolumeFields() {
  Catalog& catalog = App().catalog;
  Volume& volume = *volume_;
  bool changed = false;
  const std::string description =
      TrimmedText(handle(), res::kIdcVolumeDescription, kDescriptionReadLength);
  if (description != volume.Description()) {
    volume.SetDescription(std::string_view(description).substr(0, kDescriptionLength));
    changed = true;
  }
  for (const ValueField& field : kValueFields) {
    const std::string value = TrimmedText(handle(), field.control, kValueLength);
    if (value == (volume.*field.get)()) continue;
    (volume.*field.set)(value);
    // An emptied field is stored on the volume but does not become a choice. A newly added value
    // goes into the combo box at once, ready for the next volume reached by scrolling.
    if (!value.empty() && AddValue(catalog.*field.list, value)) {
      ComboOf(handle(), field.control).AddString(value);
    }
    changed = true;
  }
  if (!changed) return;
  // Out of the table and in again: a new group moves the volume when the
  // table is ordered by group.
  std::unique_ptr<Volume> removed = RemoveVolume(catalog, &volume);
  // The unique_ptr owns the volume between removal and insertion, so the reference taken above
  // stays valid.
  if (!removed) return;
  const int position = InsertVolume(catalog, removed);
  // The row's old place is found by ID; its new one is the table position less one, so position 3
  // becomes list index 2.
  ShowVolumeInList(list_, volume, FindListIndex(list_, volume.Id()), position - 1);
  MarkCatalogModified(catalog);
}

void VolumeInfoDialog::Ok() {
  SaveVolumeFields();
  EndDialog(platform::kIdOk);
}

// Marks the volume and offers the text at once, but the description itself reaches the volume only
// through SaveVolumeFields.
void VolumeInfoDialog::Memorize() {
  const std::string text =
      TrimmedText(handle(), res::kIdcVolumeDescription, kDescriptionReadLength);
  if (text.empty()) return;
  volume_->rememberedDescription = true;
  OfferText(ComboOf(handle(), res::kIdcVolumeDescription), text);
}

// Takes the values from the controls, so edits not yet saved to the volume count too.
void VolumeInfoDialog::SetDefaultGroup() {
  VolumeDefaults defaults{.group = TrimmedText(handle(), res::kIdcVolumeGroup, kValueLength),
                          .location = TrimmedText(handle(), res::kIdcVolumeLocation, kValueLength),
                          .owner = TrimmedText(handle(), res::kIdcVolumeOwner, kValueLength)};
  // Defaults that cannot be written still serve this run.
  static_cast<void>(SaveVolumeDefaults(defaults));
  // Moved from only now, since the save above still needs the values.
  App().settings.volumeDefaults = std::move(defaults);
}

// Changes the controls alone; the volume gets these values when SaveVolumeFields next runs.
void VolumeInfoDialog::GetDefaultGroup() {
  const VolumeDefaults& defaults = App().settings.volumeDefaults;
  gui::SetDlgItemText(handle(), res::kIdcVolumeGroup, defaults.group);
  gui::SetDlgItemText(handle(), res::kIdcVolumeLocation, defaults.location);
  gui::SetDlgItemText(handle(), res::kIdcVolumeOwner, defaults.owner);
}

// Works out the wanted list index, saves the volume on show, then moves the bar, the list and the
// dialog to the new one.
LResult VolumeInfoDialog::Scrolled(WParam request, LParam where) {
  const gui::Hwnd bar = gui::GetDlgItem(handle(), res::kIdcVolumeScrollBar);
  const int old = gui::GetScrollPos(bar, gui::kSbCtl);
  int position = old;
  switch (request) {
    case gui::kSbLineUp:
      position = old - 1;
      break;
    case gui::kSbLineDown:
      position = old + 1;
      break;
    case gui::kSbPageUp:
      position = old - kPageStep;
      break;
    case gui::kSbPageDown:
      position = old + kPageStep;
      break;
    case gui::kSbThumbPosition:
    case gui::kSbThumbTrack:
      // The thumb's position is in the low 16 bits, read as a signed number.
      position = static_cast<std::int16_t>(where & 0xFFFF);
      break;
    default:
      return 0;
  }
  const gui::ListBox list(list_);
  // A step past either end is ignored, not shortened: with 6 volumes, a page down from index 2
  // asks for 7 and nothing moves.
  if (position < 0 || position > list.Count() - 1 || position == old) return 0;
  // Must come before the selection changes and volume_ is replaced, or the old volume's text would
  // be written to the new one. Saving can also reorder the list, so the index is applied to the
  // order that results.
  SaveVolumeFields();
  gui::SetScrollPos(bar, gui::kSbCtl, position, true);
  list.SetCurSel(position);
  Volume* next = SelectedVolumeLookup(handle(), App().catalog.open, list_);
  if (next == nullptr) return 0;
  // Replaced only after the lookup succeeded, so volume_ never becomes null.
  volume_ = next;
  App().selectedVolume = next;
  ShowVolumeFields();
  return 0;
}

void ShowVolumeInformation(gui::Hwnd owner) {
  const SelectedVolume selected = LookUpSelectedVolume(owner);
  if (selected.volume == nullptr) return;
  gui::ShowBusyCursor();
  VolumeInfoDialog dialog(*selected.volume, selected.list);
  // Scrolling in the dialog also changes App().selectedVolume, so on return it may differ from the
  // volume looked up here.
  dialog.Execute(owner);
  gui::ShowArrowCursor();
}

}  // namespace voldex
