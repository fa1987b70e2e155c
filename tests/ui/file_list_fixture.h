#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "catalog/volumes/catalog_views.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/clipboard.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "scan/cataloguing.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/ui/app_fixture.h"
#include "ui/lists/volume_list.h"

namespace voldex::test {

// 12 June 1993 and 3 February 1995 as MS-DOS date words.
inline constexpr std::uint16_t kJune93 = (13 << 9) | (6 << 5) | 12;
inline constexpr std::uint16_t kFebruary95 = (15 << 9) | (2 << 5) | 3;

// Stands in for the clipboard while it lives: keeps one text, and writes
// down what is put there.
class ScriptedClipboard : public platform::gui::ClipboardService {
 public:
  ScriptedClipboard() { platform::gui::SetClipboardService(this); }
  ~ScriptedClipboard() override { platform::gui::SetClipboardService(nullptr); }
  ScriptedClipboard(const ScriptedClipboard&) = delete;
  ScriptedClipboard& operator=(const ScriptedClipboard&) = delete;

  bool SetText(std::string_view text) override {
    set.emplace_back(text);
    return true;
  }
  std::optional<std::string> GetText() override { return held; }

  std::vector<std::string> set;
  std::optional<std::string> held;
};

// A catalogue run that asks nothing and lets the file list window hear of
// a recatalogue, as the catalog-disk dialog does.
class QuietCatalogue : public CataloguingEvents, public NoCatalogViews {
 public:
  void Progress(std::string_view) override {}
  bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return false; }
  void FilesPurged() override {
    if (App().fileListWindow != 0) {
      platform::gui::SendMessage(App().fileListWindow, platform::gui::kWmFilesPurged, 0, 0);
    }
  }
};

// The main window with C:\CATS\HOME.CAT open: DISK1, catalogued by the
// 16-bit program (five files in the root and in DOCS\LETTERS\, with
// descriptions), and EMPTY without files. PHOTOS, a host tree with long
// names, a file past 2 GiB and descriptions, joins it when a test
// catalogues drive D:.
class FileListTest : public AppTest {
 protected:
  FileListTest() {
    RawCatalog raw;
    raw.S();
    raw.V({.id = "DISK1",
           .freeBytes = 1'234'000,
           .usedBytes = 56'789,
           .fileCount = 5,
           .directoryCount = 2})
        .W("Accounts")
        .P("[root]", 0, 4000, 3)
        .P("DOCS\\LETTERS\\", 1, 52'789, 2)
        .F({"BUDGET  XLS", 1, 50'000, "Budget of the club", kFebruary95})
        .F({"COMMAND COM", 0, 1'000, "The shell", kJune93})
        .F({"CONFIG  SYS", 0, 2'000, "", kJune93})
        .F({"LETTER  DOC", 1, 2'789, "Letter to Bob", kJune93})
        .F({"README  TXT", 0, 1'000, "Read me first", kFebruary95});
    raw.V({.id = "EMPTY", .freeBytes = 500, .fileCount = 0}).W("").P("[root]", 0);
    const std::filesystem::path path = home_.DriveC() / "cats" / "home.cat";
    std::filesystem::create_directories(path.parent_path());
    WriteHostFile(path, raw.bytes());
    OpenWindow({"C:\\CATS\\HOME.CAT"});
    EXPECT_TRUE(App().catalog.open);
  }

  // Catalogues the host tree as PHOTOS through drive D:, with the
  // descriptions of its DESCRIPT.ION files. Its files were changed on
  // 2 March 2024, noon UTC.
  void CataloguePhotos(const std::string& id = "PHOTOS") {
    disk_.WriteFile("readme.txt", "read me");
    disk_.WriteFile("DESCRIPT.ION", "readme.txt Read this first\r\n");
    disk_.WriteFile("Holiday Photos 2024/beach at sunset on the very last evening.jpeg",
                    std::string(3000, 'j'));
    disk_.WriteFile("Holiday Photos 2024/harbour.jpeg", std::string(2000, 'j'));
    disk_.WriteFile("Holiday Photos 2024/DESCRIPT.ION",
                    "\"beach at sunset on the very last evening.jpeg\" The last evening\r\n");
    disk_.WriteFile("Letters to the council/reply about the parking permit.odt", "odt");
    // Sparse: a size past what the 16-bit records hold costs no disk.
    std::filesystem::resize_file(disk_.WriteFile("disk image backup.iso", ""), 5'000'000'000);
    const std::chrono::sys_seconds noon =
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 2} + std::chrono::hours{12};
    const auto changed = std::chrono::file_clock::from_sys(noon);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(disk_.path())) {
      std::filesystem::last_write_time(entry.path(), changed);
    }
    platform::dos::Drives().Map(DriveAt('D', disk_.path()));
    CatalogueOptions options;
    options.volumeIdText = id;
    options.scanArchives = false;
    QuietCatalogue run;
    const CatalogueResult result = CatalogueDrive(App().catalog, 'D', options, run, run, 0);
    ASSERT_EQ(result.outcome, CatalogueOutcome::kInserted);
    RefillVolumeList(App().catalog, window_->volumeList());
  }

  void MainCommand(int id) const {
    platform::gui::SendMessage(window_->handle(), platform::gui::kWmCommand,
                               static_cast<platform::gui::WParam>(id), 0);
  }
  void FileCommand(int id) const {
    platform::gui::SendMessage(App().fileListWindow, platform::gui::kWmCommand,
                               static_cast<platform::gui::WParam>(id), 0);
  }

  // Selects the volume's item in the volume list and shows its files.
  void ShowFilesOf(std::string_view id) const {
    const int index = FindListIndex(window_->volumeList(), id);
    ASSERT_GE(index, 0) << id;
    platform::gui::ListBox(window_->volumeList()).SetCurSel(index);
    MainCommand(resources::kIdcFiles);
  }

  platform::gui::Hwnd FileList() const {
    return window_->fileListWindow() != nullptr ? window_->fileListWindow()->list() : 0;
  }
  // The names the list shows, the whole disk's.
  std::vector<std::string> Listed() const {
    const platform::gui::ListBox list(FileList());
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) {
      names.push_back(WholeFileName(*reinterpret_cast<const FileRecord*>(list.Data(i))));
    }
    return names;
  }
  FileRecord& ListedFile(int index) const {
    return *reinterpret_cast<FileRecord*>(platform::gui::ListBox(FileList()).Data(index));
  }
  int CurrentItem() const { return platform::gui::ListBox(FileList()).CurSel(); }
  void SelectFile(int index) const { platform::gui::ListBox(FileList()).SetCurSel(index); }

  static std::string Caption() { return platform::gui::GetWindowText(App().fileListWindow); }
  static std::string Field(int id) {
    return platform::gui::GetDlgItemText(App().fileListWindow, id, 300);
  }

  Volume& VolumeWithId(std::string_view id) const {
    for (const auto& volume : App().catalog.volumes) {
      if (volume->Id() == id) return *volume;
    }
    ADD_FAILURE() << id << " is not in the catalog";
    return *App().catalog.volumes.front();
  }

  ScopedTimeZone utc_{"UTC0"};
  TempDir disk_;
};

}  // namespace voldex::test
