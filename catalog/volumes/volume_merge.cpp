#include "catalog/volumes/volume_merge.h"

#include "catalog/model/stored_name.h"

namespace voldex {

namespace {

void CarryOverVolumeFields(Volume& newVolume, Volume& oldVolume) {
  newVolume.SetGroup(oldVolume.Group());
  newVolume.SetLocation(oldVolume.Location());
  newVolume.SetOwner(oldVolume.Owner());
  newVolume.SetListingName(oldVolume.ListingName());
  newVolume.record[volume_field::kReserved] = oldVolume.record[volume_field::kReserved];
  newVolume.SetDescription(oldVolume.Description());
  newVolume.inGroup = oldVolume.inGroup;
  newVolume.iconRecord = oldVolume.iconRecord;
  newVolume.iconHandle = oldVolume.iconHandle;
  oldVolume.iconHandle = 0;
}

}  // namespace

void MergeOldVolume(Volume& newVolume, Volume& oldVolume) {
  CarryOverVolumeFields(newVolume, oldVolume);
  const FileRecord* old = oldVolume.firstFile;
  if (old == nullptr) return;

  // Both file lists are in stored-name order, so one forward walk of the old
  // list serves the whole new list. The first old file of a name serves every
  // new file of that name.
  std::int32_t oldPosition = 1;
  bool matched = false;
  for (FileRecord* file = newVolume.firstFile; file != nullptr; file = file->next) {
    const int r = file->Name().compare(old->Name());
    if (r == 0) {
      file->SetDescription(old->Description());
      if (matched) {
        file->tagged = true;
      } else {
        matched = true;
      }
    } else if (r > 0) {
      matched = false;
      while (oldPosition < oldVolume.FileCount() && old->next != nullptr &&
             file->Name().compare(old->Name()) > 0) {
        old = old->next;
        ++oldPosition;
      }
      if (file->Name() == old->Name()) {
        file->SetDescription(old->Description());
        matched = true;
      }
    }
    if (matched && !file->tagged && IsArchiveFile(file->Name())) {
      file->tagged = file->Size() == old->Size() && file->Date() == old->Date();
    }
  }
}

}  // namespace voldex
