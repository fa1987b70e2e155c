/*
 * Tests text copy and paste through the platform's clipboard functions, checking each result
 * against Qt's clipboard. Most cases use the system clipboard, which the fixture empties after
 * each test; the last installs a scripted service in its place and then removes it.
 */
#include "platform/gui/services/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <string>
#include <vector>

namespace {

namespace gui = platform::gui;

QClipboard* Host() {
  return QGuiApplication::clipboard();
}

class ClipboardTest : public testing::Test {
 protected:
  // Clearing here keeps one test's text from being pasted in the next.
  ~ClipboardTest() override { Host()->clear(); }
};

TEST_F(ClipboardTest, WindowsTextGoesRoundTheSystemClipboard) {
  // \xE9 and \x80 are the Windows-1252 bytes of é and €; they must reach the host as Unicode, with
  // each \r\n turned into \n.
  const std::string text = "README.TXT   Caf\xE9 au lait\r\nPRICES.DOC   5 \x80\r\n";
  ASSERT_TRUE(gui::SetClipboardText(text));
  EXPECT_EQ(Host()->text(), QString::fromUtf8("README.TXT   Café au lait\nPRICES.DOC   5 €\n"))
      << "other programs read Unicode lines";
  EXPECT_EQ(gui::GetClipboardText(), text);
}

TEST_F(ClipboardTest, TextOfOtherProgramsArrivesWithWindowsLineEnds) {
  // A lone \n gains a \r while an existing \r\n is not doubled. Ω has no Windows-1252 byte and
  // becomes a question mark; empty text stays text, not nullopt.
  const struct {
    QString host;
    std::string program;
  } cases[] = {
      {"a.txt one\nb.txt two\n", "a.txt one\r\nb.txt two\r\n"},
      {"a.txt one\r\nb.txt two", "a.txt one\r\nb.txt two"},
      {"\n\nx", "\r\n\r\nx"},
      {QString::fromUtf8("Ω only €"), "? only \x80"},
      {"", ""},
  };
  for (const auto& c : cases) {
    Host()->setText(c.host);
    EXPECT_EQ(gui::GetClipboardText(), c.program) << c.host.toStdString();
  }
}

TEST_F(ClipboardTest, NoTextOnTheClipboardIsNothing) {
  Host()->clear();
  EXPECT_EQ(gui::GetClipboardText(), std::nullopt);
  // setMimeData takes ownership, so the test does not delete this.
  auto* picture = new QMimeData;
  picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
  Host()->setMimeData(picture);
  EXPECT_EQ(gui::GetClipboardText(), std::nullopt);
}

// Stands in for the clipboard: keeps one text.
class ScriptedClipboard : public gui::ClipboardService {
 public:
  bool SetText(std::string_view text) override {
    // Recorded even when the answer is failure.
    set.emplace_back(text);
    return usable;
  }
  std::optional<std::string> GetText() override { return held; }

  std::vector<std::string> set;
  std::optional<std::string> held;
  bool usable = true;
};

TEST_F(ClipboardTest, AnInstalledServiceStandsInUntilTakenAway) {
  ScriptedClipboard scripted;
  scripted.held = "pasted";
  scripted.usable = false;
  gui::SetClipboardService(&scripted);
  EXPECT_FALSE(gui::SetClipboardText("copied"));
  EXPECT_EQ(gui::GetClipboardText(), "pasted");
  EXPECT_EQ(scripted.set, std::vector<std::string>{"copied"});
  EXPECT_TRUE(Host()->text().isEmpty()) << "the system clipboard was not touched";
  // The service is a local object, so it must be uninstalled before it goes out of scope.
  gui::SetClipboardService(nullptr);
  ASSERT_TRUE(gui::SetClipboardText("system"));
  EXPECT_EQ(Host()->text(), "system");
}

}  // namespace
