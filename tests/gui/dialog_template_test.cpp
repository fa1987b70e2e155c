// Dialog templates: finding them by name and number, and where a dialog
// made from one puts itself and its controls in pixels.
#include <array>

#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

using gui::DialogControlTemplate;
using gui::DialogTemplate;

constexpr std::array<DialogControlTemplate, 0> kNoControls{};

TEST(DialogTemplateRegistryTest, FindsNamesWithoutRegardToLetterCaseAndNumbersApart) {
  static constexpr std::array kTemplates = {
      DialogTemplate{.name = "SEARCH", .caption = "Search Files", .controls = kNoControls},
      DialogTemplate{.name = "VolumeInfo2", .caption = "Volume Information"},
      DialogTemplate{.number = 100, .caption = "Voldex"},
  };
  const ScopedDialogTemplates known(kTemplates);

  struct Case {
    const char* name;
    const DialogTemplate* expected;
  };
  for (const Case& c : {Case{"Search", &kTemplates[0]}, Case{"search", &kTemplates[0]},
                        Case{"VOLUMEINFO2", &kTemplates[1]}, Case{"VolumeInfo", nullptr},
                        Case{"SEARCHX", nullptr}, Case{"", nullptr}}) {
    EXPECT_EQ(gui::FindDialogTemplate(std::string_view(c.name)), c.expected) << c.name;
  }
  EXPECT_EQ(gui::FindDialogTemplate(std::uint16_t{100}), &kTemplates[2]);
  // A named template is not found by number, and a number is no name.
  EXPECT_EQ(gui::FindDialogTemplate(std::uint16_t{0}), nullptr);
  EXPECT_EQ(gui::FindDialogTemplate(std::string_view("100")), nullptr);
}

TEST(DialogTemplateRegistryTest, ALaterTemplateOfTheSameNameTakesThePlaceAndLeavesWithItsOwner) {
  static constexpr std::array kFirst = {DialogTemplate{.name = "Rename", .caption = "one"}};
  static constexpr std::array kSecond = {DialogTemplate{.name = "RENAME", .caption = "two"},
                                         DialogTemplate{.number = 7, .caption = "seven"}};
  const ScopedDialogTemplates first(kFirst);
  {
    const ScopedDialogTemplates second(kSecond);
    EXPECT_EQ(gui::FindDialogTemplate(std::string_view("rename")), &kSecond[0]);
    EXPECT_EQ(gui::FindDialogTemplate(std::uint16_t{7}), &kSecond[1]);
  }
  // The replaced template is gone rather than hidden.
  EXPECT_EQ(gui::FindDialogTemplate(std::string_view("rename")), nullptr);
  EXPECT_EQ(gui::FindDialogTemplate(std::uint16_t{7}), nullptr);
}

// The layout of the list display dialog, whose units give halves that the
// platform rounded up; a dialog's size does not depend on where it lies.
constexpr std::uint32_t kChildTab = gui::kWsVisible | gui::kWsTabStop;
constexpr std::array kDisplayControls = {
    DialogControlTemplate{gui::kUnnamedControl, gui::kButtonClass, " Display mode ",
                          gui::kWsVisible | gui::kBsGroupBox, 6, 3, 107, 75},
    DialogControlTemplate{110, gui::kButtonClass, "Icon, dual line, 3D",
                          kChildTab | gui::kWsGroup | gui::kBsAutoRadioButton, 13, 16, 95, 10},
    DialogControlTemplate{101, gui::kButtonClass, "&Font...", kChildTab | gui::kBsPushButton, 116,
                          7, 51, 16},
    DialogControlTemplate{300, gui::kButtonClass, "&O", kChildTab | gui::kBsDefPushButton, 117, 51,
                          25, 27},
};
constexpr std::array kDisplayDialog = {DialogTemplate{
    .name = "CONFIGDISPLAY",
    .caption = "Customize",
    .style = gui::kDsModalFrame,
    .x = 20,
    .y = 20,
    .cx = 172,
    .cy = 84,
    .controls = kDisplayControls,
}};

TEST(DialogUnitsTest, ControlsAndTheClientAreaTakeTheirPlacesAndSizesInPixels) {
  const ScopedDialogTemplates known(kDisplayDialog);
  RecordingDialog dialog("ConfigDisplay");
  ASSERT_TRUE(dialog.Create(0));

  // x = units * 6 / 4 and y = units * 13 / 8, the place and the size each
  // rounded on its own, halves up: 13 across is 19.5 and 95 wide 142.5.
  struct Case {
    int id;
    gui::Rect pixels;
  };
  for (const Case& c :
       {Case{gui::kUnnamedControl, {9, 5, 9 + 161, 5 + 122}},
        Case{110, {20, 26, 20 + 143, 26 + 16}}, Case{101, {174, 11, 174 + 77, 11 + 26}},
        Case{300, {176, 83, 176 + 38, 83 + 44}}}) {
    const QRect at = FrameOf(gui::GetDlgItem(dialog.handle(), c.id))->geometry();
    EXPECT_EQ((gui::Rect{at.left(), at.top(), at.left() + at.width(), at.top() + at.height()}),
              c.pixels)
        << "control " << c.id;
  }
  EXPECT_EQ(gui::GetClientRect(dialog.handle()), (gui::Rect{0, 0, 258, 137}));
}

TEST(DialogUnitsTest, ADialogLiesAtItsPlaceInItsOwnersClientArea) {
  const ScopedDialogTemplates known(kDisplayDialog);
  RecordingDialog owner("CONFIGDISPLAY");
  ASSERT_TRUE(owner.Create(0));
  gui::MoveWindow(owner.handle(), 100, 60, 300, 200, false);
  RecordingDialog dialog("CONFIGDISPLAY");
  ASSERT_TRUE(dialog.Create(owner.handle()));

  const gui::Point ownerOrigin = gui::ClientToScreen(owner.handle(), {0, 0});
  EXPECT_EQ(gui::ClientToScreen(dialog.handle(), {0, 0}),
            (gui::Point{ownerOrigin.x + 30, ownerOrigin.y + 33}));
}

}  // namespace
}  // namespace voldex::test
