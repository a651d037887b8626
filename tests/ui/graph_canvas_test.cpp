/*
 * Exercises the twip-based GraphCanvas widget, and the PainterCanvas that sends the same Canvas
 * calls to a QPainter, through Qt Test data-driven slots. Most tests force 96 dpi, where 15 twips
 * make one pixel, and draw lines in twips. They then measure pixels in image() (the picture
 * without labels), in composedImage() (with tick labels) or in a grab of the widget. Lines that
 * are not along an axis are anti-aliased, so the helpers read each pixel as a share of ink over
 * white, sum those shares, or threshold them into "dominated" pixels to compare with a QPainter
 * reference within one pixel. Widget label tests call labelsChanged() to lay labels out again, and
 * the release test sets a redraw callback before releaseImage() may free the picture.
 */
#include "render/canvas.h"
#include "support/test_main.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/painter_canvas.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace plotvik;

namespace {

// Colour values keep red in the low byte and blue in the third byte, as the pairing with the QRgb
// constants below shows: kRed, 0x000000FF, reads back as qRgb(255, 0, 0).
constexpr Colour kRed = 0x000000FFu;
constexpr Colour kBlue = 0x00FF0000u;
constexpr Colour kWhite = 0x00FFFFFFu;
const QRgb kRedPixel = qRgb(255, 0, 0);
const QRgb kBluePixel = qRgb(0, 0, 255);
const QRgb kWhitePixel = qRgb(255, 255, 255);

using Polyline = std::vector<PointT>;

} // namespace

// Registers PointT with Qt's meta-type system, so data columns such as addColumn<PointT> and
// QFETCH(PointT, ...) can carry it.
Q_DECLARE_METATYPE(plotvik::PointT)

namespace {

/// A canvas of `side` twips at exactly 96 dpi, white, without a screen.
void prepareOffscreen(GraphCanvas& canvas, double side)
{
    // Forcing 96 dpi fixes the scale at 1440 / 96 = 15 twips per pixel, so a side of 3000 twips
    // gives a 200-pixel image and 7000 twips give 467.
    canvas.setForcedDpi(96);
    // A fixed twip size sets the canvas size without a widget geometry, which is why these tests
    // run without showing a window.
    canvas.setFixedTwipsSize(side, side);
    canvas.setBackground(kWhite);
    // clear fills the picture with the background just set; setBackground alone leaves the picture
    // as it was, as clearFillsWithPaletteBackground checks.
    canvas.clear();
}

/// Creates label `index`, visible, with its box's top-left corner at `at`.
TickLabel& placeLabel(Canvas& canvas, int index, const char* text, PointT at, Colour colour)
{
    // create(index) returns a reference into the canvas's label list; the fields set here are read
    // when labels are composed or painted.
    TickLabel& label = canvas.tickLabels().create(index);
    label.text = text;
    label.left = at.x;
    label.top = at.y;
    label.colour = colour;
    label.visible = true;
    return label;
}

// Joins consecutive points with one line call each; an empty or one-point list draws nothing,
// because the loop starts at index 1.
void drawPolyline(Canvas& canvas, const Polyline& points, Colour colour)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.line(points[i - 1], points[i], colour);
}

// Counts exact matches after clipping the rectangle to the image, so windows that reach past an
// edge, like the 3 x 3 ones in pixelsFartherThanOne, read only real pixels.
int countPixels(const QImage& image, QRgb colour, const QRect& area)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (image.pixel(x, y) == colour)
                ++count;
        }
    }
    return count;
}

// Ink is any pixel that is not pure white: the clipped area minus its white pixels. For a 200 x
// 200 image holding one 91-pixel red line, this gives 40000 - 39909 = 91.
int countInk(const QImage& image, const QRect& area)
{
    return area.intersected(image.rect()).width() * area.intersected(image.rect()).height()
        - countPixels(image, kWhitePixel, area);
}

/// How much of `ink` a pixel holds over white: 0 for white, 1 for the ink itself; a pixel that is no mix of
/// the two (another colour) holds none.
double inkShare(QRgb pixel, QRgb ink)
{
    // Works in distance from white: each channel becomes 255 minus its value, so white is the
    // origin and the ink is a vector from it. The share is the pixel's projection onto that
    // vector: for red ink (0, 255, 255) and the pixel (255, 128, 128), that is (0, 127, 127), and
    // the share is 2 * 127 * 255 / 130050 ≈ 0.498.
    const double ir = 255 - qRed(ink);
    const double ig = 255 - qGreen(ink);
    const double ib = 255 - qBlue(ink);
    const double pr = 255 - qRed(pixel);
    const double pg = 255 - qGreen(pixel);
    const double pb = 255 - qBlue(pixel);
    const double inkNorm = ir * ir + ig * ig + ib * ib;
    const double share = (pr * ir + pg * ig + pb * ib) / inkNorm;
    // What of the pixel is not on the way from white to the ink, in the same measure.
    const double offR = pr - share * ir;
    const double offG = pg - share * ig;
    const double offB = pb - share * ib;
    // Allows 1% of the ink's squared length plus 3 for rounding. A blue pixel (0, 0, 255) against
    // red ink projects to 0.5 but leaves about 97500 here, against a limit near 1304, so it counts
    // as no red.
    const bool mix = offR * offR + offG * offG + offB * offB <= 0.01 * inkNorm + 3;
    return mix ? share : 0;
}

/// The ink of a colour summed over an area, in whole pixels: what a smooth line of that length covers.
double totalInk(const QImage& image, QRgb ink, const QRect& area)
{
    // Sums shares instead of counting pixels, so an anti-aliased line of length L, one pixel wide,
    // adds up to about L however its coverage is spread.
    double sum = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            sum += inkShare(image.pixel(x, y), ink);
    }
    return sum;
}

/// The pixels where `ink` dominates (at least half of the pixel) in the ink, all others white: a smooth
/// line seen as the pixels that carry it.
QImage dominated(const QImage& image, QRgb ink)
{
    // The result holds only two colours, so the exact-match helpers countPixels,
    // pixelsFartherThanOne and isConnected can treat a smooth line like a sharp one; the 0.5
    // threshold keeps the pixels nearest the line's centre.
    QImage result(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            result.setPixel(x, y, inkShare(image.pixel(x, y), ink) >= 0.5 ? ink : kWhitePixel);
    }
    return result;
}

