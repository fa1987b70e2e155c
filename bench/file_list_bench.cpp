// Rebuilding the file list window's list: a volume of 5000 files with long
// names, of which the table takes its 4999, collected, sorted in one of the
// eight orders and added to the list box, in a catalog of that volume alone
// and in one of 1000 such volumes. Runs headless
// (QT_QPA_PLATFORM=offscreen). Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/bench_catalog.h"
#include "bench/bench_program.h"
#include "catalog/file_lists/file_order.h"
#include "catalog/volumes/volume_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/modules/resource_module.h"
#include "platform/gui/windows/application.h"
#include "resources/program/program_pictures.h"
#include "ui/app/app_state.h"
#include "ui/file_list/file_list_window.h"

// The program's pictures, published as this program's resources as the
// desktop program publishes them: the list's icons and tag mark.
extern "C" __attribute__((visibility("default")))
const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ProgramPictureDirectory();

namespace {

namespace gui = platform::gui;
using voldex::App;

// The program with volumes of the bench catalog open in memory, the files
// of the first shown in the file list window.
struct FileListBench {
  voldex::bench::BenchHome home;
  voldex::bench::CountingMessageBoxes boxes;
  voldex::bench::BenchProgram program;
  voldex::FileListWindow* files = nullptr;

  FileListBench() {
    program.Open();
    if (!program.window) return;
    App().catalog.open = true;
    AddVolumes(1);
    files = &program.window->FileList();
    files->ShowVolumeFiles(*App().catalog.volumes.front());
    gui::ProcessPendingMessages();
  }

  // Makes the catalog that many volumes large; it only grows.
  void AddVolumes(int count) {
    voldex::Catalog& catalog = App().catalog;
    for (int v = static_cast<int>(catalog.volumes.size()); v < count; ++v) {
      std::unique_ptr<voldex::Volume> made = voldex::bench::MakeBenchVolume(v + 1);
      voldex::InsertVolume(catalog, made);
    }
  }
};

std::optional<FileListBench> theBench;

// Rebuild in the order of the first argument (1 to 8), in a catalog of as
// many volumes as the second: what the window does for each of its
// callers, the painting of the items shown left to the loop. The rebuild
// clears every listed mark of the catalog first, which is what a large
// catalog adds.
void BM_RebuildFileList(benchmark::State& state) {
  FileListBench& bench = *theBench;
  if (bench.files == nullptr) {
    state.SkipWithError("the file list window did not open");
    return;
  }
  bench.AddVolumes(static_cast<int>(state.range(1)));
  const auto order = static_cast<voldex::FileOrder>(state.range(0));
  App().fileList.order = order;
  for (auto _ : state) {
    bench.files->Rebuild();
  }
  const int items = gui::ListBox(bench.files->list()).Count();
  if (items != 4999 || bench.boxes.shown != 0) state.SkipWithError("the list was not filled");
  state.SetLabel(std::string(voldex::SortLabel(order)));
  state.SetItemsProcessed(state.iterations() * items);
  gui::ProcessPendingMessages();
}
BENCHMARK(BM_RebuildFileList)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), {1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK(BM_RebuildFileList)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), {voldex::bench::kVolumes}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
  return voldex::bench::RunWindowBenchmarks(
      argc, argv, [] { theBench.emplace(); }, [] { theBench.reset(); });
}
