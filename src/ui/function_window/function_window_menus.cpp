// The menus of a function window: the same items in every family's window, each a one-line command
// of the window or of the main window.

#include "ui/function_window/function_window.h"
#include "ui/function_window/window_texts.h"
#include "ui/shell.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <array>

namespace plotvik {

using texts::windowText;

QAction* FunctionWindow::addMenuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(windowText(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // Every window has the same shortcuts; each answers only while the focus is inside it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    return action;
}

void FunctionWindow::buildMenus()
{
    const auto menu = [this](const char* name, const char* caption) {
        QMenu* result = m_menuBar->addMenu(windowText(caption));
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };

    // Items whose commands are not part of the program yet are there, disabled: nothing pretends to work.
    m_fileMenu = menu("mnuFile", texts::menuFile);
    QAction* newItem = addMenuItem(m_fileMenu, "mnuFileNew", texts::menuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    // Waits for the launcher, as the main window's item does.
    newItem->setEnabled(false);
    connect(newItem, &QAction::triggered, this, [this] { m_shell.showLauncher(); });
    connect(addMenuItem(m_fileMenu, "mnuFileCloseAll", texts::menuFileCloseAll), &QAction::triggered, this,
        [this] { m_shell.closeAllWindows(); });
    m_fileMenu->addSeparator();
    // Inside the workspace the frame goes with the window; closing only the window would leave it empty.
    connect(addMenuItem(m_fileMenu, "mnuFileClose", texts::menuFileClose), &QAction::triggered, this, [this] {
        if (m_subWindow)
            m_subWindow->close();
        else
            close();
    });
    m_fileMenu->addSeparator();
    QAction* saveItem = addMenuItem(m_fileMenu, "mnuFileSave", texts::menuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    // Waits for saving pictures; the main window's save button follows this item.
    saveItem->setEnabled(false);
    connect(saveItem, &QAction::triggered, this, [this] { saveGraphPicture(); });
    m_fileMenu->addSeparator();
    connect(addMenuItem(m_fileMenu, "mnuFileExit", texts::menuFileExit), &QAction::triggered, this,
        [this] { m_shell.exitProgram(); });

    m_viewMenu = menu("mnuView", texts::menuView);
    m_viewToolbar = addMenuItem(m_viewMenu, "mnuViewToolbar", texts::menuViewToolbar);
    m_viewToolbar->setCheckable(true);
    connect(m_viewToolbar, &QAction::triggered, this, [this](bool shown) { m_shell.setToolbarShown(shown); });
    m_viewStatusBar = addMenuItem(m_viewMenu, "mnuViewStatusBar", texts::menuViewStatusBar);
    m_viewStatusBar->setCheckable(true);
    connect(m_viewStatusBar, &QAction::triggered, this, [this](bool shown) { m_shell.setStatusBarShown(shown); });
    connect(m_viewMenu, &QMenu::aboutToShow, this, [this] {
        m_viewToolbar->setChecked(m_shell.toolbarShown());
        m_viewStatusBar->setChecked(m_shell.statusBarShown());
    });
    m_viewMenu->addSeparator();
    QAction* fullScreen
        = addMenuItem(m_viewMenu, "mnuFullScreen", texts::menuFullScreen, QKeySequence(Qt::CTRL | Qt::Key_F));
    // Waits for the full-screen view.
    fullScreen->setEnabled(false);
    connect(fullScreen, &QAction::triggered, this, [this] { emit fullScreenRequested(); });
    m_viewMenu->addSeparator();
    m_addFxItem = addMenuItem(m_viewMenu, "mnuAddFxItem", texts::menuAddFxItem, QKeySequence(Qt::CTRL | Qt::Key_M));
    m_addFxItem->setCheckable(true);
    // Follows "Vkládat více funkcí", which waits for the function list.
    m_addFxItem->setEnabled(false);
    m_viewMenu->addSeparator();
    QAction* options = addMenuItem(m_viewMenu, "mnuViewOptions", texts::menuViewOptions);
    // Waits for the options dialog, as the main window's item does.
    options->setEnabled(false);
    connect(options, &QAction::triggered, this, [this] { m_shell.showOptionsDialog(); });

    m_graphMenu = menu("mnuGraph", texts::menuGraph);
    m_graphPlus
        = addMenuItem(m_graphMenu, "mnuGraphPlus", texts::menuGraphPlus, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    m_graphMinus
        = addMenuItem(m_graphMenu, "mnuGraphMinus", texts::menuGraphMinus, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    m_graphMenu->addSeparator();
    m_graphClear = addMenuItem(m_graphMenu, "mnuGraphClear", texts::menuGraphClear, QKeySequence(Qt::CTRL | Qt::Key_D));
    m_graphMenu->addSeparator();
    m_graphRedraw
        = addMenuItem(m_graphMenu, "mnuGraphRedraw", texts::menuGraphRedraw, QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_graphPlus, &QAction::triggered, this, [this] { zoomMenu(1); });
    connect(m_graphMinus, &QAction::triggered, this, [this] { zoomMenu(2); });
    connect(m_graphClear, &QAction::triggered, this, [this] { clearGraph(); });
    connect(m_graphRedraw, &QAction::triggered, this, [this] { drawCommand(); });
    setGraphMenus(false, false, false, false);

    m_fxMenu = menu("mnuFX", texts::menuFx);
    QAction* addFx = addMenuItem(m_fxMenu, "mnuAddFx", texts::menuAddFx, QKeySequence(Qt::CTRL | Qt::Key_A));
    addFx->setEnabled(false);
    struct ListItem {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool separatorBefore;
    };
    const std::array<ListItem, 7> listItems { {
        { "mnuedit", texts::menuEdit, QKeySequence(Qt::CTRL | Qt::Key_E), false },
        { "mnudelfx", texts::menuDeleteFx, QKeySequence(Qt::Key_F3), false },
        { "mnudeleteall", texts::menuDeleteAll, QKeySequence(Qt::CTRL | Qt::Key_F3), false },
        { "mnuredraw", texts::menuRedraw, QKeySequence(Qt::Key_F5), true },
        { "mnuwriteall", texts::menuWriteAll, QKeySequence(Qt::Key_F4), true },
        { "mnuwritenone", texts::menuWriteNone, QKeySequence(Qt::CTRL | Qt::Key_F4), false },
        { "mnuPropertiesFx", texts::menuPropertiesFx, QKeySequence(Qt::Key_F8), true },
    } };
    for (const ListItem& item : listItems) {
        if (item.separatorBefore)
            m_fxMenu->addSeparator();
        addMenuItem(m_fxMenu, item.name, item.caption, item.shortcut)->setEnabled(false);
    }
    m_fxMenu->menuAction()->setVisible(false);

    // The window list and the arrangement items are the main window's; it fills the menu when it opens.
    m_windowMenu = menu("mnuWindow", texts::menuWindow);
    connect(m_windowMenu, &QMenu::aboutToShow, this, [this] {
        m_windowMenu->clear();
        m_shell.fillWindowMenu(m_windowMenu);
    });

    // Help, the error report, the update check and the About box wait for their windows.
    m_helpMenu = menu("mnuHelp", texts::menuHelp);
    const auto helpItem = [this](const char* name, const char* caption) {
        QAction* item = addMenuItem(m_helpMenu, name, caption);
        item->setEnabled(false);
        return item;
    };
    for (const auto& [name, caption] : { std::pair { "mnuHelpContents", texts::menuHelpContents },
             std::pair { "mnuHelpTopics", texts::menuHelpTopics },
             std::pair { "mnuHelpSearchForHelpOn", texts::menuHelpSearch } })
        connect(helpItem(name, caption), &QAction::triggered, this, [this] { emit helpRequested(); });
    m_helpMenu->addSeparator();
    connect(helpItem("mnuReportBug", texts::menuReportBug), &QAction::triggered, this,
        [this] { emit bugReportRequested(); });
    m_helpMenu->addSeparator();
    connect(helpItem("mnuCheckVersion", texts::menuCheckVersion), &QAction::triggered, this,
        [this] { emit versionCheckRequested(); });
    m_helpMenu->addSeparator();
    connect(
        helpItem("mnuHelpAbout", texts::menuHelpAbout), &QAction::triggered, this, [this] { emit aboutRequested(); });

    // Ctrl+Tab walks the tabs of the window, not the focus chain.
    auto* nextTab = new QAction(this);
    nextTab->setObjectName(QStringLiteral("nextTab"));
    nextTab->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    nextTab->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(nextTab, &QAction::triggered, this, [this] {
        if (!inMultiFunctionMode())
            selectTab((currentTab() + 1) % m_tabs->count());
    });
    addAction(nextTab);
}

} // namespace plotvik
