#pragma once

#include "catalog/model/catalog.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Dialog "PrintLabels": the volumes of the current group, of which the
// user picks those to label. Run writes DLABEL.INP for them in list order
// and offers to start DLABEL.EXE; with none picked it does nothing.
class PrintLabelsDialog : public platform::gui::DialogWindow {
 public:
  explicit PrintLabelsDialog(const Catalog& catalog);

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void Run();

  const Catalog& catalog_;
  platform::gui::Font listFont_;
};

// Opens the dialog modal over owner, with the busy cursor while it comes up.
void ShowPrintLabels(platform::gui::Hwnd owner, const Catalog& catalog);

}  // namespace voldex
