#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"

// The help engine: shows topics of a help book (help_book.h) in a help
// window, or as one page in the desktop's web browser.
namespace platform::gui {

// The commands of a help call.
enum HelpCommand : unsigned {
  kHelpContext = 0x0001,      // the topic with the context number in data
  kHelpQuit = 0x0002,         // close the help window
  kHelpContents = 0x0003,     // the contents topic
  kHelpSetContents = 0x0005,  // make the topic in data the contents topic
  kHelpKey = 0x0101,          // the topic with this keyword
  kHelpPartialKey = 0x0105,   // the index, searched for this text
};

// One help call as the engine receives it.
struct HelpRequest {
  Hwnd owner = 0;
  std::string helpFile;  // as the caller named it, Windows-1252
  unsigned command = 0;
  std::uint32_t data = 0;  // the context number of kHelpContext and kHelpSetContents
  std::string key;         // the keyword of kHelpKey and kHelpPartialKey, Windows-1252
};

// Answers help calls. Tests put one in that records the calls.
class HelpEngine {
 public:
  virtual ~HelpEngine() = default;
  virtual bool Help(const HelpRequest& request) = 0;
};

// Installs the engine that ShowHelpFile uses; nullptr puts the desktop's
// back. The caller keeps ownership.
void SetHelpEngine(HelpEngine* engine);
HelpEngine& HelpEngines();

// Where the desktop's engine shows topics: in its own help window (one,
// reused), or in the web browser as a page exported from the book. It starts
// as the environment variable VOLDEX_HELP says: "browser" for the browser.
enum class HelpDisplay { kWindow, kBrowser };
void SetHelpDisplay(HelpDisplay display);
HelpDisplay CurrentHelpDisplay();

// The help file a name stands for: an absolute host path as it is; a DOS
// path through the drive namespace; a bare name in the current DOS directory,
// else in the program's directory (ProgramDirectory of modules.h).
std::optional<std::filesystem::path> LocateHelpFile(std::string_view helpFile);

// The help call for commands with a number (or none). Answers false when the
// help file cannot be read (the desktop's engine then says so in a message
// box) or the command is unknown.
bool ShowHelpFile(Hwnd owner, std::string_view helpFile, unsigned command, std::uint32_t data);
// The help call for commands with a keyword.
bool ShowHelpFile(Hwnd owner, std::string_view helpFile, unsigned command, std::string_view key);

}  // namespace platform::gui
