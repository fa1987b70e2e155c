// Listing archives: voldex-cli list-archive side by side with lsar -l,
// bsdtar -tvf and unzip -l (ZIP) or arj l (ARJ), on a ZIP of 2,000 members,
// an ARJ of 2,000 members and a directory of 1,000 small ZIP files, each
// tool run as its own process; and VIEWARCHIVE called in this process on the
// same archives, the library's share of voldex-cli's time. Figures and how
// to run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
#include "arclist/view_archive.h"
#include "platform/dos/drive_table.h"

extern char** environ;

namespace {

constexpr int kMembers = 2000;
constexpr int kSmallArchives = 1000;
// The bench directory's letter for the calls of VIEWARCHIVE in this process.
constexpr char kDrive = 'B';

std::string Numbered(const char* format, int number) {
  char name[32];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

// Runs a program found on the PATH with its output thrown away, as a user's
// shell would; false when it cannot start or fails.
bool RunQuietly(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = 0;
  const bool ran = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                   waitpid(pid, &status, 0) == pid && status == 0;
  posix_spawn_file_actions_destroy(&actions);
  return ran;
}

// The generated archives, made once per run in a directory of their own,
// with a Voldex home of their own for voldex-cli.
struct BenchArchives {
  std::filesystem::path directory;
  std::filesystem::path zip;
  std::filesystem::path arj;
  std::vector<std::filesystem::path> smallZips;
  bool made = false;

  BenchArchives() {
    // A valid 8.3 name: its DOS path needs no generated alias, which other
    // entries of the shared temporary directory could shift between runs.
    directory = std::filesystem::temp_directory_path() / "vxarcbch";
    std::filesystem::remove_all(directory);
    const std::filesystem::path members = directory / "members";
    const std::filesystem::path small = directory / "small";
    std::filesystem::create_directories(members);
    std::filesystem::create_directories(small);
    std::filesystem::create_directories(directory / "home");
    setenv("VOLDEX_HOME", (directory / "home").c_str(), 1);

    for (int member = 0; member < kMembers; ++member) {
      std::ofstream file(members / Numbered("m%04d.txt", member));
      for (int line = 0; line <= member % 40; ++line) file << "member " << member << "\n";
    }
    zip = directory / "members.zip";
    arj = directory / "members.arj";
    const std::string makeSmall = "for i in $(seq -w 1 " + std::to_string(kSmallArchives) +
                                  "); do zip -q " + Quoted(small) +
                                  "/a$i.zip m0001.txt m0010.txt m0200.txt || exit 1; done";
    const std::string script = "cd " + Quoted(members) + " && zip -q -X " + Quoted(zip) +
                               " *.txt && arj a -y " + Quoted(arj) + " '*.txt' >/dev/null && " +
                               makeSmall;
    made = std::system(script.c_str()) == 0;
    for (const auto& entry : std::filesystem::directory_iterator(small)) {
      smallZips.push_back(entry.path());
    }
    std::sort(smallZips.begin(), smallZips.end());
    made = made && smallZips.size() == kSmallArchives;
  }
  ~BenchArchives() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

BenchArchives& Archives() {
  static BenchArchives archives;
  return archives;
}

enum class Tool { kVoldex, kLsar, kBsdtar, kUnzip, kArj };
enum class Input { kBigZip, kBigArj, kSmallZips };

std::vector<std::string> Command(Tool tool, const std::filesystem::path& archive) {
  switch (tool) {
    case Tool::kVoldex:
      return {VOLDEX_CLI_PATH, "list-archive", archive};
    case Tool::kLsar:
      return {"lsar", "-l", archive};
    case Tool::kBsdtar:
      return {"bsdtar", "-tvf", archive};
    case Tool::kUnzip:
      return {"unzip", "-l", archive};
    case Tool::kArj:
      return {"arj", "l", archive};
  }
  return {};
}

std::vector<std::filesystem::path> ArchivesOf(Input input) {
  switch (input) {
    case Input::kBigZip:
      return {Archives().zip};
    case Input::kBigArj:
      return {Archives().arj};
    case Input::kSmallZips:
      return Archives().smallZips;
  }
  return {};
}

// One iteration lists every archive of the input, one process per archive.
// An untimed first pass warms the page cache and the Voldex home.
void BM_ListArchives(benchmark::State& state, Tool tool, Input input) {
  if (!Archives().made) {
    state.SkipWithError("the archives could not be made");
    return;
  }
  std::vector<std::vector<std::string>> commands;
  for (const std::filesystem::path& archive : ArchivesOf(input)) {
    commands.push_back(Command(tool, archive));
  }
  const auto listAll = [&commands] {
    return std::all_of(commands.begin(), commands.end(), RunQuietly);
  };
  if (!listAll()) {
    state.SkipWithError("a listing failed");
    return;
  }
  for (auto _ : state) {
    if (!listAll()) state.SkipWithError("a listing failed");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(commands.size()));
}

// VIEWARCHIVE on every archive of the input, into a listing that each
// iteration starts afresh.
void BM_ViewArchive(benchmark::State& state, Input input) {
  if (!Archives().made) {
    state.SkipWithError("the archives could not be made");
    return;
  }
  platform::dos::Drive drive;
  drive.letter = kDrive;
  drive.root = Archives().directory;
  platform::dos::Drives().Map(drive);
  std::vector<std::string> dosPaths;
  for (const std::filesystem::path& archive : ArchivesOf(input)) {
    std::string relative = archive.lexically_relative(Archives().directory).string();
    std::replace(relative.begin(), relative.end(), '/', '\\');
    std::transform(relative.begin(), relative.end(), relative.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    dosPaths.push_back(std::string{kDrive, ':', '\\'} + relative);
  }
  const std::string listing = std::string{kDrive, ':', '\\'} + "LISTING.ACT";
  const std::filesystem::path hostListing = Archives().directory / "LISTING.ACT";
  for (auto _ : state) {
    for (const std::string& archive : dosPaths) VIEWARCHIVE(archive.c_str(), listing.c_str());
    state.PauseTiming();
    std::error_code error;
    const auto written = std::filesystem::file_size(hostListing, error);
    // One archive record and its members for each archive.
    if (error || written < dosPaths.size() * 2 * voldex::arclist::kMemberRecordSize) {
      state.SkipWithError("nothing listed");
    }
    std::filesystem::remove(hostListing, error);
    state.ResumeTiming();
  }
  platform::dos::Drives().Unmap(kDrive);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dosPaths.size()));
}

void SingleArchive(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}
void ArchiveDirectory(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

BENCHMARK_CAPTURE(BM_ListArchives, zip_voldex, Tool::kVoldex, Input::kBigZip)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ListArchives, zip_lsar, Tool::kLsar, Input::kBigZip)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ListArchives, zip_bsdtar, Tool::kBsdtar, Input::kBigZip)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ListArchives, zip_unzip, Tool::kUnzip, Input::kBigZip)->Apply(SingleArchive);

