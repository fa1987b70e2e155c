#pragma once

#include <optional>
#include <string>
#include <string_view>

// The clipboard's plain text. Texts are Windows-1252 with lines ended by
// "\r\n" on the program's side; the host's clipboard holds Unicode lines
// ended by "\n", so texts copied in and out of other programs read as they
// should in both.
namespace platform::gui {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // Replaces the clipboard's contents; false when it cannot be used.
  virtual bool SetText(std::string_view text) = 0;
  // The text on the clipboard; nothing when it holds no text.
  virtual std::optional<std::string> GetText() = 0;
};

// Installs the service SetClipboardText and GetClipboardText use; nullptr
// puts the system clipboard back. The caller keeps ownership.
void SetClipboardService(ClipboardService* service);

bool SetClipboardText(std::string_view text);
std::optional<std::string> GetClipboardText();

}  // namespace platform::gui
