/*
 * Implements the recording window classes and the helpers for Qt input. The constructor makes its
 * object the current one and registers both classes with one shared procedure. That procedure logs
 * a message, runs the action set for it, and returns either the set answer or DefWindowProc's
 * result. It uses the current recorder without a null check, so windows of these classes may
 * receive messages only while a recorder lives.
 */
#include "tests/gui/window_recorder.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cassert>

#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex::test {

namespace gui = platform::gui;

namespace {

// Returns a reference to the pointer, so the constructor and destructor can assign through it.
WindowRecorder*& Current() {
  static WindowRecorder* current = nullptr;
  return current;
}

}  // namespace

WindowRecorder::WindowRecorder() {
  assert(Current() == nullptr);
  Current() = this;
  gui::RegisterWindowClass({.name = kClass,
                            .procedure = Procedure,
                            .style = gui::kCsDblClks,
                            .windowExtraBytes = kExtraBytes});
  gui::RegisterWindowClass({.name = kPlainClass, .procedure = Procedure});
}

WindowRecorder::~WindowRecorder() {
  // Actions may refer to fixture members declared after the recorder, which are gone by now.
  // Destroying the windows still sends messages, so the actions have to go first.
  actions_.clear();
  // Parents are listed before their children, so a child's handle may already be dead when its
  // turn comes.
  for (const gui::Hwnd window : made_) {
    gui::DestroyWindow(window);
  }
  gui::UnregisterWindowClass(kClass);
  gui::UnregisterWindowClass(kPlainClass);
  // Widgets of destroyed windows leave when the loop comes back.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Comes last because the procedure still needs the recorder while the windows above are being
  // destroyed.
  Current() = nullptr;
}

gui::Hwnd WindowRecorder::TopLevel(const gui::Rect& rect, std::uint32_t style) {
  const gui::Hwnd window = gui::CreateWindow(kClass, "Top", style, rect, 0, 0);
  made_.push_back(window);
  return window;
}

gui::Hwnd WindowRecorder::Child(gui::Hwnd parent, int id, const gui::Rect& rect,
                                const char* className) {
  const gui::Hwnd window =
      gui::CreateWindow(className, "", gui::kWsChild | gui::kWsVisible, rect, parent, id);
  made_.push_back(window);
  return window;
}

std::vector<RecordedMessage> WindowRecorder::Only(std::initializer_list<unsigned> messages) const {
  std::vector<RecordedMessage> kept;
  std::ranges::copy_if(log_, std::back_inserter(kept), [&](const RecordedMessage& recorded) {
    return std::ranges::find(messages, recorded.message) != messages.end();
  });
  return kept;
}

std::vector<unsigned> WindowRecorder::MessagesOf(gui::Hwnd window) const {
  std::vector<unsigned> messages;
  for (const RecordedMessage& recorded : log_) {
    if (recorded.window == window) {
      messages.push_back(recorded.message);
    }
  }
  return messages;
}

gui::LResult WindowRecorder::Procedure(gui::Hwnd window, unsigned message, gui::WParam wParam,
                                       gui::LParam lParam) {
  WindowRecorder* recorder = Current();
  // Logged before the action runs, so messages the action itself causes come later in the log.
  recorder->log_.push_back({window, message, wParam, lParam});
  if (const auto action = recorder->actions_.find(message); action != recorder->actions_.end()) {
    const Action copy = action->second;  // the action may change the table
    copy(window, wParam, lParam);
  }
  // Looked up after the action, so an answer the action sets already counts for this message.
  if (const auto answer = recorder->answers_.find(message); answer != recorder->answers_.end()) {
    return answer->second;
  }
  return gui::DefWindowProc(window, message, wParam, lParam);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
  const QPointF local(at);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, modifiers);
  // sendEvent delivers before it returns and does not take ownership, so an event on the stack
  // will do.
  QApplication::sendEvent(widget, &event);
}

QWidget* InputWidget(gui::Hwnd window) {
  return gui::qt::ClientWidget(window);
}

}  // namespace voldex::test
