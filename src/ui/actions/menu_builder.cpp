/*
 * Turns the action table into Qt menus and actions for one window and wires the commands every
 * window shares. `buildMenuBar` walks the menu rows the window carries, adds each menu to the bar
 * and fills it, except the window menu. It then attaches the item-less shortcuts to the host
 * widget. Everything built is stored in a `MenuSet` under its id. `connectShellCommands` looks
 * actions up there by id and connects them to the shell's services, skipping any the window lacks,
 * so it must run after building.
 */
#include "ui/actions/menu_builder.h"

#include "ui/shell.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace plotvik {

namespace {

    /// Adds one item; a shortcut the window owns answers only inside `host` when there is one.
    QAction* addItem(QMenu& menu, const ActionRow& row, Windows window, QWidget* host)
    {
        if (row.separatorBefore)
            menu.addSeparator();
        QAction* action = menu.addAction(shownText(row, window));
        action->setObjectName(QString::fromLatin1(row.objectName));
        action->setCheckable(row.checkable);
        // A row marked not available still gets its item, only disabled.
        action->setEnabled(row.available);
        // The key is set only in windows that own it. Ctrl+X, owned by the main window alone,
        // therefore shows no shortcut in a function window.
        if (row.shortcut && includes(row.shortcutWindows, window)) {
            action->setShortcut(QKeySequence(*row.shortcut));
            if (host) {
                // With a host, the key answers only while the focus is in `host` or its children.
                // Qt matches that context against the widgets the action is added to, so the
                // action must also be added to `host`. Without a host the action keeps Qt's
                // default window-wide context.
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                host->addAction(action);
            }
        }
        return action;
    }

    void addItems(MenuSet& built, QMenu& target, MenuId menu, Windows window, QWidget* host)
    {
        for (const ActionRow& row : actionRows()) {
            // `row.menu == menu` compares an optional with a value, so shortcut-only rows never
            // match. Each match is stored in the slot of its id.
            if (row.menu == menu && includes(row.windows, window))
                built.actions[static_cast<std::size_t>(row.id)] = addItem(target, row, window, host);
        }
    }

    /// A shortcut without an item: it lives on the window itself.
    QAction* addShortcut(QWidget& host, const ActionRow& row)
    {
        // Parented to `host`, which therefore owns and deletes it. It has no text and sits in no
        // menu.
        auto* action = new QAction(&host);
        action->setObjectName(QString::fromLatin1(row.objectName));
        action->setShortcut(QKeySequence(*row.shortcut));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        host.addAction(action);
        return action;
    }

    template <class Service>
    void connectItem(const MenuSet& built, ActionId id, Service& service, void (Service::*command)(), QObject* context)
    {
        // An id the window did not build leaves its slot null, and the command is simply not
        // connected. The connection ends when `context` is destroyed.
        if (QAction* action = built.action(id))
            QObject::connect(action, &QAction::triggered, context, [&service, command] { (service.*command)(); });
    }

    template <class Service>
    void connectSwitch(
        const MenuSet& built, ActionId id, Service& service, void (Service::*command)(bool), QObject* context)
    {
        // A click has flipped the mark already; the service follows it.
        if (QAction* action = built.action(id))
            QObject::connect(
                action, &QAction::triggered, context, [&service, command](bool on) { (service.*command)(on); });
    }

} // namespace

QList<QMenu*> MenuSet::builtMenus() const
{
    QList<QMenu*> result;
    // Skips the null slots of menus this window does not carry, keeping bar order.
    for (QMenu* menu : menus) {
        if (menu)
            result.append(menu);
    }
    return result;
}

MenuSet buildMenuBar(QMenuBar& bar, QWidget& host, Windows window)
{
    // Only function windows scope their shortcuts to the host. The main window's stay at Qt's
    // default.
    QWidget* shortcutHost = window == Windows::Function ? &host : nullptr;
    MenuSet built;
    for (const MenuRow& row : menuRows()) {
        if (!includes(row.windows, window))
            continue;
        QMenu* menu = bar.addMenu(shownText(row, window));
        menu->setObjectName(QString::fromLatin1(row.objectName));
        built.menus[static_cast<std::size_t>(row.id)] = menu;
        // The window menu stays empty here. `connectShellCommands` fills it each time it opens.
        if (row.id != MenuId::Window)
            addItems(built, *menu, row.id, window, shortcutHost);
    }
    for (const ActionRow& row : actionRows()) {
        // Today this adds only NextTab, and only in function windows.
        if (!row.menu && includes(row.windows, window))
            built.actions[static_cast<std::size_t>(row.id)] = addShortcut(host, row);
    }
    return built;
}

MenuSet addMenuItems(QMenu& target, MenuId menu, Windows window)
{
    MenuSet built;
    // No host is given, so shortcuts set on these items are not scoped to a widget or added to
    // one.
    addItems(built, target, menu, window, nullptr);
    return built;
}

void connectShellCommands(const MenuSet& built, const ShellServices& shell, QObject* context)
{
    WindowManager& windows = shell.windows;
    connectItem(built, ActionId::FileNew, windows, &WindowManager::showLauncher, context);
    connectItem(built, ActionId::FileCloseAll, windows, &WindowManager::closeAllWindows, context);
    connectItem(built, ActionId::FileExit, windows, &WindowManager::exitProgram, context);
    connectItem(built, ActionId::WindowCascade, windows, &WindowManager::cascadeWindows, context);
    connectItem(built, ActionId::WindowTileHorizontally, windows, &WindowManager::tileWindowsHorizontally, context);
    connectItem(built, ActionId::WindowTileVertically, windows, &WindowManager::tileWindowsVertically, context);
    connectItem(built, ActionId::WindowArrangeIcons, windows, &WindowManager::arrangeIcons, context);
    connectItem(built, ActionId::ViewOptions, shell.dialogs, &DialogLauncher::showOptionsDialog, context);

    StatusPanels& panels = shell.panels;
    connectSwitch(built, ActionId::ViewToolbar, panels, &StatusPanels::setToolbarShown, context);
    connectSwitch(built, ActionId::ViewStatusBar, panels, &StatusPanels::setStatusBarShown, context);
    // The marks show the bars as they are, whichever window switched them last.
    if (QMenu* view = built.menu(MenuId::View)) {
        QAction* toolbar = built.action(ActionId::ViewToolbar);
        QAction* statusBar = built.action(ActionId::ViewStatusBar);
        // The two actions exist whenever View was built by `buildMenuBar`, since both rows belong
        // to both windows.
        QObject::connect(view, &QMenu::aboutToShow, context, [&panels, toolbar, statusBar] {
            toolbar->setChecked(panels.toolbarShown());
            statusBar->setChecked(panels.statusBarShown());
        });
    }
    if (QMenu* windowMenu = built.menu(MenuId::Window)) {
        QObject::connect(windowMenu, &QMenu::aboutToShow, context, [&windows, windowMenu] {
            // Clearing first keeps entries from the previous opening from piling up.
            windowMenu->clear();
            windows.fillWindowMenu(windowMenu);
        });
    }
}

} // namespace plotvik
