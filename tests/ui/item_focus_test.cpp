/*
 * Checks the outline that marks selection and focus around a list item, and the text colours that
 * go with the item's state. One part records the calls of DrawItemFocus and compares pen, brush
 * and rectangle; another draws on a real image surface and counts pixels, because gaps between
 * dots cannot be seen in a recorded call. In both, the device context must come back with the
 * settings it had before.
 */
#include "ui/list_painting/item_focus.h"

#include <gtest/gtest.h>

#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/recording_device_context.h"
#include "platform/gui/drawing/system_colours.h"

namespace voldex::test {
namespace {

namespace system_colour = platform::gui::system_colour;

using platform::gui::Brush;
using platform::gui::Colour;
using platform::gui::Pen;
using platform::gui::PenStyle;
using platform::gui::RecordedCall;
using platform::gui::RecordingDeviceContext;
using platform::gui::Rect;

// The style and colour are those of the expected pen. The item ID matters because -1 is drawn in
// window colours even when the state says selected.
struct FocusCase {
  int itemId;
  bool selected;
  bool focused;
  PenStyle style;
  Colour colour;
};

class DrawItemFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(DrawItemFocusTest, OutlinesTheItemWithAPenBySelectionAndFocus) {
  RecordingDeviceContext dc;
  // This pen and brush differ from everything DrawItemFocus is expected to use, so a setting left
  // unrestored or wrongly reused shows up.
  const Pen pen{.style = PenStyle::kDash, .width = 3, .colour = platform::gui::Rgb(9, 9, 9)};
  const Brush brush{.colour = platform::gui::Rgb(1, 2, 3)};
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  const Rect item{0, 40, 300, 60};
  DrawItemFocus(dc, item, GetParam().itemId,
                ItemState{.selected = GetParam().selected, .focused = GetParam().focused});

  // One rectangle call has to do the whole outline; the check is fatal because the next line
  // indexes the calls.
  ASSERT_EQ(dc.calls().size(), 1u);
  const RecordedCall& outline = dc.calls()[0];
  EXPECT_EQ(outline.kind, RecordedCall::Kind::kRectangle);
  EXPECT_EQ(outline.rect, item);
  EXPECT_EQ(outline.pen, (Pen{.style = GetParam().style, .width = 1, .colour = GetParam().colour}));
  // The brush must be hollow, as a filled rectangle would cover the item already painted beneath
  // it.
  EXPECT_TRUE(outline.brush.hollow);
  EXPECT_EQ(dc.pen(), pen);
  EXPECT_EQ(dc.brush(), brush);
}

INSTANTIATE_TEST_SUITE_P(
    States, DrawItemFocusTest,
    ::testing::Values(FocusCase{3, false, true, PenStyle::kDot, system_colour::kWindowText},
                      FocusCase{3, false, false, PenStyle::kSolid, system_colour::kWindow},
                      FocusCase{3, true, true, PenStyle::kDot, system_colour::kHighlight},
                      // Focus leaving a selected item: solid in the highlight colour.
                      FocusCase{3, true, false, PenStyle::kSolid, system_colour::kHighlight},
                      // An empty list shows its focus with item -1.
                      FocusCase{-1, true, true, PenStyle::kDot, system_colour::kWindowText},
                      FocusCase{-1, true, false, PenStyle::kSolid, system_colour::kWindow}));

// The painter gives the list box's highlight background back before the
// focus is drawn; the dots' gaps then filled in it made the outline of a
// selected item solid.
TEST(DrawItemFocusPixelsTest, TheOutlineOfASelectedFocusedItemIsDotted) {
  // The surface starts in a grey other than the highlight colour, so a gap that lets the surface
  // through can be told from a dot.
  const platform::gui::Colour grey = platform::gui::Rgb(128, 128, 128);
  platform::gui::ImageSurface surface(40, 20, grey);
  platform::gui::DeviceContext& dc = surface.dc();
  // In opaque mode the gaps of a dotted pen are filled with the background colour. Here that is
  // also the pen's colour, so the outline comes out solid unless the drawing switches the mode.
  dc.SetBackgroundColour(system_colour::kHighlight);
  dc.SetBackgroundMode(platform::gui::BackgroundMode::kOpaque);
  DrawItemFocus(dc, Rect{0, 0, 40, 20}, 2, ItemState{.selected = true, .focused = true});
  const platform::gui::Bitmap& shot = surface.AsBitmap();
  int dots = 0;
  int gaps = 0;
  // Row 0 is the top edge of the outline, 40 pixels across the whole surface.
  for (int x = 0; x < 40; ++x) {
    const Colour pixel = shot.Pixel(x, 0);
    dots += pixel == system_colour::kHighlight ? 1 : 0;
    gaps += pixel == grey ? 1 : 0;
  }
  EXPECT_GT(dots, 5);
  EXPECT_GT(gaps, 5);
  // The sum proves that no pixel has a third colour. The dot and gap counts only have lower
  // bounds, so the exact pattern of the pen stays open.
  EXPECT_EQ(dots + gaps, 40);
  // SetBackgroundMode returns the mode it replaces, so this call reads whether opaque was put
  // back.
  EXPECT_EQ(dc.SetBackgroundMode(platform::gui::BackgroundMode::kOpaque),
            platform::gui::BackgroundMode::kOpaque);
}

TEST(SelectionColoursTest, HighlightForSelectedItemsWindowColoursOtherwise) {
  const TextColours selected = SelectionColoursOf(ItemState{.selected = true});
  EXPECT_EQ(selected.text, system_colour::kHighlightText);
  EXPECT_EQ(selected.background, system_colour::kHighlight);
  // Focus alone must not change the colours; it is shown by the outline only.
  const TextColours plain = SelectionColoursOf(ItemState{.focused = true});
  EXPECT_EQ(plain.text, system_colour::kWindowText);
  EXPECT_EQ(plain.background, system_colour::kWindow);
}

}  // namespace
}  // namespace voldex::test
