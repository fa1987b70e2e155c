/*
 * Runs the program's message loop and decides what a quit message does. One shared LoopState
 * records whether Run is active, how deeply ProcessPendingMessages is nested and whether the
 * program has ended. The queue hands each quit to DeliverQuit, which reads that state to end the
 * program, leave the loop or keep the code for the next Run. The same state holds the exit hooks
 * and the busy cursor.
 */
#include "platform/gui/windows/application.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/windows/qt/message_loop.h"
#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"

namespace platform::gui {

namespace {

class ProcessExit : public ProgramEnd {
 public:
  // std::exit does not return, so by default the code after End in EndProgram's callers is not
  // reached.
  void End(int exitCode) override { std::exit(exitCode); }
};

struct LoopState {
  bool running = false;
  int pendingDepth = 0;
  bool ended = false;
  // A quit delivered while no loop ran: the next Run answers it at once.
  std::optional<int> unclaimedQuit;
  std::vector<std::pair<ExitHook, void*>> exitHooks;
  ProgramEnd* programEnd = nullptr;
  const Cursor* busyCursor = nullptr;
  bool busyShown = false;
};

LoopState& Loop() {
  static LoopState state;
  return state;
}

ProgramEnd& CurrentProgramEnd() {
  static ProcessExit processExit;
  return Loop().programEnd != nullptr ? *Loop().programEnd : processExit;
}

void EndProgram(int exitCode) {
  // Set before the hooks run, so that a hook which processes messages gets none delivered.
  Loop().ended = true;
  auto& hooks = Loop().exitHooks;
  while (!hooks.empty()) {
    // The pair is copied and removed before the call, so a hook may add or remove hooks and is not
    // run again if the end is entered a second time.
    const auto [hook, context] = hooks.back();
    hooks.pop_back();
    hook(context);
  }
  CurrentProgramEnd().End(exitCode);
}

QCursor BusyQCursor() {
  const Cursor* cursor = Loop().busyCursor;
  return cursor != nullptr ? qt::ToQCursor(*cursor) : QCursor(Qt::WaitCursor);
}

}  // namespace

namespace qt {

void DeliverQuit(int exitCode) {
  // Tested before running, because a handler inside Run may call ProcessPendingMessages; both are
  // then true and the quit must end the program there.
  if (Loop().pendingDepth > 0) {
    EndProgram(exitCode);
  } else if (Loop().running) {
    QCoreApplication::exit(exitCode);
  } else {
    Loop().unclaimedQuit = exitCode;
  }
}

bool ProgramEnded() {
  return Loop().ended;
}

}  // namespace qt

struct Application::Impl {
  std::unique_ptr<QApplication> ownApplication;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  // Qt allows one application object, so an existing one is used and left to its owner; only one
  // made here is destroyed with this object.
  if (QCoreApplication::instance() == nullptr) {
    impl_->ownApplication = std::make_unique<QApplication>(argc, argv);
  }
  // Windows end the program by the quit message, not by closing.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Defined here because destroying impl_ needs the complete Impl type.
Application::~Application() = default;

int Application::Run(Hwnd mainWindow) {
  if (Loop().unclaimedQuit.has_value()) {
    // The exchange clears the stored code, so it answers one Run only; it comes before the window
    // check, so a kept code 3 is answered even if the main window is gone.
    return std::exchange(Loop().unclaimedQuit, std::nullopt).value();
  }
  if (!IsWindow(mainWindow)) {
    return 0;
  }
  qt::QuitWhenDestroyed(mainWindow);
  Loop().running = true;
  const int exitCode = QCoreApplication::exec();
  Loop().running = false;
  qt::QuitWhenDestroyed(0);
  return exitCode;
}

void PostQuitMessage(int exitCode) {
  PostMessage(0, kWmQuit, static_cast<WParam>(exitCode), 0);
}

bool ProcessPendingMessages() {
  if (QCoreApplication::instance() == nullptr) {
    return true;
  }
  ++Loop().pendingDepth;
  // Messages posted by the handlers of this round wait for the next round;
  // a few rounds take them too without letting a message that posts itself
  // hold the caller forever.
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds && !Loop().ended; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!qt::MessagesWaiting()) {
      break;
    }
  }
  --Loop().pendingDepth;
  const bool ended = Loop().ended;
  // Only the outermost call clears the flag. With two calls nested, a quit in the inner one makes
  // both answer false and stops the outer one's rounds.
  if (Loop().pendingDepth == 0) {
    Loop().ended = false;
  }
  return !ended;
}

void AddExitHook(ExitHook hook, void* context) {
  Loop().exitHooks.emplace_back(hook, context);
}

void RemoveExitHook(ExitHook hook, void* context) {
  // Removes every entry with this hook and context, so a pair added twice goes completely.
  std::erase(Loop().exitHooks, std::pair<ExitHook, void*>(hook, context));
}

void SetProgramEnd(ProgramEnd* end) {
  Loop().programEnd = end;
}

void SetBusyCursor(const Cursor* cursor) {
  Loop().busyCursor = cursor;
  // Replaces the cursor on show without adding another to Qt's override stack; when none is shown,
  // the new one waits for ShowBusyCursor.
  if (Loop().busyShown && qApp != nullptr) {
    QGuiApplication::changeOverrideCursor(BusyQCursor());
  }
}

void ShowBusyCursor() {
  // At most one override is pushed however often this is called, so a single ShowArrowCursor
  // undoes several calls.
  if (qApp != nullptr && !Loop().busyShown) {
    QGuiApplication::setOverrideCursor(BusyQCursor());
  }
  Loop().busyShown = true;
}

void ShowArrowCursor() {
  if (qApp != nullptr && Loop().busyShown) {
    QGuiApplication::restoreOverrideCursor();
  }
  Loop().busyShown = false;
}

bool IsBusyCursorShown() {
  return Loop().busyShown;
}

void MessageBeep() {
  platform::MessageBeep();
}

}  // namespace platform::gui