/// Pixels of `colour` in `a` that have no pixel of that colour in `b` at most one pixel away.
int pixelsFartherThanOne(const QImage& a, const QImage& b, QRgb colour)
{
    // Not symmetric: callers run it both ways, so that no pixel of either picture lies farther
    // than one pixel, diagonals included, from the other picture's.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == colour && countPixels(b, colour, QRect(x - 1, y - 1, 3, 3)) == 0)
                ++count;
        }
    }
    return count;
}

/// True when the pixels of `colour` form one 8-connected piece (a curve without gaps).
bool isConnected(const QImage& image, QRgb colour)
{
    // The first pass counts every pixel of the colour and pushes the first one met in row order;
    // the second is a depth-first flood over the eight neighbours. The colour forms one piece
    // exactly when the flood reaches the counted total, and an image without the colour returns
    // false.
    std::vector<QPoint> todo;
    // seen is row-major, one byte per pixel, and is set when a pixel is pushed, so no pixel enters
    // the stack twice.
    std::vector<char> seen(static_cast<std::size_t>(image.width()) * image.height(), 0);
    auto index = [&](QPoint p) { return static_cast<std::size_t>(p.y()) * image.width() + p.x(); };
    int total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                continue;
            ++total;
            if (todo.empty() && total == 1) {
                todo.push_back({ x, y });
                seen[index({ x, y })] = 1;
            }
        }
    }
    int reached = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++reached;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                // The bounds test comes first, so index() and pixel() are only evaluated for
                // points inside the image.
                if (image.rect().contains(q) && !seen[index(q)] && image.pixel(q) == colour) {
                    seen[index(q)] = 1;
                    todo.push_back(q);
                }
            }
        }
    }
    return total > 0 && reached == total;
}

/// The samples of y = x^2 / 4 on a 3000-twip canvas, 20 units across, at `step`.
Polyline parabola(double step)
{
    Polyline points;
    // At 150 twips per unit, x in -10..10 maps onto 0..3000 twips; the curve leaves the top of the
    // canvas where 150 x² / 4 > 1500, which is |x| > √40 ≈ 6.3.
    const double k = 150;
    // The 1e-9 allowance keeps the sample at x = 10 if the repeated sum of step lands slightly
    // above it; at step 0.1 this gives 201 points.
    for (double x = -10; x <= 10 + 1e-9; x += step)
        points.push_back({ 1500 + k * x, 1500 - k * x * x / 4 });
    return points;
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data supplies the rows that the slot of
// the same name without the suffix reads through QFETCH.
class GraphCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void keepsPictureWhenHiddenAndRepainted();
    void resizingKeepsPictureTopLeft();
    void imageSizeFromTwips_data();
    void imageSizeFromTwips();
    void twipsToPixels_data();
    void twipsToPixels();
    void sizeInTwipsFollowsWidget();
    void batchedPolylineMatchesSeparateLines_data();
    void batchedPolylineMatchesSeparateLines();
    void lineCoversItsEndPixels_data();
    void lineCoversItsEndPixels();
    void curvesHaveNoGaps_data();
    void curvesHaveNoGaps();
    void linesLieWhereQtDrawsThem();
    void colourChangeAndBreaksKeepEveryLine();
    void wildCoordinatesAreSafe_data();
    void wildCoordinatesAreSafe();
    void systemColours_data();
    void systemColours();
    void clearFillsWithPaletteBackground();
    void labelsOnlyInComposedImage();
    void widgetLaysLabelsOutAgainOnlyWhenTold();
    void labelsRightAlignedInTheirBox_data();
    void labelsRightAlignedInTheirBox();
    void saveImageWritesBitmap();
    void saveImageFailsOnUnwritablePath_data();
    void saveImageFailsOnUnwritablePath();
    void painterCanvasDrawsAsGraphCanvas();
    void painterCanvasWritesVectorCurve();
    void crossCursor();
    void releasedPictureComesBackByItsRedraw();
};

void GraphCanvasTest::keepsPictureWhenHiddenAndRepainted()
{
    GraphCanvas canvas;
    canvas.setForcedDpi(96);
    canvas.resize(200, 200);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.setBackground(kWhite);
    canvas.clear();
    canvas.line({ 150, 150 }, { 1500, 150 }, kRed); // pixel row 10
    canvas.flush();

    // The picture must survive a hide, an event pass and a repaint: after them both the grab and
    // image() still show row 10 red, and row 11 stays white.
    QCOMPARE(canvas.grab().toImage().pixel(50, 10), kRedPixel);
    canvas.hide();
    QCoreApplication::processEvents();
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.repaint();
    QCOMPARE(canvas.grab().toImage().pixel(50, 10), kRedPixel);
    QCOMPARE(canvas.image().pixel(50, 10), kRedPixel);
    QCOMPARE(canvas.image().pixel(50, 11), kWhitePixel);
}

void GraphCanvasTest::resizingKeepsPictureTopLeft()
{
    GraphCanvas canvas;
    canvas.setForcedDpi(96);
    canvas.resize(100, 100);
    canvas.setBackground(kWhite);
    canvas.clear();
    // 1485 twips is pixel 99, so the line ends in the last column of the 100-pixel image.
    canvas.line({ 0, 150 }, { 1485, 150 }, kRed); // row 10, columns 0..99
    // The background turns blue only after the clear, so the old 100 x 100 area stays white and
    // only the added area, right of column 99 and below row 99, comes up blue.
    canvas.setBackground(kBlue);
    canvas.resize(300, 200);
    const QImage& grown = canvas.image();
    QCOMPARE(grown.size(), QSize(300, 200));
    QCOMPARE(grown.pixel(0, 10), kRedPixel);
    QCOMPARE(grown.pixel(99, 10), kRedPixel);
    QCOMPARE(grown.pixel(50, 50), kWhitePixel);
    // The new area takes the background colour of the moment.
    QCOMPARE(grown.pixel(150, 10), kBluePixel);
    QCOMPARE(grown.pixel(50, 150), kBluePixel);
}

