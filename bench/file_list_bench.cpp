// Rebuilding the file list window's list: a volume of 5000 files with long
// names, of which the table takes its 4999, collected, sorted in one of the
// eight orders and added to the list box. Runs headless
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

// The program with one volume of the bench catalog open in memory and its
// files shown in the file list window.
struct FileListBench {
  voldex::bench::BenchHome home;
  voldex::bench::CountingMessageBoxes boxes;
  voldex::bench::BenchProgram program;
  voldex::FileListWindow* files = nullptr;

  FileListBench() {
    program.Open();
    if (!program.window) return;
    voldex::Catalog& catalog = App().catalog;
    std::unique_ptr<voldex::Volume> made = voldex::bench::MakeBenchVolume(1);
    voldex::Volume& volume = *made;
    voldex::InsertVolume(catalog, made);
    catalog.open = true;
    files = &program.window->FileList();
    files->ShowVolumeFiles(volume);
    gui::ProcessPendingMessages();
  }
};

std::optional<FileListBench> theBench;

// Rebuild in the order of the argument (1 to 8): what the window does for
// each of its callers, the painting of the items shown left to the loop.
void BM_RebuildFileList(benchmark::State& state) {
  FileListBench& bench = *theBench;
  if (bench.files == nullptr) {
    state.SkipWithError("the file list window did not open");
    return;
  }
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
BENCHMARK(BM_RebuildFileList)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
  return voldex::bench::RunWindowBenchmarks(
      argc, argv, [] { theBench.emplace(); }, [] { theBench.reset(); });
}
