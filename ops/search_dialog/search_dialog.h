#pragma once

#include <functional>
#include <string>

#include "catalog/model/catalog.h"
#include "catalog/search/archive_match_list.h"
#include "catalog/search/search_criteria.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "settings/file_classes.h"

namespace voldex {

// The windows that show what the search dialog found.
struct SearchResultViews {
  // Sets the file list window to the search result, rebuilds it from the
  // criteria, shows it and makes it active.
  std::function<void()> showFileResults;
  // The archive list's current sort key (1 to 8), which orders the
  // members found.
  std::function<int()> archiveSortKey;
  // Takes the members found, sorted, fills the archive list window with
  // them, shows it and makes it active.
  std::function<void(ArchiveMatchList found)> showArchiveMatches;
};

// Dialog "Search": the criteria of the run, a search of the current group's
// files for the file list window and a search of its archive contents files
// for the archive list window. The dialog stays open after a search and
// keeps nothing itself: it opens with the criteria of the last search.
class SearchDialog : public platform::gui::DialogWindow {
 public:
  // The catalog searched, the run's criteria, the file classes offered by
  // name, the archive directory where the contents files lie, and the
  // windows that show the results; all outlive the dialog.
  SearchDialog(Catalog& catalog, SearchCriteria& criteria, const FileClassTable& classes,
               std::string archiveDirectory, SearchResultViews views);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult Scrolled(platform::gui::WParam request, platform::gui::LParam where);
  platform::gui::LResult ControlColour(platform::gui::WParam dc, platform::gui::LParam control);
  void ShowCriteria();
  void ShowDate(std::uint16_t date);
  void ShowGroupCounts();
  void ReadCriteria();
  // Reads the criteria for a search; false, after the refusal's message,
  // when they give nothing the search looks for, and while a search runs.
  bool ReadCriteriaFor(bool (*lookedFor)(const SearchCriteria&), int refusal);
  void SearchFiles();
  void SearchArchives();
  void Clear();
  void Help();
  void Close();

  Catalog& catalog_;
  SearchCriteria& criteria_;
  const FileClassTable& classes_;
  std::string archiveDirectory_;
  SearchResultViews views_;
  // While a search in archives lets pending messages run, the buttons wait
  // for it to end.
  bool searching_ = false;
};

}  // namespace voldex
