/*
 * Lets the user edit a font choice in a modal dialog and writes it back only on OK. The
 * constructor fills the controls from the starting choice and keeps that choice, its host family
 * and its size in points for later comparison or fallback. Chosen lays the state of the controls
 * over a copy of the start. The sample and the final answer both come from Chosen, so the sample
 * is drawn from the values that OK would return.
 */
#include "platform/gui/services/qt/qt_font_dialog.h"

// The font chooser: face, style, size, the effects strike-out and
// underline, and a text colour from the sixteen colours of the system
// palette, with a sample. Qt's own font dialog offers no colour, so the
// layer has a small one of its own.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include <array>
#include <cstdlib>

#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/drawing/qt/qt_font.h"
#include "platform/gui/windows/qt/owner_window.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui::qt {

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kBold = 700;
constexpr int kNormal = 400;

// a * b / c rounded to the nearest whole number, for values not negative.
int ScaleRounded(int a, int b, int c) {
  // Adding half the divisor turns truncation into rounding: 13 dots to points is (936 + 48) / 96 =
  // 10, where plain division gives 9. A negative product would round wrongly, so PointsOfHeight
  // drops the sign first.
  return (a * b + c / 2) / c;
}

// Whole points, as the chooser lists them.
int PointsOfHeight(int height) {
  return ScaleRounded(std::abs(height), kPointsPerInch, kDotsPerInch);
}

int HeightOfPoints(int points) {
  // Negative heights measure the characters without the leading above them, as in Windows fonts.
  // 10 points give (960 + 36) / 72 = 13, so -13. Whole points survive the way back through
  // PointsOfHeight, since rounding to dots is off by at most a third of a dot, a quarter of a
  // point.
  return -ScaleRounded(points, kDotsPerInch, kPointsPerInch);
}

struct NamedColour {
  const char* name;
  Colour colour;
};

constexpr std::array<NamedColour, 16> kTextColours = {{
    {"Black", Rgb(0, 0, 0)},
    {"Maroon", Rgb(128, 0, 0)},
    {"Green", Rgb(0, 128, 0)},
    {"Olive", Rgb(128, 128, 0)},
    {"Navy", Rgb(0, 0, 128)},
    {"Purple", Rgb(128, 0, 128)},
    {"Teal", Rgb(0, 128, 128)},
    {"Gray", Rgb(128, 128, 128)},
    {"Silver", Rgb(192, 192, 192)},
    {"Red", Rgb(255, 0, 0)},
    {"Lime", Rgb(0, 255, 0)},
    {"Yellow", Rgb(255, 255, 0)},
    {"Blue", Rgb(0, 0, 255)},
    {"Fuchsia", Rgb(255, 0, 255)},
    {"Aqua", Rgb(0, 255, 255)},
    {"White", Rgb(255, 255, 255)},
}};

// Only suggestions: the size box is editable and also takes sizes between these.
constexpr std::array<int, 16> kListedSizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                              20, 22, 24, 26, 28, 36, 48, 72};

// The values are row numbers of the style box, so their order must match the items added to it.
enum StyleIndex { kRegular, kItalic, kBoldStyle, kBoldItalic };

