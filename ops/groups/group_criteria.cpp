/*
 * Builds the texts a group can be chosen from, and applies a choice by flagging the catalog's
 * volumes. GroupListsOf reads the catalog's value lists and volumes. ApplyGroupChoice takes a
 * choice made from those same lists, turns it into one test for FlagVolumes, and then has the
 * totals summed again. The caption part it returns is meant for GroupWindowCaption. Free space and
 * disk type choices are positions in the lists, so a choice and its lists must be kept together.
 */
#include "ops/groups/group_criteria.h"

#include <algorithm>
#include <functional>
#include <string>

#include "catalog/volumes/volume_table.h"
#include "platform/dos/short_name.h"
#include "platform/text/ascii_case.h"
#include "scan/medium.h"

namespace voldex {

namespace {

constexpr std::string_view kMainCaption = "Voldex Disk Catalog  ";

// The values behind "< all >" and "< blank >", letter case set aside; values
// that differ only in case keep a fixed order between them.
std::vector<std::string> ValueItems(const ValueList& values) {
  // Sorts a copy, so the catalog keeps its own order.
  std::vector<std::string> sorted = values.values();
  std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    if (platform::EqualIgnoringAsciiCase(a, b)) return a < b;
    return platform::LessIgnoringAsciiCase(a, b);
  });
  std::vector<std::string> items = {std::string(kAllValuesItem), std::string(kBlankValueItem)};
  items.insert(items.end(), sorted.begin(), sorted.end());
  return items;
}

std::vector<std::string> FreeSpaceItems() {
  std::vector<std::string> items;
  // The digit is followed by "00 KB": n = 3 gives "> 300 KB", which is item 2 of the list.
  for (int n = 1; n <= kFreeSpaceSteps; ++n) items.push_back("> " + std::to_string(n) + "00 KB");
  return items;
}

