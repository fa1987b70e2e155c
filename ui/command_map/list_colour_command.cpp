#include "ui/command_map/list_colour_command.h"

#include "platform/gui/services/common_dialogs.h"
#include "settings/list_color.h"

namespace voldex {

namespace gui = platform::gui;

void ChooseListColour(AppState& app, gui::Hwnd owner, gui::Brush& listColourBrush) {
  gui::Colour colour = app.settings.listColor;
  gui::CustomColours customColours;
  customColours.fill(gui::Rgb(255, 255, 255));
  if (gui::ChooseColour(owner, colour, customColours)) app.settings.listColor = colour;
  listColourBrush = gui::Brush{.colour = app.settings.listColor};
  // The colour holds for this run even when it cannot be kept.
  static_cast<void>(SaveListColor(app.settings.listColor));
}

}  // namespace voldex
