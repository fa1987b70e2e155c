/*
 * Carries plain text between the program and the host's clipboard. Setting text drops the carriage
 * returns and then converts to a QString; getting text converts back first and then restores them.
 * The free functions go through the installed service, or through the Qt one when none is
 * installed.
 */
#include "platform/gui/services/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui {

namespace {

// The line ends of the two sides: "\r\n" becomes "\n" for the host, and
// every "\n" not after "\r" becomes "\r\n" for the program.
std::string ToHostLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\r" elsewhere is kept: "a\r\nb\rc" becomes "a\nb\rc".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::string ToProgramLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Looking back in the input keeps existing pairs from being doubled: "a\nb\r\n" becomes
    // "a\r\nb\r\n".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

QClipboard* HostClipboard() {
  // Without an application object the answer is null, which SetText reports as false and GetText
  // as no text.
  return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

// The clipboard of the desktop the application runs on.
class SystemClipboard : public ClipboardService {
 public:
  bool SetText(std::string_view text) override {
    QClipboard* clipboard = HostClipboard();
    if (clipboard == nullptr) return false;
    clipboard->setText(qt::ToQString(ToHostLineEnds(text)));
    return true;
  }

  std::optional<std::string> GetText() override {
    const QClipboard* clipboard = HostClipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return ToProgramLineEnds(qt::FromQString(data->text()));
  }
};

SystemClipboard systemClipboard;
ClipboardService* installedService = nullptr;

ClipboardService& Service() {
  return installedService != nullptr ? *installedService : systemClipboard;
}

}  // namespace

void SetClipboardService(ClipboardService* service) {
  // Only the pointer is kept, so the service must outlive its installation.
  installedService = service;
}

bool SetClipboardText(std::string_view text) {
  return Service().SetText(text);
}

std::optional<std::string> GetClipboardText() {
  return Service().GetText();
}

}  // namespace platform::gui
