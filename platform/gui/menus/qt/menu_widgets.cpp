#include "platform/gui/menus/qt/menu_widgets.h"

// The Qt side of menus: a QMenu for each menu shown as a popup or as a
// submenu, a QMenuBar for each window with a menu, both refilled from the
// menu table whenever a menu changes.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/gui/menus/menu.h"
#include "platform/gui/menus/qt/menu_table.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

// What kWmMenuSelect says of an action: the command ID or submenu handle,
// and the item's state bits.
constexpr char kSelectionWord[] = "voldexMenuSelection";
constexpr char kStateBitsProperty[] = "voldexMenuState";

struct MenuBar {
  Hmenu menu = 0;
  // Compared, never followed: tells a bar's destruction from that of a bar
  // it replaced.
  const QMenuBar* widget = nullptr;
  QPointer<QMenuBar> alive;
};

std::map<Hmenu, QPointer<QMenu>>& PopupWidgets() {
  static std::map<Hmenu, QPointer<QMenu>> widgets;
  return widgets;
}

// The window a menu speaks to, kept for the outermost menu shown: a
// window's bar menu, or a menu while it is tracked.
std::map<Hmenu, Hwnd>& Owners() {
  static std::map<Hmenu, Hwnd> owners;
  return owners;
}

std::map<Hwnd, MenuBar>& MenuBars() {
  static std::map<Hwnd, MenuBar> bars;
  return bars;
}

Hmenu ParentOf(Hmenu menu) {
  const qt::MenuRecord* record = qt::FindMenuRecord(menu);
  return record != nullptr ? record->parent : 0;
}

Hwnd OwnerOf(Hmenu menu) {
  for (Hmenu at = menu; at != 0; at = ParentOf(at)) {
    const auto owner = Owners().find(at);
    if (owner != Owners().end()) return owner->second;
  }
  return 0;
}

// A popup menu returns before the command chosen in it reaches its owner,
// as a command posted once the menu has closed.
struct Tracking {
  Hmenu menu = 0;
  std::optional<std::uint16_t> chosen;
};
Tracking*& CurrentTracking() {
  static Tracking* tracking = nullptr;
  return tracking;
}

bool LiesIn(Hmenu menu, Hmenu outer) {
  for (Hmenu at = menu; at != 0; at = ParentOf(at)) {
    if (at == outer) return true;
  }
  return false;
}

void Choose(Hmenu menu, std::uint16_t id) {
  Tracking* tracking = CurrentTracking();
  if (tracking != nullptr && LiesIn(menu, tracking->menu)) {
    tracking->chosen = id;
    return;
  }
  if (const Hwnd owner = OwnerOf(menu)) PostMessage(owner, kWmCommand, id, 0);
}

void TellSelected(Hmenu menu, const QAction* action) {
  const Hwnd owner = OwnerOf(menu);
  if (owner == 0 || action == nullptr || action->isSeparator()) return;
  const auto word = static_cast<WParam>(action->property(kSelectionWord).toUInt());
  const auto state = static_cast<std::uint16_t>(action->property(kStateBitsProperty).toUInt());
  SendMessage(owner, kWmMenuSelect, word, MakeLParam(state | kMfHilite, menu));
}

void TellClosed(Hwnd owner) {
  if (owner != 0) SendMessage(owner, kWmMenuSelect, 0, kMenuClosed);
}

// A menu of a window's bar closed: when no other one opened meanwhile, the
// user has left the menus.
void BarMenuHidden(Hmenu menu) {
  const qt::MenuRecord* record = qt::FindMenuRecord(menu);
  if (record == nullptr) return;
  for (const auto& [window, bar] : MenuBars()) {
    if (bar.menu != record->parent || bar.alive == nullptr) continue;
    QTimer::singleShot(0, bar.alive.data(), [owner = window] {
      if (QApplication::activePopupWidget() == nullptr) TellClosed(owner);
    });
  }
}

QMenu* PopupWidget(Hmenu menu);

// Fills a QMenu or QMenuBar with the menu's items. Actions replaced are
// deleted later, as one of them may be the action being triggered.
void FillActions(QWidget* widget, Hmenu menu) {
  for (QAction* action : widget->actions()) {
    widget->removeAction(action);
    if (action->parent() == widget) action->deleteLater();
  }
  const qt::MenuRecord* record = qt::FindMenuRecord(menu);
  if (record == nullptr) return;
  for (const qt::MenuItemRecord& item : record->items) {
    QAction* action = nullptr;
    if ((item.flags & kMfSeparator) != 0) {
      action = new QAction(widget);
      action->setSeparator(true);
      widget->addAction(action);
      continue;
    }
    const bool checked = (item.flags & kMfChecked) != 0;
    if (item.submenu != 0) {
      action = PopupWidget(item.submenu)->menuAction();
      action->setProperty(kSelectionWord, item.submenu);
    } else {
      action = new QAction(widget);
      action->setProperty(kSelectionWord, item.id);
      // Qt flips a checkable action when it is chosen; the check mark stays
      // what the menu says until the program changes it.
      QObject::connect(action, &QAction::triggered, action, [menu, id = item.id, action] {
        Choose(menu, id);
        action->setChecked((GetMenuState(menu, id, kMfByCommand) & kMfChecked) != 0);
      });
    }
    action->setText(qt::ToQString(item.text));
    action->setEnabled((item.flags & (kMfGrayed | kMfDisabled)) == 0);
    action->setCheckable(checked);
    action->setChecked(checked);
    action->setProperty(kStateBitsProperty, item.flags);
    widget->addAction(action);
  }
}

