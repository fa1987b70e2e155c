#pragma once

#include <cstdint>

#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/window_messages.h"

// The controls the program's dialog templates are made of, so that every
// dialog draws its labels, group boxes and picture buttons alike. Sizes are
// in dialog units.
namespace voldex::resources::dialog_controls {

namespace gui = platform::gui;

inline constexpr const char kBitButtonClass[] = "BitButton";
inline constexpr std::uint32_t kTabStop = gui::kWsVisible | gui::kWsTabStop;
// A modal dialog with a caption and a close box.
inline constexpr std::uint32_t kModalDialog = gui::kWsPopup | gui::kWsCaption | gui::kWsSysMenu |
                                              gui::kWsVisible | gui::kDsModalFrame |
                                              gui::kDsSetFont;
// The styles of ChoiceButton. The first radio button of a group is its tab
// stop; the arrows reach the others.
inline constexpr std::uint32_t kCheckBox = gui::kWsTabStop | gui::kBsAutoCheckBox;
inline constexpr std::uint32_t kFirstRadio =
    gui::kWsTabStop | gui::kWsGroup | gui::kBsAutoRadioButton;
inline constexpr std::uint32_t kNextRadio = gui::kBsAutoRadioButton;
// Every text line is this high.
inline constexpr int kLineHeight = 8;

// A picture button ("&O", "&C", "&H"), as large as its picture.
constexpr gui::DialogControlTemplate BitButton(int id, const char* text, int x, int y,
                                               std::uint32_t kind = gui::kBsPushButton) {
  return {.id = id,
          .className = kBitButtonClass,
          .text = text,
          .style = kTabStop | kind,
          .x = x,
          .y = y,
          .cx = 25,
          .cy = 27};
}

// A standard push button of the usual size.
constexpr gui::DialogControlTemplate PushButton(int id, const char* text, int x, int y,
                                                std::uint32_t kind = gui::kBsPushButton) {
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = kTabStop | kind,
          .x = x,
          .y = y,
          .cx = 50,
          .cy = 14};
}

constexpr gui::DialogControlTemplate Label(const char* text, int x, int y, int cx,
                                           int cy = kLineHeight) {
  return {.id = gui::kUnnamedControl,
          .className = gui::kStaticClass,
          .text = text,
          .style = gui::kWsVisible | gui::kSsLeft,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy};
}

// A text the program fills in, shown as it is: an "&" in a name or a path
// is no mnemonic. Left-aligned texts wrap at word ends.
constexpr gui::DialogControlTemplate Field(int id, const char* text, int x, int y, int cx,
                                           std::uint32_t align = gui::kSsLeft,
                                           int cy = kLineHeight) {
  return {.id = id,
          .className = gui::kStaticClass,
          .text = text,
          .style = gui::kWsVisible | align | gui::kSsNoPrefix,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy};
}

// A vertical scroll bar that steps through a list.
constexpr gui::DialogControlTemplate VerticalScrollBar(int id, int x, int y, int cy) {
  return {.id = id,
          .className = gui::kScrollBarClass,
          .text = "",
          .style = gui::kWsVisible | gui::kSbsVert,
          .x = x,
          .y = y,
          .cx = 10,
          .cy = cy};
}

constexpr gui::DialogControlTemplate GroupBox(const char* text, int x, int y, int cx, int cy) {
  return {.id = gui::kUnnamedControl,
          .className = gui::kButtonClass,
          .text = text,
          .style = gui::kWsVisible | gui::kBsGroupBox,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy};
}

// A check box or radio button one line high, its text to the right. The
// style names its kind and whether it is a tab stop or starts a group.
constexpr gui::DialogControlTemplate ChoiceButton(int id, const char* text, std::uint32_t style,
                                                  int x, int y, int cx) {
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = gui::kWsVisible | style,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = 10};
}

// A black frame around a status field; the field comes after it in the
// template, so that it stays on top.
constexpr gui::DialogControlTemplate BlackFrame(int id, int x, int y, int cx, int cy) {
  return {.id = id,
          .className = gui::kStaticClass,
          .text = "",
          .style = gui::kWsVisible | gui::kSsBlackFrame,
          .x = x,
          .y = y,
          .cx = cx,
          .cy = cy};
}

}  // namespace voldex::resources::dialog_controls
