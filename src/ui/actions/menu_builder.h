#pragma once

#include "ui/actions/action_table.h"

#include <QList>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace plotvik {

struct ShellServices;

/// The menus and items one window built from the action table; nullptr for what the window does not carry.
struct MenuSet {
    std::array<QMenu*, kMenuCount> menus {};
    std::array<QAction*, kActionCount> actions {};

    QMenu* menu(MenuId id) const { return menus[static_cast<std::size_t>(id)]; }
    QAction* action(ActionId id) const { return actions[static_cast<std::size_t>(id)]; }
    /// The menus built, in the order of the bar.
    QList<QMenu*> builtMenus() const;
};

/// Builds in `bar` the menus that `window` (Main or Function) carries, with their items, and gives `host`
/// the window's shortcuts that have no item. A function window's shortcuts answer only while the focus
/// is inside `host`: every function window has the same ones. The main window's answer while its menus
/// are in its bar. The window menu stays empty; the window manager fills it when it opens.
MenuSet buildMenuBar(QMenuBar& bar, QWidget& host, Windows window);

/// Adds to `target` the items of the table's menu `menu` that `window` carries; returns them by id.
MenuSet addMenuItems(QMenu& target, MenuId menu, Windows window);

/// Connects the commands every window shares to the shell's services: new, close all, exit, the bars and
/// the marks of their items, options, the arrangement of windows, and the window menu, filled afresh each
/// time it opens. What `built` does not hold is left out.
void connectShellCommands(const MenuSet& built, const ShellServices& shell, QObject* context);

} // namespace plotvik