// Pixels are twips * dpi / 1440, rounded to nearest: 7000 twips are 466.67 → 467 at 96 dpi and
// 583.33 → 583 at 120 dpi, and 7.5 twips is exactly half a pixel, which rounds to 1.
void GraphCanvasTest::imageSizeFromTwips_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("function window at 96 dpi") << 96.0 << 7000.0 << 467;
    QTest::newRow("one inch at 96 dpi") << 96.0 << 1440.0 << 96;
    QTest::newRow("function window at 120 dpi") << 120.0 << 7000.0 << 583;
    QTest::newRow("half a pixel rounds up") << 96.0 << 7.5 << 1;
    QTest::newRow("empty canvas") << 96.0 << 0.0 << 0;
    QTest::newRow("negative size taken as empty") << 96.0 << -100.0 << 0;
}

void GraphCanvasTest::imageSizeFromTwips()
{
    QFETCH(double, dpi);
    QFETCH(double, twips);
    QFETCH(int, pixels);
    GraphCanvas canvas;
    canvas.setForcedDpi(dpi);
    canvas.setFixedTwipsSize(twips, twips);
    canvas.clear();
    QCOMPARE(canvas.image().size(), QSize(pixels, pixels));
    // width() here is the Canvas width in twips, not QWidget::width; a negative requested size
    // reads back as 0.
    QCOMPARE(canvas.width(), twips > 0 ? twips : 0.0);
    QCOMPARE(canvas.composedImage().size(), QSize(pixels, pixels));
}

// A vertical line at x twips lands in column round(x * dpi / 1440): 3500 twips at 96 dpi give
// 233.33 → 233, and one inch lands on the column equal to the dpi in each row.
void GraphCanvasTest::twipsToPixels_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("column");
    QTest::newRow("one inch at 96 dpi") << 96.0 << 1440.0 << 96;
    QTest::newRow("one pixel at 96 dpi") << 96.0 << 15.0 << 1;
    QTest::newRow("left edge") << 96.0 << 0.0 << 0;
    QTest::newRow("canvas centre") << 96.0 << 3500.0 << 233;
    QTest::newRow("one inch at 120 dpi") << 120.0 << 1440.0 << 120;
    QTest::newRow("one inch at 144 dpi") << 144.0 << 1440.0 << 144;
}

void GraphCanvasTest::twipsToPixels()
{
    QFETCH(double, dpi);
    QFETCH(double, twips);
    QFETCH(int, column);
    GraphCanvas canvas;
    canvas.setForcedDpi(dpi);
    canvas.setFixedTwipsSize(7000, 7000);
    canvas.setBackground(kWhite);
    canvas.clear();
    canvas.line({ twips, 0 }, { twips, 7000 }, kRed);
    canvas.line({ 0, twips }, { 7000, twips }, kBlue);
    const QImage& image = canvas.image();
    // Probing at half height plus 7 keeps each probe off the crossing line even in the centre row:
    // with 467 pixels, the blue line at row 233 is probed at column 240, and the red one at column
    // 233 is probed at row 240.
    QCOMPARE(image.pixel(column, image.height() / 2 + 7), kRedPixel);
    QCOMPARE(image.pixel(image.width() / 2 + 7, column), kBluePixel);
    // Exactly one column and one row.
    QCOMPARE(countPixels(image, kRedPixel, QRect(0, image.height() / 2 + 7, image.width(), 1)), 1);
    QCOMPARE(countPixels(image, kBluePixel, QRect(image.width() / 2 + 7, 0, 1, image.height())), 1);
}

// Without a fixed twip size the twip size is the widget's pixel size times 1440 / dpi: 200 pixels
// are 3000 twips at 96 dpi and 2400 at 120 dpi, and unsetFixedTwipsSize returns to this.
void GraphCanvasTest::sizeInTwipsFollowsWidget()
{
    GraphCanvas canvas;
    canvas.setForcedDpi(96);
    canvas.resize(200, 100);
    QCOMPARE(canvas.width(), 3000.0);
    QCOMPARE(canvas.height(), 1500.0);
    // QWidget::width is named explicitly, because the Canvas width() hides it and returns twips.
    QCOMPARE(canvas.QWidget::width(), 200);
    canvas.setFixedTwipsSize(7000, 7000);
    QCOMPARE(canvas.width(), 7000.0);
    canvas.unsetFixedTwipsSize();
    QCOMPARE(canvas.height(), 1500.0);
    canvas.setForcedDpi(120);
    QCOMPARE(canvas.width(), 2400.0);
}

// The step is in parabola units of 150 twips: 0.5 is 5 pixels per segment, 0.03 is 0.3 pixel and
// 0.005 is 0.05 pixel.
void GraphCanvasTest::batchedPolylineMatchesSeparateLines_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("firstLineZeroLength");
    QTest::addColumn<bool>("straight");
    QTest::newRow("coarse samples") << 0.5 << false << false;
    QTest::newRow("a few samples per pixel") << 0.03 << false << false;
    QTest::newRow("many samples per pixel") << 0.005 << false << false;
    QTest::newRow("starting with a zero-length line") << 0.1 << true << false;
    QTest::newRow("a straight line in many pieces") << 0.01 << false << true;
}

namespace {

// x is computed as -10 + i * step instead of by repeated adding, so rounding does not build up
// over thousands of samples. The y value is subtracted from the centre because twips grow
// downward. At 7000 twips, k is 350 twips, about 23.3 pixels, per unit.
Polyline sampled(double (*f)(double), double step, double side)
{
    // 20 units across the canvas, as at scale level 1.
    const double k = side / 20;
    const double o = side / 2;
    Polyline points;
    for (int i = 0;; ++i) {
        const double x = -10 + i * step;
        if (x > 10 + 1e-9)
            break;
        points.push_back({ o + k * x, o - k * f(x) });
    }
    return points;
}

// The order of these four matters: curvesHaveNoGaps picks them from an array by position, 0 to 3.
double identity(double x) { return x; }
double quadratic(double x) { return x * x - 4 * x + 3; }
double steepCubic(double x) { return x * x * x; }
double wave(double x) { return 3 * std::sin(2 * x); }

} // namespace

