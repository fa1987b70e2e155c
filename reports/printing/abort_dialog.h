#pragma once

#include "platform/gui/dialogs/dialog.h"

namespace voldex {

// The stop dialog "ABORTDIAG", modeless while a listing prints: any
// command it gets, the Stop button or Escape, sets the stop flag it was
// given.
class AbortDialog : public platform::gui::DialogWindow {
 public:
  explicit AbortDialog(bool& stopFlag);

 protected:
  platform::gui::LResult UnhandledCommand(int id, unsigned notification,
                                          platform::gui::Hwnd control) override;

 private:
  bool& stopFlag_;
};

}  // namespace voldex
