#include "resources/dialogs/archive_view_dialogs.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::BlackFrame;
using dialog_controls::Field;
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;
using dialog_controls::Label;

// ---- ArcInfo ----
//
// The summary in a row of five columns above the list, the buttons on its
// right. The list is wide enough for a 40-character member line and a long
// path after it in the fixed-pitch font.
constexpr int kSummaryLabelTop = 6;
constexpr int kSummaryValueTop = 16;
constexpr int kColumnWidth = 80;
constexpr int kValueWidth = 64;
constexpr int kListTop = 30;
constexpr int kListWidth = 460;
constexpr int kButtonColumn = 474;

constexpr int SummaryColumn(int column) {
  return 8 + column * kColumnWidth;
}

constexpr std::array kArchiveContentsControls = {
    Label("Compr.Size", SummaryColumn(0), kSummaryLabelTop, kValueWidth),
    Field(kIdcArchiveSize, "", SummaryColumn(0), kSummaryValueTop, kValueWidth),
    Label("Orig.Size", SummaryColumn(1), kSummaryLabelTop, kValueWidth),
    Field(kIdcArchiveOriginalSize, "", SummaryColumn(1), kSummaryValueTop, kValueWidth),
    Label("Ratio", SummaryColumn(2), kSummaryLabelTop, kValueWidth),
    Field(kIdcArchiveRatio, "", SummaryColumn(2), kSummaryValueTop, kValueWidth),
    Label("#Files", SummaryColumn(3), kSummaryLabelTop, kValueWidth),
    Field(kIdcArchiveMemberCount, "", SummaryColumn(3), kSummaryValueTop, kValueWidth),
    Label("Last Mod.", SummaryColumn(4), kSummaryLabelTop, kValueWidth),
    Field(kIdcArchiveLatestDate, "", SummaryColumn(4), kSummaryValueTop, kValueWidth),
    DialogControlTemplate{.id = kIdcArchiveMembers,
                          .className = gui::kListBoxClass,
                          .style = kTabStop | gui::kWsBorder | gui::kWsVScroll,
                          .x = 6,
                          .y = kListTop,
                          .cx = kListWidth,
                          .cy = 160},
    BitButton(kIdcExit, "&X", kButtonColumn, kListTop, gui::kBsDefPushButton),
    BitButton(kIdcPrintList, "&P", kButtonColumn, kListTop + 32),
    BitButton(kIdcHelp, "&H", kButtonColumn, kListTop + 64),
};

// ---- ARCFILES ----
//
// The toolbar along the top, the status line at the bottom; the list comes
// at run time between them.
constexpr std::array kArchiveListControls = {
    BitButton(kIdcExit, "&X", 2, 0),
    BitButton(kIdcRestore, "&R", 27, 0),
    BitButton(kIdcShowContents, "&S", 52, 0, gui::kBsDefPushButton),
    // The frame before the text inside it, which stays on top.
    BlackFrame(kIdcArchiveListStatusFrame, 1, 161, 208, 11),
    Field(kIdcArchiveListStatus, "", 6, 163, 198),
};

constexpr std::array kTemplates = {
    DialogTemplate{.name = kArchiveContentsDialog,
                   .caption = "Contents of archive",
                   .style = kModalDialog,
                   .x = 20,
                   .y = 20,
                   .cx = kButtonColumn + 31,
                   .cy = kListTop + 166,
                   .controls = kArchiveContentsControls},
    // A pop-up of its owner with a sizing border and no system menu: it is
    // closed by its own button and menu, which only hide it. Its caption
    // comes with its items.
    DialogTemplate{.name = kArchiveListDialog,
                   .caption = "",
                   .style = gui::kWsPopup | gui::kWsCaption | gui::kWsThickFrame |
                            gui::kWsMinimizeBox | gui::kWsMaximizeBox | gui::kDsSetFont,
                   .x = 50,
                   .y = 50,
                   .cx = 210,
                   .cy = 174,
                   .controls = kArchiveListControls},
};

}  // namespace

std::span<const DialogTemplate> ArchiveViewDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
