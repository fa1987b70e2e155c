#pragma once

#include <memory>
#include <vector>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/windows/window_object.h"

namespace voldex {

// The About window of the About command: a captioned popup at (50, 50)
// exactly the size of the program's "LOGO" picture, which an owner-drawn
// button (kIdcAboutClose) covering the window shows; pressing it closes the
// window.
class AboutWindow : public platform::gui::WindowObject {
 public:
  static constexpr platform::gui::Point kPosition = {50, 50};

  AboutWindow();
  bool Create(platform::gui::Hwnd owner);

 private:
  platform::gui::LResult DrawButton(platform::gui::WParam, platform::gui::LParam request);

  std::unique_ptr<platform::gui::Bitmap> logo_;
};

// Every use of the command opens a new About window; the set keeps them
// until they are closed.
class AboutWindows {
 public:
  void Open(platform::gui::Hwnd owner);
  // The About windows still open.
  std::vector<platform::gui::Hwnd> OpenWindows() const;

 private:
  std::vector<std::unique_ptr<AboutWindow>> windows_;
};

}  // namespace voldex