// bsdtar does not read ARJ.
BENCHMARK_CAPTURE(BM_ListArchives, arj_voldex, Tool::kVoldex, Input::kBigArj)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ListArchives, arj_lsar, Tool::kLsar, Input::kBigArj)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ListArchives, arj_arj, Tool::kArj, Input::kBigArj)->Apply(SingleArchive);

BENCHMARK_CAPTURE(BM_ListArchives, small_zips_voldex, Tool::kVoldex, Input::kSmallZips)
    ->Apply(ArchiveDirectory);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_lsar, Tool::kLsar, Input::kSmallZips)
    ->Apply(ArchiveDirectory);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_bsdtar, Tool::kBsdtar, Input::kSmallZips)
    ->Apply(ArchiveDirectory);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_unzip, Tool::kUnzip, Input::kSmallZips)
    ->Apply(ArchiveDirectory);

BENCHMARK_CAPTURE(BM_ViewArchive, zip, Input::kBigZip)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ViewArchive, arj, Input::kBigArj)->Apply(SingleArchive);
BENCHMARK_CAPTURE(BM_ViewArchive, small_zips, Input::kSmallZips)->Apply(SingleArchive);

// The floor of every figure above: starting a process that does nothing.
void BM_StartTrue(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunQuietly({"true"})) state.SkipWithError("true failed");
  }
}
BENCHMARK(BM_StartTrue)->Apply(SingleArchive);

}  // namespace

BENCHMARK_MAIN();
