#include "platform/gui/drawing/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <tuple>

#include "platform/gui/drawing/qt/qt_font.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui {
namespace {

// The dialogs' font at 96 dots per inch, by which every template was laid out.
constexpr Size kDialogBaseUnits{6, 13};
// The space a title bar keeps around its text and inside its buttons.
constexpr int kCaptionMargin = 8;

// The em height, in pixels, of a logical font of height 0.
constexpr int kDefaultEmPixels = 11;

enum class FaceKind { kSans, kSerif, kFixed, kOther };

struct KnownFace {
  std::string_view name;  // lower case
  FaceKind kind;
};

constexpr std::array kKnownFaces = {
    KnownFace{"", FaceKind::kSans},
    KnownFace{"ms sans serif", FaceKind::kSans},
    KnownFace{"ms shell dlg", FaceKind::kSans},
    KnownFace{"helv", FaceKind::kSans},
    KnownFace{"helvetica", FaceKind::kSans},
    KnownFace{"arial", FaceKind::kSans},
    KnownFace{"system", FaceKind::kSans},
    KnownFace{"small fonts", FaceKind::kSans},
    KnownFace{"ms serif", FaceKind::kSerif},
    KnownFace{"tms rmn", FaceKind::kSerif},
    KnownFace{"times", FaceKind::kSerif},
    KnownFace{"times new roman", FaceKind::kSerif},
    KnownFace{"roman", FaceKind::kSerif},
    KnownFace{"courier", FaceKind::kFixed},
    KnownFace{"courier new", FaceKind::kFixed},
    KnownFace{"fixedsys", FaceKind::kFixed},
    KnownFace{"terminal", FaceKind::kFixed},
};

// Metric-compatible stand-ins first, then fonts that every Debian desktop has.
constexpr std::array kSansFamilies = {"Liberation Sans", "Arimo", "DejaVu Sans"};
constexpr std::array kSerifFamilies = {"Liberation Serif", "Tinos", "DejaVu Serif"};
constexpr std::array kFixedFamilies = {"Liberation Mono", "Cousine", "DejaVu Sans Mono"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

FaceKind KindOf(std::string_view face) {
  const std::string lower = Lower(face);
  for (const KnownFace& known : kKnownFaces) {
    if (known.name == lower) {
      return known.kind;
    }
  }
  return FaceKind::kOther;
}

// The installed family of that name, whatever its letter case; empty when
// there is none.
QString InstalledFamily(const QString& name) {
  for (const QString& family : QFontDatabase::families()) {
    if (family.compare(name, Qt::CaseInsensitive) == 0) {
      return family;
    }
  }
  return {};
}

template <std::size_t N>
QString FirstInstalled(const std::array<const char*, N>& candidates) {
  for (const char* candidate : candidates) {
    if (QString family = InstalledFamily(QString::fromLatin1(candidate)); !family.isEmpty()) {
      return family;
    }
  }
  // Let the font matcher find the nearest to the first choice.
  return QString::fromLatin1(candidates.front());
}

QString HostFamily(std::string_view face) {
  static std::map<std::string, QString> cache;
  const std::string key = Lower(face);
  if (auto found = cache.find(key); found != cache.end()) {
    return found->second;
  }
  QString family;
  switch (KindOf(face)) {
    case FaceKind::kSerif:
      family = FirstInstalled(kSerifFamilies);
      break;
    case FaceKind::kFixed:
      family = FirstInstalled(kFixedFamilies);
      break;
    case FaceKind::kOther:
      family = InstalledFamily(qt::ToQString(face));
      if (family.isEmpty()) {
        family = FirstInstalled(kSansFamilies);
      }
      break;
    case FaceKind::kSans:
      family = FirstInstalled(kSansFamilies);
      break;
  }
  cache.emplace(key, family);
  return family;
}

QFont StyledFont(const Font& font, int pixelSize) {
  QFont qfont(HostFamily(font.face));
  qfont.setPixelSize(std::max(1, pixelSize));
  // The platform's weights (400 normal, 700 bold, 0 for "any") are the same
  // scale as Qt's.
  const int weight = font.weight == 0 ? 400 : std::clamp(font.weight, 1, 1000);
  qfont.setWeight(static_cast<QFont::Weight>(weight));
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setKerning(false);
  qfont.setStyleStrategy(QFont::NoAntialias);
  qfont.setHintingPreference(QFont::PreferFullHinting);
  return qfont;
}

// A positive height asks for the whole cell: the largest em size whose cell
// is no taller.
int EmPixelsForCell(const Font& font) {
  using Key = std::tuple<std::string, int, int, bool>;
  static std::map<Key, int> cache;
  const Key key{Lower(font.face), font.height, font.weight, font.italic};
  if (auto found = cache.find(key); found != cache.end()) {
    return found->second;
  }
  int pixels = font.height;
  while (pixels > 1 && QFontMetrics(StyledFont(font, pixels)).height() > font.height) {
    --pixels;
  }
  cache.emplace(key, pixels);
  return pixels;
}

int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

namespace qt {

QFont ToQFont(const Font& font) {
  if (font.height < 0) {
    return StyledFont(font, -font.height);
  }
  if (font.height == 0) {
    return StyledFont(font, kDefaultEmPixels);
  }
  return StyledFont(font, EmPixelsForCell(font));
}

}  // namespace qt

std::string HostFontFamily(std::string_view face) {
  return HostFamily(face).toStdString();
}

TextMetrics MeasureFont(const Font& font) {
  const QFontMetrics metrics(qt::ToQFont(font));
  return TextMetrics{metrics.height(), metrics.ascent(), metrics.descent(),
                     metrics.averageCharWidth(), std::max(0, metrics.leading())};
}

Size MeasureText(const Font& font, std::string_view text) {
  const QFontMetrics metrics(qt::ToQFont(font));
  return Size{metrics.horizontalAdvance(qt::ToQString(text)), metrics.height()};
}

int CaptionWidth(std::string_view caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // Title bars are about a line and a margin tall, their icon and buttons
  // square; the text keeps a margin at each end.
  const int square = metrics.height() + kCaptionMargin;
  return metrics.horizontalAdvance(qt::ToQString(caption)) + 4 * square + 2 * kCaptionMargin;
}

Size DialogBaseUnits() {
  return kDialogBaseUnits;
}

Rect DialogUnitsToPixels(const Rect& dialogUnits) {
  const int x = kDialogBaseUnits.width;
  const int y = kDialogBaseUnits.height;
  return Rect{MulDiv(dialogUnits.left, x, 4), MulDiv(dialogUnits.top, y, 8),
              MulDiv(dialogUnits.right, x, 4), MulDiv(dialogUnits.bottom, y, 8)};
}

}  // namespace platform::gui
