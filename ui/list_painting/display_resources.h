#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/modules/modules.h"
#include "platform/shell/icons.h"
#include "ui/list_painting/item_icons.h"

namespace voldex {

// The pictures, brushes and font that the main window loads at set-up and
// keeps for the whole run, shared by all lists and windows. A picture the
// module lacks stays empty and is not drawn.
struct DisplayResources {
  std::array<std::unique_ptr<platform::gui::Icon>, kMediumIconCount> mediumIcons;
  std::array<std::unique_ptr<platform::gui::Icon>, kFileKindIconCount> fileKindIcons;
  std::unique_ptr<platform::gui::Bitmap> tagMark;         // "LEDRED", 13 x 8
  std::unique_ptr<platform::gui::Bitmap> archiveBadge;    // "VOLARC", 25 x 16
  std::unique_ptr<platform::gui::Bitmap> directoryBadge;  // "VOLDIR", 25 x 16
  std::unique_ptr<platform::gui::Bitmap> logo;            // "VOLDEXLOGO"
  // The colour of the other lists (ListColor); kCmdListColour replaces it.
  platform::gui::Brush listColourBrush;
  platform::gui::Brush editBrush;
  platform::gui::Brush staticBrush;
  platform::gui::Font statusFont;
  // The picture of a volume's own icon handle; a volume whose handle this
  // does not resolve shows its medium icon.
  std::function<const platform::gui::Icon*(platform::IconHandle)> volumeIconOf;

  const platform::gui::Icon* IconOf(MediumIcon icon) const;
  const platform::gui::Icon* IconOf(FileKindIcon icon) const;
};

// Loads the pictures by name from the module (the program's own) and makes
// the brushes, the list-colour brush of listColour, and the status font.
DisplayResources LoadDisplayResources(platform::gui::ModuleHandle module,
                                      platform::gui::Colour listColour);

}  // namespace voldex
