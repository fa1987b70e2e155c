#pragma once

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/format/text_format.h"
#include "catalog/model/catalog.h"
#include "catalog/search/archive_match_list.h"
#include "catalog/search/search_criteria.h"
#include "catalog/volumes/volume_table.h"
#include "ops/search_dialog/search_dialog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_tap.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/search_dialogs.h"
#include "settings/file_classes.h"
#include "tests/gui/button_library_suite.h"
#include "tests/gui/dialog_fixture.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"
#include "tests/ui/recording_help.h"

namespace voldex::test {

// What the search dialog handed to the windows that show its results.
struct ShownArchiveMatches {
  std::vector<std::string> members;  // "ARCHIVE.ZIP:MEMBER.TXT@VOLUME", in list order
  std::string statusThen;            // text 111 when they were handed over
};

// The search dialog over a catalog of its own, with the picture buttons of
// the build, message boxes and help recorded, the windows that show the
// results standing in as records, and a step run inside its modal loop.
class SearchDialogTest : public ButtonLibrarySuite {
 protected:
  // Puts the volume into the catalog, counted in the totals.
  Volume& Insert(std::unique_ptr<Volume> volume, bool inGroup = true) {
    volume->inGroup = inGroup;
    Volume& inserted = *volume;
    EXPECT_NE(InsertVolume(catalog_, volume), kVolumeTableFull);
    return inserted;
  }

  SearchResultViews Views() {
    SearchResultViews views;
    views.showFileResults = [this] { fileSearches_.push_back(criteria_); };
    views.archiveSortKey = [this] { return sortKey_; };
    views.showArchiveMatches = [this](ArchiveMatchList found) {
      ShownArchiveMatches shown;
      for (std::size_t i = 0; i < found.size(); ++i) {
        shown.members.push_back(DisplayName(found[i].ArchiveName()) + ":" +
                                DisplayName(found[i].Name()) + "@" +
                                std::string(found[i].VolumeId()));
      }
      shown.statusThen = Text(dialog_, resources::kIdcSearchStatus);
      archiveSearches_.push_back(std::move(shown));
    };
    return views;
  }

  // Opens the dialog and runs the step in it once it shows; a dialog the
  // step left open is closed with its close button after it. Answers
  // whether the dialog came.
  bool InSearch(const std::function<void(gui::Hwnd)>& step) {
    SearchDialog dialog(catalog_, criteria_, classes_, archiveDirectory_, Views());
    struct Run {
      SearchDialog* dialog;
      std::function<void(gui::Hwnd)> step;
      gui::Hwnd* shown;
      bool over = false;
      bool came = false;
    };
    auto run = std::make_shared<Run>(Run{&dialog, step, &dialog_});
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [run, poll] {
      if (run->over) return;
      const gui::Hwnd handle = run->dialog->handle();
      if (handle == 0 || !gui::IsWindowVisible(handle)) {
        QTimer::singleShot(0, *poll);
        return;
      }
      run->came = true;
      *run->shown = handle;
      run->step(handle);
      if (gui::IsWindow(handle)) Press(handle, platform::kIdCancel);
    };
    QTimer::singleShot(0, *poll);
    dialog.Execute(0);
    run->over = true;
    gui::ProcessPendingMessages();
    *poll = nullptr;
    dialog_ = 0;
    return run->came;
  }

  static void Press(gui::Hwnd dialog, int id) {
    gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }
  // A scroll request of the date bar, as the bar sends it.
  static void Scroll(gui::Hwnd dialog, int bar, unsigned request, int thumb = 0) {
    gui::SendMessage(
        dialog, gui::kWmHScroll, request,
        gui::MakeLParam(static_cast<std::uint16_t>(thumb), gui::GetDlgItem(dialog, bar)));
  }
  static int Thumb(gui::Hwnd dialog, int bar) {
    return gui::GetScrollPos(gui::GetDlgItem(dialog, bar), gui::kSbCtl);
  }
  static std::string Text(gui::Hwnd dialog, int id) { return gui::GetDlgItemText(dialog, id, 300); }
  static bool Checked(gui::Hwnd dialog, int id) {
    return gui::IsDlgButtonChecked(dialog, id) == gui::kBstChecked;
  }

  ScopedVoldexHome home_;
  ScriptedMessageBox boxes_;
  FixedClock clock_{kToday};
  RecordingHelp help_;
  ScopedDialogTemplates templates_{resources::SearchDialogTemplates()};
  Catalog catalog_;
  SearchCriteria criteria_ = InitialSearchCriteria(kTodayDosDate);
  FileClassTable classes_;
  std::string archiveDirectory_ = "C:\\WINDOWS\\VOLDEX\\ARCHIVES";
  int sortKey_ = 1;
  // The criteria each search of files was made with, in turn.
  std::vector<SearchCriteria> fileSearches_;
  std::vector<ShownArchiveMatches> archiveSearches_;
  gui::Hwnd dialog_ = 0;  // while it shows

 private:
};

}  // namespace voldex::test
