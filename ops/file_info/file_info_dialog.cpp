/*
 * Shows one file of a list box in a modal dialog, lets its description be edited, and steps
 * through the list with a scroll bar. file_ and position_ describe the same list item and change
 * together in MoveTo. A scroll goes from Scrolled through SaveDescription to MoveTo, in that
 * order, because showing the next file overwrites the edit field. Edits go straight into the
 * catalog's record, and the list item is repainted and the catalog marked modified only when the
 * text really changed.
 */
#include "ops/file_info/file_info_dialog.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "catalog/file/catalog_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "ops/archive_views/archive_check.h"
#include "ops/common/owned_dialog.h"
#include "ops/file_info/file_description.h"
#include "ops/file_info/file_info_fields.h"
#include "ops/file_info/file_list_items.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/file_info_dialogs.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kFileInfoHelp = 1090;
constexpr int kPageStep = 5;

// The list position a scroll request asks for, from the current one;
// nothing for the requests that do not move.
std::optional<int> RequestedPosition(WParam request, LParam where, int current) {
  switch (request) {
    case gui::kSbLineUp:
      return current - 1;
    case gui::kSbLineDown:
      return current + 1;
    case gui::kSbPageUp:
      return current - kPageStep;
    case gui::kSbPageDown:
      return current + kPageStep;
    case gui::kSbThumbPosition:
    case gui::kSbThumbTrack:
      // The thumb position is the low word of the parameter, read as signed: 0x0001000A gives 10,
      // and a low word of 0xFFFF gives -1, which Scrolled clamps to 0.
      return static_cast<std::int16_t>(where & 0xFFFF);
    default:
      return std::nullopt;
  }
}

}  // namespace

FileInfoDialog::FileInfoDialog(FileRecord& file, int position, gui::Hwnd fileList, Catalog& catalog,
                               ArchiveOpener openArchive)
    : DialogWindow(res::kFileInfoDialog),
      file_(&file),
      position_(position),
      list_(fileList),
      catalog_(&catalog),
      openArchive_(std::move(openArchive)) {
  OnMessage(gui::kWmInitDialog, &FileInfoDialog::SetUp);
  OnMessage(gui::kWmVScroll, &FileInfoDialog::Scrolled);
  OnMessage(gui::kWmCtlColor,
            [this](WParam dc, LParam control) { return AnswerAsOwnerDoes(handle(), dc, control); });
  OnCommand(res::kIdcOk, &FileInfoDialog::Ok);
  // Cancel drops only the text now in the field; descriptions stored by earlier scrolling stay in
  // the catalog.
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
  OnCommand(res::kIdcShowContents, &FileInfoDialog::ShowContents);
  OnCommand(res::kIdcHelp, [this] { ShowHelpTopic(handle(), kFileInfoHelp); });
}

LResult FileInfoDialog::SetUp(WParam, LParam) {
  const gui::Hwnd bar = gui::GetDlgItem(handle(), res::kIdcFileScrollBar);
  // Bar positions equal list indexes, so 40 files give the range 0 to 39. The bar is not redrawn
  // here because setting the position next does that.
  gui::SetScrollRange(bar, gui::kSbCtl, 0, gui::ListBox(list_).Count() - 1, false);
  gui::SetScrollPos(bar, gui::kSbCtl, position_, true);
  // This limits typing only; text set by the program can be longer, and StoreFileDescription makes
  // the final cut.
  gui::SendDlgItemMessage(handle(), res::kIdcFileDescription, gui::kEmLimitText,
                          kFileDescriptionLength, 0);
  if (!openArchive_) gui::EnableWindow(gui::GetDlgItem(handle(), res::kIdcShowContents), false);
  ShowFileFields();
  gui::SetFocus(gui::GetDlgItem(handle(), res::kIdcFileDescription));
  gui::ShowArrowCursor();
  // Zero tells the dialog manager that the focus has been set here, so it stays in the description
  // field.
  return 0;
}

