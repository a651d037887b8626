/*
 * A dialog that shows one family's definition card with a hint line below it, locks input to its
 * owner while shown, and closes on any key or mouse press. With the countdown, a one-second timer
 * retitles the window on each tick and closes it after the last; otherwise the timer exists but
 * never starts. Closing stops the timer and releases the owner lock, and the window deletes
 * itself.
 */
#include "ui/launcher/definition_window.h"

#include "model/number_text.h"
#include "ui/launcher/definition_card.h"
#include "ui/launcher/launcher_texts.h"
#include "ui/launcher/owner_lock.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace plotvik {

namespace texts = launcher_texts;

DefinitionWindow::DefinitionWindow(FunctionFamily family, Closing closing, QWidget* owner)
    : QDialog(owner, kSmallWindowFlags)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(texts::launcherText(texts::cardWindowCaption));
    // Keys reach the window, whichever of its parts the pointer is over: nothing in it takes the focus.
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    // The fixed-size constraint sizes the dialog to the fixed card plus margins and hint, so it
    // cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    auto* ground = new QFrame(this);
    ground->setObjectName(QStringLiteral("Frame1"));
    ground->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The ground and the hint let mouse presses through to the dialog, whose mousePressEvent then
    // closes it.
    ground->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* groundLayout = new QVBoxLayout(ground);
    groundLayout->setContentsMargins(4, 4, 4, 4);
    m_card = new DefinitionCardView(family, ground);
    groundLayout->addWidget(m_card);
    layout->addWidget(ground);

    auto* hint = new QLabel(texts::launcherText(texts::cardWindowHint), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hint->setAlignment(Qt::AlignCenter);
    hint->setMargin(3);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(hint);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrClose"));
    m_timer->setInterval(kTickMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &DefinitionWindow::countdownTick);
    // The timer starts here, so the countdown runs from construction, not from the first show.
    if (closing == Closing::AfterCountdown)
        m_timer->start();
}

FunctionFamily DefinitionWindow::family() const { return m_card->family(); }

bool DefinitionWindow::countingDown() const { return m_timer->isActive(); }

void DefinitionWindow::countdownTick()
{
    // Something may have given the main window its input back meanwhile.
    m_ownerLock.lock(*this);
    // The caption shows 3, 2, 1 and 0 on ticks 0 to 3; the fourth tick shows 0 and closes the
    // window at once.
    setWindowTitle(texts::launcherText(texts::cardCountdownCaption)
        + QString::fromStdString(formatWhole(kCountdownTicks - 1 - m_ticks)));
    ++m_ticks;
    if (m_ticks >= kCountdownTicks)
        close();
}

void DefinitionWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows from the window system, such as a restore from minimised, skip this; only the
    // program's own show locks the owner, centres the window and takes focus.
    if (event->spontaneous())
        return;
    m_ownerLock.lock(*this);
    centreOnScreen(*this);
    setFocus();
}

void DefinitionWindow::closeEvent(QCloseEvent* event)
{
    // Stopped first, so no tick can lock the owner again after the release.
    m_timer->stop();
    m_ownerLock.release(*this);
    event->accept();
}

void DefinitionWindow::keyPressEvent(QKeyEvent* event)
{
    // Every key, Escape included, closes the window here; QDialog's own key handling is not
    // called.
    event->accept();
    close();
}

void DefinitionWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

} // namespace plotvik
