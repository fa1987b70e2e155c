#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gui/gui_types.h"
#include "platform/gui/windows/window.h"

// The class-library side of windows: a C++ object bound to a window whose
// messages it answers through a message map, passing the rest to the
// window's default handling.
namespace platform::gui {

// The window class of window objects that need no class of their own:
// double clicks, arrow cursor, the window background of the desktop.
inline constexpr const char kWindowObjectClass[] = "VoldexWindow";

class WindowObject : public MessageHandler {
 public:
  using MessageFunction = std::function<LResult(WParam, LParam)>;
  using CommandFunction = std::function<void()>;

  WindowObject();
  // A window still alive is destroyed with its object, its messages no
  // longer reaching the object.
  virtual ~WindowObject();
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  // 0 before Create or Attach and after the window is gone.
  Hwnd handle() const { return handle_; }

  // Creates the window; the object answers its messages from kWmCreate on.
  // False when the window could not be made or the object has one already.
  bool Create(std::string_view className, std::string_view text, std::uint32_t style,
              const Rect& rect, Hwnd parent, int controlId);
  // Takes over the messages of an existing window (a control of a dialog,
  // say); what the object does not handle goes on to the window's previous
  // handler or its class procedure.
  bool Attach(Hwnd window);
  // Gives the window's messages back without destroying it.
  void Detach();
  bool Destroy();

  LResult HandleMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) final;

 protected:
  // Every message passes here: the message map first, then DefaultProc.
  virtual LResult WindowProc(unsigned message, WParam wParam, LParam lParam);
  // The window's own handling: the handler replaced by Attach, or the class
  // procedure.
  LResult DefaultProc(unsigned message, WParam wParam, LParam lParam);
  // Called when kWmCommand meets no entry of the map; passes it to
  // DefaultProc.
  virtual LResult UnhandledCommand(int id, unsigned notification, Hwnd control);
  // Called after kWmNcDestroy, when the handle is already gone.
  virtual void WindowGone() {}

  // The message map. A later entry for the same key replaces an earlier
  // one, so a derived class's constructor overrides its base's entries.
  // Messages: the handler's answer is the message's result.
  void OnMessage(unsigned message, MessageFunction handler);
  // Commands from menus, accelerators and button clicks: kWmCommand with
  // that ID and notification 0.
  void OnCommand(int id, CommandFunction handler);
  // Notifications from controls: kWmCommand with that control ID and that
  // notification code in the high word of the long parameter.
  void OnNotification(int controlId, unsigned notification, CommandFunction handler);

  template <typename T>
  void OnMessage(unsigned message, LResult (T::*member)(WParam, LParam)) {
    OnMessage(message, [this, member](WParam w, LParam l) { return (Self<T>().*member)(w, l); });
  }
  template <typename T>
  void OnCommand(int id, void (T::*member)()) {
    OnCommand(id, [this, member] { (Self<T>().*member)(); });
  }
  template <typename T>
  void OnNotification(int controlId, unsigned notification, void (T::*member)()) {
    OnNotification(controlId, notification, [this, member] { (Self<T>().*member)(); });
  }

 private:
  template <typename T>
  T& Self() {
    return static_cast<T&>(*this);
  }
  void Unbind();

  Hwnd handle_ = 0;
  MessageHandler* previous_ = nullptr;
  std::map<unsigned, MessageFunction> messages_;
  std::map<int, CommandFunction> commands_;
  std::map<std::pair<int, unsigned>, CommandFunction> notifications_;
};

// A top-level window with a menu bar slot above its client area (menus are
// set on its handle by the menu functions) and an optional client window
// that always fills the client area.
class FrameWindow : public WindowObject {
 public:
  explicit FrameWindow(std::string title);

  // Creates the top-level window, owned by owner when one is given.
  bool Create(const Rect& rect, Hwnd owner = 0, std::uint32_t style = 0);
  // The child that fills the client area from now on; 0 for none.
  void SetClient(Hwnd client);
  Hwnd client() const { return client_; }
  const std::string& title() const { return title_; }

 protected:
  // Keeps the client window filling the client area on every kWmSize.
  LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

 private:
  void FitClient();

  std::string title_;
  Hwnd client_ = 0;
};

}  // namespace platform::gui
