#pragma once

#include <string_view>

#include "platform/gui/gui_types.h"

namespace voldex {

// What opening a catalog changes in the main window: its volume list, its
// status line and caption, and its menu.
class CatalogWindow {
 public:
  virtual platform::gui::Hwnd Owner() const = 0;
  virtual void ClearVolumeList() = 0;
  // The catalog loaded: the volume list refilled, the catalog path in the
  // status line, the caption set again.
  virtual void ShowOpenedCatalog() = 0;
  virtual void EnableCatalogCommands() = 0;
  virtual void AddRecentCatalog(std::string_view path) = 0;

 protected:
  ~CatalogWindow() = default;
};

}  // namespace voldex
