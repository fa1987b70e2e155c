#include "widgets/meter/meter_window.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/program/meter_dial.h"

namespace voldex {

namespace {

using platform::gui::Point;
using platform::gui::Rect;
using resources::kMeterPivot;

// Where the window stands on the screen.
constexpr Point kMeterPosition = {100, 100};
// Beside the dial under a wide caption, as a dialog's background.
constexpr platform::gui::Brush kFaceBrush{.colour = platform::gui::system_colour::kButtonFace};
// A pop-up with a caption and nothing more: the user can neither close,
// shrink, enlarge nor resize it.
constexpr std::uint32_t kMeterStyle =
    platform::gui::kWsVisible | platform::gui::kWsPopup | platform::gui::kWsCaption;

// The busy cursor shows over the meter. The layer reads a class's cursor
// when it makes a window, so it lives as long as the class.
const platform::gui::Cursor* MeterCursor() {
  static const std::unique_ptr<platform::gui::Cursor> cursor =
      platform::gui::LoadCursor(platform::gui::ProgramModule(), "CATCURSOR");
  return cursor.get();
}

void RegisterMeterClass() {
  if (!platform::gui::IsWindowClassRegistered(MeterWindow::kClassName)) {
    // The paint covers the whole client area: nothing to erase first.
    platform::gui::RegisterWindowClass({.name = MeterWindow::kClassName,
                                        .procedure = platform::gui::DefWindowProc,
                                        .cursor = MeterCursor(),
                                        .background = {.hollow = true}});
  }
}

// Without its picture the meter still shows its needle, on a black face.
std::unique_ptr<platform::gui::Bitmap> LoadMeterPicture() {
  auto picture = platform::gui::LoadBitmap(platform::gui::ProgramModule(), "Meter");
  if (picture == nullptr) {
    picture =
        std::make_unique<platform::gui::Bitmap>(resources::kMeterWidth, resources::kMeterHeight);
  }
  return picture;
}

// The pixels a needle from the pivot to either end can touch, with room for
// the pen's width.
Rect NeedlesBounds(Point oldEnd, Point newEnd) {
  const int reach = MeterWindow::kNeedlePen.width;
  return {std::min({kMeterPivot.x, oldEnd.x, newEnd.x}) - reach,
          std::min({kMeterPivot.y, oldEnd.y, newEnd.y}) - reach,
          std::max({kMeterPivot.x, oldEnd.x, newEnd.x}) + reach + 1,
          std::max({kMeterPivot.y, oldEnd.y, newEnd.y}) + reach + 1};
}

}  // namespace

MeterWindow::MeterWindow(platform::gui::Hwnd parent, std::string title)
    : parent_(parent),
      title_(std::move(title)),
      picture_(LoadMeterPicture()),
      shown_(picture_->Width(), picture_->Height(), platform::gui::Rgb(0, 0, 0)),
      needleEnd_(kMeterPivot) {
  RegisterMeterClass();
  OnMessage(platform::gui::kWmPaint, &MeterWindow::OnPaint);
  // Only the caller closes the meter, when its work is done.
  OnMessage(platform::gui::kWmClose,
            [](platform::gui::WParam, platform::gui::LParam) { return 0; });
}

MeterWindow::~MeterWindow() = default;

bool MeterWindow::Create() {
  // The desktop draws the caption and border outside the window's
  // rectangle, so the window is exactly the picture's size.
  const int width = std::max(picture_->Width(), platform::gui::CaptionWidth(title_));
  pictureLeft_ = (width - picture_->Width()) / 2;
  const Rect rect = {kMeterPosition.x, kMeterPosition.y, kMeterPosition.x + width,
                     kMeterPosition.y + picture_->Height()};
  return WindowObject::Create(kClassName, title_, kMeterStyle, rect, parent_, 0);
}

void MeterWindow::SetMeterValue(int percent) {
  value_ = percent;
  if (!painted_) {
    return;
  }
  const Point oldEnd = needleEnd_;
  ComputeNeedleEnd();
  // Drawing the same needle twice by exclusive-or would leave every pixel
  // as it is.
  if (needleEnd_ == oldEnd) {
    return;
  }
  DrawNeedle(shown_.dc(), oldEnd);
  DrawNeedle(shown_.dc(), needleEnd_);
  if (handle() != 0) {
    Rect changed = NeedlesBounds(oldEnd, needleEnd_);
    changed.left += pictureLeft_;
    changed.right += pictureLeft_;
    platform::gui::InvalidateRect(handle(), &changed, false);
    platform::gui::UpdateWindow(handle());
  }
}

platform::gui::LResult MeterWindow::OnPaint(platform::gui::WParam, platform::gui::LParam) {
  platform::gui::PaintSession session(handle());
  if (!painted_) {
    Paint(shown_.dc());
  }
  if (pictureLeft_ > 0) {
    session.dc().FillRect(platform::gui::GetClientRect(handle()), kFaceBrush);
  }
  session.dc().DrawBitmap(shown_.AsBitmap(), {pictureLeft_, 0});
  return 0;
}

void MeterWindow::Paint(platform::gui::DeviceContext& dc) {
  painted_ = true;
  dc.DrawBitmap(*picture_, {0, 0});
  ComputeNeedleEnd();
  DrawNeedle(dc, needleEnd_);
}

void MeterWindow::ComputeNeedleEnd() {
  const int percent = value_ == -1 ? 0 : value_;
  if (percent >= 0 && percent <= 100 && percent % resources::kMeterStep == 0) {
    needleEnd_ = resources::kMeterNeedleEnds[percent / resources::kMeterStep];
  }
}

void MeterWindow::DrawNeedle(platform::gui::DeviceContext& dc, Point end) const {
  const platform::gui::Pen pen = dc.SelectPen(kNeedlePen);
  const platform::gui::RasterOp op = dc.SetRasterOp(platform::gui::RasterOp::kXor);
  dc.MoveTo(kMeterPivot);
  dc.LineTo(end);
  dc.SetRasterOp(op);
  dc.SelectPen(pen);
}

}  // namespace voldex
