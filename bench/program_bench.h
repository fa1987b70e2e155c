#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "platform/base/window_handle.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"
#include "ui/app/app_state.h"
#include "ui/app/integrity_check.h"
#include "ui/app/startup.h"
#include "ui/main_window/main_window.h"

// What the benchmarks of the desktop program share: a home of their own,
// message boxes that answer at once, the program started as it starts, and
// the run of the benchmarks inside the application's lifetime. The
// benchmark's target names the build's bin directory as VOLDEX_BIN_DIR.
namespace voldex::bench {

// A Voldex home of its own under the temporary directory, named after the
// benchmark, removed at the end; the drive table starts from its defaults
// and C:\ is the current directory.
class BenchHome {
 public:
  explicit BenchHome(std::string_view name)
      : directory_(std::filesystem::temp_directory_path() /
                   (std::string(name) + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(directory_);
    setenv("VOLDEX_HOME", directory_.c_str(), 1);
    platform::dos::Drives().ResetToDefaults();
    platform::dos::PrepareVoldexHome();
    // C: exists once the home is prepared; were it refused, the catalog
    // paths the benchmarks use are absolute anyway.
    static_cast<void>(platform::dos::SetCurrentDosDirectory("C:\\"));
  }
  ~BenchHome() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  BenchHome(const BenchHome&) = delete;
  BenchHome& operator=(const BenchHome&) = delete;

 private:
  std::filesystem::path directory_;
};

// Any message box means the run went wrong; it is counted and answered at
// once instead of waiting for a user.
class CountingMessageBoxes : public platform::MessageBoxService {
 public:
  CountingMessageBoxes() { platform::SetMessageBoxService(this); }
  ~CountingMessageBoxes() override { platform::SetMessageBoxService(nullptr); }
  CountingMessageBoxes(const CountingMessageBoxes&) = delete;
  CountingMessageBoxes& operator=(const CountingMessageBoxes&) = delete;
  int Show(platform::Hwnd, std::string_view, std::string_view, unsigned) override {
    ++shown;
    return platform::kIdOk;
  }
  void Beep() override {}

  int shown = 0;
};

// The program as it starts: its libraries loaded from the build, its
// integrity checked against the built voldex, the main window open. window
// is empty when the start failed.
struct BenchProgram {
  std::optional<VoldexApp> app;
  std::optional<MainWindow> window;

  BenchProgram() {
    platform::gui::SetProgramDirectory(VOLDEX_BIN_DIR);
    SetCheckedProgramFile(std::filesystem::path(VOLDEX_BIN_DIR) / "voldex");
    ResetAppState();
    app.emplace();
    if (app->status() != StartupStatus::kReady) return;
    window.emplace(std::vector<std::string>{});
    if (!window->Open()) window.reset();
  }
  ~BenchProgram() {
    window.reset();
    ResetAppState();
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;
};

// Runs the benchmarks headless with the fixture made inside the
// application's lifetime, which its windows and cursors need.
template <typename Fixture>
int RunProgramBenchmarks(int argc, char** argv, std::optional<Fixture>& fixture) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::gui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  fixture.emplace();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture.reset();
  return 0;
}

}  // namespace voldex::bench
