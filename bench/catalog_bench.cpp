// Loading and saving a large catalog: 1000 volumes of 5000 files, half of
// them with descriptions. Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/model/catalog.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"

extern char** environ;

namespace {

constexpr int kVolumes = 1000;
constexpr int kFilesPerVolume = 5000;
constexpr int kDirectoriesPerVolume = 50;

std::unique_ptr<voldex::Volume> MakeVolume(int number) {
  auto volume = std::make_unique<voldex::Volume>();
  char id[16];
  std::snprintf(id, sizeof id, "VOL%05d", number);
  volume->SetId(id);
  volume->SetFreeBytes(1000L * number);
  volume->SetUsedBytes(2000000L + number);
  volume->SetCataloguedOn("16-12-26");
  volume->SetGroup("BENCH");
  volume->SetDriveLetter('D');
  voldex::DirectoryRecord* directories[kDirectoriesPerVolume];
  voldex::DirectoryRecord* lastDirectory = nullptr;
  for (int d = 0; d < kDirectoriesPerVolume; ++d) {
    voldex::DirectoryRecord* directory = volume->NewDirectory();
    directory->bytes[0] = voldex::kDirectoryKind;
    char path[32];
    std::snprintf(path, sizeof path, "DIR%03d\\", d);
    directory->SetPath(d == 0 ? "[root]" : path);
    directory->SetNumber(static_cast<std::uint16_t>(d));
    (lastDirectory ? lastDirectory->next : volume->firstDirectory) = directory;
    lastDirectory = directory;
    directories[d] = directory;
  }
  volume->SetDirectoryCount(kDirectoriesPerVolume);
  voldex::FileRecord* lastFile = nullptr;
  voldex::FileRecord* lastInDirectory[kDirectoriesPerVolume] = {};
  for (int f = 0; f < kFilesPerVolume; ++f) {
    voldex::FileRecord* file = volume->NewFile();
    file->bytes[0] = voldex::kFileKind;
    char name[16];
    std::snprintf(name, sizeof name, "F%07dTXT", f);
    file->SetName(name);
    const int d = f % kDirectoriesPerVolume;
    file->SetDirectoryNumber(static_cast<std::uint16_t>(d));
    file->SetSize(f * 37);
    file->SetDate(0x5D90);
    file->SetTime(0x6000);
    if (f % 2 == 0) file->SetDescription("A description of this file for the benchmark");
    file->directory = directories[d];
    (lastFile ? lastFile->next : volume->firstFile) = file;
    lastFile = file;
    (lastInDirectory[d] ? lastInDirectory[d]->nextInDirectory : directories[d]->firstFile) = file;
    lastInDirectory[d] = file;
  }
  volume->SetFileCount(kFilesPerVolume);
  return volume;
}

// The generated catalog, written once to a temporary drive B:.
struct BenchCatalog {
  std::filesystem::path directory;
  std::string dosPath = "B:\\BENCH.CAT";
  std::filesystem::path hostPath;
  voldex::Catalog catalog;

  BenchCatalog() {
    directory = std::filesystem::temp_directory_path() / "voldex-bench";
    std::filesystem::create_directories(directory);
    hostPath = directory / "BENCH.CAT";
    platform::dos::Drive drive;
    drive.letter = 'B';
    drive.root = directory;
    platform::dos::Drives().Map(drive);
    catalog.header = voldex::NewCatalogHeader(0x5D90);
    for (int v = 0; v < kVolumes; ++v) {
      auto volume = MakeVolume(v);
      voldex::InsertVolume(catalog, volume);
    }
    catalog.path = dosPath;
    voldex::SaveCatalog(catalog, 0, dosPath);
  }
  ~BenchCatalog() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

BenchCatalog& Bench() {
  static BenchCatalog bench;
  return bench;
}

constexpr std::int64_t kFileRecords = static_cast<std::int64_t>(kVolumes) * kFilesPerVolume;

void BM_LoadCatalog(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  voldex::Catalog loaded;
  loaded.path = bench.dosPath;
  for (auto _ : state) {
    const std::uint16_t error = voldex::LoadCatalog(loaded);
    if (error != 0 || loaded.totals.all.files != kFileRecords) state.SkipWithError("load failed");
    state.PauseTiming();
    voldex::FreeCatalog(loaded);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(bench.hostPath)));
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_SaveCatalog(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  const std::string target = "B:\\SAVED.CAT";
  for (auto _ : state) {
    if (voldex::SaveCatalog(bench.catalog, 0, target) != 0)
      state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(bench.hostPath)));
}
BENCHMARK(BM_SaveCatalog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The physical floor: cat reading the same file from the page cache.
void BM_CatSameFile(benchmark::State& state) {
  BenchCatalog& bench = Bench();
  const std::string file = bench.hostPath.string();
  for (auto _ : state) {
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("cat"), const_cast<char*>(file.c_str()), nullptr};
    int status = 0;
    if (posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) < 0 || status != 0) {
      state.SkipWithError("cat failed");
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(bench.hostPath)));
}
BENCHMARK(BM_CatSameFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
