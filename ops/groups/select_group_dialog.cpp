/*
 * Runs the modal dialog that chooses the current group. SelectVolumeGroup executes it, SetUp fills
 * the five lists from the catalog, and a selection in a list goes to Choose, which clears the
 * other lists and notes the criterion in criterion_. Ok reads the controls through
 * ChoiceFromDialog, passes the result with lists_ to ApplyGroupChoice and stores the outcome in
 * applied_ before closing. Until then the catalog is only read, so Cancel has nothing to undo.
 */
#include "ops/groups/select_group_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/messages/show_message.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/group_dialogs.h"
#include "resources/help/help_book.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kSelectGroupHelp = 1180;
constexpr int kDescriptionLength = 19;
// Read past the limit, so that pasted text is cut as typed text is.
constexpr int kDescriptionReadLength = 200;

// Each list with the criterion it stands for and the texts it shows.
struct CriterionList {
  int id;
  GroupCriterion criterion;
  // A pointer to the member of GroupLists, so that SetUp can fill all five boxes in one loop.
  std::vector<std::string> GroupLists::*items;
};
constexpr std::array<CriterionList, 5> kCriterionLists = {{
    {res::kIdcGroupList, GroupCriterion::kGroup, &GroupLists::groups},
    {res::kIdcLocationList, GroupCriterion::kLocation, &GroupLists::locations},
    {res::kIdcOwnerList, GroupCriterion::kOwner, &GroupLists::owners},
    {res::kIdcFreeSpaceList, GroupCriterion::kFreeSpace, &GroupLists::freeSpace},
    {res::kIdcDiskTypeList, GroupCriterion::kDiskType, &GroupLists::diskTypes},
}};

const CriterionList& ListOfCriterion(GroupCriterion criterion) {
  for (const CriterionList& list : kCriterionLists) {
    if (list.criterion == criterion) return list;
  }
  // Reached by a criterion without a list, the description; the group list stands in for it.
  return kCriterionLists.front();
}

gui::ListBox ListBoxOf(gui::Hwnd dialog, int id) {
  return gui::ListBox(gui::GetDlgItem(dialog, id));
}

}  // namespace

SelectGroupDialog::SelectGroupDialog(Catalog& catalog)
    : DialogWindow(res::kSelectGroupDialog), catalog_(catalog) {
  OnMessage(gui::kWmInitDialog, &SelectGroupDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &SelectGroupDialog::ControlColour);
  for (const CriterionList& list : kCriterionLists) {
    // The id is copied into the handler, which runs after this loop has ended.
    OnNotification(list.id, gui::kLbnSelChange, [this, id = list.id] { Choose(id); });
    OnNotification(list.id, gui::kLbnDblClk, [this, id = list.id] {
      // The choice has to be settled first, because Ok reads criterion_.
      Choose(id);
      Ok();
    });
  }
  OnCommand(res::kIdcOk, &SelectGroupDialog::Ok);
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
  OnCommand(res::kIdcHelp, &SelectGroupDialog::Help);
}

LResult SelectGroupDialog::SetUp(WParam, LParam) {
  // Kept while the dialog runs: the item numbers ChoiceFromDialog returns are positions in these
  // lists, and Ok passes both on together.
  lists_ = GroupListsOf(catalog_);
  for (const CriterionList& list : kCriterionLists) {
    ListBoxOf(handle(), list.id).AddStrings(lists_.*list.items);
  }
  gui::SendDlgItemMessage(handle(), res::kIdcGroupDescription, gui::kEmLimitText,
                          kDescriptionLength, 0);
  ListBoxOf(handle(), res::kIdcGroupList).SetCurSel(0);
  criterion_ = GroupCriterion::kGroup;
  gui::ShowArrowCursor();
  return 1;
}

// The program's colours are those of the window that opened the dialog.
LResult SelectGroupDialog::ControlColour(WParam dc, LParam control) {
  const gui::Hwnd owner = gui::GetParent(handle());
  return owner != 0 ? gui::SendMessage(owner, gui::kWmCtlColor, dc, control) : 0;
}

void SelectGroupDialog::Choose(int listId) {
  // A notification from a list without a selection must neither clear the other lists nor change
  // the criterion.
  if (ListBoxOf(handle(), listId).CurSel() < 0) return;
  for (const CriterionList& list : kCriterionLists) {
    if (list.id == listId) {
      criterion_ = list.criterion;
    } else {
      ListBoxOf(handle(), list.id).SetCurSel(-1);
    }
  }
}

GroupChoice SelectGroupDialog::ChoiceFromDialog() const {
  std::string typed =
      gui::GetDlgItemText(handle(), res::kIdcGroupDescription, kDescriptionReadLength)
          .substr(0, kDescriptionLength);
  // Trimmed after the cut, so a space left at the end by the cut goes too. Typing nothing but
  // spaces counts as no description, and the lists decide.
  TrimTrailingSpaces(typed);
  if (!typed.empty()) return {.criterion = GroupCriterion::kDescription, .text = typed, .item = 0};
  const gui::ListBox list = ListBoxOf(handle(), ListOfCriterion(criterion_).id);
  const int item = list.CurSel();
  // A list the program left without a selection chooses every volume.
  if (item < 0) return {};
  return {.criterion = criterion_, .text = list.Text(item), .item = item};
}

void SelectGroupDialog::Ok() {
  applied_ = ApplyGroupChoice(catalog_, ChoiceFromDialog(), lists_);
  EndDialog(platform::kIdOk);
}

void SelectGroupDialog::Help() {
  gui::ShowBusyCursor();
  gui::ShowHelpFile(handle(), res::kHelpFileName, gui::kHelpContext, kSelectGroupHelp);
  gui::ShowArrowCursor();
}

std::optional<AppliedGroup> SelectVolumeGroup(gui::Hwnd owner, Catalog& catalog) {
  gui::ShowBusyCursor();
  SelectGroupDialog dialog(catalog);
  dialog.Execute(owner);
  gui::ShowArrowCursor();
  // The result is copied out, since the dialog and its applied_ end with this function.
  return dialog.applied();
}

}  // namespace voldex
