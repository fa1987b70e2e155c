/*
 * Keeps the program's one shared state behind a pointer that a reset replaces, so a reference
 * taken from App() before ResetAppState no longer refers to a live object afterwards.
 */
#include "ui/app/app_state.h"

#include "catalog/file/catalog_file.h"
#include "platform/gui/windows/application.h"

namespace voldex {

namespace {

std::unique_ptr<AppState>& Instance() {
  static std::unique_ptr<AppState> state = std::make_unique<AppState>();
  return state;
}

}  // namespace

AppState& App() {
  return *Instance();
}

void ResetAppState() {
  AppState& app = App();
  CloseCatalogFile(app.catalog);
  FreeCatalog(app.catalog);
  // Done before the old state, which owns busyCursor, is destroyed.
  platform::gui::SetBusyCursor(nullptr);
  Instance() = std::make_unique<AppState>();
}

platform::gui::LResult AnswerProgramControlColour(platform::gui::WParam wParam,
                                                  platform::gui::LParam lParam) {
  const AppState& app = App();
  return app.controlColour ? app.controlColour(wParam, lParam) : 0;
}

}  // namespace voldex
