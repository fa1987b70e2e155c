/*
 * Shows About windows, each filled by a button that draws the picture and closes the window when
 * pressed. AboutWindow registers its handlers in the constructor, before Create makes the window
 * and then the button inside it. AboutWindows owns the objects and tells closed ones by a handle
 * of 0.
 */
#include "ui/command_map/about_window.h"

#include <algorithm>
#include <cstdint>

#include "platform/gui/controls/controls.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

constexpr char kAboutCaption[] = "About Voldex";
// Without its picture the window still opens, small, to be closed.
constexpr gui::Size kMissingLogoSize = {100, 40};
// A captioned pop-up the size of its picture, closed by its button only.
constexpr std::uint32_t kAboutStyle = gui::kWsVisible | gui::kWsPopup | gui::kWsCaption;

}  // namespace

AboutWindow::AboutWindow() : logo_(gui::LoadBitmap(gui::ProgramModule(), "LOGO")) {
  OnMessage(gui::kWmDrawItem, &AboutWindow::DrawButton);
  // Destroys the window but not this object, whose handler is still running; the object stays in
  // its set until a later Open removes it.
  OnCommand(resources::kIdcAboutClose, [this] { Destroy(); });
}

bool AboutWindow::Create(gui::Hwnd owner) {
  // A picture of 300 by 200 gives the window the rectangle (50, 50, 350, 250) and the button (0,
  // 0, 300, 200).
  const gui::Size size = logo_ ? gui::Size{logo_->Width(), logo_->Height()} : kMissingLogoSize;
  // The desktop draws the caption outside the window's rectangle, so the
  // rectangle is the picture's.
  const gui::Rect rect = {kPosition.x, kPosition.y, kPosition.x + size.width,
                          kPosition.y + size.height};
  if (!WindowObject::Create(gui::kWindowObjectClass, kAboutCaption, kAboutStyle, rect, owner, 0)) {
    return false;
  }
  return gui::CreateWindow("button", "", gui::kWsChild | gui::kWsVisible | gui::kBsOwnerDraw,
                           {0, 0, size.width, size.height}, handle(),
                           resources::kIdcAboutClose) != 0;
}

gui::LResult AboutWindow::DrawButton(gui::WParam, gui::LParam request) {
  const auto* draw = gui::ParamAs<gui::DrawItemRequest>(request);
  if (draw == nullptr || draw->dc == nullptr || draw->controlId != resources::kIdcAboutClose)
    return 0;
  if (logo_) draw->dc->DrawBitmap(*logo_, {draw->itemRect.left, draw->itemRect.top});
  // Answers 1 even without a picture: nothing is drawn then, but the button still closes the
  // window.
  return 1;
}

void AboutWindows::Open(gui::Hwnd owner) {
  // Closed windows are cleared out only here, so at least the last one closed lingers as an object
  // until the next Open.
  std::erase_if(windows_, [](const auto& window) { return window->handle() == 0; });
  auto window = std::make_unique<AboutWindow>();
  // A window whose Create failed is not kept; its object is destroyed on return.
  if (window->Create(owner)) windows_.push_back(std::move(window));
}

std::vector<gui::Hwnd> AboutWindows::OpenWindows() const {
  std::vector<gui::Hwnd> open;
  for (const auto& window : windows_) {
    // The set can still hold windows closed since the last Open, so each handle is tested.
    if (window->handle() != 0) open.push_back(window->handle());
  }
  return open;
}

}  // namespace voldex
