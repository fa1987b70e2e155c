/*
 * Reads painted output back into facts a test can check. Recorded line calls are grouped into
 * rings and recorded fills into cell interiors, and the cell and outline checks then look for
 * exact rectangles in those lists. Pictures are compared pixel by pixel on an image surface
 * instead. The remaining functions prepare input with fixed numbers: list displays, an archive
 * match and text lookups on the fixture's recorded calls.
 */
#include "tests/ui/painting_checks.h"

#include <algorithm>
#include <array>

#include "platform/bytes/little_endian.h"
#include "ui/list_painting/item_canvas.h"

namespace voldex::test {
namespace {

using platform::gui::Colour;
using platform::gui::Rgb;

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kDarkGrey = Rgb(127, 127, 127);
constexpr Colour kLightGrey = Rgb(192, 192, 192);

bool IsLine(const RecordedCall& call, Colour colour) {
  return call.kind == RecordedCall::Kind::kLine && call.pen.colour == colour;
}

bool Contains(const std::vector<Rect>& rects, const Rect& rect) {
  return std::find(rects.begin(), rects.end(), rect) != rects.end();
}

// One unit in on each side, where the inner ring of a cell lies: {0, 0, 77, 20} becomes {1, 1, 76,
// 19}.
Rect Shrunk(const Rect& r) {
  return Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// Each ring drawn as four lines in a row: top and left edges with the first
// pen, right and bottom edges dark grey.
std::vector<Rect> RingsOf(const platform::gui::RecordingDeviceContext& dc, Colour topAndLeft) {
  std::vector<Rect> rings;
  const std::vector<RecordedCall>& calls = dc.calls();
  // Adding 3 to i rather than subtracting it from the unsigned size keeps the bound right when
  // fewer than four calls were recorded.
  for (std::size_t i = 0; i + 3 < calls.size(); ++i) {
    // The four lines must be neighbours in the recording; a fill or text call between them means
    // no ring is found.
    if (IsLine(calls[i], topAndLeft) && IsLine(calls[i + 1], topAndLeft) &&
        IsLine(calls[i + 2], kDarkGrey) && IsLine(calls[i + 3], kDarkGrey)) {
      const RecordedCall& top = calls[i];
      const RecordedCall& bottom = calls[i + 3];
      // The top line runs from right to left, so its end gives the left edge. A top line from (76,
      // 0) to (0, 0) and a bottom line starting at y 19 give {0, 0, 76, 19}.
      rings.push_back(Rect{top.to.x, top.from.y, top.from.x, bottom.from.y});
      // Together with the loop's own step this passes all four lines. Otherwise two sunken rings
      // in a row, eight dark lines, would also match at the offsets between them.
      i += 3;
    }
  }
  return rings;
}

}  // namespace

bool IconDrawnAt(const platform::gui::ImageSurface& surface, const platform::gui::Icon& icon,
                 Point at) {
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width(); ++x) {
      // Transparent icon pixels are skipped, since the background may show any colour there.
      if (!icon.IsTransparent(x, y) && surface.Pixel(at.x + x, at.y + y) != icon.Pixel(x, y)) {
        return false;
      }
    }
  }
  return true;
}

bool BitmapDrawnAt(const platform::gui::ImageSurface& surface, const platform::gui::Bitmap& bitmap,
                   Point at) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (surface.Pixel(at.x + x, at.y + y) != bitmap.Pixel(x, y)) return false;
    }
  }
  return true;
}

ListDisplaySettings TestSettings() {
  ListDisplaySettings settings;
  settings.textColor = kTestTextColour;
  settings.backColor = kTestBackColour;
  return settings;
}

std::vector<Rect> RaisedRings(const platform::gui::RecordingDeviceContext& dc) {
  return RingsOf(dc, kWhite);
}

std::vector<Rect> SunkenRings(const platform::gui::RecordingDeviceContext& dc) {
  return RingsOf(dc, kDarkGrey);
}

std::vector<Rect> CellFills(const platform::gui::RecordingDeviceContext& dc) {
  std::vector<Rect> fills;
  for (const RecordedCall& call : dc.CallsOf(RecordedCall::Kind::kFill)) {
    // A hollow brush paints no interior, so its colour alone doesn't count as a fill.
    if (call.brush.colour == kLightGrey && !call.brush.hollow) fills.push_back(call.rect);
  }
  return fills;
}

