#include "support/test_main.h"
#include "ui/widgets/drawing_strip.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

using namespace plotvik;

namespace {

/// One tick of the strip's timer, as the event loop would deliver it; false when no timer runs.
bool tick(DrawingStrip& strip)
{
    auto* timer = strip.findChild<QTimer*>();
    if (!timer || !timer->isActive())
        return false;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

} // namespace

class DrawingStripTest : public QObject {
    Q_OBJECT

private slots:
    void drawsOnceThenRestsWithoutATimer()
    {
        DrawingStrip strip;
        strip.show();
        // A strip nobody played shows the finished curves and sleeps.
        QVERIFY(!strip.animating());
        QCOMPARE(strip.frame(), DrawingStrip::drawingFrames() - 1);

        strip.play();
        QVERIFY(strip.animating());
        QCOMPARE(strip.frame(), 0);
        int ticks = 0;
        while (tick(strip))
            QVERIFY(++ticks < DrawingStrip::drawingFrames());
        QCOMPARE(ticks, DrawingStrip::drawingFrames() - 1);
        QCOMPARE(strip.frame(), DrawingStrip::drawingFrames() - 1);
        QVERIFY(!strip.animating());
    }

    void restingOrHidingStopsTheDrawing()
    {
        DrawingStrip strip;
        strip.show();
        strip.play();
        QVERIFY(tick(strip));
        strip.rest();
        QVERIFY(!strip.animating());
        QCOMPARE(strip.frame(), DrawingStrip::drawingFrames() - 1);

        strip.play();
        strip.hide();
        QVERIFY(!strip.animating());
        // A hidden strip does not start.
        strip.play();
        QVERIFY(!strip.animating());
    }
};

PLOTVIK_TEST_MAIN(DrawingStripTest)
#include "drawing_strip_test.moc"
