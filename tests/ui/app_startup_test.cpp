// Start-up: the two libraries the program cannot run without, and the
// check of its own program file.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <filesystem>
#include <string>

#include "platform/gui/modules/modules.h"
#include "platform/gui/services/sha256.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_environment.h"
#include "tests/ui/app_fixture.h"
#include "ui/app/integrity_check.h"
#include "ui/app/startup.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
using gui::Sha256;
using gui::ToHex;
using test::ReadHostFile;
using test::ScriptedMessageBox;
using test::TempDir;
using test::WriteHostFile;

// A program directory holding links to the named libraries of the build.
class ProgramDirectory {
 public:
  // A library left out of the list is simply absent from the directory. The setting is
  // process-wide, so only one of these should live at a time.
  explicit ProgramDirectory(std::initializer_list<const char*> libraries) {
    for (const char* library : libraries) {
      std::filesystem::create_symlink(std::filesystem::path(VOLDEX_BIN_DIR) / library,
                                      dir_.path() / library);
    }
    gui::SetProgramDirectory(dir_.path());
  }
  // This body runs before dir_ is destroyed, so the setting does not outlast the directory it
  // names.
  ~ProgramDirectory() { gui::SetProgramDirectory({}); }

 private:
  TempDir dir_;
};

// Each case builds a fresh program directory, constructs the application in it and compares the
// status. ReportStartupStatus must return true without a box when ready, and otherwise return
// false after showing exactly one box.
TEST(StartupTest, EachMissingLibraryGivesItsStatusAndMessage) {
  struct Case {
    std::initializer_list<const char*> present;
    StartupStatus status;
    const char* caption;
  };
  const Case cases[] = {
      {{"VOLDEXBT.DLL", "VOLDEXAR.DLL"}, StartupStatus::kReady, nullptr},
      {{"VOLDEXAR.DLL"}, StartupStatus::kButtonLibraryMissing, "VOLDEXBT.DLL not found"},
      {{"VOLDEXBT.DLL"}, StartupStatus::kArchiveLibraryMissing, "VOLDEXAR.DLL not found"},
      // Both missing: only the archive library is named.
      {{}, StartupStatus::kArchiveLibraryMissing, "VOLDEXAR.DLL not found"},
  };
  for (const Case& c : cases) {
    // The directory has to be set before VoldexApp is constructed. Destruction runs in reverse, so
    // the application goes while its libraries are still in place.
    const ProgramDirectory directory(c.present);
    ScriptedMessageBox boxes;
    const VoldexApp app;
    EXPECT_EQ(app.status(), c.status) << c.present.size();
    EXPECT_EQ(app.ReportStartupStatus(), c.caption == nullptr);
    if (c.caption == nullptr) {
      EXPECT_TRUE(boxes.shown().empty());
      continue;
    }
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].owner, 0);
    EXPECT_EQ(boxes.shown()[0].text, "Voldex cannot run without this file !");
    EXPECT_EQ(boxes.shown()[0].caption, c.caption);
    EXPECT_EQ(boxes.shown()[0].flags, platform::kMbIconStop | platform::kMbOk);
  }
}

// Checks the same failure through the whole run: exit code 1 and a single box, even though both
// libraries are missing.
TEST(StartupTest, TheRunEndsWithoutAWindowWhenALibraryIsMissing) {
  const ProgramDirectory empty({});
  ScriptedMessageBox boxes;
  int argc = 1;
  char name[] = "voldex";
  char* argv[] = {name, nullptr};
  gui::Application application(argc, argv);
  EXPECT_EQ(RunVoldex(application, {}), 1);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, "VOLDEXAR.DLL not found");
}

// The BitButton window class serves as the sign that the libraries are loaded: the inner scope
// ends the application while the directory still exists, and the class must go with it.
TEST(StartupTest, TheLibrariesAreLoadedWhileTheApplicationLives) {
  const ProgramDirectory directory({"VOLDEXBT.DLL", "VOLDEXAR.DLL"});
  {
    const VoldexApp app;
    EXPECT_TRUE(gui::IsWindowClassRegistered("BitButton"));
  }
  EXPECT_FALSE(gui::IsWindowClassRegistered("BitButton"));
}

