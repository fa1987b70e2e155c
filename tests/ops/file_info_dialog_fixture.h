#pragma once

#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/catalog.h"
#include "ops/file_info/file_info_dialog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_tap.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/file_info_dialogs.h"
#include "tests/gui/button_library_suite.h"
#include "tests/gui/dialog_fixture.h"
#include "tests/gui/modal_step.h"
#include "tests/ops/file_info_volume.h"
#include "tests/ops/file_list_host.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"
#include "tests/ui/recording_help.h"

namespace voldex::test {

// The file information dialog over a list of the files of one volume
// "PHOTOS", with the picture buttons of the build, message boxes and help
// recorded, and a step run inside the dialog's modal loop.
class FileInfoDialogTest : public ButtonLibrarySuite {
 protected:
  void SetUp() override {
    ButtonLibrarySuite::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ShowModeless(host_));
    // An item is put back by taking it out and in again.
    removals_.emplace(ListBoxHandle(), [this](unsigned message, gui::WParam index, gui::LParam) {
      if (message == gui::kLbDeleteString) putBack_.push_back(static_cast<int>(index));
    });
  }
  void TearDown() override { removals_.reset(); }

  // Puts the volume into the catalog and its files, in this order, into
  // the list; selects the item at current.
  void List(std::vector<FileRecord*> files, int current = 0) {
    files_ = std::move(files);
    for (FileRecord* file : files_) Items().AddItem(reinterpret_cast<gui::ItemData>(file));
    Items().SetCurSel(current);
    catalog_.volumes.push_back(std::move(photos_.volume));
  }

  gui::Hwnd ListBoxHandle() const {
    return gui::GetDlgItem(host_.handle(), resources::kIdcFileList);
  }
  gui::ListBox Items() const { return gui::ListBox(ListBoxHandle()); }

  // The addresses the list's items carry, in list order.
  std::vector<const FileRecord*> Listed() const {
    std::vector<const FileRecord*> listed;
    for (int i = 0; i < Items().Count(); ++i) {
      listed.push_back(reinterpret_cast<const FileRecord*>(Items().Data(i)));
    }
    return listed;
  }

  // Opens the dialog as the file list window does and runs the step in it
  // once it shows; a dialog the step left open is cancelled after it.
  // Answers whether a dialog came.
  bool InFileInfo(const std::function<void(gui::Hwnd)>& step, const ArchiveOpener& opener = {}) {
    return InModalDialog(
        host_.handle(),
        [&] { ShowFileInformation(host_.handle(), ListBoxHandle(), catalog_, opener); }, step);
  }

  static void Press(gui::Hwnd dialog, int id) {
    gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }
  static void Scroll(gui::Hwnd dialog, unsigned request, int position = 0) {
    gui::SendMessage(dialog, gui::kWmVScroll, request, static_cast<gui::LParam>(position));
  }
  static std::string Text(gui::Hwnd dialog, int id) { return gui::GetDlgItemText(dialog, id, 300); }
  static int ThumbOf(gui::Hwnd dialog) {
    return gui::GetScrollPos(gui::GetDlgItem(dialog, resources::kIdcFileScrollBar), gui::kSbCtl);
  }
  // Types into the description field as the user does.
  static void Type(gui::Hwnd dialog, const std::string& text) {
    QTest::keyClicks(KeysOf(gui::GetDlgItem(dialog, resources::kIdcFileDescription)),
                     QString::fromStdString(text));
  }

  ScopedVoldexHome home_;
  ScriptedMessageBox boxes_;
  FixedClock clock_{kToday};
  RecordingHelp help_;
  ScopedDialogTemplates hostTemplates_{kFileListHostDialog};
  ScopedDialogTemplates templates_{resources::FileInfoDialogTemplates()};
  RecordingDialog host_{"FileListHost"};
  PhotosVolume photos_;
  Catalog catalog_;
  std::vector<FileRecord*> files_;
  // The places of the items put back into the list, in turn.
  std::vector<int> putBack_;
  std::optional<gui::MessageTap> removals_;

 private:
};

}  // namespace voldex::test
