/*
 * Binds the windows of the standard control classes to C++ control objects. A map owned here holds
 * an object for each window: the maker that RegisterStandardClass installs fills it, and one
 * shared window procedure looks the object up for every message and drops it at kWmNcDestroy.
 * Colours come from the parent, asked through kWmCtlColor just before a widget paints and then put
 * into its palette. The rest are helpers for searching and ordering items, finding a control's
 * group and removing mnemonic marks from texts.
 */
#include "platform/gui/controls/qt/standard_control.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/gui/drawing/qt/painter_device_context.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/drawing/qt/qt_font.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// The map owns the controls, so erasing an entry destroys its object. As a local static it exists
// from the first call on, whichever code registers or looks up first.
std::map<Hwnd, std::unique_ptr<StandardControl>>& Controls() {
  static std::map<Hwnd, std::unique_ptr<StandardControl>> controls;
  return controls;
}

LResult StandardProcedure(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  StandardControl* control = FindStandardControl(window);
  // There is no object until the maker's result has been stored, nor after kWmNcDestroy has erased
  // it; the default procedure answers in both cases.
  if (control == nullptr) {
    return DefWindowProc(window, message, wParam, lParam);
  }
  switch (message) {
    case kWmGetDialogCode:
      return static_cast<LResult>(control->DialogCode());
    case kWmNcDestroy: {
      // The default handling comes first, while the object still exists. The erase then destroys
      // the control together with its context and event filters, so control must not be used after
      // it.
      const LResult result = DefWindowProc(window, message, wParam, lParam);
      Controls().erase(window);
      return result;
    }
    default:
      return control->Handle(message, wParam, lParam);
  }
}

// Repaints the widget in the colours its control's parent answers, asked
// each time the widget is about to paint.
class ColourFollower : public QObject {
 public:
  ColourFollower(QObject* parent, StandardControl& control, unsigned kind,
                 QPalette::ColorRole background, QPalette::ColorRole text)
      : QObject(parent), control_(control), kind_(kind), background_(background), text_(text) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Follow(static_cast<QWidget*>(watched));
    }
    // False lets the paint event go on to the widget, which then paints with the palette just set.
    return false;
  }

 private:
  void Follow(QWidget* widget) {
    // The palette from before the first change is kept, and each paint starts from it. Without it,
    // colours of an earlier answer would stay when the parent stops giving any.
    if (!ownPalette_) {
      ownPalette_ = widget->palette();
    }
    QPalette wanted = *ownPalette_;
    bool filled = false;
    if (const std::optional<ControlColours> colours = control_.AskColours(kind_)) {
      // A hollow brush leaves the background as the widget has it, but the text colour still
      // applies.
      if (!colours->brush.hollow) {
        wanted.setColor(background_, ToQColor(colours->brush.colour));
        filled = true;
      }
      wanted.setColor(text_, ToQColor(colours->text));
    }
    // Texts and buttons show the dialog behind them unless a brush is
    // answered. Changes take effect from the next paint, which they
    // schedule; a palette that stays the same schedules none.
    if (background_ == QPalette::Window && widget->autoFillBackground() != filled) {
      widget->setAutoFillBackground(filled);
    }
    if (wanted != widget->palette()) {
      widget->setPalette(wanted);
    }
  }

  StandardControl& control_;
  unsigned kind_;
  QPalette::ColorRole background_;
  QPalette::ColorRole text_;
  std::optional<QPalette> ownPalette_;
};

}  // namespace

StandardControl::StandardControl(Hwnd window, const CreateStruct&) : window_(window) {}

LResult StandardControl::Handle(unsigned message, WParam wParam, LParam lParam) {
  if (message == kWmSetFont) {
    const Font* font = ParamAs<const Font>(wParam);
    if (QWidget* frame = FrameWidget(window_); font != nullptr && frame != nullptr) {
      frame->setFont(ToQFont(*font));
    }
    return 0;
  }
  return DefWindowProc(window_, message, wParam, lParam);
}

std::optional<ControlColours> StandardControl::AskColours(unsigned kind) const {
  const Hwnd parent = GetParent(window_);
  if (parent == 0) {
    return std::nullopt;
  }
  // The parent sets its colours on a context of its own, as on the one the
  // control would paint with; they are read back from there.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  PainterDeviceContext dc(painter);
  // The context travels as a token because message parameters have only 32 bits; the token object
  // stays in scope until the parent has answered.
  const MessagePointer dcToken(static_cast<DeviceContext*>(&dc));
  const LResult answer = SendMessage(parent, kWmCtlColor, static_cast<WParam>(dcToken.param()),
                                     MakeLParam(window_, static_cast<std::uint16_t>(kind)));
  const std::optional<Brush> brush = BrushOfControlColourAnswer(answer);
  if (!brush) {
    return std::nullopt;
  }
  // The setter returns the colour it replaces, so this reads what the parent set. The 0 it leaves
  // behind does not matter, as the context ends here.
  const Colour text = dc.SetTextColour(0);
  return ControlColours{*brush, text};
}

