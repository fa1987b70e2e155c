#pragma once

#include <optional>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// The colours one control is given: its background brush and, where the
// rule sets them, the text colour and the text background colour.
struct ControlColours {
  platform::gui::Brush brush;
  std::optional<platform::gui::Colour> text = std::nullopt;
  std::optional<platform::gui::Colour> textBackground = std::nullopt;
};

// The colour rule every window of the program applies to its child
// controls, by the control's kind (kCtlColor*) and ID: the catalog lists in
// their own background, other lists of dialogs in the list colour, labels,
// and edit fields. nullopt leaves the control the platform's colours.
std::optional<ControlColours> ControlColour(unsigned kind, int controlId,
                                            const ListDisplays& displays,
                                            const DisplayResources& resources);

// Answers kWmCtlColor (word: the device context; long: the control and its
// kind) by the rule: sets the text colours on the device context and
// answers the brush, or 0 for the platform's default handling.
platform::gui::LResult AnswerControlColour(platform::gui::WParam wParam,
                                           platform::gui::LParam lParam,
                                           const ListDisplays& displays,
                                           const DisplayResources& resources);

}  // namespace voldex
