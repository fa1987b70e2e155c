#include "scan/cataloguing.h"

#include <functional>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/model/record_layout.h"
#include "catalog/model/stored_name.h"
#include "catalog/volumes/volume_id.h"
#include "catalog/volumes/volume_merge.h"
#include "catalog/volumes/volume_table.h"
#include "platform/base/progress_pulse.h"
#include "platform/dos/disk_services.h"
#include "platform/shell/message_box.h"
#include "scan/archive_scan.h"
#include "scan/descriptions.h"
#include "scan/directory_scan.h"
#include "scan/volume_label.h"

namespace voldex {

namespace {

constexpr std::size_t kMaxTypedIdLength = 200;
constexpr std::string_view kDescriptIonStoredName = "DESCRIPTION";
// Files gone through between two progress calls of a step without a text.
constexpr int kFilesPerProgress = 4096;

void TakeGroupSelection(Volume& volume, const GroupSelection& selection) {
  // An empty value counts as chosen and is set like any other; "< all >" leaves the volume's field
  // alone.
  const auto chosen = [](const std::string& value) { return value.empty() || value[0] != '<'; };
  if (chosen(selection.group)) volume.SetGroup(selection.group);
  if (chosen(selection.location)) volume.SetLocation(selection.location);
  if (chosen(selection.owner)) volume.SetOwner(selection.owner);
}

// A directory's record path names the directory itself: always in the
// 16-bit view; beyond it only while the path is not cut to its field.
bool RecordPathIsWhole(const DirectoryRecord& directory) {
  // A path that fills its field up to the terminator may have been cut there, so it is not relied
  // on.
  return directory.inDosView || directory.Path().size() < directory_field::kPathWidth - 1;
}

// Passes every event on and keeps the text shown last, so that a step that
// shows none of its own (the merge of a recatalogue, the tag marks of a
// large catalog) can show it again while it goes on: a window lets its
// pending messages run at each text.
class ShownTextEvents : public CataloguingEvents {
 public:
  explicit ShownTextEvents(CataloguingEvents& events) : events_(events) {}

  void Progress(std::string_view text) override {
    shown_.assign(text);
    events_.Progress(text);
  }
  bool ConfirmRecatalog(const Volume& oldVolume, const Volume& newVolume,
                        const RecatalogDifferences& differences) override {
    return events_.ConfirmRecatalog(oldVolume, newVolume, differences);
  }
  bool CancelRequested() override { return events_.CancelRequested(); }
  void ClearCancelRequest() override { events_.ClearCancelRequest(); }
  void StillWorking() override { events_.StillWorking(); }

  // Shows the last text again; before any text, only tells that work goes
  // on, so that a window keeps what it showed before the run.
  std::function<void()> ShowAgain() {
    return [this] {
      if (shown_.empty()) {
        events_.StillWorking();
      } else {
        events_.Progress(shown_);
      }
    };
  }

