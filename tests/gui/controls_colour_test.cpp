// The control-colour request: each control asks its parent before it
// paints, naming itself and its kind, and paints its background with the
// brush and its text in the colour the parent answers; a dialog asks
// itself for its background.
#include <QImage>

#include <map>

#include "platform/gui/drawing/device_context.h"
#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

using gui::Hwnd;

// All different, so one pixel tells which brush or text colour reached the screen.
constexpr gui::Colour kStaticBrush = gui::Rgb(0, 160, 0);
constexpr gui::Colour kNavy = gui::Rgb(0, 0, 128);
constexpr gui::Colour kEditBrush = gui::Rgb(0, 128, 128);
constexpr gui::Colour kWhite = gui::Rgb(255, 255, 255);
constexpr gui::Colour kDialogBrush = gui::Rgb(200, 220, 240);

QRgb ToRgb(gui::Colour colour) {
  return qRgb(gui::RedOf(colour), gui::GreenOf(colour), gui::BlueOf(colour));
}

// True if at least one pixel has exactly this colour; the blended pixels at the edges of smoothed
// letters do not count. The mask drops the alpha byte, which can differ between the picture and
// qRgb.
bool Shows(const QImage& picture, gui::Colour colour) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if ((picture.pixel(x, y) & 0xFFFFFF) == (ToRgb(colour) & 0xFFFFFF)) return true;
    }
  }
  return false;
}

// Answers the requests of the static text 102 and the edit field 105 and
// of the dialog itself, the rest by default, and records who asked.
class ColourDialog : public RecordingDialog {
 public:
  // With answer false the dialog still records each request but replies 0, which means no answer,
  // so the same class also tests the default colours.
  explicit ColourDialog(bool answer) : RecordingDialog("Controls") {
    Answer(gui::kWmCtlColor, [this, answer](gui::WParam dcToken, gui::LParam who) {
      // The second parameter packs the asking window in its low word and the kind of control in
      // its high word.
      const Hwnd control = gui::LowWord(who);
      const unsigned kind = gui::HighWord(who);
      // Stored before any early return, so unanswered requests count too. Repeated requests from
      // one control share a single entry.
      asked[gui::GetDlgCtrlID(control)] = kind;
      gui::DeviceContext* dc = gui::ParamAs<gui::DeviceContext>(dcToken);
      if (!answer || dc == nullptr) return gui::LResult{0};
      // The dialog asks itself, so the handle is compared as well as the kind.
      if (kind == gui::kCtlColorDialog && control == handle()) {
        return gui::ControlColourAnswer({.colour = kDialogBrush});
      }
      if (gui::GetDlgCtrlID(control) == 102) {
        // The two halves of the answer travel separately: the text colour is set on the device
        // context, the brush is the return value.
        dc->SetTextColour(kNavy);
        return gui::ControlColourAnswer({.colour = kStaticBrush});
      }
      if (gui::GetDlgCtrlID(control) == 105) {
        dc->SetTextColour(kWhite);
        return gui::ControlColourAnswer({.colour = kEditBrush});
      }
      return gui::LResult{0};
    });
  }

  // The kind each control asked with, by control ID (the dialog's is 0).
  std::map<int, unsigned> asked;
};

class ControlColourTest : public testing::Test {
 protected:
  void Open(ColourDialog& dialog) { ASSERT_TRUE(ShowModeless(dialog)); }
  // Pending events are handled first. The grab then renders the widget at once, so the colour
  // request has been made by the time this returns.
  static QImage Paint(Hwnd window) {
    Settle();
    return ClientOf(window)->grab().toImage();
  }

  ScopedDialogTemplates templates_{kControlsDialog};
};

TEST_F(ControlColourTest, EachControlAsksWithItsKindBeforeItPaints) {
  ColourDialog dialog(false);
  Open(dialog);
  const std::map<int, unsigned> expected = {
      {102, gui::kCtlColorStatic}, {104, gui::kCtlColorListBox}, {105, gui::kCtlColorEdit},
      {106, gui::kCtlColorButton}, {110, gui::kCtlColorButton},  {510, gui::kCtlColorEdit}};
  for (const auto& [id, kind] : expected) {
    // Opening the dialog may already have painted everything; clearing leaves only the requests of
    // the control painted next.
    dialog.asked.clear();
    Paint(gui::GetDlgItem(dialog.handle(), id));
    EXPECT_EQ(dialog.asked, (std::map<int, unsigned>{{id, kind}})) << "control " << id;
  }
  Paint(dialog.handle());
  // Grabbing the dialog renders its children too, so only the dialog's own entry, ID 0, is
  // compared.
  EXPECT_EQ(dialog.asked[0], gui::kCtlColorDialog);
}

