// The file list window's table and orders, the name-sorted files of the
// reports and the path-sorted directories, over the generated catalog of
// 1000 volumes of 5000 files. Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_catalog.h"
#include "catalog/file_lists/file_order.h"
#include "catalog/file_lists/file_table.h"
#include "catalog/file_lists/sorted_directories.h"
#include "catalog/file_lists/sorted_files.h"
#include "catalog/model/record_layout.h"

namespace {

using voldex::Catalog;
using voldex::DirectoryRecord;
using voldex::FileOrder;
using voldex::Volume;
using voldex::bench::kFileRecords;

void BM_BuildSortedFiles(benchmark::State& state) {
  const Catalog& catalog = voldex::bench::LoadedBenchCatalog();
  for (auto _ : state) {
    const auto sorted = voldex::BuildSortedFiles(catalog);
    if (static_cast<std::int64_t>(sorted.size()) != kFileRecords) {
      state.SkipWithError("files missing");
    }
    benchmark::DoNotOptimize(sorted.data());
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
}
BENCHMARK(BM_BuildSortedFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void TimeCollectAndSort(benchmark::State& state, Catalog& catalog, Volume& volume) {
  const auto order = static_cast<FileOrder>(state.range(0));
  voldex::FileTable table;
  for (auto _ : state) {
    voldex::CollectVolumeFiles(catalog, volume, table);
    voldex::SortFileList(table.entries(), order);
  }
  if (!table.full()) state.SkipWithError("the table is not full");
  state.SetLabel(std::string(voldex::SortLabel(order)));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}

// What the file list window does for a volume: clear every listed mark of
// the catalog, take the volume's first 4999 files, sort them.
void BM_CollectAndSortVolume(benchmark::State& state) {
  Catalog& catalog = voldex::bench::LoadedBenchCatalog();
  TimeCollectAndSort(state, catalog, *catalog.volumes[catalog.volumes.size() / 2]);
}
BENCHMARK(BM_CollectAndSortVolume)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with that volume alone in a catalog of its own: the marks of
// 5000 files to clear instead of 5 million.
void BM_CollectAndSortVolumeAlone(benchmark::State& state) {
  Catalog& catalog = voldex::bench::LoadedBenchCatalog();
  auto& slot = catalog.volumes[catalog.volumes.size() / 2];
  Catalog alone;
  alone.volumes.push_back(std::move(slot));
  TimeCollectAndSort(state, alone, *alone.volumes.front());
  slot = std::move(alone.volumes.front());
}
BENCHMARK(BM_CollectAndSortVolumeAlone)
    ->DenseRange(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The parts of it: the marks of the whole catalog at their worst, the last
// file of every volume marked (as a search matching a file on every disk
// leaves them), then the sort alone (from the volume's own order each time).
void BM_ClearListedMarks(benchmark::State& state) {
  Catalog& catalog = voldex::bench::LoadedBenchCatalog();
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& volume : catalog.volumes) {
      voldex::FileRecord* last = volume->firstFile;
      while (last != nullptr && last->next != nullptr) last = last->next;
      if (last != nullptr) voldex::MarkListed(*last);
    }
    state.ResumeTiming();
    voldex::ClearListedMarks(catalog);
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
}
BENCHMARK(BM_ClearListedMarks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortFileList(benchmark::State& state) {
  Catalog& catalog = voldex::bench::LoadedBenchCatalog();
  voldex::FileTable table;
  voldex::CollectVolumeFiles(catalog, *catalog.volumes.front(), table);
  const std::vector<voldex::FileRecord*> collected(table.entries().begin(), table.entries().end());
  std::vector<voldex::FileRecord*> files;
  const auto order = static_cast<FileOrder>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    files = collected;
    state.ResumeTiming();
    voldex::SortFileList(files, order);
  }
  state.SetLabel(std::string(voldex::SortLabel(order)));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_SortFileList)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A volume of 20,101 directories as a scan of a modern disk leaves them:
// 100 directories below the root with 200 each below them, all with long
// host names and their parents, in the order a scan finds them.
std::unique_ptr<Volume> ManyDirectories(bool withHostNames) {
  auto volume = std::make_unique<Volume>();
  volume->SetId("DIRS");
  DirectoryRecord* last = nullptr;
  auto add = [&](DirectoryRecord* parent, const char* path, const char* hostName) {
    DirectoryRecord* directory = volume->NewDirectory();
    directory->bytes[0] = voldex::kDirectoryKind;
    directory->SetPath(path);
    directory->volume = volume.get();
    if (withHostNames && parent != nullptr) {
      directory->parent = parent;
      directory->hostName = volume->KeepHostName(hostName);
    }
    (last ? last->next : volume->firstDirectory) = directory;
    last = directory;
    return directory;
  };
  DirectoryRecord* root = add(nullptr, "[root]", "");
  int count = 1;
  for (int top = 0; top < 100; ++top) {
    char path[64];
    char name[64];
    std::snprintf(path, sizeof path, "PROJEC~%d\\", 199 - top);
    std::snprintf(name, sizeof name, "Project directory %03d", 199 - top);
    DirectoryRecord* project = add(root, path, name);
    ++count;
    for (int sub = 0; sub < 200; ++sub) {
      char subPath[96];
      char subName[64];
      std::snprintf(subPath, sizeof subPath, "%sSUB%05d\\", path, (sub * 37) % 200);
      std::snprintf(subName, sizeof subName, "Subdirectory number %03d", (sub * 37) % 200);
      add(project, subPath, subName);
      ++count;
    }
  }
  volume->SetDirectoryCount(count);
  return volume;
}

void BM_BuildSortedDirectories(benchmark::State& state) {
  const auto volume = ManyDirectories(state.range(0) != 0);
  std::size_t count = 0;
  for (auto _ : state) {
    const auto sorted = voldex::BuildSortedDirectories(*volume);
    count = sorted.size();
    benchmark::DoNotOptimize(sorted.data());
  }
  state.SetLabel(state.range(0) ? "host names" : "records only");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_BuildSortedDirectories)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
