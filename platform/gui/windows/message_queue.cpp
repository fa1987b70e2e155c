/*
 * Carries posted messages, timers and pointers between windows on top of Qt's event loop.
 * PostMessage wraps a message in a Qt event for a single queue object, which sends it to its
 * window, or passes a quit to the application, when the loop gets there. A count of undelivered
 * messages tells ProcessPendingMessages whether another round is worthwhile. Timers bypass this
 * queue and send kWmTimer straight from their timeout. Pointers are kept in a table and travel as
 * 16-bit tokens.
 */
#include "platform/gui/windows/message_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <map>
#include <unordered_map>
#include <utility>

#include "platform/gui/windows/qt/message_loop.h"
#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

// Posted messages travel as Qt events to one receiver, so that the loop
// delivers them in the order they were posted, between Qt's own events.
const QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessage : public QEvent {
 public:
  PostedMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam)
      : QEvent(kPostedMessageEvent),
        window_(window),
        message_(message),
        wParam_(wParam),
        lParam_(lParam) {}

  void Deliver() const {
    if (window_ == 0) {
      if (message_ == kWmQuit) {
        // Reading the word as signed 16 bits restores negative codes: -1 travels as 0xFFFF and
        // arrives as -1.
        qt::DeliverQuit(static_cast<std::int16_t>(wParam_));
      }
      // Messages to window 0 other than kWmQuit are dropped.
      return;
    }
    SendMessage(window_, message_, wParam_, lParam_);
  }

 private:
  Hwnd window_;
  unsigned message_;
  WParam wParam_;
  LParam lParam_;
};

int& Waiting() {
  static int waiting = 0;
  return waiting;
}

class MessageQueue : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kPostedMessageEvent) {
      return QObject::event(event);
    }
    // Counted down before delivery, so a handler that processes pending messages does not find its
    // own message still waiting, and also for messages dropped after the program's end.
    --Waiting();
    if (!qt::ProgramEnded()) {
      static_cast<PostedMessage*>(event)->Deliver();
    }
    return true;
  }
};

QObject* Queue() {
  // The queue belongs to the application object and dies with it; the QPointer then turns null,
  // and a later application gets a new queue.
  static QPointer<MessageQueue> queue;
  if (queue == nullptr && QCoreApplication::instance() != nullptr) {
    queue = new MessageQueue(QCoreApplication::instance());
  }
  return queue;
}

// Keyed by window and timer ID, so two windows can use the same ID. The timers belong to the
// application object, and their entries turn null if it goes first.
std::map<std::pair<Hwnd, unsigned>, QPointer<QTimer>>& Timers() {
  static std::map<std::pair<Hwnd, unsigned>, QPointer<QTimer>> timers;
  return timers;
}

// A timer may be killed from its own kWmTimer: it stops now and goes when
// the loop is back.
void Discard(QTimer* timer) {
  if (timer != nullptr) {
    timer->stop();
    timer->deleteLater();
  }
}

struct PointerTable {
  std::unordered_map<std::uint16_t, const void*> live;
  std::uint16_t last = 0;
};

PointerTable& Pointers() {
  static PointerTable table;
  return table;
}

}  // namespace

namespace qt {

bool MessagesWaiting() {
  return Waiting() > 0;
}

void ForgetTimers(Hwnd window) {
  auto& timers = Timers();
  for (auto at = timers.begin(); at != timers.end();) {
    if (at->first.first == window) {
      Discard(at->second);
      // erase answers the next entry, so the walk goes on without touching the removed one.
      at = timers.erase(at);
    } else {
      ++at;
    }
  }
}

}  // namespace qt

MessagePointer::MessagePointer(const void* pointer) : token_(0) {
  PointerTable& table = Pointers();
  // Token 0 stands for no pointer. With all 65535 other tokens in use the search below would never
  // end, so this case gets 0 too.
  if (pointer == nullptr || table.live.size() >= 0xFFFF) {
    return;
  }
  do {
    // Counts on from the last token, from 0xFFFF back to 1, and skips tokens still alive; a
    // released token is thus not reused at once.
    table.last = static_cast<std::uint16_t>(table.last == 0xFFFF ? 1 : table.last + 1);
  } while (table.live.contains(table.last));
  token_ = table.last;
  table.live[token_] = pointer;
}

MessagePointer::~MessagePointer() {
  if (token_ != 0) {
    Pointers().live.erase(token_);
  }
}

LParam MessagePointer::param() const {
  return token_;
}

void* PointerFromParam(LParam token) {
  const auto& live = Pointers().live;
  // The range is checked before narrowing, or 0x10001 would pass for token 1.
  if (token <= 0 || token > 0xFFFF) {
    return nullptr;
  }
  const auto found = live.find(static_cast<std::uint16_t>(token));
  return found == live.end() ? nullptr : const_cast<void*>(found->second);
}

bool PostMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  QObject* queue = Queue();
  if (queue == nullptr || (window != 0 && !IsWindow(window))) {
    return false;
  }
  ++Waiting();
  QCoreApplication::postEvent(queue, new PostedMessage(window, message, wParam, lParam));
  return true;
}

unsigned SetTimer(Hwnd window, unsigned timerId, unsigned milliseconds) {
  if (!IsWindow(window) || QCoreApplication::instance() == nullptr) {
    return 0;
  }
  // Creates an empty entry for a new ID; for a known one the existing timer is found and only
  // restarted with the new interval.
  QPointer<QTimer>& timer = Timers()[{window, timerId}];
  if (timer == nullptr) {
    timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [window, timerId] {
      SendMessage(window, kWmTimer, static_cast<WParam>(timerId), 0);
    });
  }
  timer->start(static_cast<int>(milliseconds));
  return timerId;
}

bool KillTimer(Hwnd window, unsigned timerId) {
  const auto found = Timers().find({window, timerId});
  if (found == Timers().end()) {
    return false;
  }
  Discard(found->second);
  Timers().erase(found);
  return true;
}

}  // namespace platform::gui
