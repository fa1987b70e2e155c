/*
 * Opens the printer setup over scripted printers and checks which printer it selects, what it
 * writes to WIN.INI and which message boxes it shows. PrinterSetup blocks in its own modal loop,
 * so a test hands its step to InPrinterSetup, which queues a timer that waits for the dialog, runs
 * the step and cancels a dialog left open. Tests install their printers before that call and check
 * the recorded results after it. The last tests check the choice of a printer settings command
 * without any dialog.
 */
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/messages/message_numbers.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/profile/private_profile.h"
#include "reports/printing/printer_settings_program.h"
#include "resources/command_ids.h"
#include "resources/strings/message_strings.h"
#include "tests/gui/scoped_search_path.h"
#include "tests/reports/print_job_fixture.h"
#include "tests/ui/recording_starter.h"

namespace voldex::test {
namespace {

namespace res = resources;

// "(none)" stands for a missing device entry, which is how a test sees that nothing was written.
std::string WinIniDevice() {
  return platform::profile::GetPrivateProfileString("windows", "device", "(none)", 255, "WIN.INI");
}

// The printer setup over the scripted printers, the step run inside its
// modal loop once it shows; a dialog the step left open is cancelled.
class PrinterSetupTest : public PrintJobTest {
 protected:
  // Takes away the printer Laser and the host's default, so that the list holds what Install adds
  // and a test without Install has no printer.
  PrinterSetupTest() {
    printers_.Remove("Laser");
    printers_.SetHostDefault("");
  }

  void Install(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddPrinter(name, PageOfLines(kFont, 60));
  }

  // Answers whether a dialog came; leftOpen_ tells whether the step left
  // it open.
  bool InPrinterSetup(const std::function<void(gui::Hwnd)>& step) {
    struct Run {
      std::function<void(gui::Hwnd)> step;
      gui::Hwnd owner = 0;
      bool over = false;
      bool came = false;
      bool leftOpen = false;
    };
    auto run = std::make_shared<Run>(Run{step, owner_.handle()});
    // The function holds a pointer to itself in order to queue itself again. That cycle would keep
    // it and Run alive for good, so it is broken by hand once the pending messages are processed.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [run, poll] {
      // PrinterSetup may return without a dialog, as when no printer is installed; over then ends
      // the polling.
      if (run->over) return;
      const gui::Hwnd dialog = DialogWithFocus(run->owner);
      if (dialog == 0) {
        QTimer::singleShot(0, *poll);
        return;
      }
      run->came = true;
      run->step(dialog);
      // A dialog the step ended is gone by the next turn of the loop.
      QTimer::singleShot(0, [run, dialog] {
        if (!gui::IsWindow(dialog)) return;
        run->leftOpen = true;
        Press(dialog, platform::kIdCancel);
      });
    };
    QTimer::singleShot(0, *poll);
    PrinterSetup(owner_.handle());
    // The order matters: over stops a poll still waiting, then the pending timers run out, and
    // after that the function they would call is cleared.
    run->over = true;
    gui::ProcessPendingMessages();
    *poll = nullptr;
    leftOpen_ = run->leftOpen;
    return run->came;
  }

  bool leftOpen_ = false;

