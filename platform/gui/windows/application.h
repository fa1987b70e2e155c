#pragma once

#include <memory>

#include "platform/gui/gui_types.h"

// The application: its message loop, the quit message, the processing of
// pending messages during long operations, and the busy cursor.
namespace platform::gui {

class Cursor;

class Application {
 public:
  // Starts the windowing system from the program's arguments unless a test
  // or another part of the program has started it already.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the message loop until a quit message arrives; destroying the main
  // window posts one. Answers the quit message's exit code, at once when
  // the main window does not exist.
  int Run(Hwnd mainWindow);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Posts kWmQuit with the exit code.
void PostQuitMessage(int exitCode);

// Handles every message waiting now and returns. A quit message met here
// ends the program at once: the exit hooks run, latest first, and then the
// program end. Answers false when a quit was met (a program end that does
// not return is the normal case; tests install one that records).
bool ProcessPendingMessages();

// Work for the end of the program, such as releasing the application
// object; run latest first by a quit met in ProcessPendingMessages.
using ExitHook = void (*)(void* context);
void AddExitHook(ExitHook hook, void* context);
void RemoveExitHook(ExitHook hook, void* context);

// How the program ends from within ProcessPendingMessages: by default the
// process exits with the code.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void End(int exitCode) = 0;
};
// Installs the program end; nullptr puts the process exit back. The caller
// keeps ownership.
void SetProgramEnd(ProgramEnd* end);

// The busy cursor is the program's own cursor when one is set, otherwise
// the system's wait cursor; nullptr goes back to the system's. The caller
// keeps the cursor alive while it is set.
void SetBusyCursor(const Cursor* cursor);
// Shows the busy cursor over all windows until ShowArrowCursor.
void ShowBusyCursor();
void ShowArrowCursor();
bool IsBusyCursorShown();

// The default beep.
void MessageBeep();

}  // namespace platform::gui
