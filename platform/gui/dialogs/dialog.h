#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_object.h"
#include "platform/shell/message_box.h"

// Dialog boxes built from dialog templates, and the dialog manager's work.
// The controls are made in template order; then kWmInitDialog comes, whose
// word is the first tab stop, which gets the focus unless the answer is 0
// (a dialog whose message map has no entry for it answers 1). The manager
// handles the keyboard (Tab and Shift+Tab through the tab stops in
// template order, arrows through a group, Enter for the default push
// button, Escape for kIdCancel, mnemonics), the default push button, which
// follows the focus among push buttons (kBmSetStyle to the old and the new
// one, told apart by their kWmGetDialogCode answers), and the background,
// in the colour the dialog answers to its own kWmCtlColor of
// kCtlColorDialog.
namespace platform::gui {

// The window class of dialog boxes.
inline constexpr const char kDialogClass[] = "VoldexDialog";

class DialogWindow : public WindowObject, private DialogKeyHandler {
 public:
  // The dialog made from the named template, found when the dialog is
  // created.
  explicit DialogWindow(std::string templateName);
  explicit DialogWindow(std::uint16_t templateNumber);
  ~DialogWindow() override;

  // Runs the dialog modal, owned by owner, which is disabled meanwhile;
  // answers the result given to EndDialog, -1 when the template is unknown
  // or a control could not be made, kIdCancel when the dialog went without
  // EndDialog (destroyed, or the program quitting).
  int Execute(Hwnd owner);
  // Makes the dialog modeless, owned by owner, and shows it when its
  // template's style has kWsVisible. False as Execute's -1.
  bool Create(Hwnd owner);
  // Ends a modal dialog with the result once the message being answered
  // returns; destroys a modeless one.
  void EndDialog(int result);

 protected:
  // Commands kIdOk and kIdCancel that the map does not handle end the
  // dialog with that result.
  LResult UnhandledCommand(int id, unsigned notification, Hwnd control) override;
  LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
  void WindowGone() override;

 private:
  class FocusWatch;
  struct ModalLoop;

  // The template of a dialog made and initialised; nullptr when it could
  // not be made.
  const DialogTemplate* Make(Hwnd owner);
  bool MakeControls(const DialogTemplate& source);
  bool HandleDialogKey(Hwnd dialog, Hwnd control, const KeyStroke& key) override;
  bool Mnemonic(Hwnd control, char letter);
  void PressDefault();
  void FocusMovedTo(Hwnd control);
  void MoveDefaultTo(Hwnd button);

  std::string templateName_;
  std::uint16_t templateNumber_ = 0;
  bool modal_ = false;
  bool ended_ = false;
  int result_ = 0;
  ModalLoop* loop_ = nullptr;  // while Execute runs
  int defaultId_ = 0;
  Hwnd currentDefault_ = 0;
  std::vector<std::unique_ptr<FocusWatch>> watches_;
};

// The next (or, previous, the one before) control among the dialog's
// controls, going round, that has kWsTabStop and is visible and enabled;
// from the first when control is not one of them. 0 when there is none.
Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous);
// The same within the control's group, whatever the tab stops: from the
// nearest control at or before it with kWsGroup up to the next one.
Hwnd GetNextDlgGroupItem(Hwnd dialog, Hwnd control, bool previous);

}  // namespace platform::gui
