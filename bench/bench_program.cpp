/*
 * Sets up and takes down what a window benchmark needs: a private home directory, the application
 * with its main window, and the benchmark run itself. RunWindowBenchmarks keeps the GUI
 * application alive around setUp, the benchmarks and tearDown, so windows are made and destroyed
 * while it exists.
 */
#include "bench/bench_program.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"
#include "ui/app/app_state.h"
#include "ui/app/integrity_check.h"

namespace voldex::bench {

// The process id in the name keeps benchmark programs that run at once apart.
BenchHome::BenchHome()
    : directory_(std::filesystem::temp_directory_path() /
                 ("voldex-guibench-" + std::to_string(getpid()))) {
  std::filesystem::create_directories(directory_);
  setenv("VOLDEX_HOME", directory_.c_str(), 1);
  platform::dos::Drives().ResetToDefaults();
  platform::dos::PrepareVoldexHome();
  // C: exists once the home is prepared; were it refused, the catalog
  // paths the benchmarks use are absolute anyway.
  static_cast<void>(platform::dos::SetCurrentDosDirectory("C:\\"));
}

BenchHome::~BenchHome() {
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

void BenchProgram::Open() {
  platform::gui::SetProgramDirectory(VOLDEX_BIN_DIR);
  SetCheckedProgramFile(std::filesystem::path(VOLDEX_BIN_DIR) / "voldex");
  ResetAppState();
  app.emplace();
  if (app->status() != StartupStatus::kReady) return;
  window.emplace(std::vector<std::string>{});
  if (!window->Open()) window.reset();
  // Handles the messages left by opening, so they do not fall into the first measurement.
  platform::gui::ProcessPendingMessages();
}

BenchProgram::~BenchProgram() {
  // The window goes before the shared state is reset; app, a member, is destroyed after this body.
  window.reset();
  ResetAppState();
}

int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& setUp,
                        const std::function<void()>& tearDown) {
  // Has to be set before the Application is constructed; a value already in the environment wins.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::gui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setUp();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  tearDown();
  return 0;
}

}  // namespace voldex::bench
