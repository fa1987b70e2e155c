#pragma once

#include <gtest/gtest.h>

#include "platform/gui/modules/modules.h"

namespace voldex::test {

// A suite of dialogs drawn with the real picture buttons: VOLDEXBT.DLL is
// loaded from the build's program directory, as the program loads it, for
// the length of the suite. The suite's target names that directory as
// VOLDEX_BIN_DIR.
class ButtonLibrarySuite : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::gui::SetProgramDirectory(VOLDEX_BIN_DIR);
    buttons_ = platform::gui::LoadLibrary("VOLDEXBT.DLL");
  }
  static void TearDownTestSuite() {
    platform::gui::FreeLibrary(buttons_);
    platform::gui::SetProgramDirectory({});
  }

  // Every test starts here: without the library no button would draw.
  void SetUp() override { ASSERT_NE(buttons_, nullptr); }

 private:
  static inline platform::gui::ModuleHandle buttons_ = nullptr;
};

}  // namespace voldex::test