// The controls are children of the dialog, which deletes them; the raw pointers only reach them.
class FontChooserDialog : public QDialog {
 public:
  FontChooserDialog(QWidget* parent, const FontChoice& start) : QDialog(parent), start_(start) {
    setObjectName("fontChooser");
    setWindowTitle(tr("Font"));

    face_ = new QFontComboBox(this);
    face_->setObjectName("face");
    face_->setCurrentFont(QFont(QString::fromStdString(HostFontFamily(start.font.face))));
    // Read back from the box rather than from the mapped name, since the box may settle on another
    // family. Chosen can then tell a real change by the user from that substitution.
    startFamily_ = face_->currentFont().family();

    style_ = new QComboBox(this);
    style_->setObjectName("style");
    style_->addItems({tr("Regular"), tr("Italic"), tr("Bold"), tr("Bold Italic")});
    // The box knows just two weights, so 600 and above show as bold and the rest as regular; a
    // starting 600 is answered as 700 and a 500 as 400.
    const bool bold = start.font.weight >= 600;
    style_->setCurrentIndex(bold ? (start.font.italic ? kBoldItalic : kBoldStyle)
                                 : (start.font.italic ? kItalic : kRegular));

    size_ = new QComboBox(this);
    size_->setObjectName("size");
    size_->setEditable(true);
    size_->setValidator(new QIntValidator(1, 999, size_));
    for (const int points : kListedSizes) size_->addItem(QString::number(points));
    // A height other than 0 wins over the point size. Without one, tenths are rounded to whole
    // points: 105 gives (105 + 5) / 10 = 11.
    startPoints_ = start.font.height != 0 ? PointsOfHeight(start.font.height)
                                          : ScaleRounded(start.pointSizeTenths, 1, 10);
    // Sets the text of the editable box, so a size missing from the list, such as 13, shows too.
    size_->setCurrentText(QString::number(startPoints_));

    strikeOut_ = new QCheckBox(tr("Stri&keout"), this);
    strikeOut_->setObjectName("strikeOut");
    strikeOut_->setChecked(start.strikeOut);
    underline_ = new QCheckBox(tr("&Underline"), this);
    underline_->setObjectName("underline");
    underline_->setChecked(start.font.underline);

    colour_ = new QComboBox(this);
    colour_->setObjectName("colour");
    for (const NamedColour& named : kTextColours) {
      colour_->addItem(tr(named.name), QVariant::fromValue(named.colour));
    }
    int colourIndex = colour_->findData(QVariant::fromValue(start.colour));
    if (colourIndex < 0) {
      // A colour chosen elsewhere stays on offer.
      colour_->addItem(tr("Custom"), QVariant::fromValue(start.colour));
      colourIndex = colour_->count() - 1;
    }
    colour_->setCurrentIndex(colourIndex);

    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
    sample_->setObjectName("sample");
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(48);

    auto* fontForm = new QFormLayout;
    fontForm->addRow(tr("&Font:"), face_);
    fontForm->addRow(tr("Font st&yle:"), style_);
    fontForm->addRow(tr("&Size:"), size_);
    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsForm = new QFormLayout(effects);
    effectsForm->addRow(strikeOut_);
    effectsForm->addRow(underline_);
    effectsForm->addRow(tr("&Color:"), colour_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fontForm);
    layout->addWidget(effects);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    // Connected only after the controls have been made and filled. ShowSample reads all of them
    // through Chosen, so a signal during the setup would reach pointers not yet set.
    connect(face_, &QFontComboBox::currentFontChanged, this, [this] { ShowSample(); });
    connect(style_, &QComboBox::currentIndexChanged, this, [this] { ShowSample(); });
    connect(size_, &QComboBox::currentTextChanged, this, [this] { ShowSample(); });
    connect(strikeOut_, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(underline_, &QCheckBox::toggled, this, [this] { ShowSample(); });
    connect(colour_, &QComboBox::currentIndexChanged, this, [this] { ShowSample(); });
    // No signal has reached ShowSample so far, so the first sample is drawn by hand.
    ShowSample();
  }

  FontChoice Chosen() const {
    // Starting from the copy carries over the fields that have no control here.
    FontChoice chosen = start_;
    // The program's face name stays unless the user picked another family.
    if (face_->currentFont().family() != startFamily_) {
      chosen.font.face = FromQString(face_->currentFont().family());
    }
    const int style = style_->currentIndex();
    chosen.font.weight = style == kBoldStyle || style == kBoldItalic ? kBold : kNormal;
    chosen.font.italic = style == kItalic || style == kBoldItalic;
    chosen.font.underline = underline_->isChecked();
    chosen.strikeOut = strikeOut_->isChecked();
    const int points = ChosenPoints();
    // Height and point size are both set from the same whole points, so they agree: 12 points give
    // -16 and 120 tenths.
    chosen.font.height = HeightOfPoints(points);
    chosen.pointSizeTenths = points * 10;
    // The colour comes from the item's data, not its name, so the added custom entry works like
    // the listed ones.
    chosen.colour = colour_->currentData().value<Colour>();
    return chosen;
  }

 private:
  // A size that is no number keeps the one the chooser started with.
  int ChosenPoints() const {
    bool number = false;
    const int points = size_->currentText().toInt(&number);
    // The validator still allows an empty box while the user types, and the sample is redrawn at
    // that moment; the starting size stands in until there is a number above 0.
    return number && points > 0 ? points : startPoints_;
  }

  void ShowSample() {
    const FontChoice chosen = Chosen();
    QFont font = ToQFont(chosen.font);
    // Strike-out lies outside the font record that ToQFont is given, so it is added here.
    font.setStrikeOut(chosen.strikeOut);
    sample_->setFont(font);
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(chosen.colour));
    sample_->setPalette(palette);
  }

  FontChoice start_;
  QString startFamily_;
  int startPoints_ = 0;
  QFontComboBox* face_;
  QComboBox* style_;
  QComboBox* size_;
  QCheckBox* strikeOut_;
  QCheckBox* underline_;
  QComboBox* colour_;
  QLabel* sample_;
};

class QtFontDialogService : public FontDialogService {
 public:
  bool ChooseFont(Hwnd owner, FontChoice& choice) override {
    FontChooserDialog dialog(OwnerWindow(owner), choice);
    // Cancelling leaves the caller's choice untouched. The dialog is a local object, so its
    // controls still exist when Chosen reads them after exec has returned.
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.Chosen();
    return true;
  }
};

}  // namespace

FontDialogService& QtFontDialogs() {
  static QtFontDialogService service;
  return service;
}

}  // namespace platform::gui::qt
