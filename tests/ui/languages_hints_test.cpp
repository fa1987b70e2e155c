// The command hints of the status lines in each language.
#include <gtest/gtest.h>

#include <string>

#include "ui/app/app_state.h"
#include "ui/languages/command_hints.h"

namespace voldex {
namespace {

// Clears the shared App() state on both sides of a test. The tests write
// App().settings.languageBase, and a base left behind would decide the hints of whatever test runs
// next.
class CommandHintTest : public ::testing::Test {
 protected:
  CommandHintTest() { ResetAppState(); }
  ~CommandHintTest() override { ResetAppState(); }
};

// CommandHint receives only the command and takes the language from App().settings.languageBase,
// so the base is set first. The string number is the sum of both: base 3000 and command 902 give
// 3902. The German text is split after \xF6 because a hex escape takes in every hex digit that
// follows, here the two letters f.
TEST_F(CommandHintTest, HintsComeFromTheBlockOfTheLanguage) {
  struct Case {
    int base;
    int command;
    std::string hint;
  };
  for (const Case& c : {
           Case{2000, 902, "End Voldex"},
           Case{3000, 902, "Voldex stoppen"},
           Case{4000, 902, "Voldex beenden"},
           Case{5000, 902, "Termine Voldex"},
           Case{2000, 901, "Show nr. of volumes and files, used/free diskspace "},
           Case{3000, 951, "Open deze catalogus"},
           Case{4000, 951,
                "Diese Katalogdatei \xF6"
                "ffnen"},
           Case{5000, 951, "Ouvre ce catalogue"},
           Case{2000, 318, "Switch to Windows' FileManager"},
           Case{5000, 318, "Spring naar Window's Bestandsbeheer applicatie"},
           Case{5000, 320, "Spring naar Window's TaskManager applicatie"},
           Case{2000, 830, "View files belonging to this function-class"},
       }) {
    App().settings.languageBase = c.base;
    EXPECT_EQ(CommandHint(c.command), c.hint) << c.base + c.command;
  }
}

// A command must not reach into another language's block: 2000 + 1902 is 3902, the number of the
// Dutch text for 902, yet the hint has to stay empty.
TEST_F(CommandHintTest, CommandsWithoutAHintAndUnknownLanguagesGiveNone) {
  struct Case {
    int base;
    int command;
  };
  for (const Case& c : {
           Case{6000, 902},                                  // no strings 6xxx
           Case{6000, 318}, Case{2000, 0}, Case{2000, 350},  // the logo is no command
           Case{2000, 952},                                  // the recent catalogs share 951's hint
           Case{2000, 1902},                                 // would be a Dutch hint
           Case{3000, -1098},                                // would be an English hint
       }) {
    App().settings.languageBase = c.base;
    EXPECT_EQ(CommandHint(c.command), "") << c.base << " + " << c.command;
  }
}

}  // namespace
}  // namespace voldex
