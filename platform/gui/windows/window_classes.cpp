/*
 * Keeps the list of registered window classes and looks them up by name without regard to case.
 * Both registration paths meet in Register, which rejects unusable definitions and stores a copy
 * in a shared record; the widget path adds a factory. Creating windows needs a class found here
 * first, and a class leaves the list once its count of live windows is zero.
 */
#include "platform/gui/windows/window_classes.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"

namespace platform::gui {

namespace {

std::vector<std::shared_ptr<qt::WindowClassRecord>>& Classes() {
  static std::vector<std::shared_ptr<qt::WindowClassRecord>> classes;
  return classes;
}

// The casts matter because std::tolower is undefined for negative values other than EOF, which a
// plain char above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

auto FindByName(std::string_view name) {
  return std::ranges::find_if(Classes(), [name](const auto& windowClass) {
    return SameName(windowClass->definition.name, name);
  });
}

bool Register(const WindowClass& windowClass, qt::WidgetFactory factory) {
  if (windowClass.name.empty() || windowClass.procedure == nullptr ||
      IsWindowClassRegistered(windowClass.name)) {
    return false;
  }
  auto record = std::make_shared<qt::WindowClassRecord>();
  record->definition = windowClass;
  record->factory = std::move(factory);
  Classes().push_back(std::move(record));
  return true;
}

}  // namespace

namespace qt {

// Shares ownership of the record, so a caller that keeps the pointer can use it even after the
// class is unregistered.
std::shared_ptr<WindowClassRecord> FindWindowClass(std::string_view name) {
  const auto found = FindByName(name);
  return found == Classes().end() ? nullptr : *found;
}

// An empty factory is refused here, so that a record without one can come only from
// RegisterWindowClass.
bool RegisterWidgetClass(const WindowClass& windowClass, WidgetFactory factory) {
  return factory && Register(windowClass, std::move(factory));
}

}  // namespace qt

bool RegisterWindowClass(const WindowClass& windowClass) {
  return Register(windowClass, {});
}

bool UnregisterWindowClass(std::string_view name) {
  const auto found = FindByName(name);
  if (found == Classes().end() || (*found)->liveWindows > 0) {
    return false;
  }
  Classes().erase(found);
  return true;
}

bool IsWindowClassRegistered(std::string_view name) {
  return FindByName(name) != Classes().end();
}

}  // namespace platform::gui
