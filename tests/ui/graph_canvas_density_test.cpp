// The graph canvas on a high-density screen: this program runs at a device pixel ratio of 2.

#include "render/canvas.h"
#include "support/test_main.h"
#include "ui/widgets/graph_canvas.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace plotvik;

namespace {

constexpr Colour kRed = 0x000000FFu;
constexpr Colour kBlue = 0x00FF0000u;
constexpr Colour kWhite = 0x00FFFFFFu;

/// How much red a pixel holds over white: 0 for white, 1 for red.
double redShare(QRgb pixel) { return qRed(pixel) == 255 ? 1 - (qGreen(pixel) + qBlue(pixel)) / 510.0 : 0; }

/// The rows of one column that are not white.
QList<int> inkedRows(const QImage& image, int column)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(column, y) != qRgb(255, 255, 255))
            rows.append(y);
    }
    return rows;
}

} // namespace

class GraphCanvasDensityTest : public QObject {
    Q_OBJECT

private slots:
    void imageHoldsDevicePixels();
    void sharpLinesCoverTheirLogicalPixel();
    void smoothLinesAreOneLogicalPixelWide();
    void shownWithoutScaling();
    void sharpLinesOutsideStayOutside();

private:
    /// A shown 200 x 200 canvas, white, at 96 dpi.
    void prepare(GraphCanvas& canvas)
    {
        canvas.setForcedDpi(0);
        canvas.resize(200, 200);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        QCOMPARE(canvas.devicePixelRatioF(), 2.0);
        canvas.setBackground(kWhite);
        canvas.clear();
    }
};

void GraphCanvasDensityTest::imageHoldsDevicePixels()
{
    GraphCanvas canvas;
    prepare(canvas);
    QCOMPARE(canvas.image().size(), QSize(400, 400));
    QCOMPARE(canvas.image().devicePixelRatio(), 2.0);
    // Twips follow the logical size.
    QCOMPARE(canvas.width(), 3000.0);
}

void GraphCanvasDensityTest::sharpLinesCoverTheirLogicalPixel()
{
    GraphCanvas canvas;
    prepare(canvas);
    // Logical row 10 (150 twips) and column 20 (300 twips): device rows 20..21, device columns 40..41.
    canvas.line({ 0, 150 }, { 3000, 150 }, kBlue);
    canvas.line({ 300, 0 }, { 300, 3000 }, kBlue);
    const QImage& image = canvas.image();
    QCOMPARE(inkedRows(image, 100), QList<int>({ 20, 21 }));
    QCOMPARE(image.pixel(100, 20), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(100, 21), qRgb(0, 0, 255));
    for (const int x : { 39, 42 })
        QCOMPARE(image.pixel(x, 200), qRgb(255, 255, 255));
    for (const int x : { 40, 41 })
        QCOMPARE(image.pixel(x, 200), qRgb(0, 0, 255));
}

void GraphCanvasDensityTest::smoothLinesAreOneLogicalPixelWide()
{
    GraphCanvas canvas;
    prepare(canvas);
    // A line of slope 1/2 through logical (10, 10) and (110, 60): 100 logical pixels across.
    canvas.line({ 150, 150 }, { 1650, 900 }, kRed);
    const QImage& image = canvas.image();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += redShare(image.pixel(x, y));
    }
    // Two device pixels wide and 2 * 100 * sqrt(1.25) device pixels long.
    const double area = 2 * 2 * 100 * std::sqrt(1.25);
    QVERIFY2(std::abs(ink - area) < 0.01 * area, qPrintable(QString::number(ink)));
    // Centred half a logical pixel below and right of its points, on the pixels a sharp line through them
    // takes: across device column 61 the centre runs from device row 41 to 41.5, so the band reaches from
    // 39.9 to 42.6: row 41 wholly, row 40 mostly, row 42 partly and row 39 a corner.
    const QList<int> rows = inkedRows(image, 61);
    QCOMPARE(rows, QList<int>({ 39, 40, 41, 42 }));
    QCOMPARE(image.pixel(61, 41), qRgb(255, 0, 0));
    QVERIFY(redShare(image.pixel(61, 40)) > redShare(image.pixel(61, 42)));
    QVERIFY(redShare(image.pixel(61, 42)) > redShare(image.pixel(61, 39)));
}

void GraphCanvasDensityTest::shownWithoutScaling()
{
    GraphCanvas canvas;
    prepare(canvas);
    canvas.line({ 0, 150 }, { 3000, 150 }, kBlue);
    canvas.line({ 150, 150 }, { 1650, 900 }, kRed);
    // What the widget shows is the image pixel for pixel: no smoothing of a scaled copy, no doubled pixels.
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(400, 400));
    const QImage& image = canvas.image();
    for (int y = 0; y < 400; y += 3) {
        for (int x = 0; x < 400; x += 3)
            QCOMPARE(shown.pixel(x, y), image.pixel(x, y));
    }
}

void GraphCanvasDensityTest::sharpLinesOutsideStayOutside()
{
    GraphCanvas canvas;
    prepare(canvas);
    // A curve running far above or left of the canvas is pulled onto a margin there: lines two device
    // pixels thick along it must not reach the first row or column.
    canvas.line({ 0, -60000 }, { 1500, -60000 }, kRed);
    canvas.line({ -60000, 0 }, { -60000, 1500 }, kRed);
    canvas.line({ 0, -20 }, { 1500, -20 }, kRed);
    const QImage& image = canvas.image();
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(image.pixel(i, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(0, i), qRgb(255, 255, 255));
    }
}

int main(int argc, char* argv[])
{
    // Before the application exists, so every screen has two device pixels per pixel.
    qputenv("QT_SCALE_FACTOR", "2");
    return plotvik::test::runTestObject<QApplication, GraphCanvasDensityTest>(argc, argv);
}

#include "graph_canvas_density_test.moc"
