/*
 * Builds a large synthetic catalog in memory, saves it to a temporary directory reached as drive
 * B:, and times loading it back. MakeBenchVolume derives its varying fields from the volume,
 * directory and file numbers, so the records come out the same on every run. A BenchCatalog owns
 * the directory on disk, so its DOS path can be loaded only while the object lives.
 * LoadedBenchCatalog keeps a loaded copy in memory after those files are gone.
 */
#include "bench/bench_catalog.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/file/companion_file.h"
#include "catalog/volumes/volume_table.h"
#include "platform/dos/drive_table.h"

namespace voldex::bench {

namespace {

// Long names in a few styles, each for a run of files, as a scan's aliases
// keep files of one kind together; the numbers come first in some of them,
// last in others.
constexpr const char* kNameStyles[] = {
    "Holiday photo 2024-07-%05d.jpeg",
    "Scan of the family album, page %05d (colour).tiff",
    "%05d - Track from a concert recording.flac",
    "Notes_%05d_für_die_Übersetzung.odt",
};
constexpr int kNameStyleCount = sizeof kNameStyles / sizeof kNameStyles[0];
// Every 97th file is a disc image larger than the records can hold.
constexpr int kLargeFileEvery = 97;
// The shift is done in 64 bits because 5 << 30 (5,368,709,120) does not fit a 32-bit int.
constexpr std::int64_t kLargeFileSize = std::int64_t{5} << 30;
// 16 December 2026, 00:00 UTC.
constexpr std::int64_t kBenchTime = 1'797'379'200;

void GiveHostData(Volume& volume, FileRecord& file, int f) {
  char name[96];
  // Gives each style an equal run of files: with 4 styles and 5000 files, f = 1249 yields 4996 /
  // 5000 = 0 and f = 1250 yields 1. An f of kFilesPerVolume or more would index past the array.
  std::snprintf(name, sizeof name, kNameStyles[f * kNameStyleCount / kFilesPerVolume], f);
  file.hostName = volume.KeepHostName(name);
  // Times step back by an hour per file plus a few seconds: file 61 lies 61 hours and 1 second
  // before kBenchTime.
  file.hostTime = kBenchTime - f * 3600L - f % 60;
  if (f % kLargeFileEvery == 0) {
    file.hostSize = kLargeFileSize + f;
    // Replaces the size the caller has already set, so GiveHostData must run after that call.
    // Files 0, 97, 194 and on to 4947 get here, 52 in each volume.
    file.SetSize(file.hostSize);
  }
}

}  // namespace

std::unique_ptr<Volume> MakeBenchVolume(int number) {
  auto volume = std::make_unique<Volume>();
  char id[16];
  std::snprintf(id, sizeof id, "VOL%05d", number);
  volume->SetId(id);
  volume->SetFreeBytes(1000L * number);
  volume->SetUsedBytes(2000000L + number);
  volume->SetCataloguedOn("16-12-26");
  volume->SetGroup("BENCH");
  volume->SetDriveLetter('D');
  DirectoryRecord* directories[kDirectoriesPerVolume];
  DirectoryRecord* lastDirectory = nullptr;
  for (int d = 0; d < kDirectoriesPerVolume; ++d) {
    DirectoryRecord* directory = volume->NewDirectory();
    directory->bytes[0] = kDirectoryKind;
    char path[32];
    std::snprintf(path, sizeof path, "DIR%03d\\", d);
    directory->SetPath(d == 0 ? "[root]" : path);
    directory->SetNumber(static_cast<std::uint16_t>(d));
    (lastDirectory ? lastDirectory->next : volume->firstDirectory) = directory;
    lastDirectory = directory;
    directories[d] = directory;
    // Every directory but number 0 hangs directly below the root, so the tree is one level deep.
    if (d > 0) {
      directory->parent = directories[0];
      char hostName[48];
      std::snprintf(hostName, sizeof hostName, "Directory with a long name %03d", d);
      directory->hostName = volume->KeepHostName(hostName);
    }
  }
  volume->SetDirectoryCount(kDirectoriesPerVolume);
  FileRecord* lastFile = nullptr;
  FileRecord* lastInDirectory[kDirectoriesPerVolume] = {};
  for (int f = 0; f < kFilesPerVolume; ++f) {
    FileRecord* file = volume->NewFile();
    file->bytes[0] = kFileKind;
    char name[16];
    std::snprintf(name, sizeof name, "F%07dTXT", f);
    file->SetName(name);
    // Deals the files out in turn: file 123 goes to directory 23, and each directory ends up with
    // 100. Neighbours in the volume's chain lie in different directories, so each directory needs
    // its own tail in lastInDirectory.
    const int d = f % kDirectoriesPerVolume;
    file->SetDirectoryNumber(static_cast<std::uint16_t>(d));
    file->SetSize(f * 37);
    file->SetDate(0x5D90);
    file->SetTime(0x6000);
    if (f % 2 == 0) file->SetDescription("A description of this file for the benchmark");
    GiveHostData(*volume, *file, f);
    file->directory = directories[d];
    (lastFile ? lastFile->next : volume->firstFile) = file;
    lastFile = file;
    (lastInDirectory[d] ? lastInDirectory[d]->nextInDirectory : directories[d]->firstFile) = file;
    lastInDirectory[d] = file;
  }
  volume->SetFileCount(kFilesPerVolume);
  volume->hostUsedBytes = 3000000000000L + number;
  // Cycles from 0 to 6 TB, so volumes 0, 7, 14 and so on have no free space on the host.
  volume->hostFreeBytes = 1000000000000L * (number % 7);
  return volume;
}

BenchCatalog::BenchCatalog() {
  // One directory per process, so that two benchmark programs can run at once.
  directory = std::filesystem::temp_directory_path() / ("voldex-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  hostPath = directory / "BENCH.CAT";
  platform::dos::Drive drive;
  drive.letter = 'B';
  drive.root = directory;
  // Must come before SaveCatalog, which is given only the B: path.
  platform::dos::Drives().Map(drive);
  catalog.header = NewCatalogHeader(0x5D90);
  for (int v = 0; v < kVolumes; ++v) {
    auto volume = MakeBenchVolume(v);
    InsertVolume(catalog, volume);
  }
  catalog.path = dosPath;
  // The loads that follow fail, and tell the benchmark so.
  if (SaveCatalog(catalog, 0, dosPath) != 0)
    std::fputs("The bench catalog was not saved\n", stderr);
}

BenchCatalog::~BenchCatalog() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}

std::int64_t BenchCatalog::FileBytes() const {
  return static_cast<std::int64_t>(std::filesystem::file_size(hostPath));
}

std::int64_t BenchCatalog::CompanionBytes() const {
  return static_cast<std::int64_t>(std::filesystem::file_size(CompanionPath(hostPath)));
}

void TimeLoadCatalog(benchmark::State& state, const BenchCatalog& bench) {
  Catalog loaded;
  loaded.path = bench.dosPath;
  for (auto _ : state) {
    // Checks the total and one host name, so a load that comes back short or without that name is
    // reported instead of timed as a success.
    if (!LoadCatalog(loaded).ok() || loaded.totals.all.files != kFileRecords ||
        loaded.volumes.front()->firstFile->hostName.empty())
      state.SkipWithError("load failed");
    state.PauseTiming();
    // Empties the catalog so that the same object can take the next load.
    FreeCatalog(loaded);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFileRecords);
  state.SetBytesProcessed(state.iterations() * (bench.FileBytes() + bench.CompanionBytes()));
  state.counters["catalog_MB"] = static_cast<double>(bench.FileBytes()) / 1e6;
  state.counters["companion_MB"] = static_cast<double>(bench.CompanionBytes()) / 1e6;
}

Catalog& LoadedBenchCatalog() {
  static Catalog loaded = [] {
    // Lives only until the lambda returns, so the built and the loaded catalog are both in memory
    // during the load; afterwards the files are deleted.
    BenchCatalog bench;
    Catalog catalog;
    catalog.path = bench.dosPath;
    if (!LoadCatalog(catalog).ok()) std::fputs("The bench catalog did not load\n", stderr);
    return catalog;
  }();
  return loaded;
}

}  // namespace voldex::bench
