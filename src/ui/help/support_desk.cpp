/*
 * Opens the help window, the error report and the About box on request, from menu actions and from
 * the signals of each function window. The help window is made on the first request without a
 * parent and kept in a guarded pointer, so only the desk's destructor deletes it. The About box
 * has the owner as parent and deletes itself when closed; its guarded pointer then reads null, so
 * the next request builds a new one. The error report is a modal dialog that lives only for the
 * call.
 */
#include "ui/help/support_desk.h"

#include "ui/about/about_box.h"
#include "ui/actions/menu_builder.h"
#include "ui/function_window/function_window.h"
#include "ui/help/bug_report_dialog.h"
#include "ui/help/help_window.h"

#include <QAction>

namespace plotvik {

SupportDesk::SupportDesk(QWidget& owner, MessageService& messages)
    : QObject(&owner)
    , m_owner(owner)
    , m_messages(messages)
{
}

// The guarded pointer is null once the help window is gone, and deleting null does nothing.
SupportDesk::~SupportDesk() { delete m_help.data(); }

HelpWindow* SupportDesk::helpWindow() const { return m_help; }

AboutBox* SupportDesk::aboutBox() const { return m_about; }

void SupportDesk::openHelpContents()
{
    if (!m_help)
        m_help = new HelpWindow;
    m_help->showContents();
}

void SupportDesk::showBugReport()
{
    BugReportDialog dialog(m_messages, &m_owner);
    dialog.exec();
}

void SupportDesk::showAboutBox()
{
    if (!m_about) {
        m_about = new AboutBox(m_messages, &m_owner);
        m_about->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void SupportDesk::connectMenus(const MenuSet& menus)
{
    // Three help actions share one slot; an action the menu set lacks is skipped.
    for (const ActionId help : { ActionId::HelpContents, ActionId::HelpTopics, ActionId::HelpSearch }) {
        if (QAction* action = menus.action(help))
            connect(action, &QAction::triggered, this, &SupportDesk::openHelpContents);
    }
    if (QAction* action = menus.action(ActionId::HelpReportBug))
        connect(action, &QAction::triggered, this, &SupportDesk::showBugReport);
    if (QAction* action = menus.action(ActionId::HelpAbout))
        connect(action, &QAction::triggered, this, &SupportDesk::showAboutBox);
}

void SupportDesk::connectWindow(FunctionWindow& window)
{
    connect(&window, &FunctionWindow::helpRequested, this, &SupportDesk::openHelpContents);
    connect(&window, &FunctionWindow::bugReportRequested, this, &SupportDesk::showBugReport);
    connect(&window, &FunctionWindow::aboutRequested, this, &SupportDesk::showAboutBox);
}

} // namespace plotvik
