#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalog/model/catalog.h"
#include "catalog/volumes/catalog_views.h"
#include "catalog/volumes/group_selection.h"
#include "platform/base/window_handle.h"
#include "scan/recatalog_differences.h"
#include "scan/scan_volume.h"
#include "settings/program_settings.h"

namespace voldex {

// What the user chose for one catalogue run.
struct CatalogueOptions {
  std::string volumeIdText;  // as typed
  bool confirmRecatalog = true;
  bool updateLabel = false;  // only for removable drives
  bool use4Dos = true;
  bool rep4Dos = false;
  bool scanArchives = true;  // list the members of the volume's archives
  std::string archiveDirectory = std::string(kDefaultArchiveDirectory);
  GroupSelection groupSelection;
};

// What a catalogue run tells the window or terminal that started it.
class CataloguingEvents {
 public:
  virtual ~CataloguingEvents() = default;
  // Progress texts ("Scanning D:\*.*", "Reading DESCRIPT.ION file 2...").
  virtual void Progress(std::string_view text) = 0;
  // Asked before a volume already in the catalog is replaced; false keeps
  // everything as it was.
  virtual bool ConfirmRecatalog(const Volume& oldVolume, const Volume& newVolume,
                                const RecatalogDifferences& differences) = 0;
  // Polled between the steps of a whole run and during the archive scan.
  virtual bool CancelRequested() = 0;
  // The archive scan has answered a cancel request, or ended without one.
  // Events that keep no request have nothing to clear.
  virtual void ClearCancelRequest() {}
  // Called while a long step that shows no text of its own goes on, so that
  // a window can answer its user meanwhile.
  virtual void StillWorking() {}
};

enum class CatalogueOutcome {
  kInserted,      // the volume is in the catalog
  kInvalidId,     // message 1200 was shown; nothing changed
  kNotConfirmed,  // the recatalogue was declined; nothing changed
  kCatalogFull,   // message 1038 was shown; nothing changed
  kCancelled,     // stopped between steps; nothing changed
  kDriveError,    // the drive could not be probed or read; see dosError
};

struct CatalogueResult {
  CatalogueOutcome outcome = CatalogueOutcome::kCancelled;
  std::uint16_t dosError = 0;
  Volume* volume = nullptr;  // the inserted volume
  bool recatalogued = false;
  int archivesToScan = 0;  // archive files without the archive-unchanged mark
  int archivesUnchanged = 0;
};

// The OK of the catalog-disk dialog: puts a scanned volume into the catalog
// under the typed ID, as a new volume or in place of the one with that ID
// (keeping what the user entered for it), reads its DESCRIPT.ION files and
// marks the catalog modified, then lists its archives when asked to and it
// has any (a recatalogue that finds none drops the old listing). On success the scan volume has
// gone into the catalog; otherwise it is left as it was. Tag marks are cleared at the end.
CatalogueResult CatalogueScanVolume(Catalog& catalog, ScanVolume& scan,
                                    const CatalogueOptions& options, CataloguingEvents& events,
                                    CatalogViews& views, platform::Hwnd owner);

// A whole run without dialogs: probe and scan the drive, then put the
// volume into the catalog as above. An empty volume ID text takes the disk
// label.
CatalogueResult CatalogueDrive(Catalog& catalog, char drive, CatalogueOptions options,
                               CataloguingEvents& events, CatalogViews& views,
                               platform::Hwnd owner);

}  // namespace voldex
