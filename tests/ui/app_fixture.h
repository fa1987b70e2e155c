#pragma once

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/modules/modules.h"
#include "platform/gui/services/common_dialogs.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"
#include "ui/app/app_state.h"
#include "ui/app/integrity_check.h"
#include "ui/app/startup.h"
#include "ui/main_window/main_window.h"

namespace voldex::test {

// The digest file of a program, made here with Qt's own SHA-256 so that
// the program's hashing is checked against another.
inline void WriteDigestOf(const std::filesystem::path& program) {
  const std::string bytes = ReadHostFile(program);
  const QByteArray hex =
      QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
          .toHex();
  WriteHostFile(DigestFileOf(program),
                hex.toStdString() + "  " + program.filename().string() + "\n");
}

// Answers the file dialogs from a script and records what they were asked.
class ScriptedFileDialogs : public platform::gui::FileDialogService {
 public:
  ScriptedFileDialogs() { platform::gui::SetFileDialogService(this); }
  ~ScriptedFileDialogs() override { platform::gui::SetFileDialogService(nullptr); }

  void Answer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }

  std::optional<std::string> ChooseFile(platform::gui::FileDialogKind kind,
                                        const platform::gui::FileDialogRequest& request) override {
    kinds.push_back(kind);
    requests.push_back(request);
    if (answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.erase(answers_.begin());
    return answer;
  }

  std::vector<platform::gui::FileDialogKind> kinds;
  std::vector<platform::gui::FileDialogRequest> requests;

 private:
  std::vector<std::optional<std::string>> answers_;
};

// The program as it starts: a fresh Voldex home, scripted message boxes,
// the libraries of the build beside the program, and a program file whose
// digest matches.
class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    platform::gui::SetProgramDirectory(VOLDEX_BIN_DIR);
    ResetAppState();
    program_ = home_.home() / "voldex";
    WriteHostFile(program_, "the program file");
    WriteDigestOf(program_);
    SetCheckedProgramFile(program_);
    app_.emplace();
  }
  ~AppTest() override {
    window_.reset();
    app_.reset();
    ResetAppState();
    SetCheckedProgramFile({});
    platform::gui::SetProgramDirectory({});
  }

  // A catalog file at C:\CATS\<name> with volumes of these IDs.
  std::filesystem::path PutCatalog(const std::string& name, const std::vector<std::string>& ids) {
    RawCatalog raw;
    raw.S();
    for (const std::string& id : ids) raw.V({.id = id}).W("").P("[root]", 0);
    const std::filesystem::path path = home_.DriveC() / "cats" / name;
    std::filesystem::create_directories(path.parent_path());
    WriteHostFile(path, raw.bytes());
    return path;
  }

  MainWindow& OpenWindow(std::vector<std::string> arguments = {}) {
    window_ = std::make_unique<MainWindow>(std::move(arguments));
    EXPECT_TRUE(window_->Open());
    return *window_;
  }

  ScopedVoldexHome home_;
  ScriptedMessageBox boxes_;
  FixedClock clock_{kToday};
  std::optional<VoldexApp> app_;  // after the program directory is set
  std::filesystem::path program_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace voldex::test