void FileInfoDialog::ShowFileFields() {
  const FileInfoFields fields = FileInfoFieldsOf(*file_);
  const gui::Hwnd dialog = handle();
  gui::SetDlgItemText(dialog, res::kIdcFileName, fields.name);
  gui::SetDlgItemText(dialog, res::kIdcFileVolumeId, fields.volumeId);
  gui::SetDlgItemText(dialog, res::kIdcFileDirectory, fields.directory);
  gui::SetDlgItemText(dialog, res::kIdcFileSize, fields.size);
  gui::SetDlgItemText(dialog, res::kIdcFileDate, fields.date);
  gui::SetDlgItemText(dialog, res::kIdcFileTime, fields.time);
  gui::SetDlgItemText(dialog, res::kIdcFileGroup, fields.group);
  gui::SetDlgItemText(dialog, res::kIdcFileLocation, fields.location);
  gui::SetDlgItemText(dialog, res::kIdcFileDescription, file_->Description());
}

// Must run while file_ and position_ still name the file whose text is in the field, or the text
// would go to another record and the wrong item would be repainted.
void FileInfoDialog::SaveDescription() {
  const std::string edited =
      gui::GetDlgItemText(handle(), res::kIdcFileDescription, kFileDescriptionReadLength);
  if (!StoreFileDescription(*file_, edited)) return;
  RepaintListItem(list_, position_);
  MarkCatalogModified(*catalog_);
}

LResult FileInfoDialog::Scrolled(WParam request, LParam where) {
  const std::optional<int> requested = RequestedPosition(request, where, position_);
  if (!requested) return 0;
  const int last = gui::ListBox(list_).Count() - 1;
  // Requests past an end stop there: from 37 of 40 files a page down asks for 42 and gets 39. The
  // inner max keeps the upper bound from falling below 0 for an empty list, which std::clamp does
  // not allow.
  const int position = std::clamp(*requested, 0, std::max(last, 0));
  // At an end of the list nothing is saved or reloaded, so text being typed stays in the field as
  // it is.
  if (position == position_) return 0;
  SaveDescription();
  MoveTo(position);
  return 0;
}

// Selects the new item in the list box first and undoes that if no record comes back for it. The
// members change only after the lookup succeeds, so a failed move leaves dialog, bar and list in
// agreement.
void FileInfoDialog::MoveTo(int position) {
  const gui::ListBox list(list_);
  list.SetCurSel(position);
  FileRecord* next = FileOfListItem(handle(), list_, position);
  if (next == nullptr) {
    // The file shown stays, and with it its place in the list and on the bar.
    list.SetCurSel(position_);
    return;
  }
  file_ = next;
  position_ = position;
  gui::SetScrollPos(gui::GetDlgItem(handle(), res::kIdcFileScrollBar), gui::kSbCtl, position, true);
  ShowFileFields();
}

void FileInfoDialog::Ok() {
  SaveDescription();
  EndDialog(platform::kIdOk);
}

void FileInfoDialog::ShowContents() {
  // The opener is tested first, so without one no message appears; when the archive check fails,
  // it has already told the user why.
  if (!openArchive_ || !CheckArchiveContents(handle(), *file_)) return;
  openArchive_(handle(), *file_);
}

// Starts from the list's current selection. An empty list brings a message, while a selection
// without a record ends the call with no dialog.
void ShowFileInformation(gui::Hwnd owner, gui::Hwnd fileListBox, Catalog& catalog,
                         const ArchiveOpener& openArchive) {
  const gui::ListBox list(fileListBox);
  if (list.Count() <= 0) {
    ShowMessage(owner, kMsgNoFileSelected, platform::kMbIconExclamation);
    return;
  }
  const int position = list.CurSel();
  FileRecord* file = FileOfListItem(owner, fileListBox, position);
  if (file == nullptr) return;
  gui::ShowBusyCursor();
  // The dialog works on the record itself, not on a copy, so an edit needs no copying back after
  // Execute.
  FileInfoDialog dialog(*file, position, fileListBox, catalog, openArchive);
  dialog.Execute(owner);
  gui::ShowArrowCursor();
}

}  // namespace voldex
