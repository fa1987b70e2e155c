#pragma once

// The large catalog the benchmarks load: 1000 volumes of 5000 files in 50
// directories each, half of the files with a description, every file and
// directory with a long host name and a host time, every 97th file larger
// than 4 GiB, written once (with its companion BENCH.LFN) to a temporary
// directory of its own mapped as drive B:.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "catalog/model/catalog.h"

namespace voldex::bench {

inline constexpr int kVolumes = 1000;
inline constexpr int kFilesPerVolume = 5000;
inline constexpr int kDirectoriesPerVolume = 50;
inline constexpr std::int64_t kFileRecords = static_cast<std::int64_t>(kVolumes) * kFilesPerVolume;

// Volume number of the catalog as it is built in memory: VOL<number>, its
// directories and files with their host data.
std::unique_ptr<Volume> MakeBenchVolume(int number);

// Builds the catalog in memory, saves it as B:\BENCH.CAT and keeps it; the
// directory goes with the object.
struct BenchCatalog {
  std::filesystem::path directory;
  std::string dosPath = "B:\\BENCH.CAT";
  std::filesystem::path hostPath;
  Catalog catalog;

  BenchCatalog();
  ~BenchCatalog();
  BenchCatalog(const BenchCatalog&) = delete;
  BenchCatalog& operator=(const BenchCatalog&) = delete;

  std::int64_t FileBytes() const;
  std::int64_t CompanionBytes() const;
};

// The floor of every catalog benchmark: LoadCatalog of the file and its
// companion into a catalog of its own, freed again outside the time.
void TimeLoadCatalog(benchmark::State& state, const BenchCatalog& bench);

// The generated catalog as a load leaves it (every record linked to its
// volume and directory, the records in the load's arena), made on first
// use; the one built to write it is let go.
Catalog& LoadedBenchCatalog();

}  // namespace voldex::bench
