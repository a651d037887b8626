#pragma once

#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace plotvik {

/// While one of the main window's small windows (the launcher, a definition card) is shown, the main
/// window and every window in it take no input. The small window is the main window's child, so
/// disabling the main window disables it too; it is given back its own input at once. Releasing gives
/// the main window its input back, brings it to the front and returns the keyboard focus to the control
/// that had it, which disabling took away.
class OwnerLock {
public:
    void lock(QWidget& window)
    {
        QWidget* owner = window.parentWidget();
        if (!owner)
            return;
        // The owner's own focus control, also while the system has not yet made the owner active.
        QWidget* focus = owner->focusWidget();
        if (owner->isEnabled() && focus && focus != owner && !window.isAncestorOf(focus))
            m_focus = focus;
        owner->setEnabled(false);
        window.setEnabled(true);
    }

    void release(QWidget& window)
    {
        QWidget* owner = window.parentWidget();
        if (!owner)
            return;
        owner->setEnabled(true);
        owner->raise();
        owner->activateWindow();
        if (m_focus)
            m_focus->setFocus();
        m_focus = nullptr;
    }

private:
    QPointer<QWidget> m_focus;
};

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

/// The frame of a small fixed-size window: a caption with a close box only.
inline constexpr Qt::WindowFlags kSmallWindowFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace plotvik
