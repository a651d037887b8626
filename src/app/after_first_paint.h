#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace plotvik {

/// Runs `work` once after `widget` has painted for the first time, on the next turn of the event loop, so
/// the paint reaches the screen first: start-up work the first picture does not need waits here. Nothing
/// runs when the widget is destroyed before it painted. Header-only, so the bare Qt window the start is
/// measured against (bench/startup) reports its first paint the same way.
inline void afterFirstPaint(QWidget& widget, std::function<void()> work)
{
    class Watcher : public QObject {
    public:
        Watcher(QWidget& watched, std::function<void()> work)
            : QObject(&watched)
            , m_work(std::move(work))
        {
            watched.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !m_seen) {
                m_seen = true;
                QTimer::singleShot(0, this, [this] {
                    m_work();
                    deleteLater();
                });
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> m_work;
        bool m_seen = false;
    };
    new Watcher(widget, std::move(work));
}

/// For start-up measurements (scripts/startup_bench.py): with PLOTVIK_QUIT_AFTER_FIRST_PAINT set to anything
/// not empty, the program prints one line to standard error once `window` has painted for the first time,
///
///     first-paint monotonic-ns <CLOCK_MONOTONIC in ns> cpu-ns <the process's CPU time in ns>
///
/// and then quits as if its window had been closed. Without the variable nothing is watched.
inline void quitAfterFirstPaintIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIsEmpty("PLOTVIK_QUIT_AFTER_FIRST_PAINT"))
        return;
    afterFirstPaint(window, [] {
        const auto nanoseconds = [](clockid_t clock) {
            timespec now {};
            clock_gettime(clock, &now);
            return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        };
        std::fprintf(stderr, "first-paint monotonic-ns %lld cpu-ns %lld\n", nanoseconds(CLOCK_MONOTONIC),
            nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
        QCoreApplication::quit();
    });
}

} // namespace plotvik
