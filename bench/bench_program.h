#pragma once

// The desktop program as the window benchmarks run it, headless: a Voldex
// home of its own, message boxes that are counted instead of shown, and the
// application with its main window.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/shell/message_box.h"
#include "ui/app/startup.h"
#include "ui/main_window/main_window.h"

namespace voldex::bench {

// A Voldex home of its own under the temporary directory, removed at the
// end; the drive table starts from its defaults.
class BenchHome {
 public:
  BenchHome();
  ~BenchHome();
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
  int Show(platform::Hwnd, std::string_view, std::string_view, unsigned) override {
    ++shown;
    return platform::kIdOk;
  }
  void Beep() override {}

  int shown = 0;
};

// The application and its main window, with the libraries beside the
// build's program, which also passes its own integrity check.
struct BenchProgram {
  std::optional<VoldexApp> app;
  std::optional<MainWindow> window;

  BenchProgram() = default;
  ~BenchProgram();
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  // Starts the application and opens the main window; window stays empty
  // when either failed.
  void Open();
};

// The main of a window benchmark: headless unless told otherwise, the
// application around the benchmarks, setUp before them and tearDown after.
int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& setUp,
                        const std::function<void()>& tearDown);

}  // namespace voldex::bench