// The end pixels are the twip ends divided by 15 (150 → 10, 1500 → 100), so an axis line covers 91
// whole pixels. The smooth rows expect ink equal to the length in pixels: the shallow line runs 90
// across and 30 down, √(90² + 30²) ≈ 94.9. "within one pixel" spans 9 twips, 0.6 pixel each way,
// and "from outside" keeps only columns 0..10, 11 pixels.
void GraphCanvasTest::lineCoversItsEndPixels_data()
{
    QTest::addColumn<PointT>("from");
    QTest::addColumn<PointT>("to");
    QTest::addColumn<QPoint>("firstPixel");
    QTest::addColumn<QPoint>("lastPixel");
    // A sharp line: its whole pixels; a smooth one: its length, the area of a band one pixel wide.
    QTest::addColumn<double>("ink");
    // 15 twips are one pixel at 96 dpi.
    QTest::newRow("horizontal") << PointT { 150, 300 } << PointT { 1500, 300 } << QPoint(10, 20) << QPoint(100, 20)
                                << 91.0;
    QTest::newRow("horizontal, right to left")
        << PointT { 1500, 300 } << PointT { 150, 300 } << QPoint(10, 20) << QPoint(100, 20) << 91.0;
    QTest::newRow("vertical") << PointT { 300, 150 } << PointT { 300, 1500 } << QPoint(20, 10) << QPoint(20, 100)
                              << 91.0;
    QTest::newRow("vertical, upwards") << PointT { 300, 1500 } << PointT { 300, 150 } << QPoint(20, 10)
                                       << QPoint(20, 100) << 91.0;
    QTest::newRow("diagonal") << PointT { 150, 150 } << PointT { 1500, 1500 } << QPoint(10, 10) << QPoint(100, 100)
                              << 90 * std::sqrt(2.0);
    QTest::newRow("shallow") << PointT { 150, 150 } << PointT { 1500, 600 } << QPoint(10, 10) << QPoint(100, 40)
                             << std::hypot(90.0, 30.0);
    QTest::newRow("steep, upwards") << PointT { 600, 1500 } << PointT { 150, 150 } << QPoint(10, 10) << QPoint(40, 100)
                                    << std::hypot(90.0, 30.0);
    QTest::newRow("within one pixel") << PointT { 151, 151 } << PointT { 160, 160 } << QPoint(10, 10) << QPoint(10, 10)
                                      << 0.6 * std::sqrt(2.0);
    QTest::newRow("from outside") << PointT { -1500, 300 } << PointT { 150, 300 } << QPoint(0, 20) << QPoint(10, 20)
                                  << 11.0;
}

void GraphCanvasTest::lineCoversItsEndPixels()
{
    QFETCH(PointT, from);
    QFETCH(PointT, to);
    QFETCH(QPoint, firstPixel);
    QFETCH(QPoint, lastPixel);
    QFETCH(double, ink);
    GraphCanvas canvas;
    prepareOffscreen(canvas, 3000);
    canvas.line(from, to, kRed);
    const QImage& image = canvas.image();
    // A zero change in x or y selects the sharp case; every other direction is drawn anti-aliased.
    if (from.x == to.x || from.y == to.y) {
        // Along an axis: whole pixels of the colour, nothing else.
        QCOMPARE(image.pixel(firstPixel), kRedPixel);
        QCOMPARE(image.pixel(lastPixel), kRedPixel);
        QCOMPARE(countPixels(image, kRedPixel, image.rect()), qRound(ink));
        QCOMPARE(countInk(image, image.rect()), qRound(ink));
    } else {
        // Smooth: the end pixels take their share, the line covers its length and no more, next to its ends.
        QVERIFY(inkShare(image.pixel(firstPixel), kRedPixel) > 0.3);
        QVERIFY(inkShare(image.pixel(lastPixel), kRedPixel) > 0.3);
        // The 0.02 added to the 1% matters for the shortest row, where 1% of about 0.85 pixel
        // alone would be under 0.01.
        QVERIFY2(std::abs(totalInk(image, kRedPixel, image.rect()) - ink) < 0.01 * ink + 0.02,
            qPrintable(QString::number(totalInk(image, kRedPixel, image.rect()))));
    }
    // Ink may reach at most one pixel past the box spanned by the end pixels; equal counts inside
    // that box and over the whole image show that nothing lies outside it.
    const QRect bounds = QRect(firstPixel, lastPixel).normalized().adjusted(-1, -1, 1, 1);
    QCOMPARE(countInk(image, bounds), countInk(image, image.rect()));
}

void GraphCanvasTest::curvesHaveNoGaps_data()
{
    // curve selects by position from the functions array in curvesHaveNoGaps: 0 identity, 1
    // quadratic, 2 steep cubic, 3 wave.
    QTest::addColumn<int>("curve");
    QTest::addColumn<double>("step");
    // y = x at the linear family's step 0.03 is 0.7 pixel per segment on a 7000-twip canvas at 96 dpi: the
    // case where a plain polyline of a painter leaves holes at the joints.
    QTest::newRow("y = x, step 0.03") << 0 << 0.03;
    QTest::newRow("y = x, step 0.005") << 0 << 0.005;
    QTest::newRow("quadratic, step 0.1") << 1 << 0.1;
    QTest::newRow("quadratic, step 0.0166") << 1 << 0.1 / 6;
    QTest::newRow("steep cubic, step 0.025") << 2 << 0.025;
    QTest::newRow("wave, step 0.03") << 3 << 0.03;
}

void GraphCanvasTest::curvesHaveNoGaps()
{
    QFETCH(int, curve);
    QFETCH(double, step);
    double (*const functions[])(double) = { identity, quadratic, steepCubic, wave };
    GraphCanvas canvas;
    prepareOffscreen(canvas, 7000);
    // Curves leave the canvas at the top and come back: draw only the part inside, as one polyline.
    Polyline points;
    // Points before the curve enters are skipped, and the loop stops at the first point outside
    // after that, so two separate stretches inside the canvas are never joined.
    for (const PointT& p : sampled(functions[curve], step, 7000)) {
        if (p.y >= 0 && p.y < 7000)
            points.push_back(p);
        else if (!points.empty())
            break;
    }
    drawPolyline(canvas, points, kRed);
    // The gap check runs on dominated pixels, so a joint where two faint, half-covered pixels meet
    // counts as a hole.
    QVERIFY(isConnected(dominated(canvas.image(), kRedPixel), kRedPixel));
}

