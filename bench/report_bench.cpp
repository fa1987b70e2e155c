// The all-files report of the generated catalog of 1000 volumes of 5000
// files written to a file, against `voldex-cli files` piped to a file, both
// by the voldex-cli of this build on the same catalog. Figures and how to
// run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_catalog.h"
#include "catalog/file/catalog_loader.h"
#include "platform/dos/dos_file.h"
#include "reports/generator/report_generator.h"

namespace {

namespace fs = std::filesystem;

using voldex::bench::kFileRecords;

// The generated catalog, a Voldex home for the processes started (no
// settings file: the default report options) and where they write.
struct ReportBench {
  voldex::bench::BenchCatalog catalog;
  fs::path home = catalog.directory / "home";
  fs::path output = catalog.directory / "OUTPUT.LST";

  ReportBench() {
    fs::create_directories(home);
    setenv("VOLDEX_HOME", home.c_str(), 1);
  }
};

ReportBench& Bench() {
  static ReportBench bench;
  return bench;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Runs voldex-cli with the arguments through the shell; false when it failed.
bool RunCli(const std::string& arguments) {
  const std::string command = std::string(VOLDEX_CLI_PATH) + " " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  return pipe != nullptr && pclose(pipe) == 0;
}

void TimeCli(benchmark::State& state, const std::string& arguments, bool writesOutput = true) {
  ReportBench& bench = Bench();
  for (auto _ : state) {
    if (!RunCli(arguments)) state.SkipWithError(("voldex-cli " + arguments + " failed").c_str());
  }
  if (writesOutput) {
    std::error_code error;
    state.counters["output MB"] = static_cast<double>(fs::file_size(bench.output, error)) / 1e6;
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
}

// What the report is measured against: every file with its long path, true
// size and time, one process, standard output redirected to a file.
void BM_CliFilesToFile(benchmark::State& state) {
  ReportBench& bench = Bench();
  TimeCli(state, "files " + Quoted(bench.catalog.hostPath) + " > " + Quoted(bench.output));
}
BENCHMARK(BM_CliFilesToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The report as the program writes VOLDEX.LST: written beside the target,
// put on the disk and moved into place.
void BM_CliReportToFile(benchmark::State& state) {
  ReportBench& bench = Bench();
  TimeCli(state,
          "report " + Quoted(bench.catalog.hostPath) + " files --force -o " + Quoted(bench.output));
}
BENCHMARK(BM_CliReportToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The whole disk's report: long names sorted, true sizes, host-only files.
void BM_CliLongReportToFile(benchmark::State& state) {
  ReportBench& bench = Bench();
  TimeCli(state, "report " + Quoted(bench.catalog.hostPath) + " files --long --force -o " +
                     Quoted(bench.output));
}
BENCHMARK(BM_CliLongReportToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same report on standard output, in UTF-8, redirected to a file.
void BM_CliReportToStandardOutput(benchmark::State& state) {
  ReportBench& bench = Bench();
  TimeCli(state, "report " + Quoted(bench.catalog.hostPath) + " files > " + Quoted(bench.output));
}
BENCHMARK(BM_CliReportToStandardOutput)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// What both processes spend before they write: start-up and the load.
void BM_CliLoadOnly(benchmark::State& state) {
  ReportBench& bench = Bench();
  TimeCli(state, "info " + Quoted(bench.catalog.hostPath) + " > /dev/null", false);
}
BENCHMARK(BM_CliLoadOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The report alone in this process, on the loaded catalog, into a DOS file
// through the program's buffered output (no sync).
void BM_ReportInProcess(benchmark::State& state) {
  ReportBench& bench = Bench();
  static voldex::Catalog loaded = [&] {
    voldex::Catalog catalog;
    catalog.path = bench.catalog.dosPath;
    if (!voldex::LoadCatalog(catalog).ok()) std::fputs("The bench catalog did not load\n", stderr);
    return catalog;
  }();
  voldex::ReportContext context;
  context.catalog = &loaded;
  context.reportOptions = "XYYNNYYYYYNNY";
  context.catalogPath = loaded.path;
  for (auto _ : state) {
    platform::dos::DosFile file;
    if (file.Create("B:\\OUTPUT.LST") != platform::dos::kNoError) {
      state.SkipWithError("cannot create the report file");
      break;
    }
    voldex::DosFileReportOutput out(file);
    voldex::RunReport(voldex::ReportKind::kAllFilesSorted, context, nullptr, out);
    if (out.Flush() != platform::dos::kNoError || file.Close() != platform::dos::kNoError) {
      state.SkipWithError("the report was not written");
    }
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
}
BENCHMARK(BM_ReportInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
