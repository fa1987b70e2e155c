#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/gui/gui_types.h"
#include "platform/gui/menus/menu.h"

namespace voldex::test {

// A size message as a test window heard it.
struct HeardSize {
  platform::gui::Hwnd window = 0;
  platform::gui::WParam kind = 0;
  platform::gui::LParam size = 0;
};

// Plain top-level windows with child controls by ID and menus of the
// program, and a fresh AppState, for the language and menu functions.
class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest();
  ~LanguageTest() override;

  // A visible top-level window with a visible child for each control ID.
  platform::gui::Hwnd MakeWindow(std::initializer_list<int> controlIds = {});
  // A window carrying the menu name (such as "MAIN") of the current
  // language.
  platform::gui::Hwnd MakeWindowWithMenu(std::string_view name);

  // Size messages heard since the last call.
  std::vector<HeardSize> TakeHeardSizes();

 private:
  std::vector<platform::gui::Hwnd> windows_;
};

// Every command item of the menu and its submenus, in menu order.
std::vector<std::uint16_t> CommandItems(platform::gui::Hmenu menu);

}  // namespace voldex::test
