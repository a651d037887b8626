#pragma once

#include <QLatin1Char>
#include <QString>
#include <QWidget>

namespace plotvik {

/// The main window's status panels and the switches of its two bars, as every window writes them.
class StatusPanels {
public:
    virtual ~StatusPanels() = default;

    /// Writes status panel 1..4 of the main window.
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    /// A window's "Panel nástrojů" / "Stavový řádek" item was flipped to `shown`: the main window copies
    /// the mark into its own item and shows or hides the bar.
    virtual void setToolbarShown(bool shown) = 0;
    virtual void setStatusBarShown(bool shown) = 0;
    virtual bool toolbarShown() const = 0;
    virtual bool statusBarShown() const = 0;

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
