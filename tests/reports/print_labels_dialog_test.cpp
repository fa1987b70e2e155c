// The disk label dialog: its list of the group's volumes, DLABEL.INP for
// the volumes chosen, the question and the start of DLABEL.EXE.
#include "reports/dialogs/print_labels_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window.h"
#include "reports/dialogs/disk_label_lines.h"
#include "resources/command_ids.h"
#include "tests/reports/report_dialog_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// One volume of the test catalog. Rows may stop before the last member, as a volume is in the
// group unless the row says otherwise.
struct LabelVolume {
  std::string id;
  std::string description;
  std::string group;
  std::string location;
  std::string owner;
  bool inGroup = true;
};

class PrintLabelsTest : public test::ReportDialogTest {
 protected:
  void SetUp() override {
    ReportDialogTest::SetUp();
    // HIDDEN sits third on purpose: it makes list positions and catalog numbers differ. Items 0 to
    // 4 of the list are volumes 1, 2, 4, 5 and 6.
    Put({{"ARCHIVE1", "Backups of 1995", "BACKUP", "SHELF", "ANNA"},
         {"GAMES", "Games and demos", "FUN", "BOX 2", "BEN"},
         {"HIDDEN", "Not in the group", "OTHER", "", "", false},
         {"PHOTOS", "Holiday pictures", "", "", ""},
         {"TOOLS", "Utilities", "WORK", "DESK", "CARL"},
         {"WORK", "", "WORK", "DESK", "DANA"}});
  }

  // Appends in the order given, and that order decides the numbers shown in the list.
  void Put(const std::vector<LabelVolume>& volumes) {
    for (const LabelVolume& v : volumes) {
      std::unique_ptr<Volume> volume = test::MakeVolume(v.id);
      volume->SetDescription(v.description);
      volume->SetGroup(v.group);
      volume->SetLocation(v.location);
      volume->SetOwner(v.owner);
      volume->inGroup = v.inGroup;
      catalog_.volumes.push_back(std::move(volume));
    }
  }

  // Runs the dialog with the step inside it; answers how it ended: kIdOk
  // after a run, kIdCancel when it was cancelled or the step left it open,
  // 0 when no dialog came.
  int InLabels(const std::function<void(gui::Hwnd)>& step) {
    // Stays 0 unless the dialog ran, so a test can tell a dialog that never came from one that was
    // cancelled.
    int result = 0;
    PrintLabelsDialog dialog(catalog_);
    const bool came = InModal([&] { result = dialog.Execute(host()); }, step);
    return came ? result : 0;
  }

  static gui::ListBox List(gui::Hwnd dialog) {
    return gui::ListBox(gui::GetDlgItem(dialog, res::kIdcLabelVolumes));
  }
  static std::vector<std::string> Lines(gui::Hwnd dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(dialog).Count(); ++i) lines.push_back(List(dialog).Text(i));
    return lines;
  }
  // Selects the list items, as clicks would, and presses Run.
  static void RunWith(gui::Hwnd dialog, const std::vector<int>& items) {
    // Adds to the selection in the order given, so a test can choose items out of list order.
    for (const int item : items) List(dialog).SetSel(true, item);
    Press(dialog, res::kIdcLabelRun);
  }

  std::filesystem::path InputFile() const { return InCurrentDirectory("DLABEL.INP"); }

  Catalog catalog_;
};

TEST_F(PrintLabelsTest, ListsTheGroupsVolumesWithTheirPlaceInTheCatalog) {
  std::vector<std::string> lines;
  std::string caption;
  ASSERT_TRUE(InModal([&] { ShowPrintLabels(host(), catalog_); },
                      [&](gui::Hwnd dialog) {
                        // Copied while the dialog is open, since its controls cannot be read after
                        // it closes.
                        lines = Lines(dialog);
                        caption = gui::GetWindowText(dialog);
                      }));
  EXPECT_EQ(caption, "Print Disklabels");
  // Builds the expected line: the id filled to 14 columns, the description up to column 70, the
  // number right-aligned in four columns and one blank. Id and description must fit their columns,
  // or the unsigned subtraction wraps to a huge count.
  const auto line = [](std::string id, std::string description, std::string number) {
    std::string text = id + std::string(14 - id.size(), ' ') + description;
    text += std::string(70 - text.size(), ' ') + number + ' ';
    return text;
  };
  // HIDDEN (third) is left out, and the others keep their numbers.
  EXPECT_EQ(lines, (std::vector<std::string>{line("ARCHIVE1", "Backups of 1995", "   1"),
                                             line("GAMES", "Games and demos", "   2"),
                                             line("PHOTOS", "Holiday pictures", "   4"),
                                             line("TOOLS", "Utilities", "   5"),
                                             line("WORK", "", "   6")}));
  // 70 columns of text, four of number and the closing blank.
  for (const std::string& text : lines) EXPECT_EQ(text.size(), 75u);
}

