#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "catalog/search/archive_match.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/recording_device_context.h"
#include "tests/ui/program_resources.h"
#include "ui/list_painting/item_paint_request.h"
#include "ui/list_painting/list_display.h"

namespace voldex::test {

using platform::gui::Point;
using platform::gui::RecordedCall;
using platform::gui::Rect;

// The rings of the frames drawn, read back from their lines: a raised ring
// is two white lines (top, then left) and two dark ones (right, then
// bottom), a sunken ring four dark ones.
std::vector<Rect> RaisedRings(const platform::gui::RecordingDeviceContext& dc);
std::vector<Rect> SunkenRings(const platform::gui::RecordingDeviceContext& dc);
// The rectangles filled light grey: the insides of cells.
std::vector<Rect> CellFills(const platform::gui::RecordingDeviceContext& dc);

// A cell is a two-ring frame with its inside filled; an outline one ring
// without fill.
bool HasRaisedCell(const platform::gui::RecordingDeviceContext& dc, const Rect& cell);
bool HasSunkenCell(const platform::gui::RecordingDeviceContext& dc, const Rect& cell);
bool HasOutline(const platform::gui::RecordingDeviceContext& dc, const Rect& area);
bool HasAnyCell(const platform::gui::RecordingDeviceContext& dc);

// Whether the surface shows the picture with its top-left corner at: every
// opaque pixel of an icon, every pixel of a bitmap.
bool IconDrawnAt(const platform::gui::ImageSurface& surface, const platform::gui::Icon& icon,
                 Point at);
bool BitmapDrawnAt(const platform::gui::ImageSurface& surface, const platform::gui::Bitmap& bitmap,
                   Point at);

// Display settings whose colours differ from those of cells and of the
// selection.
inline constexpr platform::gui::Colour kTestTextColour = platform::gui::Rgb(0, 0, 96);
inline constexpr platform::gui::Colour kTestBackColour = platform::gui::Rgb(255, 255, 224);
ListDisplaySettings TestSettings();

// Display figures easy to add up by hand: a line height of 16 and column
// widths that differ from each other.
ListDisplay VolumeDisplay(int listType);
ListDisplay FileDisplay(int listType, int list = kFileListNumber);
ListDisplay DirectoryDisplay(int listType);

// What the single-line layouts 3, 4 and 5 frame: a cell under the first
// column (not in 5), an outline around the rest of the line (only in 3).
struct SingleLineCase {
  int listType;
  bool cell;
  bool outline;
};
inline const auto kSingleLineCases = ::testing::Values(
    SingleLineCase{kSingleLine3D, true, true}, SingleLineCase{kSingleLine3DButton, true, false},
    SingleLineCase{kSingleLineStandard, false, false});

// A match made the way the search makes it: a member record of an archive
// contents file, the archive BACKUP.ZIP and the volume TAPES.
ArchiveMatch MakeArchiveMatch(std::string_view memberName, std::uint32_t packed,
                              std::uint32_t original, std::uint16_t date);

// A recording device context and the stand-in pictures, for painting one
// item at a time.
class PainterTest : public ::testing::Test {
 protected:
  PainterTest() : resources_(LoadProgramResources()) {}

  ItemPaintRequest Request(const ListDisplay& display, const Rect& rect, bool selected = false) {
    return ItemPaintRequest{dc_, rect, ItemState{.selected = selected}, display, resources_};
  }
  // The call that drew exactly this text; a failure names the text.
  RecordedCall Text(std::string_view text) const;
  std::vector<std::string> TextsDrawn() const;

  platform::gui::RecordingDeviceContext dc_;
  DisplayResources resources_;
};

}  // namespace voldex::test
