#pragma once

#include "model/family.h"

#include <QLatin1Char>
#include <QString>
#include <QWidget>

class QMdiSubWindow;
class QMenu;

namespace plotvik {

/// What a function window asks of the main window. The main window implements it; every command a
/// function window shares with the main window (new, close all, exit, the bars, options, arrangement,
/// status panels) goes through here, so it behaves the same from every window.
class Shell {
public:
    virtual ~Shell() = default;

    /// Writes status panel 1..4 of the main window.
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    /// A function window's "Panel nástrojů" / "Stavový řádek" item was flipped to `shown`: the main
    /// window copies the mark into its own item and shows or hides the bar.
    virtual void setToolbarShown(bool shown) = 0;
    virtual void setStatusBarShown(bool shown) = 0;
    virtual bool toolbarShown() const = 0;
    virtual bool statusBarShown() const = 0;

    /// A function window became active, or is closing. Closing counts the family's entry of
    /// `AppState::windowCounters` down by one (the window itself does not), clears status panel 4 and
    /// disables the save button; a window reports its closing once.
    virtual void functionWindowActivated() = 0;
    virtual void functionWindowClosing(FunctionFamily family) = 0;

    virtual void showLauncher() = 0;
    virtual void showOptionsDialog() = 0;
    virtual void closeAllWindows() = 0;
    virtual void exitProgram() = 0;
    virtual void cascadeWindows() = 0;
    virtual void tileWindowsHorizontally() = 0;
    virtual void tileWindowsVertically() = 0;
    virtual void arrangeIcons() = 0;
    /// Fills a window menu ("&Okna") with the arrangement items and the list of open windows.
    virtual void fillWindowMenu(QMenu* menu) = 0;

    /// After the equation of `window` changed: status panel 4 and the window's caption both become its
    /// parameter frame's caption, " : [", the equation line and "]".
    void UpdateWindowTitle(QWidget& window, const QString& frameCaption, const QString& equationLine)
    {
        const QString title = frameCaption + QStringLiteral(" : [") + equationLine + QLatin1Char(']');
        window.setWindowTitle(title);
        setStatusPanel(4, title);
    }
};

} // namespace plotvik
