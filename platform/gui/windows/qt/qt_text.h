#pragma once

// Private to the windowing layer: the crossing between the program's
// Windows-1252 texts and Qt's strings.
#include <QString>

#include <string>
#include <string_view>

namespace platform::gui::qt {

QString ToQString(std::string_view windowsText);
std::string FromQString(const QString& text);

}  // namespace platform::gui::qt
