#pragma once

// What the dialog and control tests share: templates registered for one
// test, a dialog that records what reaches it, and the widgets behind
// windows for QTest to click and type into.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/controls/controls.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex::test {

namespace gui = platform::gui;

// The templates are known while the object lives.
class ScopedDialogTemplates {
 public:
  explicit ScopedDialogTemplates(std::span<const gui::DialogTemplate> templates)
      : templates_(templates) {
    gui::RegisterDialogTemplates(templates_);
  }
  ~ScopedDialogTemplates() { gui::UnregisterDialogTemplates(templates_); }
  ScopedDialogTemplates(const ScopedDialogTemplates&) = delete;
  ScopedDialogTemplates& operator=(const ScopedDialogTemplates&) = delete;

 private:
  std::span<const gui::DialogTemplate> templates_;
};

// One kWmCommand as it reached a dialog.
struct Command {
  int id = 0;
  unsigned notification = 0;
  gui::Hwnd control = 0;
  friend bool operator==(const Command&, const Command&) = default;
};

inline void PrintTo(const Command& command, std::ostream* out) {
  *out << "{id " << command.id << ", code " << command.notification << ", control "
       << command.control << "}";
}

// A dialog that records the commands its map does not take, and takes
// those a test asks it to listen for.
class RecordingDialog : public gui::DialogWindow {
 public:
  using gui::DialogWindow::DialogWindow;

  // Commands and notifications that no map entry took, in order.
  std::vector<Command> unhandled;
  // Notifications that reached the map entries made by Listen.
  std::vector<Command> mapped;

  // The unhandled commands of buttons and of the keyboard.
  std::vector<Command> Clicks() const {
    std::vector<Command> clicks;
    for (const Command& c : unhandled) {
      if (c.notification == gui::kBnClicked) clicks.push_back(c);
    }
    return clicks;
  }

  void Listen(int id, unsigned notification) {
    OnNotification(id, notification, [this, id, notification] {
      mapped.push_back({id, notification, gui::GetDlgItem(handle(), id)});
    });
  }
  void EndOn(int id, int result) {
    OnCommand(id, [this, result] { EndDialog(result); });
  }
  void Answer(unsigned message, MessageFunction handler) { OnMessage(message, std::move(handler)); }

 protected:
  gui::LResult UnhandledCommand(int id, unsigned notification, gui::Hwnd control) override {
    unhandled.push_back({id, notification, control});
    return gui::DialogWindow::UnhandledCommand(id, notification, control);
  }
};

// A dialog with one control of each standard kind, laid out as the
// program's dialogs are: a label naming an edit field, check boxes, a group
// of radio buttons and one of its own, a sorted list, a combo box with a
// field, a scroll bar, a text, and OK (the default) and Cancel.
inline constexpr std::uint32_t kVisibleTab = gui::kWsVisible | gui::kWsTabStop;
inline constexpr std::array kControls = {
    gui::DialogControlTemplate{gui::kUnnamedControl, gui::kStaticClass,
                               "&Volume ID:", gui::kWsVisible | gui::kSsLeft, 4, 4, 40, 8},
    gui::DialogControlTemplate{105, gui::kEditClass, "",
                               kVisibleTab | gui::kWsBorder | gui::kEsAutoHScroll, 48, 3, 60, 12},
    gui::DialogControlTemplate{106, gui::kButtonClass, "Write &label",
                               kVisibleTab | gui::kBsAutoCheckBox, 4, 18, 90, 10},
    gui::DialogControlTemplate{107, gui::kButtonClass, "&Manual", kVisibleTab | gui::kBsCheckBox, 4,
                               30, 90, 10},
    gui::DialogControlTemplate{110, gui::kButtonClass, "One",
                               kVisibleTab | gui::kWsGroup | gui::kBsAutoRadioButton, 4, 42, 40,
                               10},
    gui::DialogControlTemplate{111, gui::kButtonClass, "Two",
                               gui::kWsVisible | gui::kBsAutoRadioButton, 4, 52, 40, 10},
    gui::DialogControlTemplate{112, gui::kButtonClass, "Three",
                               gui::kWsVisible | gui::kBsAutoRadioButton, 4, 62, 40, 10},
    gui::DialogControlTemplate{120, gui::kButtonClass, "Apart",
                               kVisibleTab | gui::kWsGroup | gui::kBsAutoRadioButton, 50, 42, 40,
                               10},
    gui::DialogControlTemplate{104, gui::kListBoxClass, "",
                               kVisibleTab | gui::kWsGroup | gui::kWsBorder | gui::kWsVScroll |
                                   gui::kLbsNotify | gui::kLbsSort,
                               100, 4, 80, 50},
    gui::DialogControlTemplate{510, gui::kComboBoxClass, "",
                               kVisibleTab | gui::kWsVScroll | gui::kCbsDropDown, 100, 58, 80, 60},
    gui::DialogControlTemplate{109, gui::kScrollBarClass, "", gui::kWsVisible | gui::kSbsVert, 186,
                               4, 10, 50},
    gui::DialogControlTemplate{102, gui::kStaticClass, "summary", gui::kWsVisible, 4, 76, 90, 8},
    gui::DialogControlTemplate{300, gui::kButtonClass, "&OK",
                               kVisibleTab | gui::kWsGroup | gui::kBsDefPushButton, 100, 90, 40,
                               14},
    gui::DialogControlTemplate{301, gui::kButtonClass, "&Cancel", kVisibleTab | gui::kBsPushButton,
                               144, 90, 40, 14},
};
inline constexpr std::array kControlsDialog = {gui::DialogTemplate{
    .name = "Controls",
    .caption = "Controls",
    .style = gui::kDsModalFrame,
    .x = 10,
    .y = 10,
    .cx = 204,
    .cy = 110,
    .controls = kControls,
}};

// The widget that shows a window, and the one that takes its input.
inline QWidget* FrameOf(gui::Hwnd window) {
  return gui::qt::FrameWidget(window);
}
inline QWidget* ClientOf(gui::Hwnd window) {
  return gui::qt::ClientWidget(window);
}

// Where the widget that takes a control's keys is: the control's own, or
// the field inside a combo box.
inline QWidget* KeysOf(gui::Hwnd window) {
  QWidget* frame = FrameOf(window);
  return frame->focusProxy() != nullptr ? frame->focusProxy() : frame;
}

// Lets Qt deliver what is waiting: paints, posted messages, deleted widgets.
inline void Settle() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// Makes the dialog modeless, shows it and lets it paint; false when it
// could not be made.
inline bool ShowModeless(gui::DialogWindow& dialog) {
  if (!dialog.Create(0)) {
    return false;
  }
  gui::ShowWindow(dialog.handle(), gui::kSwShow);
  Settle();
  return true;
}

// Writes a picture of the dialog to $VOLDEX_SCREENSHOTS/<name>.png when
// that variable is set, for people to look at; answers whether it was
// written or not asked for.
inline bool SaveDialogScreenshot(gui::Hwnd dialog, std::string_view name) {
  const char* directory = std::getenv("VOLDEX_SCREENSHOTS");
  if (directory == nullptr || *directory == '\0') {
    return true;
  }
  std::filesystem::create_directories(directory);
  const std::filesystem::path path =
      std::filesystem::path(directory) / (std::string(name) + ".png");
  return FrameOf(dialog)->grab().save(QString::fromStdString(path.string()));
}

}  // namespace voldex::test