  // Goes up from the focused window to the first dialog that is not the owner, since the owner may
  // be a dialog of the same class. With the focus elsewhere it answers 0 and the poll tries again.
  static gui::Hwnd DialogWithFocus(gui::Hwnd owner) {
    for (gui::Hwnd w = gui::GetFocus(); w != 0; w = gui::GetParent(w)) {
      if (w != owner && gui::GetClassName(w) == gui::kDialogClass) return w;
    }
    return 0;
  }
  // SendMessage returns after the command is handled, so the step sees its effect on the next
  // line.
  static void Press(gui::Hwnd dialog, int id) {
    gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }
  static gui::ListBox Printers(gui::Hwnd dialog) {
    return gui::ListBox(gui::GetDlgItem(dialog, res::kIdcPrinterList));
  }
  static std::string Selected(gui::Hwnd dialog) {
    const int selected = Printers(dialog).CurSel();
    return selected >= 0 ? Printers(dialog).Text(selected) : "(none)";
  }
};

// One set-up and the printer expected to be selected; "(none)" is what Selected gives for no
// selection.
struct SelectionCase {
  const char* name;
  std::vector<std::string> printers;
  const char* device;  // WIN.INI's; nullptr for none
  const char* hostDefault;
  const char* selected;
};

class PrinterSetupSelectionTest : public PrinterSetupTest,
                                  public testing::WithParamInterface<SelectionCase> {};

TEST_P(PrinterSetupSelectionTest, SelectsTheDefaultPrinter) {
  Install(GetParam().printers);
  printers_.SetHostDefault(GetParam().hostDefault);
  if (GetParam().device != nullptr) {
    ASSERT_TRUE(gui::SetDefaultPrinterDevice(GetParam().device));
  }
  std::string selected;
  ASSERT_TRUE(InPrinterSetup([&selected](gui::Hwnd dialog) { selected = Selected(dialog); }));
  EXPECT_EQ(selected, GetParam().selected);
}

// The text before the first comma is matched as the start of a listed name, whatever its case:
// "Laser Wr" finds Laser Writer and "Alp" finds Alpha, the first entry. "Ink" must give Ink and
// not Inkjet, and "Plotter", which matches nothing, leaves the list without a selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterSetupSelectionTest,
    testing::Values(
        SelectionCase{
            "ByName", {"Inkjet", "Laser Writer"}, "Laser Writer,CUPS,CUPS:", "", "Laser Writer"},
        SelectionCase{"WhateverTheCase",
                      {"Inkjet", "Laser Writer"},
                      "laser WRITER,CUPS,CUPS:",
                      "",
                      "Laser Writer"},
        SelectionCase{"ANameCutShort", {"Inkjet", "Laser Writer"}, "Laser Wr", "", "Laser Writer"},
        SelectionCase{"TheFirstByGoingRound", {"Alpha", "Beta"}, "Alp,CUPS,CUPS:", "", "Alpha"},
        SelectionCase{
            "TheVeryNameBeforeALongerOne", {"Ink", "Inkjet"}, "Ink,CUPS,CUPS:", "", "Ink"},
        SelectionCase{
            "NoneWhenGone", {"Inkjet", "Laser Writer"}, "Plotter,CUPS,CUPS:", "", "(none)"},
        SelectionCase{"TheHostsDefaultWithoutWinIni",
                      {"Inkjet", "Laser Writer"},
                      nullptr,
                      "Inkjet",
                      "Inkjet"},
        SelectionCase{"NoneWithoutAnyDefault", {"Inkjet", "Laser Writer"}, nullptr, "", "(none)"}),
    [](const testing::TestParamInfo<SelectionCase>& param) { return param.param.name; });

TEST_F(PrinterSetupTest, ListsThePrintersSortedWithTheDefaultSelected) {
  Install({"Laser Writer", "Inkjet"});
  printers_.SetHostDefault("Laser Writer");
  std::vector<std::string> listed;
  ASSERT_TRUE(InPrinterSetup([&listed](gui::Hwnd dialog) {
    for (int i = 0; i < Printers(dialog).Count(); ++i) listed.push_back(Printers(dialog).Text(i));
    EXPECT_EQ(gui::GetWindowText(dialog), "Printer Setup");
    EXPECT_EQ(Selected(dialog), "Laser Writer");
    EXPECT_TRUE(SaveDialogScreenshot(dialog, "PRINTERSETUP"));
  }));
  EXPECT_EQ(listed, (std::vector<std::string>{"Inkjet", "Laser Writer"}));
}

TEST_F(PrinterSetupTest, OkMakesTheSelectedPrinterTheDefault) {
  Install({"Inkjet", "Laser Writer"});
  printers_.SetHostDefault("Inkjet");
  ASSERT_TRUE(InPrinterSetup([](gui::Hwnd dialog) {
    // Index 1 of the sorted list is Laser Writer, not the default selected at the start.
    Printers(dialog).SetCurSel(1);
    Press(dialog, res::kIdcPrinterOk);
  }));
  EXPECT_FALSE(leftOpen_);
  EXPECT_EQ(WinIniDevice(), "Laser Writer,CUPS,CUPS:");
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_TRUE(gui::IsWindowEnabled(owner_.handle()));
}

TEST_F(PrinterSetupTest, OkWithoutASelectionSaysSoAndStays) {
  Install({"Inkjet", "Laser Writer"});
  ASSERT_TRUE(InPrinterSetup([](gui::Hwnd dialog) {
    // With no selection OK must neither write WIN.INI nor end the dialog; leftOpen_ shows that the
    // fixture had to cancel it.
    Printers(dialog).SetCurSel(-1);
    Press(dialog, res::kIdcPrinterOk);
  }));
  EXPECT_TRUE(leftOpen_);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "No printer selected !");
  EXPECT_EQ(boxes_.shown()[0].caption, "Print Error");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbOk | platform::kMbIconStop);
  EXPECT_EQ(WinIniDevice(), "(none)");
}

