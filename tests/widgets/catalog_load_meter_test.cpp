#include "widgets/meter/catalog_load_meter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "tests/support/catalog_builder.h"
#include "tests/widgets/meter_pixels.h"

namespace voldex {
namespace {

using platform::gui::Hwnd;
using platform::gui::LParam;
using platform::gui::WParam;
using test::RawCatalog;

constexpr unsigned kLetter = platform::gui::kWmUser + 1;

// A window that counts the letters posted to it, and on each one notes the
// meter windows there are.
class PostBox : public platform::gui::WindowObject {
 public:
  struct SeenMeter {
    std::string title;
    Hwnd owner;
    bool visible;
  };

  PostBox() {
    OnMessage(kLetter, [this](WParam, LParam) {
      ++delivered;
      NoteMeters();
      return 0;
    });
    Create(platform::gui::kWindowObjectClass, "Post box", 0, {0, 0, 10, 10}, 0, 0);
  }

  void Post() const { platform::gui::PostMessage(handle(), kLetter, 0, 0); }

  int delivered = 0;
  std::vector<SeenMeter> meters;

 private:
  // Handles are small numbers, so all of them can be looked at.
  void NoteMeters() {
    for (unsigned window = 1; window <= 0xFFFF; ++window) {
      const auto hwnd = static_cast<Hwnd>(window);
      if (platform::gui::IsWindow(hwnd) &&
          platform::gui::GetClassName(hwnd) == MeterWindow::kClassName) {
        meters.push_back({platform::gui::GetWindowText(hwnd), platform::gui::GetParent(hwnd),
                          platform::gui::IsWindowVisible(hwnd)});
      }
    }
  }
};

// Notes every value the loader gives the meter, and how many letters had
// been delivered by then.
class RecordingMeter : public MeterWindow {
 public:
  explicit RecordingMeter(const PostBox& box) : MeterWindow(0, "Reading catalog..."), box_(box) {}

  void SetMeterValue(int percent) override {
    values.push_back(percent);
    deliveredBefore.push_back(box_.delivered);
    MeterWindow::SetMeterValue(percent);
  }

  std::vector<int> values;
  std::vector<int> deliveredBefore;

 private:
  const PostBox& box_;
};

class CatalogLoadMeterTest : public test::CatalogFileTest {
 protected:
  // One volume of 200 files in 75-byte records: each record read moves the
  // file position by half a per cent, so every step to 95 comes; 100 never
  // does, since the percentage read never exceeds it.
  static std::string TwoHundredFiles() {
    RawCatalog raw;
    raw.S().V({.id = "DISK1", .fileCount = 200}).W("").P("[root]", 0);
    for (int i = 0; i < 200; ++i) raw.F({"FILE" + std::to_string(i), 0, i, "described"});
    return raw.bytes();
  }
};

TEST_F(CatalogLoadMeterTest, NeedleFollowsTheLoadStepByStepWithMessagesHandledBetween) {
  PutCatalog(TwoHundredFiles());
  PostBox box;
  RecordingMeter meter(box);
  ASSERT_TRUE(meter.Create());
  box.Post();

  ASSERT_EQ(LoadCatalog(catalog_, FollowOnMeter(meter)), LoadResult{});
  ASSERT_EQ(catalog_.volumes.size(), 1u);

  std::vector<int> steps;
  for (int percent = 0; percent <= 95; percent += 5) steps.push_back(percent);
  EXPECT_EQ(meter.values, steps);
  ASSERT_GE(meter.deliveredBefore.size(), 2u);
  EXPECT_EQ(meter.deliveredBefore[0], 0);
  EXPECT_EQ(meter.deliveredBefore[1], 1) << "the letter waited until the load was over";
  // The window painted itself while the catalog loaded, and the needle
  // moved on what it showed.
  EXPECT_TRUE(meter.painted());
  EXPECT_EQ(meter.needleEnd(), test::ExpectedNeedleEnd(95));
  EXPECT_TRUE(test::SamePixels(*test::Shown(meter), *test::FreshMeterAt(95)));
}

TEST_F(CatalogLoadMeterTest, LoadWithMeterShowsReadingCatalogOverTheOwnerAndClosesIt) {
  PutCatalog(TwoHundredFiles());
  platform::gui::FrameWindow owner("Voldex");
  ASSERT_TRUE(owner.Create({0, 0, 300, 200}));
  PostBox box;
  box.Post();

  EXPECT_EQ(LoadCatalogWithMeter(catalog_, owner.handle()), LoadResult{});
  ASSERT_EQ(test::VolumeIds(catalog_), std::vector<std::string>{"DISK1"});
  EXPECT_EQ(catalog_.volumes.front()->FileCount(), 200);

  ASSERT_EQ(box.delivered, 1);
  ASSERT_EQ(box.meters.size(), 1u);
  EXPECT_EQ(box.meters[0].title, "Reading catalog...");
  EXPECT_EQ(box.meters[0].owner, owner.handle());
  EXPECT_TRUE(box.meters[0].visible);
  // No meter window is left: the class has none to keep it registered.
  EXPECT_TRUE(platform::gui::UnregisterWindowClass(MeterWindow::kClassName));
}

TEST_F(CatalogLoadMeterTest, LoadWithMeterAnswersTheLoadersError) {
  PutCatalog(RawCatalog().S().V({.id = "DISK1"}).W("").Bytes("X" + std::string(74, '\0')).bytes());
  EXPECT_EQ(LoadCatalogWithMeter(catalog_, 0), LoadResult{LoadOutcome::kUnknownRecordKind});
  EXPECT_TRUE(catalog_.volumes.empty());
  EXPECT_TRUE(platform::gui::UnregisterWindowClass(MeterWindow::kClassName));
}

}  // namespace
}  // namespace voldex