// The fill must equal the inner ring's rectangle, not the outer one: a cell {0, 0, 77, 20} needs
// rings there and at {1, 1, 76, 19}, and a fill at {1, 1, 76, 19}.
bool HasRaisedCell(const platform::gui::RecordingDeviceContext& dc, const Rect& cell) {
  const std::vector<Rect> rings = RaisedRings(dc);
  return Contains(rings, cell) && Contains(rings, Shrunk(cell)) &&
         Contains(CellFills(dc), Shrunk(cell));
}

bool HasSunkenCell(const platform::gui::RecordingDeviceContext& dc, const Rect& cell) {
  const std::vector<Rect> rings = SunkenRings(dc);
  return Contains(rings, cell) && Contains(rings, Shrunk(cell)) &&
         Contains(CellFills(dc), Shrunk(cell));
}

bool HasOutline(const platform::gui::RecordingDeviceContext& dc, const Rect& area) {
  const std::vector<Rect> rings = RaisedRings(dc);
  // A raised cell has the same outer ring, so the missing inner ring is what tells an outline from
  // it.
  return Contains(rings, area) && !Contains(rings, Shrunk(area));
}

bool HasAnyCell(const platform::gui::RecordingDeviceContext& dc) {
  return !CellFills(dc).empty();
}

ListDisplay VolumeDisplay(int listType) {
  ListDisplay display = MakeListDisplay(kVolumeListNumber, TestSettings());
  display.listType = listType;
  display.lineHeight = 16;
  // Two lines of 16 leave 8 spare in 40, and one line leaves 4 in 20.
  display.itemHeight = IsDualLineLayout(listType) ? 40 : 20;
  display.nameWidth = 77;
  display.sizeWidth = 41;
  display.countWidth = 37;
  display.groupWidth = 55;
  return display;
}

ListDisplay FileDisplay(int listType, int list) {
  ListDisplay display = MakeListDisplay(list, TestSettings());
  display.listType = listType;
  display.lineHeight = 16;
  display.itemHeight = IsDualLineLayout(listType) ? 40 : 20;
  display.baseNameWidth = 64;
  display.extensionWidth = 27;
  display.numberWidth = 59;
  display.dateWidth = 48;
  display.nameWidth = 71;
  return display;
}

ListDisplay DirectoryDisplay(int listType) {
  ListDisplay display = FileDisplay(listType, kDirectoryListNumber);
  // Overrides the height from FileDisplay, so dual-line layouts also get 20 here.
  display.itemHeight = 20;
  return display;
}

ArchiveMatch MakeArchiveMatch(std::string_view memberName, std::uint32_t packed,
                              std::uint32_t original, std::uint16_t date) {
  // Zero-filled, so the bytes between a short name and the date stay 0.
  std::array<std::uint8_t, ArchiveMatch::kMemberRecordSize> record{};
  record[0] = 'F';
  // The name has bytes 1 to 14; a longer one would run into the date, which is written afterwards
  // at 15.
  std::copy(memberName.begin(), memberName.end(), record.begin() + 1);
  platform::WriteU16(record.data() + 15, date);
  platform::WriteU32(record.data() + 17, packed);
  platform::WriteU32(record.data() + 21, original);
  ArchiveMatch match;
  match.SetMemberRecord(record.data());
  // Padded to eight characters of name and three of extension, without the dot.
  match.SetArchiveName("BACKUP  ZIP");
  match.SetVolumeId("TAPES");
  return match;
}

RecordedCall PainterTest::Text(std::string_view text) const {
  const std::optional<RecordedCall> call = dc_.FindText(text);
  if (!call) {
    // A non-fatal failure, as this function returns a value; the test goes on with an empty call.
    ADD_FAILURE() << "no text \"" << text << "\" was drawn";
    return RecordedCall{};
  }
  return *call;
}

std::vector<std::string> PainterTest::TextsDrawn() const {
  std::vector<std::string> texts;
  for (const RecordedCall& call : dc_.Texts()) texts.push_back(call.text);
  return texts;
}

}  // namespace voldex::test
