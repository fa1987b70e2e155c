#include "platform/gui/services/qt/qt_colour_dialog.h"

// The colour chooser on Qt's colour dialog, whose custom colours are the
// sixteen the caller keeps.
#include <QColor>
#include <QColorDialog>

#include <algorithm>

#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/windows/qt/owner_window.h"

namespace platform::gui::qt {

namespace {

class QtColourDialogService : public ColourDialogService {
 public:
  bool ChooseColour(Hwnd owner, Colour& colour, CustomColours& customColours) override {
    // Qt keeps one set of custom colours for all its colour dialogs.
    const int count = std::min<int>(QColorDialog::customCount(), customColours.size());
    for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(customColours[i]));
    QColorDialog dialog(ToQColor(colour), OwnerWindow(owner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < count; ++i) customColours[i] = ColourOf(QColorDialog::customColor(i).rgb());
    if (chosen) colour = ColourOf(dialog.selectedColor().rgb());
    return chosen;
  }
};

}  // namespace

ColourDialogService& QtColourDialogs() {
  static QtColourDialogService service;
  return service;
}

}  // namespace platform::gui::qt
