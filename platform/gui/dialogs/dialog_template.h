#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Dialog resources as typed tables: what a dialog box looks like before it
// is created. Positions and sizes are in dialog units (a quarter of the
// dialog font's average character width, an eighth of its height); texts are
// UTF-8 as written in the source and carry "&" before a mnemonic letter.
namespace platform::gui {

// Control IDs are signed: unnamed labels and group boxes use -1, and
// colour rules tell "ID 0 or below" from named controls.
using ControlId = int;
inline constexpr ControlId kUnnamedControl = -1;

// Window classes of the standard controls, as templates name them. Any other
// class name is looked up among the registered window classes ("BitButton").
inline constexpr const char kButtonClass[] = "BUTTON";
inline constexpr const char kEditClass[] = "EDIT";
inline constexpr const char kStaticClass[] = "STATIC";
inline constexpr const char kListBoxClass[] = "LISTBOX";
inline constexpr const char kComboBoxClass[] = "COMBOBOX";
inline constexpr const char kScrollBarClass[] = "SCROLLBAR";

struct DialogControlTemplate {
  ControlId id = kUnnamedControl;
  const char* className = kStaticClass;
  const char* text = "";
  // Window style bits (kWs*) with the class's own style in the low word.
  std::uint32_t style = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

struct DialogTemplate {
  // The resource name ("VolumeInfo2"); nullptr for a dialog known only by
  // number. Names are found without regard to letter case.
  const char* name = nullptr;
  // The resource number for a dialog known by number (0 otherwise).
  std::uint16_t number = 0;
  const char* caption = "";
  std::uint32_t style = 0;
  const char* fontFace = "MS Sans Serif";
  int pointSize = 8;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::span<const DialogControlTemplate> controls = {};
};

// The dialog templates a dialog can be created from. A module registers its
// templates once (the program at start-up, tests in their fixtures); a later
// template with the same name or number takes the place of the earlier one.
// The registry keeps pointers: templates are static tables.
void RegisterDialogTemplates(std::span<const DialogTemplate> templates);
void UnregisterDialogTemplates(std::span<const DialogTemplate> templates);
const DialogTemplate* FindDialogTemplate(std::string_view name);
const DialogTemplate* FindDialogTemplate(std::uint16_t number);

}  // namespace platform::gui
