#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace plotvik::test {

/// Fails nothing by itself: while it lives it closes any modal dialog that pops up unexpectedly (so a
/// test cannot hang on it) and remembers its title, which the test then asserts is empty.
class DialogWatchdog : public QObject {
public:
    DialogWatchdog()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_unexpected = modal->windowTitle().isEmpty() ? QStringLiteral("(untitled)") : modal->windowTitle();
                modal->close();
            }
        });
        m_timer.start();
    }

    /// The title of the last unexpected modal dialog, empty when none appeared.
    QString unexpected() const { return m_unexpected; }

private:
    QTimer m_timer;
    QString m_unexpected;
};

} // namespace plotvik::test
