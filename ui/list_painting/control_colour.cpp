/*
 * Decides the colours of child controls and answers the message that asks for them.
 * AnswerControlColour unpacks the message, ControlColour chooses by control kind, and
 * ListBoxColour chooses further by list ID. The result carries a brush and optional text colours;
 * an empty result becomes the answer 0. The brushes come from the list displays and display
 * resources passed in, so a changed brush takes effect the next time a control asks.
 */
#include "ui/list_painting/control_colour.h"

#include <cstdint>

#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"

namespace voldex {

namespace system_colour = platform::gui::system_colour;
namespace {

using platform::gui::Colour;
using platform::gui::Rgb;

namespace res = resources;

// Lists of dialogs have IDs below the catalog lists'.
constexpr int kFirstCatalogListId = 500;
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kNavy = Rgb(0, 0, 128);

std::optional<ControlColours> ListBoxColour(int controlId, const ListDisplays& displays,
                                            const DisplayResources& resources) {
  // The catalog lists get a brush only; with no text colours set, the device context keeps the
  // ones it has.
  switch (controlId) {
    case res::kIdcVolumeList:
      return ControlColours{.brush = displays.Of(kVolumeListNumber).backgroundBrush};
    case res::kIdcFileList:
      return ControlColours{.brush = displays.Of(kFileListNumber).backgroundBrush};
    case res::kIdcDirectoryList:
      return ControlColours{.brush = displays.Of(kDirectoryListNumber).backgroundBrush};
    case res::kIdcArchiveList:
      return ControlColours{.brush = displays.Of(kArchiveListNumber).backgroundBrush};
    default:
      break;
  }
  // Comes after the switch, because the four catalog lists must be matched before the ID range is
  // tested. Of the remaining IDs, 499 still gets the list colour, while 500 is left to the
  // platform.
  if (controlId >= kFirstCatalogListId) return std::nullopt;
  // The text background repeats the brush's colour, otherwise the text would stand on boxes of
  // another colour.
  return ControlColours{.brush = resources.listColourBrush,
                        .text = kBlack,
                        .textBackground = resources.listColourBrush.colour};
}

}  // namespace

std::optional<ControlColours> ControlColour(unsigned kind, int controlId,
                                            const ListDisplays& displays,
                                            const DisplayResources& resources) {
  switch (kind) {
    case platform::gui::kCtlColorListBox:
      return ListBoxColour(controlId, displays, resources);
    // An ID of -1 or 0 gives black text, an ID such as 101 gives navy.
    case platform::gui::kCtlColorStatic:
      // Unnamed labels in black, labels a program addresses in navy.
      return ControlColours{.brush = resources.staticBrush,
                            .text = controlId <= 0 ? kBlack : kNavy,
                            .textBackground = system_colour::kButtonFace};
    case platform::gui::kCtlColorEdit:
      return ControlColours{.brush = resources.editBrush,
                            .text = kWhite,
                            .textBackground = resources.editBrush.colour};
    default:
      return std::nullopt;
  }
}

platform::gui::LResult AnswerControlColour(platform::gui::WParam wParam,
                                           platform::gui::LParam lParam,
                                           const ListDisplays& displays,
                                           const DisplayResources& resources) {
  // Control IDs are 16-bit words: -1, the ID of unnamed labels, arrives as
  // 0xFFFF.
  const int controlId =
      static_cast<std::int16_t>(platform::gui::GetDlgCtrlID(platform::gui::LowWord(lParam)));
  // The long parameter holds the control in its low word and the kind in its high word.
  const std::optional<ControlColours> colours =
      ControlColour(platform::gui::HighWord(lParam), controlId, displays, resources);
  if (!colours) return 0;
  // Without a device context the text colours are skipped, but the brush is still answered.
  if (platform::gui::DeviceContext* dc =
          platform::gui::ParamAs<platform::gui::DeviceContext>(wParam)) {
    // Each colour is set only where the rule names one, and before the answer is returned, since
    // the control draws its text with this device context afterwards.
    if (colours->text) dc->SetTextColour(*colours->text);
    if (colours->textBackground) dc->SetBackgroundColour(*colours->textBackground);
  }
  return platform::gui::ControlColourAnswer(colours->brush);
}

}  // namespace voldex
