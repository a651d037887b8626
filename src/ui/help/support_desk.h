#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace plotvik {

class AboutBox;
class FunctionWindow;
class HelpWindow;
class MessageService;
struct MenuSet;

/// The help window, the error report and the About box of the program, opened for the main window
/// `owner` from its help menu and toolbar button and from every function window.
class SupportDesk : public QObject {
    Q_OBJECT

public:
    SupportDesk(QWidget& owner, MessageService& messages);
    ~SupportDesk() override;

    /// Opens the help window at its table of contents; "&Obsah...", "&Témata nápovědy",
    /// "&Hledej nápovědu..." and the toolbar's help button all come here.
    void openHelpContents();
    /// Shows the error report modally over the owner.
    void showBugReport();
    /// Shows the About box, or brings the open one to the front.
    void showAboutBox();

    /// Connects the help items of a menu set built from the action table.
    void connectMenus(const MenuSet& menus);
    /// Connects the requests of a function window.
    void connectWindow(FunctionWindow& window);

    HelpWindow* helpWindow() const;
    AboutBox* aboutBox() const;

private:
    QWidget& m_owner;
    MessageService& m_messages;
    /// The help window has no owner; the desk deletes it with itself.
    QPointer<HelpWindow> m_help;
    QPointer<AboutBox> m_about;
};

} // namespace plotvik
