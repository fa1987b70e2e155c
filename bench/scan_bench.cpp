// Cataloguing a disk: the directory scan of a generated tree of 200,000
// files with long names, a fifth of them deeper than the seven levels of the
// 16-bit view, side by side with find listing the same tree; and the longest
// wait between two progress calls while a directory of 200,000 files is
// scanned, catalogued and catalogued again.
// Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "catalog/model/catalog.h"
#include "catalog/volumes/catalog_views.h"
#include "platform/dos/drive_table.h"
#include "scan/cataloguing.h"
#include "scan/directory_scan.h"
#include "scan/scan_volume.h"

extern char** environ;

namespace {

constexpr int kTopDirectories = 200;
// The last fifth of the top directories hold their subdirectories below a
// chain of seven more levels: their files lie at level ten.
constexpr int kShallowTopDirectories = 160;
constexpr int kNestingLevels = 7;
constexpr int kSubdirectories = 100;
constexpr int kFilesPerDirectory = 10;
constexpr std::int64_t kFiles =
    static_cast<std::int64_t>(kTopDirectories) * kSubdirectories * kFilesPerDirectory;
constexpr char kDrive = 'S';

std::string Numbered(const char* format, int number) {
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

// find TREE -printf FORMAT with its output thrown away; false when it fails.
bool RunFind(const std::string& tree, const char* format) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>("find"), const_cast<char*>(tree.c_str()),
                  const_cast<char*>("-printf"), const_cast<char*>(format), nullptr};
  pid_t pid = 0;
  int status = 0;
  const bool ran = posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) == 0 &&
                   waitpid(pid, &status, 0) == pid && status == 0;
  posix_spawn_file_actions_destroy(&actions);
  return ran;
}

// The generated tree, made once per run, mapped as a fixed drive.
struct BenchTree {
  std::filesystem::path directory;
  std::filesystem::path tree;

  BenchTree() {
    directory = std::filesystem::temp_directory_path() / "voldex-scan-bench";
    std::filesystem::remove_all(directory);
    tree = directory / "tree";
    for (int top = 0; top < kTopDirectories; ++top) {
      std::filesystem::path topDirectory = tree / Numbered("Project directory %03d", top);
      if (top >= kShallowTopDirectories) {
        for (int level = 1; level <= kNestingLevels; ++level) {
          topDirectory /= Numbered("Nested level %d", level);
        }
      }
      for (int sub = 0; sub < kSubdirectories; ++sub) {
        const std::filesystem::path subdirectory =
            topDirectory / Numbered("Subdirectory number %03d", sub);
        std::filesystem::create_directories(subdirectory);
        for (int file = 0; file < kFilesPerDirectory; ++file) {
          std::ofstream(subdirectory / Numbered("A file with a long name %04d.txt", file));
        }
      }
    }
    platform::dos::Drive drive;
    drive.letter = kDrive;
    drive.root = tree;
    drive.kind = platform::dos::DriveKind::kFixed;
    drive.mediaDescriptor = 0xF8;
    platform::dos::Drives().Map(drive);
    // Both contenders start from a warm cache.
    RunFind(tree.string(), "%s %T@\n");
  }
  ~BenchTree() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

BenchTree& Tree() {
  static BenchTree tree;
  return tree;
}

void BM_ScanDirectories(benchmark::State& state) {
  Tree();
  const voldex::ScanProgress progress = [](std::string_view) {};
  for (auto _ : state) {
    voldex::ScanVolume scan;
    if (voldex::PrepareScanVolume(kDrive, scan, 0) != 0 ||
        voldex::ScanDirectories(scan, progress) != 0 || scan.volume->WholeFileCount() != kFiles) {
      state.SkipWithError("scan failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ScanDirectories)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

// What the scan is measured against: find reading the same names, sizes and
// times.
void BM_FindPrintf(benchmark::State& state) {
  const std::string tree = Tree().tree.string();
  for (auto _ : state) {
    if (!RunFind(tree, "%s %T@\n")) {
      state.SkipWithError("find failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_FindPrintf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

constexpr int kFlatFiles = 200'000;
constexpr char kFlatDrive = 'F';

// One directory of 200,000 empty files with long names, mapped as a fixed
// drive: what a progress call per directory alone would leave silent.
struct FlatTree {
  std::filesystem::path directory;

  FlatTree() {
    directory = std::filesystem::temp_directory_path() / "voldex-flat-bench";
    std::filesystem::remove_all(directory);
    const std::filesystem::path files = directory / "tree" / "Many files";
    std::filesystem::create_directories(files);
    for (int file = 0; file < kFlatFiles; ++file) {
      std::ofstream(files / Numbered("A file with a long name %06d.txt", file));
    }
    platform::dos::Drive drive;
    drive.letter = kFlatDrive;
    drive.root = directory / "tree";
    drive.kind = platform::dos::DriveKind::kFixed;
    drive.mediaDescriptor = 0xF8;
    platform::dos::Drives().Map(drive);
  }
  ~FlatTree() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

// The longest time between two calls, from the first mark to the last.
class GapClock {
 public:
  void Mark() {
    const auto now = std::chrono::steady_clock::now();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    ++calls_;
  }
  double LongestMilliseconds() const {
    return std::chrono::duration<double, std::milli>(longest_).count();
  }
  int Calls() const { return calls_; }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration longest_{};
  int calls_ = 0;
};

class GapEvents : public voldex::CataloguingEvents {
 public:
  explicit GapEvents(GapClock& clock) : clock_(clock) {}
  void Progress(std::string_view) override { clock_.Mark(); }
  bool ConfirmRecatalog(const voldex::Volume&, const voldex::Volume&,
                        const voldex::RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return false; }

 private:
  GapClock& clock_;
};

// The scan alone (from its first call to its last), then a catalogue of the
// scan and a recatalogue of a second scan in its place, each timed from
// its start to its end as the dialog's OK would run them: the longest
// silence a window would see in each.
void BM_LongestProgressGap(benchmark::State& state) {
  static FlatTree tree;
  double scanGap = 0;
  double catalogueGap = 0;
  double recatalogueGap = 0;
  for (auto _ : state) {
    voldex::Catalog catalog;
    voldex::NoCatalogViews views;
    voldex::CatalogueOptions options;
    options.volumeIdText = "FLAT";
    options.confirmRecatalog = false;
    options.scanArchives = false;
    for (double* gap : {&catalogueGap, &recatalogueGap}) {
      voldex::ScanVolume scan;
      GapClock scanClock;
      if (voldex::PrepareScanVolume(kFlatDrive, scan, 0) != 0 ||
          voldex::ScanDirectories(scan, [&scanClock](std::string_view) { scanClock.Mark(); }) !=
              0 ||
          scan.volume->WholeFileCount() != kFlatFiles) {
        state.SkipWithError("scan failed");
        return;
      }
      scanGap = std::max(scanGap, scanClock.LongestMilliseconds());
      GapClock clock;
      GapEvents events(clock);
      if (voldex::CatalogueScanVolume(catalog, scan, options, events, views, 0).outcome !=
          voldex::CatalogueOutcome::kInserted) {
        state.SkipWithError("catalogue failed");
        return;
      }
      clock.Mark();
      *gap = std::max(*gap, clock.LongestMilliseconds());
    }
  }
  state.counters["scan_gap_ms"] = scanGap;
  state.counters["catalogue_gap_ms"] = catalogueGap;
  state.counters["recatalogue_gap_ms"] = recatalogueGap;
}
BENCHMARK(BM_LongestProgressGap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
