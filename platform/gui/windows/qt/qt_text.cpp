/*
 * Converts text between Windows-1252 and Qt strings, going through UTF-8 both ways. Lengths are
 * passed along explicitly, so a zero character does not cut the text short.
 */
#include "platform/gui/windows/qt/qt_text.h"

#include "platform/text/codepage.h"

namespace platform::gui::qt {

QString ToQString(std::string_view windowsText) {
  const std::string utf8 = Cp1252ToUtf8(windowsText);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace platform::gui::qt
