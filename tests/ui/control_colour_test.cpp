/*
 * Checks which brush and text colours a control is given for its kind and ID. The first tests call
 * ControlColour directly with a table of kinds and IDs, including the values on either side of the
 * catalog list IDs. The later ones send the same question through AnswerControlColour, packed as
 * message parameters, with real child windows and a recording device context. There the brush
 * comes back as the answer, while the text colours are set on the device context and read from it
 * afterwards.
 */
#include "ui/list_painting/control_colour.h"

#include <gtest/gtest.h>

#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/recording_device_context.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "tests/ui/program_resources.h"

namespace voldex::test {
namespace {

using platform::gui::Brush;
using platform::gui::Colour;
using platform::gui::kCtlColorButton;
using platform::gui::kCtlColorDialog;
using platform::gui::kCtlColorEdit;
using platform::gui::kCtlColorListBox;
using platform::gui::kCtlColorMsgBox;
using platform::gui::kCtlColorScrollBar;
using platform::gui::kCtlColorStatic;
using platform::gui::Rect;
using platform::gui::Rgb;

constexpr Colour kListColour = Rgb(0, 128, 128);

// Each catalog list with a background of its own.
ListDisplays DistinctDisplays() {
  // Four different colours, so a brush taken from the wrong list shows up as a wrong number.
  ListDisplays displays;
  displays.Of(kVolumeListNumber).backgroundBrush = Brush{.colour = Rgb(1, 1, 1)};
  displays.Of(kFileListNumber).backgroundBrush = Brush{.colour = Rgb(2, 2, 2)};
  displays.Of(kArchiveListNumber).backgroundBrush = Brush{.colour = Rgb(3, 3, 3)};
  displays.Of(kDirectoryListNumber).backgroundBrush = Brush{.colour = Rgb(4, 4, 4)};
  return displays;
}

// One row of the rule: a kind and an ID with the expected answer. An empty brush means no colours
// are returned at all; empty text fields beside a brush mean that only the background is decided.
struct ColourCase {
  unsigned kind;
  int controlId;
  std::optional<Brush> brush;  // nullopt: default handling
  std::optional<Colour> text;
  std::optional<Colour> textBackground;
};

class ControlColourTest : public ::testing::TestWithParam<ColourCase> {
 protected:
  ControlColourTest() : resources_(LoadProgramResources()) {}
  ListDisplays displays_ = DistinctDisplays();
  DisplayResources resources_;
};

TEST_P(ControlColourTest, RuleByKindAndId) {
  const ColourCase& c = GetParam();
  const std::optional<ControlColours> colours =
      ControlColour(c.kind, c.controlId, displays_, resources_);
  ASSERT_EQ(colours.has_value(), c.brush.has_value());
  // Both sides are known to agree at this point, so an empty result is the expected one, and
  // reading through the empty optional must be avoided.
  if (!colours) return;
  EXPECT_EQ(colours->brush, *c.brush);
  EXPECT_EQ(colours->text, c.text);
  EXPECT_EQ(colours->textBackground, c.textBackground);
}

constexpr Brush kListBrush{.colour = kListColour};
constexpr Brush kStaticBrush{.colour = Rgb(192, 192, 192)};
constexpr Brush kEditBrush{.colour = Rgb(0, 128, 128)};
constexpr Colour kNavy = Rgb(0, 0, 128);
constexpr Colour kBlack = Rgb(0, 0, 0);

// IDs 501 to 504 take the volume, file, directory and archive backgrounds, so 503 expects colour 4
// and 504 colour 3. List boxes 499, 101 and -1 get the list colour, while 500, 505 and 600 are
// left to default handling. Among the labels, 203 is navy and both 0 and -1 are black.
INSTANTIATE_TEST_SUITE_P(
    Rule, ControlColourTest,
    ::testing::Values(
        ColourCase{kCtlColorListBox, 501, Brush{.colour = Rgb(1, 1, 1)}, {}, {}},
        ColourCase{kCtlColorListBox, 502, Brush{.colour = Rgb(2, 2, 2)}, {}, {}},
        ColourCase{kCtlColorListBox, 503, Brush{.colour = Rgb(4, 4, 4)}, {}, {}},
        ColourCase{kCtlColorListBox, 504, Brush{.colour = Rgb(3, 3, 3)}, {}, {}},
        ColourCase{kCtlColorListBox, 101, kListBrush, kBlack, kListColour},
        ColourCase{kCtlColorListBox, 499, kListBrush, kBlack, kListColour},
        ColourCase{kCtlColorListBox, -1, kListBrush, kBlack, kListColour},
        ColourCase{kCtlColorListBox, 500, {}, {}, {}},
        ColourCase{kCtlColorListBox, 505, {}, {}, {}},
        ColourCase{kCtlColorListBox, 600, {}, {}, {}},
        ColourCase{kCtlColorStatic, -1, kStaticBrush, kBlack, Rgb(192, 192, 192)},
        ColourCase{kCtlColorStatic, 0, kStaticBrush, kBlack, Rgb(192, 192, 192)},
        ColourCase{kCtlColorStatic, 203, kStaticBrush, kNavy, Rgb(192, 192, 192)},
        ColourCase{kCtlColorEdit, 120, kEditBrush, Rgb(255, 255, 255), Rgb(0, 128, 128)},
        ColourCase{kCtlColorButton, 300, {}, {}, {}}, ColourCase{kCtlColorDialog, 0, {}, {}, {}},
        ColourCase{kCtlColorScrollBar, 0, {}, {}, {}}, ColourCase{kCtlColorMsgBox, 0, {}, {}, {}}));

TEST(ControlColourListColourTest, CommandChangingTheListColourReachesDialogLists) {
  const ListDisplays displays;
  DisplayResources resources;
  // Only the brush is changed, to a red that differs from the usual list colour. The text
  // background must follow it, or the text would stand on patches of the old colour.
  resources.listColourBrush = Brush{.colour = Rgb(255, 0, 0)};
  const std::optional<ControlColours> colours =
      ControlColour(kCtlColorListBox, 101, displays, resources);
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->brush.colour, Rgb(255, 0, 0));
  EXPECT_EQ(colours->textBackground, Rgb(255, 0, 0));
}

// The message as a window receives it: the device context as a token in
// the word, the control and its kind in the long.
class AnswerControlColourTest : public ::testing::Test {
 protected:
  // The standard classes have to be registered before a window of class STATIC can be created. A
  // constructor cannot hold a fatal assertion, so the tests check parent_ for zero themselves.
  AnswerControlColourTest() : resources_(LoadProgramResources()) {
    platform::gui::RegisterStandardControlClasses();
    parent_ = platform::gui::CreateWindow("STATIC", "", 0, Rect{0, 0, 200, 200}, 0, 0);
  }
  ~AnswerControlColourTest() override { platform::gui::DestroyWindow(parent_); }

