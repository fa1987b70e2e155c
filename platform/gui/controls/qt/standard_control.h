#pragma once

// Private to the windowing layer: what the standard controls share. Each
// control is a window of a widget class (qt_windows.h) whose widget is one
// of Qt's own, kept with a C++ object that answers the window's messages.
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

// The colours a parent chose in answer to kWmCtlColor.
struct ControlColours {
  Brush brush;
  Colour text = 0;
};

class StandardControl {
 public:
  StandardControl(Hwnd window, const CreateStruct& create);
  virtual ~StandardControl() = default;
  StandardControl(const StandardControl&) = delete;
  StandardControl& operator=(const StandardControl&) = delete;

  Hwnd window() const { return window_; }
  int id() const { return GetDlgCtrlID(window_); }
  std::uint32_t style() const { return GetWindowStyle(window_); }

  // The widgets the window shows; made once, by the class's factory.
  virtual WidgetParts Widgets() = 0;
  // Answers the window's messages; what a control does not handle goes to
  // DefWindowProc, and with it a Qt event on to the widget. Every control
  // takes kWmSetFont.
  virtual LResult Handle(unsigned message, WParam wParam, LParam lParam);
  // The kWmGetDialogCode answer.
  virtual unsigned DialogCode() const = 0;

  // Asks the parent for colours (kWmCtlColor of that kind); nothing when
  // the parent leaves the control its own.
  std::optional<ControlColours> AskColours(unsigned kind) const;

  // The receiver of the widgets' signals and the parent of the control's
  // event filters: they end with the control, while the widgets may
  // outlive it until Qt deletes them.
  QObject* context() { return &context_; }

 protected:
  // kWmCommand to the parent with this control's ID and the code.
  void Notify(unsigned code) const;
  // Changes of state that the program makes through messages are not the
  // user's and send no notification.
  bool Quiet() const { return quiet_ > 0; }
  class QuietScope {
   public:
    explicit QuietScope(const StandardControl& control) : control_(control) { ++control_.quiet_; }
    ~QuietScope() { --control_.quiet_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

   private:
    const StandardControl& control_;
  };

  // Copies text into the buffer of a kWmGetText (word: size, long: token).
  static LResult CopyOut(std::string_view text, WParam size, LParam buffer);

 private:
  Hwnd window_;
  mutable int quiet_ = 0;
  QObject context_;
};

// List and combo boxes keep a value of full width with each item, which
// the 32-bit message parameters cannot carry.
class ItemList {
 public:
  // An item that is only its value (owner-drawn lists without strings);
  // -1 appends. kLbErr when the list holds strings or the index is wrong.
  virtual int InsertData(int index, ItemData data) = 0;
  virtual std::optional<ItemData> Data(int index) const = 0;
  virtual bool SetData(int index, ItemData data) = 0;
  // Texts in Windows-1252 added at once, as each AddString would add it
  // (a sorted list places each); the index of the last, kLbErr when the
  // list holds no strings or nothing was given. Only list boxes take them.
  virtual int AddStrings(std::span<const std::string>) { return kLbErr; }

 protected:
  ~ItemList() = default;
};

// The control object of a window of one of the standard classes; nullptr
// for any other window.
StandardControl* FindStandardControl(Hwnd window);

// Registers a standard class whose windows the maker builds.
using ControlMaker =
    std::function<std::unique_ptr<StandardControl>(Hwnd, QWidget* parent, const CreateStruct&)>;
bool RegisterStandardClass(const char* name, ControlMaker maker);
// Registers a standard class whose windows are controls of that type, made
// from the window, the parent widget and the creation data.
template <typename Control>
bool RegisterStandardClassOf(const char* name) {
  return RegisterStandardClass(name, [](Hwnd window, QWidget* parent, const CreateStruct& create) {
    return std::make_unique<Control>(window, parent, create);
  });
}

// Keeps the widget's palette to the colours the parent chooses each time
// the widget paints: the brush fills the given background role, the text
// colour the foreground role.
void FollowControlColours(QWidget* widget, StandardControl& control, unsigned kind,
                          QPalette::ColorRole background, QPalette::ColorRole text);

// A text with the mnemonic marks taken out ("&&" stays as one "&"), for
// widgets that would turn "&" into shortcuts of their own: the dialog
// handles mnemonics from the window text.
QString DisplayText(std::string_view windowsText);

// The first of count items after startAfter (-1: from the first), going
// round once, whose text begins with wanted or, exact, is wanted, letter
// case aside; -1 when there is none.
int FindItem(int count, int startAfter, const std::function<QString(int)>& textAt,
             const QString& wanted, bool exact);
// Where a text goes in a list kept in order, letter case aside: after the
// items that do not come after it.
int SortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text);

// The controls of the control's group among its siblings: from the nearest
// control at or before it with kWsGroup up to the next one with kWsGroup,
// in the order they were made.
std::vector<Hwnd> GroupOf(Hwnd control);

}  // namespace platform::gui::qt