void GraphCanvasTest::linesLieWhereQtDrawsThem()
{
    // The canvas writes its lines itself; they must lie where a painter would draw them.
    const Polyline points = sampled(quadratic, 0.03, 7000);
    GraphCanvas canvas;
    prepareOffscreen(canvas, 7000);
    drawPolyline(canvas, points, kRed);
    canvas.line({ 1000, 6000 }, { 6000, 1000 }, kRed);
    canvas.line({ 3500, 0 }, { 3500, 7000 }, kRed);

    // 467 pixels square is the image size of 7000 twips at 96 dpi; the reference uses the same
    // canvasPen and TwipsScale conversion as the canvas.
    QImage reference(467, 467, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setPen(canvasPen(Qt::red));
        const TwipsScale scale(96);
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.drawLine(scale.toPixels(points[i - 1]), scale.toPixels(points[i]));
        painter.drawLine(scale.toPixels(PointT { 1000, 6000 }), scale.toPixels(PointT { 6000, 1000 }));
        painter.drawLine(scale.toPixels(PointT { 3500, 0 }), scale.toPixels(PointT { 3500, 7000 }));
    }
    // The smooth lines, seen as the pixels they dominate, and the painter's sharp ones.
    const QImage drawn = dominated(canvas.image(), kRedPixel);
    // Checked both ways: no canvas pixel strays from the painter's line, and no painter pixel
    // lacks a canvas pixel beside it.
    QCOMPARE(pixelsFartherThanOne(drawn, reference, kRedPixel), 0);
    QCOMPARE(pixelsFartherThanOne(reference, drawn, kRedPixel), 0);
}

void GraphCanvasTest::batchedPolylineMatchesSeparateLines()
{
    // A smooth polyline is its lines' coverage added up: nothing lost at a joint, nothing covered twice.
    QFETCH(double, step);
    QFETCH(bool, firstLineZeroLength);
    QFETCH(bool, straight);
    // Inserting the first point again makes the first line zero-length.
    Polyline points = parabola(step);
    if (firstLineZeroLength)
        points.insert(points.begin(), points.front());
    if (straight) {
        // y = x / 3, as the pieces of a sampled straight line come.
        for (PointT& point : points)
            point.y = 1500 - (point.x - 1500) / 3;
    }

    GraphCanvas batched;
    prepareOffscreen(batched, 3000);
    drawPolyline(batched, points, kRed);

    GraphCanvas separate;
    prepareOffscreen(separate, 3000);
    // sum and linesThere are 200 x 200 and row-major, the pixel size of 3000 twips. Each segment
    // is drawn alone on a freshly cleared white canvas and its shares are added in.
    std::vector<double> sum(static_cast<std::size_t>(200 * 200), 0.0);
    std::vector<int> linesThere(sum.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        separate.clear();
        separate.line(points[i - 1], points[i], kRed);
        const QImage& one = separate.image();
        // The segment's box in pixels (twips / 15), widened by 2 pixels for anti-aliasing and
        // clipped to the image, so only pixels near the segment are read.
        const QRect around
            = QRectF(QPointF(points[i - 1].x / 15, points[i - 1].y / 15), QPointF(points[i].x / 15, points[i].y / 15))
                  .normalized()
                  .toAlignedRect()
                  .adjusted(-2, -2, 2, 2)
                  .intersected(one.rect());
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const double share = inkShare(one.pixel(x, y), kRedPixel);
                sum[static_cast<std::size_t>(y * 200 + x)] += share;
                linesThere[static_cast<std::size_t>(y * 200 + x)] += share > 0 ? 1 : 0;
            }
        }
    }

    const QImage& image = batched.image();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const auto at = static_cast<std::size_t>(y * 200 + x);
            // Each line's picture rounds its share to a level of 255.
            const double allowed = 0.01 + linesThere[at] * 0.5 / 255;
            const double share = inkShare(image.pixel(x, y), kRedPixel);
            // The sum is capped at 1, since a pixel holds at most full ink; a pixel touched by
            // three segments may differ by 0.01 + 3 * 0.5 / 255 ≈ 0.016.
            QVERIFY2(std::abs(share - std::min(sum[at], 1.0)) <= allowed,
                qPrintable(QStringLiteral("pixel %1,%2: %3 drawn, %4 summed").arg(x).arg(y).arg(share).arg(sum[at])));
        }
    }
    // Stops an empty drawing from passing, where both sides would agree at zero.
    QVERIFY(totalInk(image, kRedPixel, image.rect()) > 100);
}

void GraphCanvasTest::colourChangeAndBreaksKeepEveryLine()
{
    // Two colours and a jump: every part must be drawn, in its colour, and nothing joins the jump.
    GraphCanvas canvas;
    prepareOffscreen(canvas, 3000);
    canvas.line({ 150, 150 }, { 1500, 150 }, kRed); // row 10, columns 10..100
    canvas.line({ 1500, 150 }, { 1500, 1500 }, kBlue); // column 100, rows 10..100
    canvas.line({ 1500, 1500 }, { 2250, 1500 }, kBlue); // row 100, columns 100..150
    canvas.line({ 2250, 2250 }, { 2700, 2250 }, kBlue); // row 150, columns 150..180 (a jump)
    const QImage& image = canvas.image();
    QCOMPARE(image.pixel(50, 10), kRedPixel);
    QCOMPARE(image.pixel(100, 50), kBluePixel);
    QCOMPARE(image.pixel(125, 100), kBluePixel);
    QCOMPARE(image.pixel(165, 150), kBluePixel);
    QCOMPARE(countPixels(image, kBluePixel, QRect(151, 101, 20, 48)), 0);
    // The red line ends at column 100, where the blue line starts, so no red may appear right of
    // it.
    QCOMPARE(countPixels(image, kRedPixel, QRect(101, 0, 100, 200)), 0);
}

void GraphCanvasTest::wildCoordinatesAreSafe_data()
{
    QTest::addColumn<double>("fromX");
    QTest::addColumn<double>("fromY");
    QTest::addColumn<double>("toX");
    QTest::addColumn<double>("toY");
    // At 1500 twips the canvas is 100 pixels. The rows that cross it must leave ink; the infinite,
    // NaN and wholly outside rows must leave none, and a zero-length line inside must leave ink.
    QTest::addColumn<int>("inkExpected");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("clamped plot coordinates") << -32000.0 << -32000.0 << 32000.0 << 32000.0 << 1;
    QTest::newRow("far beyond every screen") << -1e300 << 750.0 << 1e300 << 750.0 << 1;
    QTest::newRow("wholly outside") << -5000.0 << -5000.0 << -100.0 << -7000.0 << 0;
    QTest::newRow("infinite end") << 0.0 << 0.0 << inf << 1500.0 << 0;
    QTest::newRow("not a number") << nan << 0.0 << 1500.0 << 1500.0 << 0;
    QTest::newRow("zero length inside") << 750.0 << 750.0 << 750.0 << 750.0 << 1;
}

