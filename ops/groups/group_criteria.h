#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/volumes/group_selection.h"

// What the select-group dialog offers and what its OK does to the catalog,
// without windows: the current group is the set of volumes whose in-group
// flag is set.
namespace voldex {

// The dialog's criteria, numbered as its lists are chosen.
enum class GroupCriterion : int {
  kGroup = 1,
  kLocation = 2,
  kOwner = 3,
  kFreeSpace = 4,
  kDescription = 5,
  kDiskType = 6,
};

// The two items before the values of the group, location and owner lists.
inline constexpr std::string_view kAllValuesItem = "< all >";
inline constexpr std::string_view kBlankValueItem = "< blank >";
inline constexpr int kFreeSpaceSteps = 9;
inline constexpr std::int64_t kFreeSpaceStepBytes = 100000;
inline constexpr std::size_t kMaxDiskTypes = 30;

// The texts of the dialog's five lists.
struct GroupLists {
  // "< all >", "< blank >", then the catalog's values in an order that
  // ignores letter case.
  std::vector<std::string> groups;
  std::vector<std::string> locations;
  std::vector<std::string> owners;
  // "> 100 KB" to "> 900 KB".
  std::vector<std::string> freeSpace;
  // The distinct medium codes of the volumes, in the order they first come
  // in the volume table, and the text of each.
  std::vector<std::uint8_t> mediumCodes;
  std::vector<std::string> diskTypes;
};

GroupLists GroupListsOf(const Catalog& catalog);

// What OK applies: the criterion with the list text chosen (group,
// location, owner) or the description typed, or the item chosen (free
// space, disk type; 0 for the first).
struct GroupChoice {
  GroupCriterion criterion = GroupCriterion::kGroup;
  std::string text = std::string(kAllValuesItem);
  int item = 0;
};

// What OK leaves beside the flags: the part of the main window's caption
// that names the group (empty for every volume), and the group, location
// and owner a newly catalogued volume takes.
struct AppliedGroup {
  std::string captionPart;
  GroupSelection selection;
};

// Sets the in-group flag of every volume that meets the choice and clears
// it for the others, and sums the group totals again. The lists are those
// the choice was made from; an item outside its list chooses every volume,
// as "< all >" does.
AppliedGroup ApplyGroupChoice(Catalog& catalog, const GroupChoice& choice, const GroupLists& lists);

// The main window's caption after a group was chosen.
std::string GroupWindowCaption(std::string_view captionPart);

}  // namespace voldex