// Against Qt's SHA-256, across the block and padding boundaries.
TEST(IntegrityTest, Sha256AgreesWithQtAtEveryPaddingBoundary) {
  // SHA-256 pads with one marker byte and an eight-byte length up to a multiple of 64. So 55 bytes
  // just fill one block (55 + 1 + 8 = 64) while 56 spill into a second, and 119 and 120 do the
  // same one block later.
  for (const std::size_t length : {0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000, 70000}) {
    std::string bytes(length, '\0');
    // The factor 31 is odd, so the values repeat only after 256 bytes (7, 38, 69, ...) and
    // neighbouring 64-byte blocks differ; a skipped or swapped block would change the digest.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    const QByteArray expected =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
            .toHex();
    EXPECT_EQ(ToHex(Sha256(bytes)), expected.toStdString()) << length;
  }
  // A published test vector, which does not depend on Qt being right.
  EXPECT_EQ(ToHex(Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Starts each test with a program file and a matching digest beside it. program_ is initialized
// from dir_, so dir_ must stay declared first.
class IntegrityFileTest : public ::testing::Test {
 protected:
  IntegrityFileTest() {
    WriteHostFile(program_, std::string(5000, 'p') + "the program");
    test::WriteDigestOf(program_);
  }

  TempDir dir_;
  std::filesystem::path program_ = dir_.path() / "voldex";
};

TEST_F(IntegrityFileTest, AFileWithItsDigestIsIntact) {
  EXPECT_EQ(DigestFileOf(program_), dir_.path() / "voldex.sha256");
  EXPECT_TRUE(ProgramFileIntact(program_));
}

TEST_F(IntegrityFileTest, AnyChangeToTheFileOrTheDigestFails) {
  std::string bytes = ReadHostFile(program_);
  // Flips the lowest bit of one 'p', making it 'q'; the length stays the same, so only the content
  // can give the change away.
  bytes[100] ^= 1;
  WriteHostFile(program_, bytes);
  EXPECT_FALSE(ProgramFileIntact(program_)) << "one bit changed";
  // A new digest makes the altered file intact again, so the verdict rests on the pair of files
  // and not on fixed content.
  test::WriteDigestOf(program_);
  EXPECT_TRUE(ProgramFileIntact(program_));
  WriteHostFile(program_, ReadHostFile(program_) + "x");
  EXPECT_FALSE(ProgramFileIntact(program_)) << "a byte added";
}

TEST_F(IntegrityFileTest, AMissingOrMalformedDigestFails) {
  const std::string digest = ReadHostFile(DigestFileOf(program_));
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The digest file holds 64 hex digits, two spaces and the program's name. Dropping the first
  // character leaves 63 digits before the space, the run-on case has 65, and the 'g' case keeps
  // the length at 64 so that only the bad digit can fail it.
  const struct {
    const char* what;
    std::string text;
    bool intact;
  } cases[] = {
      {"as written", digest, true},
      {"upper-case digits", upper.substr(0, 64) + "\n", true},
      {"digest alone", digest.substr(0, 64), true},
      {"empty", "", false},
      {"one digit short", digest.substr(1), false},
      {"digit run on", digest.substr(0, 64) + "0  voldex\n", false},
      {"not hexadecimal", "g" + digest.substr(1), false},
  };
  for (const auto& c : cases) {
    WriteHostFile(DigestFileOf(program_), c.text);
    EXPECT_EQ(ProgramFileIntact(program_), c.intact) << c.what;
  }
  // Removal waits until after the loop, because each case writes the digest file anew.
  std::filesystem::remove(DigestFileOf(program_));
  EXPECT_FALSE(ProgramFileIntact(program_)) << "no digest file";
  EXPECT_FALSE(ProgramFileIntact(dir_.path() / "absent")) << "no program file";
}

// Reads the real program in the build directory instead of a temporary one, so the program and its
// digest file must have been built first. The ASSERT reports a missing program as such, not as a
// failed digest.
TEST(IntegrityTest, TheBuiltProgramCarriesItsDigest) {
  const std::filesystem::path program = std::filesystem::path(VOLDEX_BIN_DIR) / "voldex";
  ASSERT_TRUE(std::filesystem::exists(program));
  EXPECT_TRUE(ProgramFileIntact(program));
}

}  // namespace
}  // namespace voldex
