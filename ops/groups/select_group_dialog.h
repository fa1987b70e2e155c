#pragma once

#include <optional>

#include "catalog/model/catalog.h"
#include "ops/groups/group_criteria.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Dialog "SelectGroup": the volumes of one group, location or owner, with
// at least some free space, of one disk type, or with a text in their
// description become the current group. Choosing in a list makes it the
// criterion and clears the others; a description typed wins over them.
// OK sets every volume's in-group flag; Cancel leaves the catalog as it
// was.
class SelectGroupDialog : public platform::gui::DialogWindow {
 public:
  explicit SelectGroupDialog(Catalog& catalog);

  // What OK applied; nothing until then, and after Cancel.
  const std::optional<AppliedGroup>& applied() const { return applied_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult ControlColour(platform::gui::WParam dc, platform::gui::LParam control);
  void Choose(int listId);
  GroupChoice ChoiceFromDialog() const;
  void Ok();
  void Help();

  Catalog& catalog_;
  GroupLists lists_;
  GroupCriterion criterion_ = GroupCriterion::kGroup;
  std::optional<AppliedGroup> applied_;
};

// Runs the dialog modal over owner, with the busy cursor while it comes
// up; answers what OK applied, nothing after Cancel.
std::optional<AppliedGroup> SelectVolumeGroup(platform::gui::Hwnd owner, Catalog& catalog);

}  // namespace voldex