void GraphCanvasTest::wildCoordinatesAreSafe()
{
    QFETCH(double, fromX);
    QFETCH(double, fromY);
    QFETCH(double, toX);
    QFETCH(double, toY);
    QFETCH(int, inkExpected);
    GraphCanvas canvas;
    prepareOffscreen(canvas, 1500);
    canvas.line({ fromX, fromY }, { toX, toY }, kRed);
    const int ink = countInk(canvas.image(), canvas.image().rect());
    // Only whether any ink appears is compared; the count itself is bounded below.
    QCOMPARE(ink > 0, inkExpected > 0);
    // A smooth line touches at most three pixels of a column of the 100-pixel canvas.
    QVERIFY(ink <= 3 * 100 + 2);
}

void GraphCanvasTest::systemColours_data()
{
    // Values with the top bit set name a palette role by the index in their low bits, as the row
    // names give, and an index without a role, or past the table, gives black. Other values are
    // read from their low three bytes, red lowest, and the top byte is ignored.
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QColor>("expected");
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Dark, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Text, QColor(10, 11, 12));
    palette.setColor(QPalette::ButtonText, QColor(13, 14, 15));
    palette.setColor(QPalette::Highlight, QColor(16, 17, 18));
    QTest::newRow("5 window is the base") << 0x80000005u << QColor(1, 2, 3);
    QTest::newRow("12 application workspace is dark") << 0x8000000Cu << QColor(4, 5, 6);
    QTest::newRow("15 button face") << 0x8000000Fu << QColor(7, 8, 9);
    QTest::newRow("8 window text") << 0x80000008u << QColor(10, 11, 12);
    QTest::newRow("18 button text") << 0x80000012u << QColor(13, 14, 15);
    QTest::newRow("13 highlight") << 0x8000000Du << QColor(16, 17, 18);
    QTest::newRow("25 has no colour: black") << 0x80000019u << QColor(0, 0, 0);
    QTest::newRow("index beyond the table: black") << 0x800000FFu << QColor(0, 0, 0);
    QTest::newRow("plain red is &H000000FF") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("plain blue is &H00FF0000") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("teal asymptotes") << rgb(0, 155, 155) << QColor(0, 155, 155);
    QTest::newRow("top byte of a plain colour ignored") << 0x0100FF00u << QColor(0, 255, 0);
}

void GraphCanvasTest::systemColours()
{
    QFETCH(uint, colour);
    QFETCH(QColor, expected);
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Dark, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Text, QColor(10, 11, 12));
    palette.setColor(QPalette::ButtonText, QColor(13, 14, 15));
    palette.setColor(QPalette::Highlight, QColor(16, 17, 18));
    // Each role has its own colour, so a value mapped to the wrong role shows up as a mismatch.
    QCOMPARE(resolveColour(colour, palette), expected);
}

void GraphCanvasTest::clearFillsWithPaletteBackground()
{
    GraphCanvas canvas;
    QPalette palette = canvas.palette();
    palette.setColor(QPalette::Base, QColor(200, 220, 240));
    palette.setColor(QPalette::Button, QColor(90, 80, 70));
    canvas.setPalette(palette);
    canvas.setForcedDpi(96);
    canvas.setFixedTwipsSize(1500, 1500);

    // kSystemWindowColour resolves through the widget's own palette to Base, and 0x8000000F to
    // Button, the same roles systemColours checks.
    canvas.setBackground(kSystemWindowColour);
    canvas.clear();
    QCOMPARE(canvas.image().pixel(5, 5), qRgb(200, 220, 240));
    // 150 twips is row 10, checked below at pixel (5, 10).
    canvas.line({ 0, 150 }, { 1500, 150 }, 0x8000000Fu);
    QCOMPARE(canvas.image().pixel(5, 10), qRgb(90, 80, 70));
    // Setting the background alone does not erase the picture; the next clear does.
    canvas.setBackground(rgb(1, 2, 3));
    QCOMPARE(canvas.image().pixel(5, 5), qRgb(200, 220, 240));
    canvas.clear();
    QCOMPARE(canvas.image().pixel(5, 5), qRgb(1, 2, 3));
    QCOMPARE(canvas.image().pixel(5, 10), qRgb(1, 2, 3));
}

void GraphCanvasTest::labelsOnlyInComposedImage()
{
    GraphCanvas canvas;
    prepareOffscreen(canvas, 3000);
    placeLabel(canvas, 1, "-88", { 300, 300 }, kRed);
    placeLabel(canvas, 20, "77", { 300, 1500 }, kBlue).visible = false;
    canvas.labelsChanged();

    // Corners at 300 twips are pixel 20, so the shown box starts at (20, 20); the hidden label
    // sits at row 100 (1500 twips). image() must hold no label ink, and composedImage() ink only
    // within 2 pixels of the shown box.
    const QRect shownBox(20, 20, 33, 17);
    const QRect hiddenBox(20, 100, 33, 17);
    QCOMPARE(countPixels(canvas.image(), kRedPixel, canvas.image().rect()), 0);
    const QImage composed = canvas.composedImage();
    QVERIFY(countInk(composed, shownBox.adjusted(-2, -2, 2, 2)) > 0);
    QCOMPARE(countInk(composed, composed.rect()), countInk(composed, shownBox.adjusted(-2, -2, 2, 2)));
    QCOMPARE(countInk(composed, hiddenBox.adjusted(-2, -2, 2, 2)), 0);
    // The picture itself is untouched by composing.
    QCOMPARE(countInk(canvas.image(), canvas.image().rect()), 0);
}

