#include "platform/gui/controls/qt/static_control.h"

// The "STATIC" class: a text, left, centred or right, wrapped at word ends
// unless the style says otherwise; or a black frame.
#include <QLabel>
#include <QPainter>

#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

Qt::Alignment AlignmentOf(std::uint32_t style) {
  switch (style & 0x0F) {
    case kSsCenter:
      return Qt::AlignHCenter | Qt::AlignTop;
    case kSsRight:
      return Qt::AlignRight | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

bool Wraps(std::uint32_t style) {
  const unsigned type = style & 0x0F;
  return type == kSsLeft || type == kSsCenter || type == kSsRight;
}

// Line breaks as the program writes them ("\r\n" or a lone "\r") become
// Qt's.
QString Lines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// The outline of a black frame; what lies inside shows through, and the
// parent's colours do not change it.
class BlackFrame : public QWidget {
 public:
  explicit BlackFrame(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(ToQColor(system_colour::kWindowFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

class StaticControl : public StandardControl {
 public:
  StaticControl(Hwnd window, QWidget* parent, const CreateStruct& create)
      : StandardControl(window, create) {
    if ((create.style & 0x0F) == kSsBlackFrame) {
      widget_ = new BlackFrame(parent);
      return;
    }
    label_ = new QLabel(parent);
    widget_ = label_;
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(AlignmentOf(create.style));
    label_->setWordWrap(Wraps(create.style));
    label_->setFocusPolicy(Qt::NoFocus);
    FollowControlColours(label_, *this, kCtlColorStatic, QPalette::Window, QPalette::WindowText);
    ShowText(create.text);
  }

  WidgetParts Widgets() override { return {widget_, widget_}; }
  unsigned DialogCode() const override { return kDlgcStatic; }

  LResult Handle(unsigned message, WParam wParam, LParam lParam) override {
    if (message == kWmSetText) {
      const LResult stored = StandardControl::Handle(message, wParam, lParam);
      const char* text = ParamAs<const char>(lParam);
      ShowText(text != nullptr ? text : "");
      return stored;
    }
    return StandardControl::Handle(message, wParam, lParam);
  }

 private:
  // A frame keeps its text without showing it.
  void ShowText(std::string_view text) {
    if (label_ != nullptr) {
      label_->setText(Lines((style() & kSsNoPrefix) != 0 ? ToQString(text) : DisplayText(text)));
    }
  }

  QWidget* widget_ = nullptr;
  QLabel* label_ = nullptr;
};

}  // namespace

void RegisterStaticClass() {
  RegisterStandardClassOf<StaticControl>(kStaticClass);
}

}  // namespace platform::gui::qt
