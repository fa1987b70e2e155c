// Opening the directory list window on a volume of 20,000 directories with
// long names, in the desktop program's main window: LoadDirectories sorts
// them by path, fills list 503 and sets the caption, and the messages
// waiting paint the items in view. Runs headless (QT_QPA_PLATFORM=offscreen).
// Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "catalog/model/record_layout.h"
#include "catalog/volumes/volume_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/modules/resource_module.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_tap.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/program/program_pictures.h"
#include "ui/app/app_state.h"
#include "ui/lists/volume_list.h"
#include "ui/main_window/main_window.h"

// The program's pictures, published as this program's resources as the
// desktop program publishes them.
extern "C" __attribute__((visibility("default")))
const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ProgramPictureDirectory();

namespace {

namespace gui = platform::gui;
namespace res = voldex::resources;
using voldex::bench::BenchHome;
using voldex::bench::CountingMessageBoxes;

// 20 top directories, each with 10 years, each year with 10 months of 8
// days: 18,221 with the root; 1,779 more in the root make 20,000, all named
// as a host names them.
constexpr int kTop = 20;
constexpr int kYears = 10;
constexpr int kMonths = 10;
constexpr int kDays = 8;
constexpr int kDirectories = 20'000;

// The volume's directories in catalog order, each linked to its parent, the
// record holding an alias path as the scan leaves it.
class DirectoryVolumeBuilder {
 public:
  explicit DirectoryVolumeBuilder(voldex::Volume& volume) : volume_(volume) {}

  voldex::DirectoryRecord& Add(voldex::DirectoryRecord* parent, const std::string& hostName) {
    voldex::DirectoryRecord* directory = volume_.NewDirectory();
    directory->bytes[0] = voldex::kDirectoryKind;
    directory->SetPath(parent == nullptr ? "[root]" : "ALIAS\\");
    directory->SetNumber(static_cast<std::uint16_t>(count_));
    directory->SetFiles(count_ % 7);
    directory->SetBytes(std::int64_t{count_} * 1234);
    directory->parent = parent;
    directory->hostName = volume_.KeepHostName(hostName);
    *tail_ = directory;
    tail_ = &directory->next;
    ++count_;
    return *directory;
  }
  int count() const { return count_; }

 private:
  voldex::Volume& volume_;
  voldex::DirectoryRecord** tail_ = &volume_.firstDirectory;
  int count_ = 0;
};

std::unique_ptr<voldex::Volume> DirectoryVolume() {
  auto volume = std::make_unique<voldex::Volume>();
  volume->SetId("TREES");
  volume->ReserveRecords(0, kDirectories);
  DirectoryVolumeBuilder tree(*volume);
  voldex::DirectoryRecord& root = tree.Add(nullptr, "");
  // Named out of order, as a directory listing gives them.
  for (int a = kTop; a-- > 0;) {
    voldex::DirectoryRecord& top = tree.Add(&root, "Project " + std::to_string(a) + " archive");
    for (int b = kYears; b-- > 0;) {
      voldex::DirectoryRecord& middle = tree.Add(&top, "Year " + std::to_string(2000 + b));
      for (int c = kMonths; c-- > 0;) {
        voldex::DirectoryRecord& low = tree.Add(&middle, "Month " + std::to_string(c + 1));
        for (int d = kDays; d-- > 0;) tree.Add(&low, "Day " + std::to_string(d + 1));
      }
    }
  }
  while (tree.count() < kDirectories) tree.Add(&root, "Loose " + std::to_string(tree.count()));
  volume->SetDirectoryCount(tree.count());
  return volume;
}

// The program with its main window and the volume in an open catalog, the
// directory window shown once.
struct DirectoryBench {
  BenchHome home;
  CountingMessageBoxes boxes;
  voldex::bench::BenchProgram program;

  DirectoryBench() {
    program.Open();
    if (!program.window) return;
    voldex::MainWindow& window = *program.window;
    voldex::AppState& state = voldex::App();
    std::unique_ptr<voldex::Volume> volume = DirectoryVolume();
    voldex::InsertVolume(state.catalog, volume);
    state.catalog.open = true;
    voldex::RefillVolumeList(state.catalog, window.volumeList());
    gui::SendMessage(window.handle(), gui::kWmCommand, res::kCmdVolumeDirectories, 0);
    gui::ProcessPendingMessages();
  }
};

std::optional<DirectoryBench> theBench;

// LoadDirectories in the shown window, then the paint of what is in view;
// with a filter, every path is worked out and matched too.
void TimeLoadDirectories(benchmark::State& state, const std::string& filter) {
  voldex::DirectoryListWindow* window =
      theBench->program.window ? theBench->program.window->directories().window() : nullptr;
  if (window == nullptr || !gui::IsWindowVisible(window->handle())) {
    state.SkipWithError("the directory window did not open");
    return;
  }
  gui::SetDlgItemText(window->handle(), res::kIdcDirectoryFilter, filter);
  if (filter.empty()) {
    window->ClearFilter();
  } else {
    gui::SendMessage(window->handle(), gui::kWmCommand, res::kIdcOk, 0);
  }
  gui::ProcessPendingMessages();
  int itemsDrawn = 0;
  const gui::MessageTap drawn(window->handle(),
                              [&itemsDrawn](unsigned message, gui::WParam id, gui::LParam) {
                                if (message == gui::kWmDrawItem && id == res::kIdcDirectoryList)
                                  ++itemsDrawn;
                              });
  int listed = 0;
  for (auto _ : state) {
    window->LoadDirectories();
    gui::ProcessPendingMessages();
    listed = gui::ListBox(window->list()).Count();
  }
  if (itemsDrawn == 0) state.SkipWithError("the list was not painted");
  if (theBench->boxes.shown != 0) state.SkipWithError("a message box showed");
  state.counters["listed"] = listed;
  state.counters["items_drawn"] =
      static_cast<double>(itemsDrawn) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kDirectories);
}

void BM_LoadDirectories(benchmark::State& state) {
  TimeLoadDirectories(state, "");
}
BENCHMARK(BM_LoadDirectories)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// "MONTH 1\" is in 1,800 of the paths: Month 1 of each year (not Month
// 10) and its eight days.
void BM_LoadDirectoriesFiltered(benchmark::State& state) {
  TimeLoadDirectories(state, "month 1\\");
}
BENCHMARK(BM_LoadDirectoriesFiltered)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  return voldex::bench::RunWindowBenchmarks(
      argc, argv, [] { theBench.emplace(); }, [] { theBench.reset(); });
}