void GraphCanvasTest::widgetLaysLabelsOutAgainOnlyWhenTold()
{
    GraphCanvas canvas;
    prepareOffscreen(canvas, 3000);
    placeLabel(canvas, 1, "-88", { 300, 300 }, kRed);
    canvas.labelsChanged();
    // These boxes reach 2 pixels past the label boxes on each side, at rows 20 and 100 (300 and
    // 1500 twips); items[1] is the label created with index 1.
    const QRect first(18, 18, 37, 21);
    const QRect moved(18, 98, 37, 21);
    QVERIFY(countInk(canvas.grab().toImage(), first) > 0);

    // A redraw that keeps the labels: the widget paints the labels it laid out before.
    canvas.tickLabels().items[1]->top = 1500;
    canvas.clear();
    QImage shown = canvas.grab().toImage();
    QVERIFY(countInk(shown, first) > 0);
    QCOMPARE(countInk(shown, moved), 0);

    // Only after labelsChanged does the widget take the new top; the clear alone kept the old
    // layout.
    canvas.labelsChanged();
    shown = canvas.grab().toImage();
    QCOMPARE(countInk(shown, first), 0);
    QVERIFY(countInk(shown, moved) > 0);
}

void GraphCanvasTest::labelsRightAlignedInTheirBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one digit") << QStringLiteral("5");
    QTest::newRow("negative") << QStringLiteral("-10");
    QTest::newRow("decimal comma") << QStringLiteral("-0,6");
}

void GraphCanvasTest::labelsRightAlignedInTheirBox()
{
    QFETCH(QString, text);
    GraphCanvas canvas;
    prepareOffscreen(canvas, 3000);
    TickLabel& label = canvas.tickLabels().create(5);
    label.text = text.toStdString();
    label.left = 750; // box columns 50..83, rows 50..67
    label.top = 750;
    label.colour = kRed;
    label.visible = true;
    const QImage composed = canvas.composedImage();

    int minX = composed.width();
    int maxX = -1;
    for (int y = 0; y < composed.height(); ++y) {
        for (int x = 0; x < composed.width(); ++x) {
            if (composed.pixel(x, y) != kWhitePixel) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                QVERIFY2(y >= 50 && y < 68, qPrintable(QStringLiteral("ink at row %1").arg(y)));
            }
        }
    }
    QVERIFY(maxX >= 0);
    // The right edge must fall in the box's last five columns, 79..83, whatever the length of the
    // text, and minX >= 50 keeps the longest text inside the box.
    QVERIFY2(maxX <= 83 && maxX >= 79, qPrintable(QStringLiteral("right edge at %1").arg(maxX)));
    QVERIFY(minX >= 50);
}

void GraphCanvasTest::saveImageWritesBitmap()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GraphCanvas canvas;
    prepareOffscreen(canvas, 7000);
    // 1440 twips is one inch, column 96 at 96 dpi; in the saved file column 95 must stay white, so
    // saving neither widens nor shifts the line.
    canvas.line({ 1440, 0 }, { 1440, 7000 }, kRed);
    TickLabel& label = canvas.tickLabels().create(1);
    label.text = "1";
    label.colour = kBlue;
    label.visible = true;

    const QString path = dir.filePath(QStringLiteral("graf.bmp"));
    QVERIFY(canvas.saveImage(path, "BMP"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A BMP file starts with the two bytes "BM".
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();

    const QImage written(path, "BMP");
    QCOMPARE(written.size(), QSize(467, 467));
    QCOMPARE(written.pixel(96, 200), kRedPixel);
    QCOMPARE(written.pixel(95, 200), kWhitePixel);
    // The labels are not part of the picture file.
    QCOMPARE(countInk(written, QRect(0, 0, 40, 40)), 0);

    // The format follows the suffix when none is named.
    const QString png = dir.filePath(QStringLiteral("graf.png"));
    QVERIFY(canvas.saveImage(png, nullptr));
    QCOMPARE(QImage(png).size(), QSize(467, 467));
}

void GraphCanvasTest::saveImageFailsOnUnwritablePath_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("inside a missing folder") << QStringLiteral("missing/graf.bmp") << QByteArray("BMP");
    QTest::newRow("the folder itself") << QString() << QByteArray("BMP");
    QTest::newRow("unknown format") << QStringLiteral("graf.xyz") << QByteArray("XYZ");
}

void GraphCanvasTest::saveImageFailsOnUnwritablePath()
{
    QFETCH(QString, relativePath);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GraphCanvas canvas;
    prepareOffscreen(canvas, 1500);
    // An empty relativePath makes the path the temporary folder itself; every row also tries an
    // empty path, and each attempt must return false.
    const QString path = relativePath.isEmpty() ? dir.path() : dir.filePath(relativePath);
    QVERIFY(!canvas.saveImage(path, format.constData()));
    QVERIFY(!canvas.saveImage(QString(), "BMP"));
    // The canvas goes on working.
    canvas.line({ 0, 150 }, { 1500, 150 }, kRed);
    QCOMPARE(canvas.image().pixel(5, 10), kRedPixel);
}

void GraphCanvasTest::painterCanvasDrawsAsGraphCanvas()
{
    const Polyline curve = parabola(0.03);
    // Runs the same Canvas calls on both implementations. The painted target starts black, so its
    // white corner can only come from clear resolving kSystemWindowColour through the palette to
    // Base, and the label colour 0x80000008 resolves to Text, set to green (0, 128, 0).
    auto drawScene = [&curve](Canvas& canvas) {
        canvas.setBackground(kSystemWindowColour);
        canvas.clear();
        canvas.line({ 0, 1500 }, { 3000, 1500 }, kBlue);
        canvas.line({ 1500, 0 }, { 1500, 3000 }, kBlue);
        drawPolyline(canvas, curve, kRed);
        TickLabel& label = canvas.tickLabels().create(3);
        label.text = "-7";
        label.left = 150;
        label.top = 2400;
        label.colour = 0x80000008u;
        label.visible = true;
        canvas.flush();
        canvas.labelsChanged();
    };

    GraphCanvas widget;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(0, 128, 0));
    widget.setPalette(palette);
    widget.setForcedDpi(96);
    widget.setFixedTwipsSize(3000, 3000);
    drawScene(widget);

    QImage painted(200, 200, QImage::Format_RGB32);
    painted.fill(Qt::black);
    {
        QPainter painter(&painted);
        PainterCanvas canvas(painter, 3000, 3000, 96, palette);
        drawScene(canvas);
        // Labels are painted inside the block, so the painter has ended before the painted image
        // is read.
        canvas.paintLabels();
    }
    const QImage composed = widget.composedImage();
    // Same size, same background (the system colour resolved alike), the lines in the same places: the
    // painter's sharp curve where the canvas's smooth one dominates.
    QCOMPARE(painted.pixel(199, 199), composed.pixel(199, 199));
    QCOMPARE(painted.pixel(199, 199), kWhitePixel);
    const QImage smoothCurve = dominated(composed, kRedPixel);
    QCOMPARE(pixelsFartherThanOne(smoothCurve, painted, kRedPixel), 0);
    QCOMPARE(pixelsFartherThanOne(painted, smoothCurve, kRedPixel), 0);
    // The blue axes are sharp in both pictures, so they are compared without the dominated step,
    // in one direction.
    QCOMPARE(pixelsFartherThanOne(composed, painted, kBluePixel), 0);
    // The label is painted by the same code at the same scale: identical pixels.
    const QRect labelBox(5, 155, 40, 25);
    bool inLabelColour = false;
    for (int y = labelBox.top(); y <= labelBox.bottom(); ++y) {
        for (int x = labelBox.left(); x <= labelBox.right(); ++x) {
            const QColor c = composed.pixelColor(x, y);
            // A greenish pixel, green below 200 and above both red and blue, shows the label was
            // drawn in the resolved Text colour, not left out.
            inLabelColour = inLabelColour || (c.green() < 200 && c.red() < c.green() && c.blue() < c.green());
        }
    }
    QVERIFY(inLabelColour);
    QCOMPARE(painted.copy(labelBox), composed.copy(labelBox));
}

