/*
 * Gives language and menu tests real windows whose size messages are recorded. The window
 * procedure adds each message to one list shared by all windows, and TakeHeardSizes() hands that
 * list over and empties it. Making a window clears the list as its last step, so a test should
 * take the messages it cares about before making another one.
 */
#include "tests/ui/languages_fixture.h"

#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "ui/app/app_state.h"
#include "ui/languages/language_menus.h"

namespace voldex::test {

namespace gui = platform::gui;

namespace {

constexpr char kTestWindowClass[] = "LanguageTestWindow";

// The window procedure is a plain function without access to the fixture, so the list lives
// outside it and outlasts each test. That is why the destructor has to clear it.
std::vector<HeardSize>& HeardSizes() {
  static std::vector<HeardSize> heard;
  return heard;
}

gui::LResult TestWindowProcedure(gui::Hwnd window, unsigned message, gui::WParam wParam,
                                 gui::LParam lParam) {
  if (message == gui::kWmSize) HeardSizes().push_back({window, wParam, lParam});
  return gui::DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

LanguageTest::LanguageTest() {
  ResetAppState();
  // The class stays registered after a test ends, so only the first fixture in the process
  // registers it.
  if (!gui::IsWindowClassRegistered(kTestWindowClass)) {
    gui::RegisterWindowClass({.name = kTestWindowClass, .procedure = TestWindowProcedure});
  }
}

LanguageTest::~LanguageTest() {
  // Windows go before the list is cleared, so that nothing heard during their destruction reaches
  // the next test.
  for (const gui::Hwnd window : windows_) gui::DestroyWindow(window);
  HeardSizes().clear();
  App().catalog.open = false;
  ResetAppState();
}

gui::Hwnd LanguageTest::MakeWindow(std::initializer_list<int> controlIds) {
  const gui::Hwnd window =
      gui::CreateWindow(kTestWindowClass, "Test", gui::kWsVisible, {0, 0, 400, 300}, 0, 0);
  // ASSERT_NE would not compile in a function that returns a value, so a failure is reported and
  // the code carries on.
  EXPECT_NE(window, 0);
  windows_.push_back(window);
  int x = 0;
  for (const int id : controlIds) {
    // Children stand side by side, 10 wide: the third runs from x 20 to 30. They use the same
    // window class, so their size messages are recorded too.
    EXPECT_NE(gui::CreateWindow(kTestWindowClass, "", gui::kWsChild | gui::kWsVisible,
                                {x, 0, x + 10, 10}, window, id),
              0)
        << id;
    x += 10;
  }
  HeardSizes().clear();
  return window;
}

gui::Hwnd LanguageTest::MakeWindowWithMenu(std::string_view name) {
  const gui::Hwnd window = MakeWindow();
  const gui::Hmenu menu = LoadLanguageMenu(name);
  EXPECT_NE(menu, 0) << name;
  EXPECT_TRUE(gui::SetMenu(window, menu)) << name;
  // Attaching a menu can change the client area and so send another size message, which is not the
  // test's own.
  HeardSizes().clear();
  return window;
}

std::vector<HeardSize> LanguageTest::TakeHeardSizes() {
  std::vector<HeardSize> heard;
  // Swapping with an empty vector returns the messages and resets the shared list in one step.
  heard.swap(HeardSizes());
  return heard;
}

std::vector<std::uint16_t> CommandItems(gui::Hmenu menu) {
  std::vector<std::uint16_t> items;
  for (int position = 0; position < gui::GetMenuItemCount(menu); ++position) {
    // A submenu contributes its own items at its place in the order, and the entry that opens it
    // is not listed itself.
    if (const gui::Hmenu submenu = gui::GetSubMenu(menu, position)) {
      const std::vector<std::uint16_t> inner = CommandItems(submenu);
      items.insert(items.end(), inner.begin(), inner.end());
      continue;
    }
    const std::uint16_t id = gui::GetMenuItemID(menu, position);
    // Separators have ID 0 and are left out.
    if (id != 0) items.push_back(id);
  }
  return items;
}

}  // namespace voldex::test
