/*
 * Derives a list's column widths and heights from its fonts by measuring sample texts on a device
 * context. The list number decides which columns are measured and in which font, and the item
 * height is then computed from the line height. It has to run again whenever a display is rebuilt
 * or its fonts change, since the painters rely on these figures.
 */
#include "ui/list_painting/list_measuring.h"

#include <algorithm>
#include <string_view>

namespace voldex {
namespace {

using platform::gui::DeviceContext;
using platform::gui::Font;

// Sample texts whose widths size the columns.
constexpr std::string_view kIdSample = "MMMMMMMMMMM";
// Eight and three wide letters, matching the 8 base and 3 extension characters of an 11-character
// name.
constexpr std::string_view kBaseNameSample = "MMMMMMMM";
constexpr std::string_view kExtensionSample = "WWW";
constexpr std::string_view kNumberSample = "888888888";
constexpr std::string_view kDateSample = "88-88-88";
constexpr std::string_view kFreeSpaceSample = "888,8M";
constexpr std::string_view kGroupSample = "MMMMMMMM";
constexpr std::string_view kCountSample = "18888F";
constexpr std::string_view kLineSample = "Wg";
// Small fonts still get lines tall enough for the tag mark and badges.
constexpr int kMinimumLineHeight = 16;

int WidthOf(DeviceContext& dc, std::string_view text) {
  return dc.TextExtent(text).width;
}

int LineHeightOf(DeviceContext& dc) {
  // A font measuring 13 still gives 16.
  return std::max(dc.TextExtent(kLineSample).height, kMinimumLineHeight);
}

void MeasureVolumeList(ListDisplay& display, DeviceContext& dc) {
  dc.SelectFont(display.boldFont);
  display.nameWidth = WidthOf(dc, kIdSample);
  dc.SelectFont(display.normalFont);
  display.lineHeight = LineHeightOf(dc);
  display.sizeWidth = WidthOf(dc, kFreeSpaceSample);
  display.groupWidth = WidthOf(dc, kGroupSample);
  display.countWidth = WidthOf(dc, kCountSample);
}

void MeasureNameColumns(ListDisplay& display, DeviceContext& dc, const Font& nameFont) {
  // Names are measured in the font passed in: bold for file and archive lists, as NameColumns
  // paints them, normal for the directory list.
  dc.SelectFont(nameFont);
  display.baseNameWidth = WidthOf(dc, kBaseNameSample);
  display.extensionWidth = WidthOf(dc, kExtensionSample);
  dc.SelectFont(display.normalFont);
  display.lineHeight = LineHeightOf(dc);
  display.numberWidth = WidthOf(dc, kNumberSample);
  display.dateWidth = WidthOf(dc, kDateSample);
  // Measured in the normal font, unlike in the volume list, because file items draw the volume ID
  // in this column unbolded.
  display.nameWidth = WidthOf(dc, kIdSample);
}

// Two text lines with their gaps for the dual-line layouts, one line with
// its frame for the others; an unknown layout keeps the height it had.
void SetItemHeight(ListDisplay& display) {
  // Decided before the layout is looked at, so the directory list keeps one-line items even in
  // layouts 1 and 2.
  if (display.listNumber == kDirectoryListNumber) {
    display.itemHeight = display.lineHeight + 4;
    return;
  }
  switch (display.listType) {
    case kIconDualLine3D:
    case kIconDualLine:
      // For a line height of 16 this gives 40: 2 above the first line, 2 between the lines and 4
      // below.
      display.itemHeight = 2 * display.lineHeight + 8;
      break;
    case kSingleLine3D:
    case kSingleLine3DButton:
    case kSingleLineStandard:
      display.itemHeight = display.lineHeight + 4;
      break;
    default:
      break;
  }
}

}  // namespace

void MeasureList(ListDisplay& display, DeviceContext& dc) {
  const Font previous = dc.SelectFont(display.normalFont);
  switch (display.listNumber) {
    case kVolumeListNumber:
      MeasureVolumeList(display, dc);
      break;
    case kDirectoryListNumber:
      MeasureNameColumns(display, dc, display.normalFont);
      break;
    default:
      MeasureNameColumns(display, dc, display.boldFont);
      break;
  }
  // Must follow the measuring, which sets the line height used here.
  SetItemHeight(display);
  dc.SelectFont(previous);
}

}  // namespace voldex
