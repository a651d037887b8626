// The menus of a function window: the same items in every family's window, built from the action table.
// The commands it shares with the main window go to the shell; the others are one-line commands of the
// window.

#include "ui/actions/menu_builder.h"
#include "ui/function_window/function_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

namespace plotvik {

void FunctionWindow::buildMenus()
{
    const MenuSet built = buildMenuBar(*m_menuBar, *this, Windows::Function);
    connectShellCommands(built, m_shell, this);
    m_fileMenu = built.menu(MenuId::File);
    m_viewMenu = built.menu(MenuId::View);
    m_graphMenu = built.menu(MenuId::Graph);
    m_fxMenu = built.menu(MenuId::List);
    m_windowMenu = built.menu(MenuId::Window);
    m_helpMenu = built.menu(MenuId::Help);
    m_viewToolbar = built.action(ActionId::ViewToolbar);
    m_viewStatusBar = built.action(ActionId::ViewStatusBar);
    m_addFxItem = built.action(ActionId::ViewMultiFunction);
    m_graphPlus = built.action(ActionId::GraphZoomIn);
    m_graphMinus = built.action(ActionId::GraphZoomOut);
    m_graphClear = built.action(ActionId::GraphClear);
    m_graphRedraw = built.action(ActionId::GraphRedraw);
    m_listActions = { built.action(ActionId::ListAdd), built.action(ActionId::ListEdit),
        built.action(ActionId::ListDelete), built.action(ActionId::ListDeleteAll), built.action(ActionId::ListRedraw),
        built.action(ActionId::ListShowAll), built.action(ActionId::ListShowNone),
        built.action(ActionId::ListProperties) };

    const auto onTriggered
        = [this, &built](ActionId id, auto command) { connect(built.action(id), &QAction::triggered, this, command); };
    // Inside the workspace the frame goes with the window; closing only the window would leave it empty.
    onTriggered(ActionId::FileClose, [this] {
        if (m_subWindow)
            m_subWindow->close();
        else
            close();
    });
    // The main window's save button follows this item.
    onTriggered(ActionId::FileSave, [this] { saveGraphPicture(); });
    onTriggered(ActionId::ViewFullScreen, [this] { showFullScreenView(); });
    onTriggered(ActionId::GraphZoomIn, [this] { zoomMenu(1); });
    onTriggered(ActionId::GraphZoomOut, [this] { zoomMenu(2); });
    onTriggered(ActionId::GraphClear, [this] { clearGraph(); });
    onTriggered(ActionId::GraphRedraw, [this] { drawCommand(); });
    for (const ActionId help : { ActionId::HelpContents, ActionId::HelpTopics, ActionId::HelpSearch })
        onTriggered(help, [this] { emit helpRequested(); });
    onTriggered(ActionId::HelpReportBug, [this] { emit bugReportRequested(); });
    onTriggered(ActionId::HelpCheckVersion, [this] { emit versionCheckRequested(); });
    onTriggered(ActionId::HelpAbout, [this] { emit aboutRequested(); });
    onTriggered(ActionId::NextTab, [this] {
        if (!inMultiFunctionMode())
            selectTab((currentTab() + 1) % m_tabs->count());
    });

    setGraphMenus(false, false, false, false);
    // The function list's menu takes the graph menu's place in multi-function mode.
    m_fxMenu->menuAction()->setVisible(false);
}

} // namespace plotvik
