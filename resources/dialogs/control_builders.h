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

// A field of a window's status line, one line high: a label with an ID.
constexpr gui::DialogControlTemplate StatusField(int id, const char* text, int x, int y, int cx) {
  gui::DialogControlTemplate field = Label(text, x, y, cx);
  field.id = id;
  return field;
}

}  // namespace voldex::resources::dialog_controls
