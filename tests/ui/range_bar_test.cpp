#include "support/test_main.h"
#include "ui/widgets/range_bar.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QtTest>

#include <cstdlib>
#include <utility>

using namespace plotvik;

namespace {

/// How many pixels of one column of the picture have (about) the colour.
int pixelsOf(const QImage& picture, int column, QColor colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QColor pixel = picture.pixelColor(column, y);
        const int distance = std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
            + std::abs(pixel.blue() - colour.blue());
        if (distance < 60)
            ++count;
    }
    return count;
}

/// Collects what a widget repaints.
class PaintWatch : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

/// The interval bar as the user sees it: closed ends are points, open ends ("-oo", "oo") arrows.
class RangeBarTest : public QObject {
    Q_OBJECT

private slots:
    void openEndsAreArrows_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::newRow("IR") << "-oo"
                            << "oo";
        QTest::newRow("bounded below") << "-3"
                                       << "oo";
        QTest::newRow("bounded above") << "-oo"
                                       << "5";
        QTest::newRow("bounded") << "1"
                                 << "2";
    }

    void openEndsAreArrows()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        RangeBar bar(RangeBar::Shape::Interval);
        QLabel* lowCaption = bar.addCaption(RangeBar::Place::LeftPoint, QStringLiteral("lblHFmin"), QString());
        QLabel* highCaption = bar.addCaption(RangeBar::Place::RightPoint, QStringLiteral("lblHFmax"), QString());
        bar.resize(bar.sizeHint());
        bar.setPointSolid(0, true);
        bar.setPointSolid(1, true);
        bar.show();
        // The captions are written after the bar is shown, as the properties arrive.
        lowCaption->setText(low);
        highCaption->setText(high);
        QApplication::processEvents();
        const QImage picture = bar.grab().toImage();
        const QColor ink = bar.palette().color(QPalette::WindowText);
        const QColor range = bar.palette().color(QPalette::Highlight);

        for (const auto& [caption, outwards] : { std::pair { lowCaption, -1 }, std::pair { highCaption, 1 } }) {
            // The caption hangs centred under its end.
            const int x = caption->x() + caption->width() / 2;
            const bool open = caption->text().endsWith(QLatin1String("oo"));
            // A solid point is a column of ink as tall as the point.
            QCOMPARE(pixelsOf(picture, x, ink) >= 6, !open);
            // An arrow reaches out beyond its end, where a closed range has nothing of its colour.
            QCOMPARE(pixelsOf(picture, x + 5 * outwards, range) >= 2, open);
        }
    }

    void newCaptionRepaintsItsEnd()
    {
        RangeBar bar(RangeBar::Shape::Interval);
        QLabel* caption = bar.addCaption(RangeBar::Place::LeftPoint, QStringLiteral("lblHFmin"), QStringLiteral("-oo"));
        bar.resize(bar.sizeHint());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        PaintWatch watch;
        bar.installEventFilter(&watch);
        // The end above the caption turns from an arrow into a point.
        caption->setText(QStringLiteral("-2"));
        const QPoint end(caption->x() + caption->width() / 2, caption->y() - 5);
        QTRY_VERIFY(watch.painted.contains(end));
    }
};

PLOTVIK_TEST_MAIN(RangeBarTest)
#include "range_bar_test.moc"
