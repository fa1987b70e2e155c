/*
 * Follows a path given to PlaySoundFile until it arrives as the argument of a player program on
 * the host. The players are shell scripts on a scratch PATH that write their name and argument to
 * a trace file, which the tests wait for and compare with the host path. The last test installs a
 * recording service instead and then puts the default back.
 */
#include "platform/gui/services/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/dos/drive_table.h"
#include "tests/gui/scoped_search_path.h"
#include "tests/support/test_environment.h"

namespace {

namespace gui = platform::gui;
using voldex::test::DriveAt;
using voldex::test::ScopedSearchPath;
using voldex::test::TempDir;

// D: holds one sound; the PATH is a scratch directory that holds no player
// until a test puts one there.
class SoundTest : public testing::Test {
 protected:
  SoundTest() {
    sound_ = tree_.WriteFile("Sounds/Chime.wav", "RIFF....WAVE");
    platform::dos::Drives().Map(DriveAt('D', tree_.path()));
  }

  // A player that writes its name and its argument to the trace file.
  void AddPlayer(std::string_view name) const {
    // The line goes to a .tmp file that is then renamed, so whoever sees played.txt sees it
    // complete and not just opened and empty.
    path_.AddScript(name, "echo " + std::string(name) + " \"$1\" > \"" + Trace().string() +
                              ".tmp\"; mv \"" + Trace().string() + ".tmp\" \"" + Trace().string() +
                              "\"");
  }
  std::filesystem::path Trace() const { return out_.path() / "played.txt"; }
  // Polls up to 500 times 10 ms, about five seconds, since the player may still be running when
  // PlaySoundFile returns. An empty result means no trace appeared.
  std::string WaitForTrace() const {
    for (int i = 0; i < 500 && !std::filesystem::exists(Trace()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(Trace()) ? out_.ReadFile("played.txt") : std::string();
  }

  voldex::test::ScopedVoldexHome home_;
  TempDir tree_;
  TempDir out_;
  ScopedSearchPath path_;
  std::filesystem::path sound_;
};

TEST_F(SoundTest, MissingFilePlaysNothing) {
  AddPlayer("aplay");
  gui::HostSoundService service;
  for (std::string_view path : {"D:\\SOUNDS\\NOSUCH.WAV", "D:\\NODIR\\CHIME.WAV", "Q:\\CHIME.WAV",
                                "D:\\SOUNDS", "/no/such/chime.wav", ""}) {
    EXPECT_FALSE(service.PlaySoundFile(path)) << path;
  }
  // A player started by mistake needs a moment to leave its trace, so the check does not look at
  // once.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(Trace()));
}

TEST_F(SoundTest, WithoutPlayerOnThePathNothingPlays) {
  gui::HostSoundService service;
  EXPECT_FALSE(service.PlaySoundFile("D:\\SOUNDS\\CHIME.WAV"));
  EXPECT_FALSE(service.PlaySoundFile(sound_.string()));
}

TEST_F(SoundTest, PlayerReceivesTheHostFile) {
  AddPlayer("aplay");
  gui::HostSoundService service;
  EXPECT_TRUE(service.PlaySoundFile("d:\\sounds\\chime.wav"));
  EXPECT_EQ(WaitForTrace(), "aplay " + sound_.string() + "\n");
}

TEST_F(SoundTest, HostPathIsPlayedAsItIs) {
  AddPlayer("pw-play");
  gui::HostSoundService service;
  EXPECT_TRUE(service.PlaySoundFile(sound_.string()));
  EXPECT_EQ(WaitForTrace(), "pw-play " + sound_.string() + "\n");
}

// paplay is added last, so its name in the trace reflects the service's own ranking and not the
// order of adding.
TEST_F(SoundTest, SoundServerPlayerIsPreferred) {
  AddPlayer("aplay");
  AddPlayer("pw-play");
  AddPlayer("paplay");
  gui::HostSoundService service;
  EXPECT_TRUE(service.PlaySoundFile("D:\\SOUNDS\\CHIME.WAV"));
  EXPECT_EQ(WaitForTrace(), "paplay " + sound_.string() + "\n");
}

class RecordingSound : public gui::SoundService {
 public:
  bool PlaySoundFile(std::string_view path) override {
    played.emplace_back(path);
    return true;
  }
  std::vector<std::string> played;
};

TEST(SoundSeamTest, InstalledServiceReceivesThePaths) {
  RecordingSound recorder;
  gui::SetSoundService(&recorder);
  EXPECT_TRUE(gui::PlaySoundFile("B:\\SOUND.WAV"));
  // The recorder is a local, so it has to be uninstalled before it goes; nullptr brings back the
  // default service.
  gui::SetSoundService(nullptr);
  EXPECT_EQ(recorder.played, std::vector<std::string>{"B:\\SOUND.WAV"});
  EXPECT_NE(dynamic_cast<gui::HostSoundService*>(&gui::SoundServices()), nullptr);
}

}  // namespace