void StandardControl::Notify(unsigned code) const {
  const Hwnd parent = GetParent(window_);
  if (parent != 0) {
    SendMessage(parent, kWmCommand, static_cast<WParam>(id()),
                MakeLParam(window_, static_cast<std::uint16_t>(code)));
  }
}

LResult StandardControl::CopyOut(std::string_view text, WParam size, LParam buffer) {
  char* target = ParamAs<char>(buffer);
  if (target == nullptr || size == 0) {
    return 0;
  }
  // The size counts the closing zero: "abcdef" with a size of 4 copies "abc" and returns 3.
  const std::size_t length = std::min<std::size_t>(text.size(), size - 1u);
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
  return static_cast<LResult>(length);
}

StandardControl* FindStandardControl(Hwnd window) {
  const auto found = Controls().find(window);
  return found == Controls().end() ? nullptr : found->second.get();
}

bool RegisterStandardClass(const char* name, ControlMaker maker) {
  WindowClass windowClass;
  windowClass.name = name;
  windowClass.procedure = StandardProcedure;
  windowClass.style = kCsDblClks;
  return RegisterWidgetClass(
      windowClass, [maker](Hwnd window, QWidget* parent, const CreateStruct& create) {
        std::unique_ptr<StandardControl> control = maker(window, parent, create);
        const WidgetParts parts = control->Widgets();
        // Messages sent while the maker runs do not reach the control yet, since it is stored only
        // once its widgets are known.
        Controls()[window] = std::move(control);
        return parts;
      });
}

void FollowControlColours(QWidget* widget, StandardControl& control, unsigned kind,
                          QPalette::ColorRole background, QPalette::ColorRole text) {
  widget->installEventFilter(
      new ColourFollower(control.context(), control, kind, background, text));
}

int FindItem(int count, int startAfter, const std::function<QString(int)>& textAt,
             const QString& wanted, bool exact) {
  if (count <= 0) {
    return -1;
  }
  // The search begins after startAfter and tries that item last: with 5 items and startAfter 3 the
  // order is 4, 0, 1, 2, 3. A startAfter outside the list begins at 0.
  const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const QString text = textAt(index);
    const bool found = exact ? text.compare(wanted, Qt::CaseInsensitive) == 0
                             : text.startsWith(wanted, Qt::CaseInsensitive);
    if (found) {
      return index;
    }
  }
  return -1;
}

int SortedPosition(int count, const std::function<QString(int)>& textAt, const QString& text) {
  int low = 0;
  int high = count;
  while (low < high) {
    // Items below low do not come after the text, and items from high on do. Equal texts move low
    // up, so a new "b" in "B", "b", "c" gets position 2.
    const int middle = low + (high - low) / 2;
    if (textAt(middle).compare(text, Qt::CaseInsensitive) <= 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::vector<Hwnd> GroupOf(Hwnd control) {
  const std::vector<Hwnd> siblings = GetChildWindows(GetParent(control));
  const auto at = std::ranges::find(siblings, control);
  if (at == siblings.end()) {
    return {};
  }
  const auto startsGroup = [](Hwnd window) { return (GetWindowStyle(window) & kWsGroup) != 0; };
  auto first = at;
  // The control's own kWsGroup ends the walk back at once, and the walk forward starts one past
  // it. With siblings A (group), B, C (group), D, the group of B is A and B, that of C is C and D.
  while (first != siblings.begin() && !startsGroup(*first)) {
    --first;
  }
  auto last = at + 1;
  while (last != siblings.end() && !startsGroup(*last)) {
    ++last;
  }
  return {first, last};
}

QString DisplayText(std::string_view windowsText) {
  std::string shown;
  shown.reserve(windowsText.size());
  for (std::size_t i = 0; i < windowsText.size(); ++i) {
    // The mark is skipped and the character after it taken as it is: "&Open" gives "Open" and "A
    // && B" gives "A & B". A lone "&" at the end stays.
    if (windowsText[i] == '&' && i + 1 < windowsText.size()) {
      ++i;
    }
    shown += windowsText[i];
  }
  return ToQString(shown);
}

}  // namespace platform::gui::qt