void GraphCanvasTest::painterCanvasWritesVectorCurve()
{
    // The painter and generator go out of scope at the end of the block below, so the SVG text in
    // the buffer is complete when it is read.
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(QSize(200, 200));
        generator.setViewBox(QRect(0, 0, 200, 200));
        generator.setResolution(96);
        QPainter painter(&generator);
        PainterCanvas canvas(painter, 3000, 3000, 96);
        canvas.setBackground(kWhite);
        canvas.clear();
        drawPolyline(canvas, parabola(0.1), kRed);
        // The axis in 30 pieces, as a straight curve comes.
        for (int i = 0; i < 30; ++i)
            canvas.line({ i * 100.0, 1500 }, { (i + 1) * 100.0, 1500 }, kBlue);
        TickLabel& label = canvas.tickLabels().create(1);
        label.text = "-7";
        label.visible = true;
        TickLabel& hidden = canvas.tickLabels().create(2);
        hidden.text = "42";
        canvas.paintLabels();
    }
    const QString text = QString::fromUtf8(svg.data());
    // The 201 samples of the curve are one polyline, the axis another of two points: its pieces go straight on.
    QCOMPARE(text.count(QStringLiteral("<polyline")), 2);
    QList<int> pointCounts;
    // Counts the space-separated entries of each points attribute; 8 skips the length of
    // `points="`.
    for (qsizetype at = text.indexOf(QStringLiteral("points=\"")); at >= 0;
         at = text.indexOf(QStringLiteral("points=\""), at + 1)) {
        const qsizetype start = at + 8;
        pointCounts.append(text.mid(start, text.indexOf(QLatin1Char('"'), start) - start)
                               .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                               .size());
    }
    // 201 is the sample count of parabola(0.1); the 30 collinear axis pieces must come out as 2
    // points.
    QCOMPARE(pointCounts, QList<int>({ 201, 2 }));
    QVERIFY(text.contains(QStringLiteral("#ff0000")));
    QVERIFY(text.contains(QStringLiteral("#0000ff")));
    QVERIFY(text.contains(QStringLiteral(">-7<")));
    // The second label, never made visible, must leave no text.
    QVERIFY(!text.contains(QStringLiteral(">42<")));
}

void GraphCanvasTest::crossCursor()
{
    GraphCanvas canvas;
    QCOMPARE(canvas.cursor().shape(), Qt::CrossCursor);
}

void GraphCanvasTest::releasedPictureComesBackByItsRedraw()
{
    GraphCanvas canvas;
    prepareOffscreen(canvas, 1500);
    const Polyline curve { { 0, 0 }, { 700, 300 }, { 1500, 1500 } };
    drawPolyline(canvas, curve, kRed);
    const QImage picture = canvas.image().copy();

    // Without a redraw callback, releaseImage keeps the picture. With one, it frees the picture,
    // and the next read through image(), a paint or a line call runs the callback once to rebuild
    // it; clear does not run it.
    canvas.releaseImage();
    QVERIFY2(!canvas.imageReleased(), "without a redraw the picture must stay");

    int redraws = 0;
    canvas.setRedraw([&] {
        ++redraws;
        drawPolyline(canvas, curve, kRed);
    });
    canvas.releaseImage();
    QVERIFY(canvas.imageReleased());
    // A new size while released keeps the memory given back.
    canvas.setFixedTwipsSize(1500, 1500);
    QVERIFY(canvas.imageReleased());
    QCOMPARE(canvas.image(), picture);
    QCOMPARE(redraws, 1);

    // Painting brings the picture back as reading it does.
    canvas.releaseImage();
    // 100 pixels are the same 1500 twips at 96 dpi; the grab after this resize is what brings the
    // picture back.
    canvas.resize(100, 100);
    const QImage shown = canvas.grab().toImage();
    QVERIFY(!canvas.imageReleased());
    QCOMPARE(redraws, 2);
    QCOMPARE(shown.pixel(0, 0), picture.pixel(0, 0));

    // A clear has nothing to bring back; a line drawn over the released picture goes over the picture.
    canvas.releaseImage();
    canvas.clear();
    QCOMPARE(redraws, 2);
    QCOMPARE(canvas.image().pixel(0, 0), kWhitePixel);
    canvas.releaseImage();
    // 1400 twips / 15 ≈ 93.3, checked at row 93. The redraw runs before the blue line is drawn, so
    // the line lands on the rebuilt picture.
    canvas.line({ 0, 1400 }, { 1500, 1400 }, kBlue);
    QCOMPARE(redraws, 3);
    const QImage over = canvas.image();
    QCOMPARE(over.pixel(0, 0), picture.pixel(0, 0));
    QCOMPARE(over.pixel(50, 93), kBluePixel);
}

PLOTVIK_TEST_MAIN(GraphCanvasTest)
#include "graph_canvas_test.moc"
