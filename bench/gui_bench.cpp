// Opening the large catalog in the desktop program, against loading it
// alone: the main window opens it under the progress meter, and the time
// runs until its volume list is filled and painted once. Runs headless
// (QT_QPA_PLATFORM=offscreen). Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_catalog.h"
#include "catalog/file/catalog_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/application.h"
#include "platform/gui/message_tap.h"
#include "platform/gui/modules.h"
#include "platform/gui/resource_module.h"
#include "platform/gui/window.h"
#include "platform/gui/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/dialogs/main_window_dialog.h"
#include "resources/program/program_pictures.h"
#include "ui/app/app_state.h"
#include "ui/app/integrity_check.h"
#include "ui/app/startup.h"
#include "ui/catalog_commands/open_catalog.h"
#include "ui/main_window/main_window.h"
#include "widgets/meter/catalog_load_meter.h"

// The program's pictures, published as this program's resources as the
// desktop program publishes them: the meter's dial, the list's icons.
extern "C" __attribute__((visibility("default")))
const platform::gui::ResourceDirectory VoldexResources =
    voldex::resources::ProgramPictureDirectory();

namespace {

namespace gui = platform::gui;
using voldex::bench::BenchCatalog;
using voldex::bench::kFileRecords;

// A Voldex home of its own under the temporary directory, removed at the
// end; the drive table starts from its defaults.
class BenchHome {
 public:
  BenchHome()
      : directory_(std::filesystem::temp_directory_path() /
                   ("voldex-guibench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(directory_);
    setenv("VOLDEX_HOME", directory_.c_str(), 1);
    platform::dos::Drives().ResetToDefaults();
    platform::dos::PrepareVoldexHome();
    platform::dos::SetCurrentDosDirectory("C:\\");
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

// Any message box means the open went wrong; it is counted and answered at
// once instead of waiting for a user.
class CountingMessageBoxes : public platform::MessageBoxService {
 public:
  CountingMessageBoxes() { platform::SetMessageBoxService(this); }
  ~CountingMessageBoxes() override { platform::SetMessageBoxService(nullptr); }
  int Show(gui::Hwnd, std::string_view, std::string_view, unsigned) override {
    ++shown;
    return platform::kIdOk;
  }
  void Beep() override {}

  int shown = 0;
};

// Counts the paints of the meter's window, told apart by its title: the
// first shows the dial, each later one a step of the needle.
class MeterPaints : public QObject {
 public:
  MeterPaints() { QApplication::instance()->installEventFilter(this); }
  ~MeterPaints() override { QApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const auto* widget = qobject_cast<const QWidget*>(object);
      // The window's client only: the frame around it paints too.
      if (widget != nullptr && widget != widget->window() &&
          widget->window()->windowTitle() == QLatin1String(voldex::kReadingCatalogTitle)) {
        ++count;
      }
    }
    return false;
  }

  int count = 0;
};

// The generated catalog and the program ready to open it: the libraries
// beside the build's program, which also passes its own integrity check,
// and the main window.
struct GuiBench {
  BenchHome home;
  BenchCatalog bench;
  CountingMessageBoxes boxes;
  std::optional<voldex::VoldexApp> app;
  std::optional<voldex::MainWindow> window;

  GuiBench() {
    // Only the file is needed; the copy in memory would double the footprint.
    voldex::FreeCatalog(bench.catalog);
    gui::SetProgramDirectory(VOLDEX_BIN_DIR);
    voldex::SetCheckedProgramFile(std::filesystem::path(VOLDEX_BIN_DIR) / "voldex");
    voldex::ResetAppState();
    app.emplace();
    if (app->status() != voldex::StartupStatus::kReady) return;
    window.emplace(std::vector<std::string>{});
    if (!window->Open()) window.reset();
    gui::ProcessPendingMessages();
  }
  ~GuiBench() {
    window.reset();
    voldex::ResetAppState();
  }
  GuiBench(const GuiBench&) = delete;
  GuiBench& operator=(const GuiBench&) = delete;
};

// Made in main, inside the application's lifetime, which its windows and
// cursors need.
std::optional<GuiBench> theBench;

GuiBench& Bench() {
  return *theBench;
}

// The main window, or nullptr after telling the benchmark why there is none.
voldex::MainWindow* WindowOrSkip(benchmark::State& state) {
  if (!Bench().window) state.SkipWithError("the main window did not open");
  return Bench().window ? &*Bench().window : nullptr;
}

void BM_LoadCatalog(benchmark::State& state) {
  voldex::bench::TimeLoadCatalog(state, Bench().bench);
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The meter's share of the open: the load with the meter over the main
// window, nothing else.
void BM_LoadCatalogUnderMeter(benchmark::State& state) {
  const voldex::MainWindow* window = WindowOrSkip(state);
  if (window == nullptr) return;
  const MeterPaints meter;
  const gui::Hwnd owner = window->handle();
  voldex::bench::TimeLoadCatalog(state, Bench().bench, [owner](voldex::Catalog& catalog) {
    return voldex::LoadCatalogWithMeter(catalog, owner);
  });
  state.counters["meter_paints"] = static_cast<double>(meter.count) / state.iterations();
}
BENCHMARK(BM_LoadCatalogUnderMeter)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The desktop program's open: OpenCatalog with the meter, then the messages
// waiting, which paint the refilled volume list.
void BM_OpenCatalogInMainWindow(benchmark::State& state) {
  voldex::MainWindow* const shown = WindowOrSkip(state);
  if (shown == nullptr) return;
  voldex::MainWindow& window = *shown;
  GuiBench& bench = Bench();
  voldex::AppState& app = voldex::App();
  std::int64_t meterPaints = 0;
  std::int64_t itemsDrawn = 0;
  {
    int itemsAsked = 0;
    // The volume list's drawing requests on their way to the main window.
    const gui::MessageTap drawn(
        window.handle(), [&itemsAsked](unsigned message, gui::WParam id, gui::LParam) {
          if (message == gui::kWmDrawItem && id == voldex::resources::kMainVolumeList) ++itemsAsked;
        });
    const MeterPaints meter;
    for (auto _ : state) {
      state.PauseTiming();
      if (app.catalog.open) {
        window.ClearVolumeList();
        voldex::CloseCatalogFile(app.catalog);
      }
      voldex::FreeCatalog(app.catalog);
      gui::ProcessPendingMessages();
      const int askedBefore = itemsAsked;
      const int paintedBefore = meter.count;
      state.ResumeTiming();

      voldex::OpenCatalog(app, window, bench.bench.dosPath);
      gui::ProcessPendingMessages();

      state.PauseTiming();
      if (!app.catalog.open || app.catalog.totals.all.files != kFileRecords ||
          bench.boxes.shown != 0) {
        state.SkipWithError("the catalog did not open");
        break;
      }
      if (itemsAsked == askedBefore) {
        state.SkipWithError("the volume list was not painted");
        break;
      }
      // The dial, then at least one step of the needle.
      if (meter.count - paintedBefore < 2) {
        state.SkipWithError("the meter did not move");
        break;
      }
      meterPaints += meter.count - paintedBefore;
      itemsDrawn += itemsAsked - askedBefore;
      state.ResumeTiming();
    }
  }
  window.ClearVolumeList();
  voldex::CloseCatalogFile(app.catalog);
  voldex::FreeCatalog(app.catalog);
  const double runs = static_cast<double>(state.iterations());
  state.counters["meter_paints"] = static_cast<double>(meterPaints) / runs;
  state.counters["items_drawn"] = static_cast<double>(itemsDrawn) / runs;
  state.SetItemsProcessed(state.iterations() * kFileRecords);
}
BENCHMARK(BM_OpenCatalogInMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The console report, then each time over the floor's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With repetitions, the median stands for the name.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto floor = times_.find(kFloor);
    if (floor == times_.end() || floor->second <= 0) return;
    for (const auto& [name, time] : times_) {
      if (name != kFloor)
        std::printf("%s / %s: %.3f\n", name.c_str(), kFloor, time / floor->second);
    }
  }

 private:
  static constexpr char kFloor[] = "BM_LoadCatalog";
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  gui::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  theBench.emplace();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  theBench.reset();
  return 0;
}
