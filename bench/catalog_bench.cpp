// Loading and saving a large catalog: 1000 volumes of 5000 files, half of
// them with descriptions, all with long names in the companion file.
// Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "bench/bench_catalog.h"
#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/file/companion_encoder.h"
#include "catalog/model/catalog.h"

// POSIX leaves this declaration to the program; cat is started with this process's environment.
extern char** environ;

namespace {

using voldex::bench::BenchCatalog;
using voldex::bench::kFileRecords;

// Built at the first call, which each benchmark makes before its timed loop, and then shared. The
// library may call a benchmark function several times to settle the iteration count, and these
// calls reuse it too. Its destructor runs at program exit.
BenchCatalog& Bench() {
  static BenchCatalog bench;
  return bench;
}

void BM_LoadCatalog(benchmark::State& state) {
  voldex::bench::TimeLoadCatalog(state, Bench());
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The same records without their companion: what the long names cost.
void BM_LoadCatalogRecordsOnly(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  const std::filesystem::path alone = bench.directory / "ALONE.CAT";
  std::error_code ignored;
  // The link gives the same bytes a name with no companion beside it, without a copy. On a
  // repeated call the link exists already; the error is ignored and the old link serves. It goes
  // with the bench directory.
  std::filesystem::create_hard_link(bench.hostPath, alone, ignored);
  voldex::Catalog loaded;
  loaded.path = "B:\\ALONE.CAT";
  for (auto _ : state) {
    if (!voldex::LoadCatalog(loaded).ok() || loaded.totals.all.files != kFileRecords)
      state.SkipWithError("load failed");
    state.PauseTiming();
    voldex::FreeCatalog(loaded);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  // Only the catalog file counts here, as there is no companion to read.
  state.SetBytesProcessed(state.iterations() * bench.FileBytes());
}
BENCHMARK(BM_LoadCatalogRecordsOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_SaveCatalog(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  // A name of its own, so that BENCH.CAT stays as the loading benchmarks and the size functions
  // expect it. Later rounds save to the same name again.
  const std::string target = "B:\\SAVED.CAT";
  for (auto _ : state) {
    if (voldex::SaveCatalog(bench.catalog, 0, target) != 0) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() * (bench.FileBytes() + bench.CompanionBytes()));
}
BENCHMARK(BM_SaveCatalog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// What the companion costs a save in work alone: every volume's section
// put together in memory.
void BM_EncodeCompanion(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  voldex::companion::ByteSink sections;
  for (auto _ : state) {
    // Starts each round empty, so that the size used after the loop is that of one round and not
    // the sum of all.
    sections.Truncate(0);
    for (const auto& volume : bench.catalog.volumes) {
      if (!voldex::companion::AppendVolumeSection(*volume, sections))
        state.SkipWithError("a volume without its section");
    }
    // Keeps the compiler from dropping work whose result is not read.
    benchmark::DoNotOptimize(sections.data());
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sections.size()));
}
BENCHMARK(BM_EncodeCompanion)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The physical floor: cat reading the same file from the page cache.
void BM_CatSameFile(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  const std::string file = bench.hostPath.string();
  for (auto _ : state) {
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applied in the child before cat starts: its standard output goes to /dev/null.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("cat"), const_cast<char*>(file.c_str()), nullptr};
    int status = 0;
    // posix_spawnp returns an error number, not -1. waitpid runs only after a successful start,
    // and keeps the clock going until cat has ended; a status other than 0 covers both a failing
    // exit and death by a signal.
    if (posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) < 0 || status != 0) {
      state.SkipWithError("cat failed");
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() * bench.FileBytes());
}
// Real time matters most here: the reading is done in a child process, which this process's own
// CPU time leaves out.
BENCHMARK(BM_CatSameFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
