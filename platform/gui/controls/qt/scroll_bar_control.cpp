#include "platform/gui/controls/qt/scroll_bar_control.h"

// The "SCROLLBAR" class and the scroll functions for it: the bar asks its
// parent to scroll and moves its thumb only when the parent says where.
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "platform/gui/controls/controls.h"
#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// The request a step of Qt's slider stands for; -1 for none.
int RequestOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return kSbLineDown;
    case QAbstractSlider::SliderSingleStepSub:
      return kSbLineUp;
    case QAbstractSlider::SliderPageStepAdd:
      return kSbPageDown;
    case QAbstractSlider::SliderPageStepSub:
      return kSbPageUp;
    case QAbstractSlider::SliderToMinimum:
      return kSbTop;
    case QAbstractSlider::SliderToMaximum:
      return kSbBottom;
    default:
      return -1;
  }
}

class ScrollBarControl;

// Qt's scroll bar, put back to the kept position after each step the user
// takes; the thumb follows a drag until the button is released.
class ScrollWidget : public QScrollBar {
 public:
  ScrollWidget(Hwnd window, Qt::Orientation orientation, QWidget* parent)
      : QScrollBar(orientation, parent), window_(window) {
    setTracking(false);
    setSingleStep(1);
    // The platform's thumb had one size, whatever the range.
    setPageStep(0);
    setRange(0, 0);
  }

  void Keep(int position) {
    kept_ = position;
    if (!isSliderDown()) {
      setValue(position);
      setSliderPosition(position);
    }
  }
  int kept() const { return kept_; }

  // Tells the parent of a request, with the thumb's position for the thumb
  // requests.
  void Request(int request, int position = 0) const {
    const unsigned message = orientation() == Qt::Vertical ? kWmVScroll : kWmHScroll;
    SendMessage(GetParent(window_), message, static_cast<WParam>(request),
                MakeLParam(static_cast<std::uint16_t>(position), window_));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    stepped_ = false;
    QScrollBar::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    QScrollBar::mouseReleaseEvent(event);
    if (std::exchange(stepped_, false)) {
      Request(kSbEndScroll);
    }
  }

 private:
  friend class ScrollBarControl;

  Hwnd window_;
  int kept_ = 0;
  bool stepped_ = false;
};

class ScrollBarControl : public StandardControl {
 public:
  ScrollBarControl(Hwnd window, QWidget* parent, const CreateStruct& create)
      : StandardControl(window, create),
        bar_(new ScrollWidget(
            window, (create.style & kSbsVert) != 0 ? Qt::Vertical : Qt::Horizontal, parent)) {
    QObject::connect(bar_, &QAbstractSlider::actionTriggered, context(),
                     [this](int action) { Stepped(action); });
    QObject::connect(bar_, &QAbstractSlider::sliderMoved, context(),
                     [this](int position) { bar_->Request(kSbThumbTrack, position); });
    QObject::connect(bar_, &QAbstractSlider::sliderReleased, context(), [this] {
      bar_->Request(kSbThumbPosition, bar_->sliderPosition());
      bar_->Request(kSbEndScroll);
      bar_->setSliderPosition(bar_->kept());
    });
  }

  WidgetParts Widgets() override { return {bar_, bar_}; }
  unsigned DialogCode() const override { return kDlgcWantArrows; }

  bool SetRange(int minimum, int maximum) {
    if (minimum > maximum) {
      return false;
    }
    bar_->setRange(minimum, maximum);
    bar_->Keep(std::clamp(bar_->kept(), minimum, maximum));
    return true;
  }
  int Minimum() const { return bar_->minimum(); }
  int Maximum() const { return bar_->maximum(); }

  int SetPosition(int position) {
    const int old = bar_->kept();
    bar_->Keep(std::clamp(position, bar_->minimum(), bar_->maximum()));
    return old;
  }
  int Position() const { return bar_->kept(); }

 private:
  // A step the user took: the parent hears the request, and the thumb
  // stays where the parent puts it. A move that is no drag (the wheel)
  // counts as a line step.
  void Stepped(int action) {
    int request = RequestOf(action);
    if (action == QAbstractSlider::SliderMove) {
      if (bar_->isSliderDown()) {
        return;
      }
      request = bar_->sliderPosition() > bar_->kept() ? kSbLineDown : kSbLineUp;
    }
    if (request >= 0) {
      bar_->stepped_ = true;
      bar_->Request(request);
    }
    bar_->setSliderPosition(bar_->kept());
  }

  ScrollWidget* bar_;
};

ScrollBarControl* ScrollBarOf(Hwnd window, int bar) {
  return bar == kSbCtl ? dynamic_cast<ScrollBarControl*>(FindStandardControl(window)) : nullptr;
}

}  // namespace

void RegisterScrollBarClass() {
  RegisterStandardClassOf<ScrollBarControl>(kScrollBarClass);
}

}  // namespace platform::gui::qt

namespace platform::gui {

bool SetScrollRange(Hwnd window, int bar, int minimum, int maximum, bool) {
  qt::ScrollBarControl* control = qt::ScrollBarOf(window, bar);
  return control != nullptr && control->SetRange(minimum, maximum);
}

bool GetScrollRange(Hwnd window, int bar, int* minimum, int* maximum) {
  const qt::ScrollBarControl* control = qt::ScrollBarOf(window, bar);
  if (control == nullptr) {
    return false;
  }
  if (minimum != nullptr) *minimum = control->Minimum();
  if (maximum != nullptr) *maximum = control->Maximum();
  return true;
}

int SetScrollPos(Hwnd window, int bar, int position, bool) {
  qt::ScrollBarControl* control = qt::ScrollBarOf(window, bar);
  return control != nullptr ? control->SetPosition(position) : 0;
}

int GetScrollPos(Hwnd window, int bar) {
  const qt::ScrollBarControl* control = qt::ScrollBarOf(window, bar);
  return control != nullptr ? control->Position() : 0;
}

}  // namespace platform::gui
