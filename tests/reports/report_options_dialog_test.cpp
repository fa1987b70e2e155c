// The report options dialog: its boxes from the report-option string, OK
// storing all twelve positions behind the filler, Cancel changing nothing.
#include "reports/dialogs/report_options_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/gui/windows/window.h"
#include "resources/command_ids.h"
#include "settings/profile_values.h"
#include "settings/setting_sections.h"
#include "tests/reports/report_dialog_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// The stored value; "absent" when the key was never written.
std::string StoredReportOptions() {
  return ReadSettingText(kOptionsSection, "Report_Options", "absent", 19);
}

class ReportOptionsDialogTest : public test::ReportDialogTest {
 protected:
  // Runs the dialog over options with the step inside it.
  bool InOptions(std::string& options, const std::function<void(gui::Hwnd)>& step) {
    return InModal([&] { ShowReportOptions(host(), options); }, step);
  }

  // The twelve boxes by position, as the user sees them.
  static std::string Boxes(gui::Hwnd dialog) {
    std::string boxes;
    for (int position = 1; position <= 12; ++position) {
      boxes.push_back(Checked(dialog, res::kIdcReportOptionBase + position) ? 'Y' : 'N');
    }
    return boxes;
  }
};

TEST_F(ReportOptionsDialogTest, EachBoxShowsItsPositionOfTheString) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"XYYNNYYYYYNNY", "YYNNYYYYYNNY"},  // the default
      {"XNYNYNYNYNYNY", "NYNYNYNYNYNY"},
      {"XY", "YNNNNNNNNNNN"},             // positions past a short string are off
      {"Xyyyyyyyyyyyy", "NNNNNNNNNNNN"},  // only "Y" is on
  };
  for (const auto& [stored, shown] : cases) {
    std::string options = stored;
    std::string boxes;
    std::string caption;
    ASSERT_TRUE(InOptions(options, [&](gui::Hwnd dialog) {
      boxes = Boxes(dialog);
      caption = gui::GetWindowText(dialog);
    }));
    EXPECT_EQ(boxes, shown) << stored;
    EXPECT_EQ(caption, "Select Report Options");
  }
}

TEST_F(ReportOptionsDialogTest, EverythingUncheckedStoresTheFillerAndTwelveN) {
  std::string options = "QYYNNYYYYYNNY";
  ASSERT_TRUE(InOptions(options, [&](gui::Hwnd dialog) {
    for (int position = 1; position <= 12; ++position) {
      Check(dialog, res::kIdcReportOptionBase + position, false);
    }
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(options, "QNNNNNNNNNNNN");
  EXPECT_EQ(StoredReportOptions(), "QNNNNNNNNNNNN");
}

TEST_F(ReportOptionsDialogTest, OkWritesEveryPositionOfAShortStringAndEnterIsOk) {
  std::string options = "XY";
  ASSERT_TRUE(InOptions(options, [&](gui::Hwnd dialog) {
    Check(dialog, res::kIdcReportDirectory, true);
    Press(dialog, platform::kIdOk);
  }));
  EXPECT_EQ(options, "XYNNNNNNNNNYN");
  EXPECT_EQ(StoredReportOptions(), "XYNNNNNNNNNYN");
}

TEST_F(ReportOptionsDialogTest, CancelAndEscapeChangeNothing) {
  for (const int way : {res::kIdcCancel, int{platform::kIdCancel}}) {
    std::string options = "XYYNNYYYYYNNY";
    ASSERT_TRUE(InOptions(options, [&](gui::Hwnd dialog) {
      Check(dialog, res::kIdcReportStatistics, false);
      Check(dialog, res::kIdcReportOwner, true);
      Press(dialog, way);
    }));
    EXPECT_EQ(options, "XYYNNYYYYYNNY");
    EXPECT_EQ(StoredReportOptions(), "absent");
  }
}

TEST_F(ReportOptionsDialogTest, Screenshot) {
  std::string options = "XYYNNYYYYYNNY";
  ASSERT_TRUE(InOptions(options, [&](gui::Hwnd dialog) {
    EXPECT_TRUE(test::SaveDialogScreenshot(dialog, "ReportOptions"));
  }));
}

}  // namespace
}  // namespace voldex
