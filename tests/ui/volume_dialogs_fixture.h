#pragma once

#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/catalog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "tests/support/catalog_builder.h"
#include "tests/ui/app_fixture.h"

namespace voldex::test {

// A volume of the test catalog and its description.
struct DescribedVolume {
  RawVolume volume;
  std::string description;
};

// The main window with a catalog open, and the volume dialogs run from its
// commands with a step inside their modal loop.
class VolumeDialogTest : public AppTest {
 protected:
  // A catalog at C:\CATS\<name>, each volume with its root directory.
  void PutVolumes(const std::string& name, const std::vector<DescribedVolume>& volumes) {
    RawCatalog raw;
    raw.S(kCreated, kUpdated);
    for (const DescribedVolume& v : volumes) raw.V(v.volume).W(v.description).P("[root]", 0);
    const std::filesystem::path path = home_.DriveC() / "cats" / name;
    std::filesystem::create_directories(path.parent_path());
    WriteHostFile(path, raw.bytes());
  }

  MainWindow& OpenWithCatalog(const std::string& name) {
    MainWindow& window = OpenWindow({"C:\\CATS\\" + name});
    EXPECT_TRUE(App().catalog.open);
    return window;
  }

  void Command(int id) {
    platform::gui::SendMessage(window_->handle(), platform::gui::kWmCommand,
                               static_cast<platform::gui::WParam>(id), 0);
  }

  // Sends the command and runs the step in the dialog it opens; a dialog
  // the step left open is cancelled after it. Answers whether a dialog came.
  bool InDialog(int command, const std::function<void(platform::gui::Hwnd)>& step) {
    bool came = false;
    QTimer::singleShot(0, [&] {
      const platform::gui::Hwnd dialog = ModalDialog();
      if (dialog == 0) return;
      came = true;
      step(dialog);
      if (platform::gui::IsWindow(dialog)) Press(dialog, platform::kIdCancel);
    });
    Command(command);
    // A command that opened nothing leaves the step queued: it runs here.
    platform::gui::ProcessPendingMessages();
    return came;
  }

  static void Press(platform::gui::Hwnd dialog, int id) {
    platform::gui::SendMessage(dialog, platform::gui::kWmCommand,
                               static_cast<platform::gui::WParam>(id), 0);
  }

  // Runs the dialog modal over the main window with the step inside it,
  // once the dialog shows; a dialog the step left open is closed as by Escape after
  // it.
  bool InDialog(platform::gui::DialogWindow& dialog,
                const std::function<void(platform::gui::Hwnd)>& step) {
    struct Run {
      platform::gui::DialogWindow* dialog;
      std::function<void(platform::gui::Hwnd)> step;
      bool over = false;
      bool came = false;
    };
    auto run = std::make_shared<Run>(Run{&dialog, step});
    std::function<void()> poll;
    poll = [run, &poll] {
      if (run->over) return;
      const platform::gui::Hwnd handle = run->dialog->handle();
      if (handle == 0 || !platform::gui::IsWindowVisible(handle)) {
        QTimer::singleShot(0, poll);
        return;
      }
      run->came = true;
      run->step(handle);
      if (platform::gui::IsWindow(handle)) Press(handle, platform::kIdCancel);
    };
    QTimer::singleShot(0, poll);
    dialog.Execute(window_->handle());
    run->over = true;
    // The last poll queued may still run; it finds the run over.
    platform::gui::ProcessPendingMessages();
    return run->came;
  }

  // Selects the volume list's item and makes its volume the one the
  // commands work on.
  void SelectItem(int index) const {
    platform::gui::ListBox(window_->volumeList()).SetCurSel(index);
  }

  Volume& VolumeWithId(std::string_view id) const {
    for (const auto& volume : App().catalog.volumes) {
      if (volume->Id() == id) return *volume;
    }
    ADD_FAILURE() << id << " is not in the catalog";
    return *App().catalog.volumes.front();
  }

  std::vector<std::string> Listed() const {
    const platform::gui::ListBox list(window_->volumeList());
    std::vector<std::string> ids;
    for (int i = 0; i < list.Count(); ++i) {
      ids.emplace_back(reinterpret_cast<const Volume*>(list.Data(i))->Id());
    }
    return ids;
  }

  static constexpr std::uint16_t kCreated = (14 << 9) | (3 << 5) | 5;    // 05-03-94
  static constexpr std::uint16_t kUpdated = (16 << 9) | (11 << 5) | 20;  // 20-11-96

 private:
  // The dialog the focus is in, other than the main window.
  platform::gui::Hwnd ModalDialog() const {
    for (platform::gui::Hwnd w = platform::gui::GetFocus(); w != 0;
         w = platform::gui::GetParent(w)) {
      if (w != window_->handle() && platform::gui::GetClassName(w) == platform::gui::kDialogClass) {
        return w;
      }
    }
    return 0;
  }
};

}  // namespace voldex::test
