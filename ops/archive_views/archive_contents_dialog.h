#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/volume.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "scan/archive_contents_lines.h"

namespace voldex {

// Dialog "ArcInfo": the members of one archive file of the catalog, one
// line each in the fixed-pitch list 101, and above them the archive's
// size, the members' original total, the compression ratio, the member
// count and the latest date. It shows what it is given and keeps nothing.
// Prints what the dialog lists, over the dialog: its caption and its lines.
using ArchiveContentsPrinter = std::function<void(
    platform::gui::Hwnd dialog, const std::string& caption, const std::vector<std::string>& lines)>;

class ArchiveContentsDialog : public platform::gui::DialogWindow {
 public:
  // The archive file, for the caption, and what its listing holds of it;
  // both outlive the dialog. Without a printer the print button is
  // disabled.
  ArchiveContentsDialog(const FileRecord& archive, const ArchiveContents& contents,
                        ArchiveContentsPrinter print = {});

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);

  const FileRecord& archive_;
  const ArchiveContents& contents_;
  ArchiveContentsPrinter print_;
  platform::gui::Font listFont_;
};

// Shows the archive's members modal over owner, read from its volume's
// archive contents file in the archive directory. The caller has made the
// archive check. When the file cannot be opened, or holds no archive of
// the file's name, tells the user so (messages 1116 and 1118) instead.
void ShowArchiveContents(platform::gui::Hwnd owner, const FileRecord& archive,
                         std::string_view archiveDirectory,
                         const ArchiveContentsPrinter& print = {});

}  // namespace voldex