  platform::gui::Hwnd Child(std::string_view className, int id) {
    return platform::gui::CreateWindow(className, "", platform::gui::kWsChild, Rect{0, 0, 50, 50},
                                       parent_, id);
  }
  platform::gui::LResult Answer(platform::gui::Hwnd control, unsigned kind) {
    // A message word cannot be relied on to hold a pointer, so the device context travels as a
    // token. The named local keeps the token alive until the answer has been given.
    const platform::gui::MessagePointer token(&dc_);
    return AnswerControlColour(static_cast<platform::gui::WParam>(token.param()),
                               platform::gui::MakeLParam(control, static_cast<std::uint16_t>(kind)),
                               displays_, resources_);
  }

  platform::gui::RecordingDeviceContext dc_;
  ListDisplays displays_ = DistinctDisplays();
  DisplayResources resources_;
  platform::gui::Hwnd parent_ = 0;
};

TEST_F(AnswerControlColourTest, DialogListGetsTheListColourBrushAndTextColours) {
  ASSERT_NE(parent_, 0);
  const platform::gui::Hwnd list = Child("LISTBOX", 101);
  ASSERT_NE(list, 0);
  const platform::gui::LResult answer = Answer(list, kCtlColorListBox);
  EXPECT_EQ(platform::gui::BrushOfControlColourAnswer(answer), kListBrush);
  // SetTextColour returns the colour it replaces, so setting 0 reads back what the answer left
  // behind. It works once, because the call overwrites that colour.
  EXPECT_EQ(dc_.SetTextColour(0), kBlack);
  EXPECT_EQ(dc_.SetBackgroundColour(0), kListColour);
}

TEST_F(AnswerControlColourTest, UnnamedLabelOfId0xFFFFIsBlack) {
  ASSERT_NE(parent_, 0);
  // As a signed 16-bit number 0xFFFF is -1 (65,535 - 65,536), which is the ID used for the unnamed
  // label in the table above.
  const platform::gui::Hwnd label = Child("STATIC", 0xFFFF);
  ASSERT_NE(label, 0);
  const platform::gui::LResult answer = Answer(label, kCtlColorStatic);
  EXPECT_EQ(platform::gui::BrushOfControlColourAnswer(answer), kStaticBrush);
  EXPECT_EQ(dc_.SetTextColour(0), kBlack);
}

TEST_F(AnswerControlColourTest, OtherListsKeepTheDefaultAndTheDeviceContextIsUntouched) {
  ASSERT_NE(parent_, 0);
  const platform::gui::Hwnd list = Child("LISTBOX", 600);
  ASSERT_NE(list, 0);
  // A colour that no rule uses, set beforehand so that any change by the answer would be noticed.
  dc_.SetTextColour(Rgb(7, 7, 7));
  // Zero in place of a brush tells the caller to go on with default handling.
  EXPECT_EQ(Answer(list, kCtlColorListBox), 0);
  EXPECT_EQ(dc_.SetTextColour(0), Rgb(7, 7, 7));
}

}  // namespace
}  // namespace voldex::test