TEST_F(PrintLabelsTest, ThreeOfFiveChosenGiveThreeLinesInListOrder) {
  // The answer is set before the dialog runs, because the question comes up while the Run button
  // is being handled.
  boxes_.Answer(platform::kIdNo);
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) {
              RunWith(dialog, {4, 0, 3});
            }),
            platform::kIdOk)
      << "the dialog closes after the question";
  // Chosen as items 4, 0 and 3 but written as 0, 3 and 4. A tab follows each of the five fields,
  // the last one too, so WORK's empty description shows as two tabs in a row.
  EXPECT_EQ(test::ReadHostFile(InputFile()),
            "ARCHIVE1\tBackups of 1995\tBACKUP\tSHELF\tANNA\t\r\n"
            "TOOLS\tUtilities\tWORK\tDESK\tCARL\t\r\n"
            "WORK\t\tWORK\tDESK\tDANA\t\r\n");
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "File DLABEL.INP has been created ; run DLABEL now ?");
  EXPECT_EQ(boxes_.shown()[0].caption, "Print Disklabels");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbYesNo | platform::kMbIconQuestion);
  EXPECT_TRUE(starter_.started.empty()) << "No starts nothing";
}

TEST_F(PrintLabelsTest, EmptyGroupLocationAndOwnerEndTheLineInFourTabs) {
  boxes_.Answer(platform::kIdNo);
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) { RunWith(dialog, {2}); }), platform::kIdOk);
  // One tab closes the description, and the three empty fields after it add one each.
  EXPECT_EQ(test::ReadHostFile(InputFile()), "PHOTOS\tHoliday pictures\t\t\t\t\r\n");
}

TEST_F(PrintLabelsTest, RunWithNothingChosenWritesNothingAndStaysOpen) {
  // An older file shows that the choice is checked before the file is opened: opening it first for
  // writing would have emptied it.
  test::WriteHostFile(InputFile(), "the labels of last time\r\n");
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) { Press(dialog, res::kIdcLabelRun); }),
            platform::kIdCancel)
      << "the dialog stays open";
  EXPECT_EQ(test::ReadHostFile(InputFile()), "the labels of last time\r\n");
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(PrintLabelsTest, YesStartsTheLabelProgramAndSaysSoWhenItCannot) {
  // Makes the scripted starter report that the program was not found.
  starter_.result = gui::kStartFileNotFound;
  boxes_.Answer(platform::kIdYes);
  // The dialog closes although the program did not start, and the input file stays on disk.
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) { RunWith(dialog, {1}); }), platform::kIdOk);
  EXPECT_EQ(starter_.started, (std::vector<std::string>{"DLABEL.EXE"}));
  // The first box is the question, the second the failure.
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1].text, "Unable to run application DLABEL.EXE !");
  EXPECT_EQ(boxes_.shown()[1].caption, "Application error");
  EXPECT_TRUE(std::filesystem::exists(InputFile()));
}

TEST_F(PrintLabelsTest, OnThisHostTheLabelProgramIsNotThereAndTheUserIsTold) {
  gui::SetProgramStarter(nullptr);  // the host's own starts
  boxes_.Answer(platform::kIdYes);
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) { RunWith(dialog, {0}); }), platform::kIdOk);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1].text, "Unable to run application DLABEL.EXE !");
}