// Grayed items are highlighted as the user moves through the menu, as
// every other item, so that their hints show too; they still cannot be
// chosen.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* TheMenuStyle() {
  static QPointer<MenuStyle> style;
  if (style == nullptr) style = new MenuStyle;
  return style;
}

QMenu* PopupWidget(Hmenu menu) {
  QPointer<QMenu>& widget = PopupWidgets()[menu];
  if (widget == nullptr) {
    widget = new QMenu;
    widget->setStyle(TheMenuStyle());
    QObject::connect(widget, &QMenu::hovered, widget,
                     [menu](QAction* action) { TellSelected(menu, action); });
    QObject::connect(widget, &QMenu::aboutToHide, widget, [menu] { BarMenuHidden(menu); });
    FillActions(widget, menu);
  }
  return widget;
}

// The window's bar widget is gone: with its window, unless another bar
// took its place.
void BarDestroyed(Hwnd window, const QMenuBar* widget) {
  const auto bar = MenuBars().find(window);
  if (bar == MenuBars().end() || bar->second.widget != widget) return;
  const Hmenu menu = bar->second.menu;
  MenuBars().erase(bar);
  Owners().erase(menu);
  DestroyMenu(menu);
}

}  // namespace

namespace qt {

void ShowMenuChanged(Hmenu menu) {
  const auto popup = PopupWidgets().find(menu);
  if (popup != PopupWidgets().end() && popup->second != nullptr) FillActions(popup->second, menu);
  for (const auto& [window, bar] : MenuBars()) {
    if (bar.menu == menu && bar.alive != nullptr) FillActions(bar.alive, menu);
  }
}

void ForgetMenuWidgets(Hmenu menu) {
  const auto popup = PopupWidgets().find(menu);
  if (popup != PopupWidgets().end()) {
    if (popup->second != nullptr) popup->second->deleteLater();
    PopupWidgets().erase(popup);
  }
  Owners().erase(menu);
  for (auto bar = MenuBars().begin(); bar != MenuBars().end();) {
    if (bar->second.menu != menu) {
      ++bar;
      continue;
    }
    const Hwnd window = bar->first;
    QPointer<QMenuBar> widget = bar->second.alive;
    bar = MenuBars().erase(bar);
    SetMenuBarWidget(window, nullptr);
    if (widget != nullptr) widget->deleteLater();
  }
}

}  // namespace qt

bool TrackPopupMenu(Hmenu menu, int x, int y, Hwnd owner) {
  if (qt::FindMenuRecord(menu) == nullptr) return false;
  Tracking tracking{menu, std::nullopt};
  Tracking* outer = CurrentTracking();
  CurrentTracking() = &tracking;
  Owners()[menu] = owner;
  QPointer<QMenu> widget = PopupWidget(menu);
  widget->exec(QPoint(x, y));
  CurrentTracking() = outer;
  // Kept while the menu is a window's bar menu as well.
  if (!std::any_of(MenuBars().begin(), MenuBars().end(),
                   [menu](const auto& bar) { return bar.second.menu == menu; })) {
    Owners().erase(menu);
  }
  TellClosed(owner);
  if (tracking.chosen) PostMessage(owner, kWmCommand, *tracking.chosen, 0);
  return true;
}

bool SetMenu(Hwnd window, Hmenu menu) {
  if (!IsWindow(window) || (menu != 0 && qt::FindMenuRecord(menu) == nullptr)) return false;
  const auto found = MenuBars().find(window);
  const std::optional<MenuBar> previous =
      found != MenuBars().end() ? std::optional(found->second) : std::nullopt;
  QMenuBar* widget = nullptr;
  if (menu != 0) {
    widget = new QMenuBar;
    widget->setNativeMenuBar(false);
    // Filled before the window places it, so that it has its height.
    FillActions(widget, menu);
    MenuBars()[window] = {menu, widget, widget};
  } else {
    MenuBars().erase(window);
  }
  if (!qt::SetMenuBarWidget(window, widget)) {
    delete widget;
    if (previous) {
      MenuBars()[window] = *previous;
    } else {
      MenuBars().erase(window);
    }
    return false;
  }
  if (previous) {
    if (previous->menu != menu) Owners().erase(previous->menu);
    if (previous->alive != nullptr) previous->alive->deleteLater();
  }
  if (widget != nullptr) {
    Owners()[menu] = window;
    QObject::connect(widget, &QObject::destroyed,
                     [window, widget] { BarDestroyed(window, widget); });
    QObject::connect(widget, &QMenuBar::hovered, widget,
                     [menu](QAction* action) { TellSelected(menu, action); });
  }
  return true;
}

Hmenu GetMenu(Hwnd window) {
  const auto bar = MenuBars().find(window);
  // A destroyed window's bar may wait for the loop to be deleted.
  return bar != MenuBars().end() && IsWindow(window) ? bar->second.menu : 0;
}

}  // namespace platform::gui
