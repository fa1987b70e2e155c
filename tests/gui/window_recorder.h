#pragma once

// What the window-core tests share: a window class whose procedure records
// every message and can be told what to answer and what to do, and ways to
// hand Qt's input events to a window's widget.
#include <QEvent>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"
#include "platform/gui/windows/window.h"

namespace voldex::test {

struct RecordedMessage {
  platform::gui::Hwnd window = 0;
  unsigned message = 0;
  platform::gui::WParam wParam = 0;
  platform::gui::LParam lParam = 0;
  friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

// Registers the recording classes while it lives and destroys every window
// left over at its end. Only one lives at a time: the procedures are plain
// functions and find it through a global.
class WindowRecorder {
 public:
  static constexpr char kClass[] = "RecordingWindow";            // double clicks, 10 extra bytes
  static constexpr char kPlainClass[] = "PlainRecordingWindow";  // no double clicks
  static constexpr int kExtraBytes = 10;

  using Action =
      std::function<void(platform::gui::Hwnd, platform::gui::WParam, platform::gui::LParam)>;

  WindowRecorder();
  ~WindowRecorder();
  WindowRecorder(const WindowRecorder&) = delete;
  WindowRecorder& operator=(const WindowRecorder&) = delete;

  // A top-level window (hidden unless the style says visible).
  platform::gui::Hwnd TopLevel(const platform::gui::Rect& rect = {100, 100, 400, 300},
                               std::uint32_t style = 0);
  // A visible child.
  platform::gui::Hwnd Child(platform::gui::Hwnd parent, int id, const platform::gui::Rect& rect,
                            const char* className = kClass);

  // Answer for a message instead of DefWindowProc's (for every window).
  void Answer(unsigned message, platform::gui::LResult result) { answers_[message] = result; }
  // Something to do on a message before answering it; an empty action
  // stops doing it.
  void On(unsigned message, Action action) {
    if (action) {
      actions_[message] = std::move(action);
    } else {
      actions_.erase(message);
    }
  }

  // The recording procedure, for classes a test registers itself.
  static platform::gui::WindowProcedure procedure() { return Procedure; }

  const std::vector<RecordedMessage>& log() const { return log_; }
  void Clear() { log_.clear(); }
  // The messages of these numbers only, in order.
  std::vector<RecordedMessage> Only(std::initializer_list<unsigned> messages) const;
  // The numbers of the messages one window heard, in order.
  std::vector<unsigned> MessagesOf(platform::gui::Hwnd window) const;

 private:
  static platform::gui::LResult Procedure(platform::gui::Hwnd window, unsigned message,
                                          platform::gui::WParam wParam,
                                          platform::gui::LParam lParam);

  std::vector<RecordedMessage> log_;
  std::map<unsigned, platform::gui::LResult> answers_;
  std::map<unsigned, Action> actions_;
  std::vector<platform::gui::Hwnd> made_;
};

// Hands a mouse event at a point of the widget to it, as the platform
// would deliver it.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at,
               Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The widget that receives a window's input.
QWidget* InputWidget(platform::gui::Hwnd window);

}  // namespace voldex::test
