// Opening the large catalog in the desktop program, against loading it
// alone: the main window opens it under the progress meter, and the time
// runs until its volume list is filled and painted once. Runs headless
// (QT_QPA_PLATFORM=offscreen). Figures and how to run them: bench/README.md.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_catalog.h"
#include "bench/bench_program.h"
#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/modules/resource_module.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_tap.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/program/program_pictures.h"
#include "ui/app/app_state.h"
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

// The generated catalog and the program ready to open it.
struct GuiBench {
  voldex::bench::BenchHome home;
  BenchCatalog bench;
  voldex::bench::CountingMessageBoxes boxes;
  voldex::bench::BenchProgram program;

  GuiBench() {
    // Only the file is needed; the copy in memory would double the footprint.
    voldex::FreeCatalog(bench.catalog);
    program.Open();
  }
};

// Made in main, inside the application's lifetime, which its windows and
// cursors need.
std::optional<GuiBench> theBench;

GuiBench& Bench() {
  return *theBench;
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Loads catalog.path into the catalog; answers how the load ended.
using CatalogLoad = std::function<voldex::LoadResult(voldex::Catalog& catalog)>;

voldex::LoadResult PlainLoad(voldex::Catalog& catalog) {
  return voldex::LoadCatalog(catalog);
}

// One load into a catalog of its own, freed again outside the time; its
// seconds, or nothing after telling the benchmark that it failed.
std::optional<double> TimeOneLoad(benchmark::State& state, const CatalogLoad& load) {
  voldex::Catalog loaded;
  loaded.path = Bench().bench.dosPath;
  const Clock::time_point start = Clock::now();
  const voldex::LoadResult result = load(loaded);
  const double seconds = SecondsSince(start);
  if (!result.ok() || loaded.totals.all.files != kFileRecords) {
    state.SkipWithError("load failed");
    return std::nullopt;
  }
  return seconds;
}

using TimedRun = std::function<std::optional<double>(benchmark::State&)>;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Times the run against the floor, LoadCatalog alone, in pairs that take
// turns at going first, so that neither always meets the memory the other
// leaves and both see the same load on the machine. The time reported is
// the run's. Counters: floor_ms, the floor's median; over_floor, the median
// of the pairs' ratios; best_over_best, the run's best time over the
// floor's, the figure least touched by other work on the machine.
void TimeAgainstFloor(benchmark::State& state, const TimedRun& run) {
  std::vector<double> runTimes;
  std::vector<double> floorTimes;
  std::vector<double> ratios;
  bool runFirst = false;
  for (auto _ : state) {
    runFirst = !runFirst;
    const std::optional<double> first = runFirst ? run(state) : TimeOneLoad(state, PlainLoad);
    if (!first) break;
    const std::optional<double> second = runFirst ? TimeOneLoad(state, PlainLoad) : run(state);
    if (!second) break;
    runTimes.push_back(runFirst ? *first : *second);
    floorTimes.push_back(runFirst ? *second : *first);
    ratios.push_back(runTimes.back() / floorTimes.back());
    state.SetIterationTime(runTimes.back());
  }
  if (ratios.empty()) return;
  state.counters["floor_ms"] = 1000 * Median(floorTimes);
  state.counters["over_floor"] = Median(ratios);
  state.counters["best_over_best"] = *std::min_element(runTimes.begin(), runTimes.end()) /
                                     *std::min_element(floorTimes.begin(), floorTimes.end());
  state.SetItemsProcessed(state.iterations() * kFileRecords);
}

void BM_LoadCatalog(benchmark::State& state) {
  voldex::bench::TimeLoadCatalog(state, Bench().bench);
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The meter's share of the open: the load under the meter that the open
// shows over the main window, nothing else.
void BM_LoadCatalogUnderMeter(benchmark::State& state) {
  if (!Bench().program.window) {
    state.SkipWithError("the main window did not open");
    return;
  }
  const MeterPaints meter;
  const gui::Hwnd owner = Bench().program.window->handle();
  TimeAgainstFloor(state, [owner](benchmark::State& timed) {
    return TimeOneLoad(timed, [owner](voldex::Catalog& catalog) {
      return voldex::LoadCatalogWithMeter(catalog, owner);
    });
  });
  state.counters["meter_paints"] =
      static_cast<double>(meter.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadCatalogUnderMeter)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

// The desktop program's open: OpenCatalog with the meter, then the messages
// waiting, which paint the refilled volume list. The catalog is closed
// again outside the time.
void BM_OpenCatalogInMainWindow(benchmark::State& state) {
  if (!Bench().program.window) {
    state.SkipWithError("the main window did not open");
    return;
  }
  voldex::MainWindow& window = *Bench().program.window;
  voldex::AppState& app = voldex::App();
  int itemsAsked = 0;
  // The volume list's drawing requests on their way to the main window.
  const gui::MessageTap drawn(
      window.handle(), [&itemsAsked](unsigned message, gui::WParam id, gui::LParam) {
        if (message == gui::kWmDrawItem && id == voldex::resources::kIdcVolumeList) ++itemsAsked;
      });
  const MeterPaints meter;
  TimeAgainstFloor(state, [&](benchmark::State& timed) -> std::optional<double> {
    const int askedBefore = itemsAsked;
    const int paintedBefore = meter.count;
    const Clock::time_point start = Clock::now();
    voldex::OpenCatalog(app, window, Bench().bench.dosPath);
    gui::ProcessPendingMessages();
    const double seconds = SecondsSince(start);
    const bool opened = app.catalog.open && app.catalog.totals.all.files == kFileRecords &&
                        Bench().boxes.shown == 0;
    window.ClearVolumeList();
    voldex::CloseCatalogFile(app.catalog);
    voldex::FreeCatalog(app.catalog);
    gui::ProcessPendingMessages();
    if (!opened) {
      timed.SkipWithError("the catalog did not open");
    } else if (itemsAsked == askedBefore) {
      timed.SkipWithError("the volume list was not painted");
    } else if (meter.count - paintedBefore < 2) {
      // The dial, then at least one step of the needle.
      timed.SkipWithError("the meter did not move");
    } else {
      return seconds;
    }
    return std::nullopt;
  });
  const auto runs = static_cast<double>(state.iterations());
  state.counters["meter_paints"] = static_cast<double>(meter.count) / runs;
  state.counters["items_drawn"] = static_cast<double>(itemsAsked) / runs;
}
BENCHMARK(BM_OpenCatalogInMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
  return voldex::bench::RunWindowBenchmarks(
      argc, argv, [] { theBench.emplace(); }, [] { theBench.reset(); });
}
