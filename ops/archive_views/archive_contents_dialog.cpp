/*
 * Shows the members of one catalogued archive in a modal dialog. ShowArchiveContents reads the
 * listing under a busy cursor, turns a missing listing file or an absent entry into a message, and
 * otherwise runs an ArchiveContentsDialog over the local result. SetUp fills the controls once
 * from that result; nothing is written back, and printing is handed to the caller's function with
 * the caption and lines on display.
 */
#include "ops/archive_views/archive_contents_dialog.h"

#include <cstdint>
#include <string>
#include <utility>

#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "ops/common/owned_dialog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "platform/text/codepage.h"
#include "resources/command_ids.h"
#include "resources/dialogs/archive_view_dialogs.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kArchiveContentsHelp = 1010;
constexpr char kCaption[] = "Contents of archive ";
// The OEM font of the platform: fixed pitch, so that the columns line up.
constexpr gui::Font kFixedPitchFont{.face = "Terminal", .height = -12};

}  // namespace

// The window does not exist yet while the handlers are registered, so the lambdas ask for handle()
// when they run. They capture this, which ties them to this object's address.
ArchiveContentsDialog::ArchiveContentsDialog(const FileRecord& archive,
                                             const ArchiveContents& contents,
                                             ArchiveContentsPrinter print)
    : DialogWindow(res::kArchiveContentsDialog),
      archive_(archive),
      contents_(contents),
      print_(std::move(print)),
      listFont_(kFixedPitchFont) {
  OnMessage(gui::kWmInitDialog, &ArchiveContentsDialog::SetUp);
  OnMessage(gui::kWmCtlColor,
            [this](WParam dc, LParam control) { return AnswerAsOwnerDoes(handle(), dc, control); });
  OnCommand(res::kIdcExit, [this] { EndDialog(platform::kIdOk); });
  OnCommand(res::kIdcHelp, [this] { ShowHelpTopic(handle(), kArchiveContentsHelp); });
  OnCommand(res::kIdcPrintList, [this] {
    // The caption is read back from the window, so the printer gets the same title that the dialog
    // shows.
    if (print_) print_(handle(), gui::GetWindowText(handle()), contents_.lines);
  });
}

LResult ArchiveContentsDialog::SetUp(WParam, LParam) {
  const gui::Hwnd dialog = handle();
  {
    // The font handed over is the member, not a local, so it lasts as long as the dialog object;
    // the pointer wrapper is needed just for this send, hence the inner scope.
    const gui::MessagePointer font(&listFont_);
    gui::SendDlgItemMessage(dialog, res::kIdcArchiveMembers, gui::kWmSetFont, font.param(), 0);
  }
  // The long name, where the file has one, says which archive this is.
  gui::SetWindowText(dialog, kCaption + platform::Utf8ToCp1252(WholeFileName(archive_)));
  gui::SetDlgItemText(dialog, res::kIdcArchiveSize, FormatSize(contents_.archiveSize));
  gui::SetDlgItemText(dialog, res::kIdcArchiveOriginalSize, FormatSize(contents_.originalTotal));
  gui::SetDlgItemText(dialog, res::kIdcArchiveMemberCount, FormatSize(contents_.memberCount));
  gui::SetDlgItemText(dialog, res::kIdcArchiveLatestDate, FormatDate(contents_.latestDate));
  gui::SetDlgItemText(dialog, res::kIdcArchiveRatio, std::to_string(contents_.ratioPercent) + "%");
  gui::ListBox(gui::GetDlgItem(dialog, res::kIdcArchiveMembers)).AddStrings(contents_.lines);
  gui::EnableWindow(gui::GetDlgItem(dialog, res::kIdcPrintList), static_cast<bool>(print_));
  gui::ShowArrowCursor();
  // Nonzero leaves the choice of the first focused control to the dialog manager, as SetUp sets no
  // focus.
  return 1;
}

void ShowArchiveContents(gui::Hwnd owner, const FileRecord& archive,
                         std::string_view archiveDirectory, const ArchiveContentsPrinter& print) {
  gui::ShowBusyCursor();
  const ArchiveContents contents = ReadArchiveContents(archive, archiveDirectory);
  switch (contents.outcome) {
    case ArchiveContents::Outcome::kFileMissing:
      // The arrow returns before the message box, which would otherwise wait for the user under
      // the busy cursor.
      gui::ShowArrowCursor();
      ShowMessage(owner, kMsgContentsFileMissing, platform::kMbIconExclamation,
                  contents.listingFile);
      return;
    case ArchiveContents::Outcome::kNoData:
      gui::ShowArrowCursor();
      ShowMessage(owner, kMsgContentsFileEmpty, platform::kMbIconExclamation);
      return;
    case ArchiveContents::Outcome::kListed:
      break;
  }
  // The dialog keeps references to archive and contents, so both must stay alive until Execute
  // returns.
  ArchiveContentsDialog dialog(archive, contents, print);
  dialog.Execute(owner);
  gui::ShowArrowCursor();
}

}  // namespace voldex