 private:
  CataloguingEvents& events_;
  std::string shown_;
};

// Counts the archives of the new volume's 16-bit view (the archive contents
// file is the view's) and reads its DESCRIPT.ION files, those beyond the
// view too wherever their directory's record path still names it.
void ReadDescriptionsAndCountArchives(const ScanVolume& scan, const CatalogueOptions& options,
                                      ShownTextEvents& events, CatalogueResult& result) {
  int descriptionFiles = 0;
  platform::ProgressPulse filesCounted(events.ShowAgain(), kFilesPerProgress);
  for (const FileRecord* file = scan.volume->firstFile; file != nullptr; file = file->next) {
    filesCounted.Step();
    if (file->inDosView && IsArchiveFile(file->Name())) {
      ++(file->tagged ? result.archivesUnchanged : result.archivesToScan);
    }
    if (options.use4Dos && file->Name() == kDescriptIonStoredName && file->directory != nullptr &&
        RecordPathIsWhole(*file->directory)) {
      ++descriptionFiles;
      const std::string text =
          "Reading DESCRIPT.ION file " + std::to_string(descriptionFiles) + "...";
      events.Progress(text);
      ReadDescriptions(*file, scan.drive, options.rep4Dos, [&] { events.Progress(text); });
    }
  }
}

}  // namespace

CatalogueResult CatalogueScanVolume(Catalog& catalog, ScanVolume& scan,
                                    const CatalogueOptions& options, CataloguingEvents& runEvents,
                                    CatalogViews& views, platform::Hwnd owner) {
  ShownTextEvents events(runEvents);
  CatalogueResult result;
  std::string typed = options.volumeIdText.substr(0, kMaxTypedIdLength);
  TrimTrailingSpaces(typed);
  std::string id;
  if (!ValidateVolumeId(typed, id)) {
    platform::MessageBeep();
    ShowMessage(owner, kMsgInvalidVolumeId, platform::kMbIconExclamation);
    result.outcome = CatalogueOutcome::kInvalidId;
    return result;
  }

  const std::string diskLabel(scan.volume->Id());
  Volume* old = FindVolume(catalog, id) ? catalog.currentVolume : nullptr;
  if (old == nullptr && catalog.volumes.size() >= kMaxVolumes) {
    ShowMessage(owner, kMsgCatalogFull, platform::kMbIconStop, catalog.fileName);
    result.outcome = CatalogueOutcome::kCatalogFull;
    return result;
  }
  const int oldListIndex = old ? views.FindListIndex(id) : -1;
  if (old != nullptr && options.confirmRecatalog) {
    scan.volume->SetId(id);
    const bool confirmed = events.ConfirmRecatalog(*old, *scan.volume,
                                                   ComputeRecatalogDifferences(*old, *scan.volume));
    if (!confirmed) {
      scan.volume->SetId(diskLabel);
      result.outcome = CatalogueOutcome::kNotConfirmed;
      return result;
    }
  }
  scan.volume->SetId(id);

  const bool removable =
      platform::dos::GetDriveKind(scan.drive) == platform::dos::DriveKind::kRemovable;
  if (removable && options.updateLabel && id != diskLabel) {
    events.Progress("Writing volume label on the disk...");
    // A disk that refuses the label has said so; the catalogue goes on.
    static_cast<void>(WriteVolumeLabel(owner, scan.drive, id));
  }

  std::unique_ptr<Volume> oldVolume;
  if (old != nullptr) {
    MergeOldVolume(*scan.volume, *old, events.ShowAgain());
    oldVolume = RemoveVolume(catalog, old);
    result.recatalogued = true;
  } else {
    TakeGroupSelection(*scan.volume, options.groupSelection);
  }
  scan.volume->inGroup = true;

  ReadDescriptionsAndCountArchives(scan, options, events, result);

  Volume* inserted = scan.volume.get();
  const int position = InsertVolume(catalog, scan.volume);
  if (result.recatalogued) {
    views.FilesPurged();
    // The old volume has left the table: a list showing its directories
    // lets go of them before they are released.
    views.DirectoriesChanged(*oldVolume);
  }
  views.ShowVolumeInList(*inserted, oldListIndex, position - 1);
  if (oldListIndex == -1) views.SelectVolumeListIndex(views.FindListIndex(id));
  // The old volume lives until the lists no longer show it.
  oldVolume.reset();
  MarkCatalogModified(catalog);
  if (options.scanArchives && result.archivesToScan + result.archivesUnchanged > 0) {
    const ArchiveScanRequest request{scan.drive, options.archiveDirectory, result.archivesToScan,
                                     result.archivesUnchanged, result.recatalogued};
    ScanArchives(*inserted, request, events, owner);
  } else if (options.scanArchives && result.recatalogued) {
    DropArchiveListing(*inserted, options.archiveDirectory);
  }
  ClearTagMarks(catalog, events.ShowAgain());

  result.outcome = CatalogueOutcome::kInserted;
  result.volume = inserted;
  return result;
}

CatalogueResult CatalogueDrive(Catalog& catalog, char drive, CatalogueOptions options,
                               CataloguingEvents& events, CatalogViews& views,
                               platform::Hwnd owner) {
  CatalogueResult result;
  ScanVolume scan;
  if (const std::uint16_t error = PrepareScanVolume(drive, scan, owner); error != 0) {
    result.outcome = CatalogueOutcome::kDriveError;
    result.dosError = error;
    return result;
  }
  // An untouched result already says kCancelled, so it can be returned as it is.
  if (events.CancelRequested()) return result;
  if (const std::uint16_t error =
          ScanDirectories(scan, [&events](std::string_view text) { events.Progress(text); });
      error != 0) {
    result.outcome = CatalogueOutcome::kDriveError;
    result.dosError = error;
    return result;
  }
  if (events.CancelRequested()) return result;
  // Only a truly empty text takes the label; one made of spaces goes on to be trimmed and checked
  // as typed.
  if (options.volumeIdText.empty()) options.volumeIdText = scan.diskLabel;
  return CatalogueScanVolume(catalog, scan, options, events, views, owner);
}

}  // namespace voldex
