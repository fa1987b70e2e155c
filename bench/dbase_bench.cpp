// The dBase export of the large catalog: 1000 volumes of 5000 files, every
// file a record, written beside the catalog as the export dialog does.
// Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_catalog.h"
#include "platform/dos/dos_path.h"
#include "reports/dbase/dbase_export.h"
#include "reports/dbase/dbase_target.h"

namespace {

using voldex::bench::BenchCatalog;
using voldex::bench::kFileRecords;

BenchCatalog& Bench() {
  static BenchCatalog bench;
  return bench;
}

// Argument 0: FILE alone (12-byte records); 1: every field (126 bytes).
void BM_ExportDbaseTable(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  const bool allFields = state.range(0) != 0;
  const voldex::DbfFieldChoice choice = {allFields, allFields, allFields, allFields, allFields};
  std::filesystem::path table;
  if (platform::dos::ResolveDosPath(voldex::DbaseTablePath(bench.dosPath),
                                    platform::dos::PathUse::kMayBeCreated, table) != 0) {
    state.SkipWithError("no place for the table");
    return;
  }
  for (auto _ : state) {
    const voldex::DbaseExportResult result = voldex::ExportDbaseTable(bench.catalog, choice, table);
    if (!result.ok() || result.records != kFileRecords) state.SkipWithError("export failed");
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  std::error_code ignored;
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(table, ignored)));
}
BENCHMARK(BM_ExportDbaseTable)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
