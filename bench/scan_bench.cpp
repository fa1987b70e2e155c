// Cataloguing a disk: the directory scan of a generated tree of 200,000
// files with long names, a fifth of them deeper than the seven levels of the
// 16-bit view, side by side with find listing the same tree.
// Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dos/drive_table.h"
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

}  // namespace

BENCHMARK_MAIN();
