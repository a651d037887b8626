#pragma once

#include "model/family.h"
#include "ui/launcher/owner_lock.h"

#include <QDialog>

class QTimer;

namespace plotvik {

class DefinitionCardView;

/// The definition card window "Definice" (`frmSplash`): one family's card over a framed ground, with a
/// line telling how to close it. A click anywhere on it or any key closes it, and it is destroyed then.
/// While it is shown the owner (the main window) takes no input.
///
/// With the countdown, its caption counts the seconds left, "Definice se vypne za 3", 2, 1, and it
/// closes by itself at the fourth tick of its one-second timer; without, it stays until dismissed.
class DefinitionWindow : public QDialog {
    Q_OBJECT

public:
    enum class Closing { AfterCountdown, WhenDismissed };

    static constexpr int kTickMilliseconds = 1000;
    /// Ticks until the window closes by itself; the caption shows the seconds left, 3 down to 0.
    static constexpr int kCountdownTicks = 4;

    DefinitionWindow(FunctionFamily family, Closing closing, QWidget* owner);

    FunctionFamily family() const;
    bool countingDown() const;

    /// One tick of the close timer: the owner stays locked, the caption shows the seconds left, and
    /// the last tick closes the window.
    void countdownTick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    OwnerLock m_ownerLock;
    DefinitionCardView* m_card = nullptr;
    QTimer* m_timer = nullptr;
    int m_ticks = 0;
};

} // namespace plotvik