TEST_F(PrintLabelsTest, ALinkNamedLikeTheInputIsNotWrittenThrough) {
  const std::filesystem::path elsewhere = home_.home() / "precious.txt";
  test::WriteHostFile(elsewhere, "keep me");
  // The link stands where the dialog expects to write, so a plain open would follow it and replace
  // the text of the other file.
  std::filesystem::create_symlink(elsewhere, InputFile());
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) { RunWith(dialog, {0}); }), platform::kIdCancel)
      << "the dialog stays open";
  // The target keeps its text, and the single box shown is the refusal: the question about running
  // DLABEL is not reached.
  EXPECT_EQ(test::ReadHostFile(elsewhere), "keep me");
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "DLABEL.INP is a symbolic link or not a regular file; nothing was written to it.");
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
}

TEST_F(PrintLabelsTest, AnInputThatCannotBeCreatedIsSaidAndTheDialogStays) {
  // A directory of that name makes the creation fail whatever rights the tests run with.
  std::filesystem::create_directory(InputFile());
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) { RunWith(dialog, {0}); }), platform::kIdCancel)
      << "the dialog stays open";
  ASSERT_EQ(boxes_.shown().size(), 1u);
  // Only the caption is compared here, not the wording of the message.
  EXPECT_EQ(boxes_.shown()[0].caption, "Error");
}

TEST_F(PrintLabelsTest, CancelWritesNothing) {
  EXPECT_EQ(InLabels([&](gui::Hwnd dialog) {
              // A volume is chosen first, so it is the cancel and not an empty choice that keeps
              // the file from being written.
              List(dialog).SetSel(true, 0);
              Press(dialog, res::kIdcLabelCancel);
            }),
            platform::kIdCancel);
  EXPECT_FALSE(std::filesystem::exists(InputFile()));
}

TEST_F(PrintLabelsTest, Screenshot) {
  // The step presses nothing, so the dialog ends as cancelled; anything but 0 proves that it
  // opened and the step ran.
  EXPECT_NE(InLabels([&](gui::Hwnd dialog) {
              List(dialog).SetSel(true, 0);
              List(dialog).SetSel(true, 3);
              EXPECT_TRUE(test::SaveDialogScreenshot(dialog, "PrintLabels"));
            }),
            0);
}

TEST(DiskLabelLinesTest, ALineFindsItsVolumeByTheNumberInColumnsSeventyToSeventyThree) {
  Catalog catalog;
  for (const char* id : {"ONE", "TWO", "THREE"}) catalog.volumes.push_back(test::MakeVolume(id));
  // Fills columns 0 to 69, so whatever is appended begins at column 70, where the number is read.
  const std::string blanks(70, ' ');
  // The number may stand anywhere in its four columns, and the line may end early, as "  2" does.
  // With three volumes, 0, 4 and -1 name none, nor do blanks, letters or a line too short to reach
  // column 70.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {blanks + "   3 ", "THREE"}, {blanks + "1   ", "ONE"},   {blanks + "  2", "TWO"},
      {blanks + "    ", nullptr},  {blanks + "   0", nullptr}, {blanks + "   4", nullptr},
      {blanks + "  -1", nullptr},  {blanks + " abc", nullptr}, {"ONE", nullptr},
  };
  for (const auto& [line, id] : cases) {
    const Volume* volume = VolumeOfListLine(catalog, line);
    if (id == nullptr) {
      EXPECT_EQ(volume, nullptr) << "[" << line << "]";
    } else {
      // Stops here on null, as the id is read through the pointer next.
      ASSERT_NE(volume, nullptr) << "[" << line << "]";
      EXPECT_EQ(volume->Id(), id);
    }
  }
}

TEST(DiskLabelLinesTest, TheLongestDescriptionAndTheLastPlaceFitTheLine) {
  std::unique_ptr<Volume> volume = test::MakeVolume("LONGDISK");
  volume->SetDescription(std::string(51, 'd'));
  const std::string line = DiskLabelListLine(*volume, 1000);
  // The id and its blanks take 14 columns and the description 51, which leaves five blanks before
  // column 70. The number 1000 fills all four of its columns, and the closing blank makes 75.
  EXPECT_EQ(line, "LONGDISK      " + std::string(51, 'd') + "     1000 ");
}

}  // namespace
}  // namespace voldex