TEST_F(PrinterSetupTest, EscapeChangesNothing) {
  Install({"Inkjet", "Laser Writer"});
  ASSERT_TRUE(gui::SetDefaultPrinterDevice("Inkjet,CUPS,CUPS:"));
  ASSERT_TRUE(InPrinterSetup([](gui::Hwnd dialog) {
    Printers(dialog).SetCurSel(1);
    // A real key sent to the list, so the way from the key to the dialog's cancel is tried too.
    QTest::keyClick(KeysOf(gui::GetDlgItem(dialog, res::kIdcPrinterList)), Qt::Key_Escape);
  }));
  EXPECT_FALSE(leftOpen_);
  EXPECT_EQ(WinIniDevice(), "Inkjet,CUPS,CUPS:");
}

TEST_F(PrinterSetupTest, SetupShowsTheSelectedPrintersProperties) {
  Install({"Inkjet", "Laser Writer"});
  ASSERT_TRUE(InPrinterSetup([](gui::Hwnd dialog) {
    Press(dialog, res::kIdcPrinterProperties);  // nothing selected: nothing shown
    Printers(dialog).SetCurSel(1);
    Press(dialog, res::kIdcPrinterProperties);
  }));
  EXPECT_EQ(printers_.propertiesShown(), std::vector<std::string>{"Laser Writer"});
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(PrinterSetupTest, SetupOfAPrinterGoneMeanwhileShowsMessage1022) {
  Install({"Inkjet", "Laser Writer"});
  ASSERT_TRUE(InPrinterSetup([this](gui::Hwnd dialog) {
    Printers(dialog).SetCurSel(0);
    // Removed after the list was filled, so the dialog still offers a printer that the host no
    // longer has.
    printers_.Remove("Inkjet");
    Press(dialog, res::kIdcPrinterProperties);
  }));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, res::LoadStringResource(kMsgPrinterDriverError));
  EXPECT_EQ(boxes_.shown()[0].caption, res::LoadStringResource(kMsgPrinterDriverError + 1));
}

TEST_F(PrinterSetupTest, IsNotOpenedTwice) {
  Install({"Inkjet"});
  int dialogs = 0;
  // A nested modal dialog would hold this step up, so the test gets on only because the second
  // call returns.
  ASSERT_TRUE(InPrinterSetup([this, &dialogs](gui::Hwnd) {
    ++dialogs;
    // Returns at once instead of opening a second dialog.
    PrinterSetup(owner_.handle());
  }));
  EXPECT_EQ(dialogs, 1);
}

TEST_F(PrinterSetupTest, WithoutAnyPrinterShowsMessage1020Instead) {
  EXPECT_FALSE(InPrinterSetup([](gui::Hwnd) {}));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "There is no printer installed");
  EXPECT_EQ(boxes_.shown()[0].caption, "Function not available");
}

TEST_F(PrinterSetupTest, ControlStartsTheDesktopsPrinterSettingsWhenInstalled) {
  Install({"Inkjet"});
  RecordingStarter starter;
  ScopedSearchPath path;
  // The same press is tried twice: without a settings program it does nothing, not even show a
  // box, and with the script on the search path it starts it.
  const auto pressControl = [](gui::Hwnd dialog) { Press(dialog, res::kIdcPrinterControl); };
  ASSERT_TRUE(InPrinterSetup(pressControl));
  EXPECT_TRUE(starter.started.empty());
  path.AddScript("gnome-control-center", "exit 0");
  ASSERT_TRUE(InPrinterSetup(pressControl));
  EXPECT_EQ(starter.started, std::vector<std::string>{"gnome-control-center printers"});
  EXPECT_TRUE(boxes_.shown().empty());
}

struct SettingsCase {
  const char* name;
  std::vector<std::string> installed;
  std::optional<std::string> command;
};

class PrinterSettingsTest : public testing::TestWithParam<SettingsCase> {};

// PrinterSettingsCommand asks through the predicate, so no program has to be installed or found.
TEST_P(PrinterSettingsTest, StartsTheFirstPrinterSettingsInstalled) {
  const auto installed = [](std::string_view name) {
    return std::ranges::find(GetParam().installed, name) != GetParam().installed.end();
  };
  EXPECT_EQ(PrinterSettingsCommand(installed), GetParam().command);
}

// TheCupsTool lists gnome-control-center first and still expects system-config-printer: the order
// of preference is the function's own, not that of the installed list.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterSettingsTest,
    testing::Values(SettingsCase{"TheCupsTool",
                                 {"gnome-control-center", "system-config-printer"},
                                 "system-config-printer"},
                    SettingsCase{
                        "Gnome", {"gnome-control-center"}, "gnome-control-center printers"},
                    SettingsCase{"Kde", {"systemsettings"}, "systemsettings kcm_printer_manager"},
                    SettingsCase{"OlderKde", {"kcmshell5"}, "kcmshell5 kcm_printer_manager"},
                    SettingsCase{"None", {"xterm"}, std::nullopt}),
    [](const testing::TestParamInfo<SettingsCase>& param) { return param.param.name; });

}  // namespace
}  // namespace voldex::test