TEST_F(ControlColourTest, TheAnsweredBrushFillsTheBackgroundAndTheTextTakesTheAnsweredColour) {
  ColourDialog dialog(true);
  Open(dialog);
  // Wide letters with thick strokes, as Shows needs at least one pixel in the pure text colour.
  gui::SetDlgItemText(dialog.handle(), 102, "WWWW");
  gui::SetDlgItemText(dialog.handle(), 105, "WWWW");

  const QImage label = Paint(gui::GetDlgItem(dialog.handle(), 102));
  // Sampled near the bottom right corner, away from the letters, where only the background brush
  // shows.
  EXPECT_EQ(label.pixel(label.width() - 2, label.height() - 2) & 0xFFFFFF,
            ToRgb(kStaticBrush) & 0xFFFFFF);
  EXPECT_TRUE(Shows(label, kNavy));

  const QImage field = Paint(gui::GetDlgItem(dialog.handle(), 105));
  // Four pixels in from the right, to stay clear of the field's border.
  EXPECT_EQ(field.pixel(field.width() - 4, field.height() / 2) & 0xFFFFFF,
            ToRgb(kEditBrush) & 0xFFFFFF);
  EXPECT_TRUE(Shows(field, kWhite));

  // The dialog's own background, where no control lies.
  const QImage whole = Paint(dialog.handle());
  EXPECT_EQ(whole.pixel(whole.width() - 2, whole.height() - 2) & 0xFFFFFF,
            ToRgb(kDialogBrush) & 0xFFFFFF);
  EXPECT_TRUE(SaveDialogScreenshot(dialog.handle(), "dialog_controls_coloured"));
}

TEST_F(ControlColourTest, WithoutAnAnswerControlsKeepTheirColoursAndDialogsTheButtonFace) {
  ColourDialog dialog(false);
  Open(dialog);
  const QImage label = Paint(gui::GetDlgItem(dialog.handle(), 102));
  EXPECT_FALSE(Shows(label, kStaticBrush));
  const QImage whole = Paint(dialog.handle());
  // The button face is the grey 192, 192, 192.
  EXPECT_EQ(whole.pixel(whole.width() - 2, whole.height() - 2) & 0xFFFFFF,
            qRgb(192, 192, 192) & 0xFFFFFF);
  EXPECT_TRUE(SaveDialogScreenshot(dialog.handle(), "dialog_controls"));
}

// A static control of the black-frame style showed nothing at all.
TEST_F(ControlColourTest, ABlackFrameIsABlackOutlineWhateverTheParentAnswers) {
  ColourDialog dialog(true);
  Open(dialog);
  // Takes the ID 102 and a text on purpose: if the frame used the parent's answer or drew its
  // text, green or black would appear inside it.
  const Hwnd frame = gui::CreateWindow(gui::kStaticClass, "Text",
                                       gui::kWsChild | gui::kWsVisible | gui::kSsBlackFrame,
                                       {10, 10, 70, 30}, dialog.handle(), 102);
  ASSERT_NE(frame, 0);
  const QImage outline = Paint(frame);
  // The rectangle is given by its edges, right and bottom excluded: 70 - 10 by 30 - 10.
  ASSERT_EQ(outline.size(), QSize(60, 20));
  const QRgb black = qRgb(0, 0, 0) & 0xFFFFFF;
  for (const QPoint edge : {QPoint(0, 0), QPoint(30, 0), QPoint(59, 10), QPoint(30, 19),
                            QPoint(0, 10), QPoint(59, 19)}) {
    EXPECT_EQ(outline.pixel(edge) & 0xFFFFFF, black) << edge.x() << "," << edge.y();
  }
  // Drops one pixel on each side, 60 - 2 by 20 - 2, leaving what the outline encloses.
  const QImage inside = outline.copy(1, 1, 58, 18);
  EXPECT_FALSE(Shows(inside, gui::Rgb(0, 0, 0))) << "no text, no black inside";
  EXPECT_FALSE(Shows(inside, kStaticBrush)) << "not filled with the answered brush";
}

TEST(ControlColourAnswerTest, EveryBrushCrossesTheAnswerAndNothingElseReadsAsABrush) {
  // A black brush has colour value 0 and must still differ from the answer 0, so the answer has to
  // carry more than the colour. The hollow brush must keep its flag as well.
  for (const gui::Brush& brush :
       {gui::Brush{.colour = gui::Rgb(0, 0, 0)}, gui::Brush{.colour = gui::Rgb(255, 255, 255)},
        gui::Brush{.colour = gui::Rgb(0, 128, 128)}, gui::Brush{.colour = 0, .hollow = true}}) {
    const gui::LResult answer = gui::ControlColourAnswer(brush);
    EXPECT_NE(answer, 0) << "no brush answers as no answer";
    EXPECT_EQ(gui::BrushOfControlColourAnswer(answer), brush);
  }
  // A plain colour value such as 0x00FFFFFF must not be mistaken for a brush, nor may small
  // numbers or a value with all bits set.
  for (const gui::LResult other : {0, 1, -1, 0x00FFFFFF, 0x03000000}) {
    EXPECT_EQ(gui::BrushOfControlColourAnswer(other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace voldex::test