std::vector<std::uint8_t> DistinctMediumCodes(const Catalog& catalog) {
  std::vector<std::uint8_t> codes;
  for (const auto& volume : catalog.volumes) {
    // Once 30 distinct codes are found the remaining volumes are not looked at, so a further code
    // gets no item.
    if (codes.size() == kMaxDiskTypes) break;
    const std::uint8_t code = volume->MediumCode();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

// A volume's group, location or owner.
using ValueOf = std::function<std::string_view(const Volume&)>;

ValueOf ValueOfCriterion(GroupCriterion criterion) {
  switch (criterion) {
    case GroupCriterion::kLocation:
      return [](const Volume& volume) { return volume.Location(); };
    case GroupCriterion::kOwner:
      return [](const Volume& volume) { return volume.Owner(); };
    default:
      return [](const Volume& volume) { return volume.Group(); };
  }
}

// Each word ends in a space, because the value is appended to it directly.
std::string_view CaptionWordOf(GroupCriterion criterion) {
  switch (criterion) {
    case GroupCriterion::kLocation:
      return "Location ";
    case GroupCriterion::kOwner:
      return "Owner ";
    default:
      return "Group ";
  }
}

// The pointer leads into selection and is valid no longer than that object.
std::string* RememberedValueOf(GroupSelection& selection, GroupCriterion criterion) {
  switch (criterion) {
    case GroupCriterion::kLocation:
      return &selection.location;
    case GroupCriterion::kOwner:
      return &selection.owner;
    default:
      return &selection.group;
  }
}

bool ItemIn(int item, std::size_t count) {
  return item >= 0 && static_cast<std::size_t>(item) < count;
}

// An item outside its list, from a list left without a selection, is taken
// as every volume rather than as an index into nothing.
GroupChoice SoundChoice(const GroupChoice& choice, const GroupLists& lists) {
  // ApplyGroupChoice indexes mediumCodes and diskTypes with the same item, so the shorter of the
  // two sets the bound. The criteria that go by text have no index to check.
  const bool lost =
      (choice.criterion == GroupCriterion::kFreeSpace &&
       !ItemIn(choice.item, lists.freeSpace.size())) ||
      (choice.criterion == GroupCriterion::kDiskType &&
       !ItemIn(choice.item, std::min(lists.mediumCodes.size(), lists.diskTypes.size())));
  if (!lost) return choice;
  return GroupChoice{};
}

// Overwrites the flag of every volume, so a new group replaces the last one instead of narrowing
// it.
void FlagVolumes(Catalog& catalog, const std::function<bool(const Volume&)>& inGroup) {
  for (const auto& volume : catalog.volumes) volume->inGroup = inGroup(*volume);
}

}  // namespace

GroupLists GroupListsOf(const Catalog& catalog) {
  GroupLists lists;
  lists.groups = ValueItems(catalog.groups);
  lists.locations = ValueItems(catalog.locations);
  lists.owners = ValueItems(catalog.owners);
  lists.freeSpace = FreeSpaceItems();
  lists.mediumCodes = DistinctMediumCodes(catalog);
  // Filled in step with mediumCodes, so that one item finds both a code and its text.
  for (const std::uint8_t code : lists.mediumCodes) lists.diskTypes.push_back(MediumText(code));
  return lists;
}

AppliedGroup ApplyGroupChoice(Catalog& catalog, const GroupChoice& asked, const GroupLists& lists) {
  const GroupChoice choice = SoundChoice(asked, lists);
  // Only the field of a chosen group, location or owner is filled below; the other three criteria
  // leave the whole selection empty.
  AppliedGroup applied{.captionPart = {}, .selection = {.group = {}, .location = {}, .owner = {}}};
  switch (choice.criterion) {
    case GroupCriterion::kGroup:
    case GroupCriterion::kLocation:
    case GroupCriterion::kOwner: {
      const std::string& text = choice.text;
      *RememberedValueOf(applied.selection, choice.criterion) = text;
      const ValueOf value = ValueOfCriterion(choice.criterion);
      // Values compare exactly, letter case included, which suits a text taken from the lists.
      FlagVolumes(catalog, [&](const Volume& volume) {
        if (text == kAllValuesItem) return true;
        if (text == kBlankValueItem) return value(volume).empty();
        return value(volume) == text;
      });
      // With "< all >" the caption part stays empty, and GroupWindowCaption then leaves out the
      // brackets.
      if (text.find(kAllValuesItem) == std::string::npos) {
        applied.captionPart = std::string(CaptionWordOf(choice.criterion)) + text;
      }
      break;
    }
    case GroupCriterion::kFreeSpace: {
      // Item 2 gives (2 + 1) * 100000 = 300000 bytes; a volume with exactly that much free is in
      // the group.
      const std::int64_t least = (choice.item + 1) * kFreeSpaceStepBytes;
      FlagVolumes(catalog,
                  [least](const Volume& volume) { return volume.WholeFreeBytes() >= least; });
      applied.captionPart = "Free Space " + lists.freeSpace[static_cast<std::size_t>(choice.item)];
      break;
    }
    // An empty text is found in every description and would flag all volumes; SelectGroupDialog
    // uses this criterion only when something was typed.
    case GroupCriterion::kDescription: {
      // Letter case does not count, accented letters included.
      const std::string wanted = platform::dos::UpperDos(choice.text);
      FlagVolumes(catalog, [&wanted](const Volume& volume) {
        return platform::dos::UpperDos(volume.Description()).find(wanted) != std::string::npos;
      });
      applied.captionPart = "Desc. " + choice.text;
      break;
    }
    case GroupCriterion::kDiskType: {
      const std::uint8_t code = lists.mediumCodes[static_cast<std::size_t>(choice.item)];
      FlagVolumes(catalog, [code](const Volume& volume) { return volume.MediumCode() == code; });
      applied.captionPart = "Disk Type " + lists.diskTypes[static_cast<std::size_t>(choice.item)];
      break;
    }
  }
  // Must come after the flags, which decide what counts towards the group.
  RecomputeTotals(catalog);
  return applied;
}

std::string GroupWindowCaption(std::string_view captionPart) {
  std::string caption(kMainCaption);
  // The part "Group Backup" gives "Voldex Disk Catalog  [ Group Backup ]".
  if (!captionPart.empty()) caption.append("[ ").append(captionPart).append(" ]");
  return caption;
}

}  // namespace voldex
