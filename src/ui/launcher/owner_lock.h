#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace plotvik {

/// While one of the main window's small windows (the launcher, a definition card) is shown, the main
/// window and every window in it take no input. The small window is the main window's child, so
/// disabling the main window disables it too; it is given back its own input at once.
inline void lockOwner(QWidget& window)
{
    if (QWidget* owner = window.parentWidget()) {
        owner->setEnabled(false);
        window.setEnabled(true);
    }
}

/// The main window takes input again and comes to the front.
inline void releaseOwner(QWidget& window)
{
    if (QWidget* owner = window.parentWidget()) {
        owner->setEnabled(true);
        owner->raise();
        owner->activateWindow();
    }
}

/// Places a window in the middle of the screen its owner (or itself) is on.
inline void centreOnScreen(QWidget& window)
{
    const QWidget* anchor = window.parentWidget() ? window.parentWidget() : &window;
    if (const QScreen* screen = anchor->screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

} // namespace plotvik
