/*
 * Loads the icons, bitmaps, brushes and font the painting code shares, and hands them back in one
 * DisplayResources object. The icon arrays are filled and read by enumerator value, so loading and
 * IconOf must agree on that numbering.
 */
#include "ui/list_painting/display_resources.h"

#include "platform/gui/drawing/system_colours.h"

namespace voldex {

namespace system_colour = platform::gui::system_colour;
namespace {

using platform::gui::Brush;
using platform::gui::Rgb;

// ControlColour takes the text background of edit fields from the brush made with this colour, so
// both change together.
constexpr platform::gui::Colour kEditColour = Rgb(0, 128, 128);

}  // namespace

const platform::gui::Icon* DisplayResources::IconOf(MediumIcon icon) const {
  // The pointer is only lent: the icon stays owned by this object and must not be used after it is
  // gone. The index is not checked against the array's size.
  return mediumIcons[static_cast<std::size_t>(icon)].get();
}

const platform::gui::Icon* DisplayResources::IconOf(FileKindIcon icon) const {
  return fileKindIcons[static_cast<std::size_t>(icon)].get();
}

DisplayResources LoadDisplayResources(platform::gui::ModuleHandle module,
                                      platform::gui::Colour listColour) {
  using platform::gui::LoadBitmap;
  using platform::gui::LoadIcon;
  DisplayResources resources;
  // Casting the index back needs enumerators that run from 0 without gaps up to the count.
  for (std::size_t i = 0; i < kMediumIconCount; ++i) {
    resources.mediumIcons[i] = LoadIcon(module, ResourceNameOf(static_cast<MediumIcon>(i)));
  }
  for (std::size_t i = 0; i < kFileKindIconCount; ++i) {
    resources.fileKindIcons[i] = LoadIcon(module, ResourceNameOf(static_cast<FileKindIcon>(i)));
  }
  resources.tagMark = LoadBitmap(module, "LEDRED");
  resources.archiveBadge = LoadBitmap(module, "VOLARC");
  resources.directoryBadge = LoadBitmap(module, "VOLDIR");
  resources.logo = LoadBitmap(module, "VOLDEXLOGO");
  resources.listColourBrush = Brush{.colour = listColour};
  resources.editBrush = Brush{.colour = kEditColour};
  // ControlColour names the same system colour as the text background of labels; changing one
  // alone would make the text stand out in a box.
  resources.staticBrush = Brush{.colour = system_colour::kButtonFace};
  resources.statusFont = platform::gui::Font{.face = "Arial", .height = -12, .weight = 400};
  return resources;
}

}  // namespace voldex
