// Listing archives: voldex-cli list-archive side by side with lsar -l,
// bsdtar -tvf and unzip -l (ZIP) or arj l (ARJ), on a ZIP of 2,000 members,
// an ARJ of 2,000 members and a directory of 1,000 small ZIP files; each tool
// runs as its own process, and for the directory in its fastest form: one
// process for all the files where the tool takes several, one per file where
// it does not. VIEWARCHIVE called in this process on the same archives is the
// library's share of voldex-cli's time. Figures and how to run them:
// bench/README.md.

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
// The letters for the calls of VIEWARCHIVE in this process: the archives'
// directory, and the listing's.
constexpr char kArchiveDrive = 'B';
constexpr char kListingDrive = 'L';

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
  // unzip reports its count of archives there; a failure shows in the status.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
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
    std::filesystem::create_directories(directory / "listing");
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

// How a tool takes many archives: one process each, or all in one.
enum class Batch { kProcessPerArchive, kOneProcess };

// The command lines that list every archive of the input. In one process,
// voldex-cli takes the archives as arguments and unzip a wildcard of its own
// (lsar takes further arguments as members to list, bsdtar as members to
// find).
std::vector<std::vector<std::string>> Commands(Tool tool, Input input, Batch batch) {
  const std::vector<std::filesystem::path> archives = ArchivesOf(input);
  if (batch == Batch::kOneProcess && tool == Tool::kVoldex) {
    std::vector<std::string> command = Command(tool, archives.front());
    command.insert(command.end(), archives.begin() + 1, archives.end());
    return {command};
  }
  if (batch == Batch::kOneProcess && tool == Tool::kUnzip) {
    return {Command(tool, archives.front().parent_path() / "*.zip")};
  }
  std::vector<std::vector<std::string>> commands;
  for (const std::filesystem::path& archive : archives) commands.push_back(Command(tool, archive));
  return commands;
}

// One iteration lists every archive of the input; items are archives. An
// untimed first pass warms the page cache and the Voldex home.
void BM_ListArchives(benchmark::State& state, Tool tool, Input input, Batch batch) {
  if (!Archives().made) {
    state.SkipWithError("the archives could not be made");
    return;
  }
  const std::vector<std::vector<std::string>> commands = Commands(tool, input, batch);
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
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ArchivesOf(input).size()));
}

// VIEWARCHIVE on every archive of the input, into a listing that each
// iteration starts afresh. As voldex-cli does, each archive is named on a
// letter whose root is its directory, and the listing lies elsewhere, so
// that making it leaves the archives' directory unchanged and its cached
// listing trusted.
void BM_ViewArchive(benchmark::State& state, Input input) {
  if (!Archives().made) {
    state.SkipWithError("the archives could not be made");
    return;
  }
  const std::vector<std::filesystem::path> archives = ArchivesOf(input);
  const std::filesystem::path listingDirectory = Archives().directory / "listing";
  platform::dos::Drive drive;
  drive.letter = kArchiveDrive;
  drive.root = archives.front().parent_path();
  platform::dos::Drives().Map(drive);
  drive.letter = kListingDrive;
  drive.root = listingDirectory;
  platform::dos::Drives().Map(drive);
  std::vector<std::string> dosPaths;
  for (const std::filesystem::path& archive : archives) {
    std::string name = archive.filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    dosPaths.push_back(std::string{kArchiveDrive, ':', '\\'} + name);
  }
  const std::string listing = std::string{kListingDrive, ':', '\\'} + "LISTING.ACT";
  const std::filesystem::path hostListing = listingDirectory / "LISTING.ACT";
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
  platform::dos::Drives().Unmap(kArchiveDrive);
  platform::dos::Drives().Unmap(kListingDrive);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dosPaths.size()));
}

// Runs of a few milliseconds repeat for two seconds; runs of seconds (a
// process per file of the directory) three times.
void ShortRun(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}
void LongRun(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

constexpr Batch kEach = Batch::kProcessPerArchive;
constexpr Batch kAll = Batch::kOneProcess;

BENCHMARK_CAPTURE(BM_ListArchives, zip_voldex, Tool::kVoldex, Input::kBigZip, kEach)
    ->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ListArchives, zip_lsar, Tool::kLsar, Input::kBigZip, kEach)->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ListArchives, zip_bsdtar, Tool::kBsdtar, Input::kBigZip, kEach)
    ->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ListArchives, zip_unzip, Tool::kUnzip, Input::kBigZip, kEach)->Apply(ShortRun);

// bsdtar does not read ARJ.
BENCHMARK_CAPTURE(BM_ListArchives, arj_voldex, Tool::kVoldex, Input::kBigArj, kEach)
    ->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ListArchives, arj_lsar, Tool::kLsar, Input::kBigArj, kEach)->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ListArchives, arj_arj, Tool::kArj, Input::kBigArj, kEach)->Apply(ShortRun);

// Each tool in its fastest form.
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_voldex, Tool::kVoldex, Input::kSmallZips, kAll)
    ->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_lsar, Tool::kLsar, Input::kSmallZips, kEach)
    ->Apply(LongRun);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_bsdtar, Tool::kBsdtar, Input::kSmallZips, kEach)
    ->Apply(LongRun);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_unzip, Tool::kUnzip, Input::kSmallZips, kAll)
    ->Apply(ShortRun);
// voldex-cli started once per file, as a script that lists one archive at a
// time would: its start-up against unzip's.
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_voldex_each, Tool::kVoldex, Input::kSmallZips, kEach)
    ->Apply(LongRun);
BENCHMARK_CAPTURE(BM_ListArchives, small_zips_unzip_each, Tool::kUnzip, Input::kSmallZips, kEach)
    ->Apply(LongRun);

BENCHMARK_CAPTURE(BM_ViewArchive, zip, Input::kBigZip)->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ViewArchive, arj, Input::kBigArj)->Apply(ShortRun);
BENCHMARK_CAPTURE(BM_ViewArchive, small_zips, Input::kSmallZips)->Apply(ShortRun);

// The floor of every figure above: starting a process that does nothing.
void BM_StartTrue(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunQuietly({"true"})) state.SkipWithError("true failed");
  }
}
BENCHMARK(BM_StartTrue)->Apply(ShortRun);

}  // namespace

BENCHMARK_MAIN();
