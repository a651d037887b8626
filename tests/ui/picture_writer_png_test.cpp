// PNG pictures are indexed when that keeps every pixel's colour.

#include "output/picture_writer.h"
#include "render/canvas.h"
#include "support/test_main.h"
#include "ui/widgets/graph_canvas.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace plotvik;

namespace {

constexpr double kSide = 3000;
constexpr double kDpi = 96;

/// A white picture with `colours` horizontal lines (up to 400: two halves of 200 rows), each in a colour of its
/// own, and a smooth diagonal.
std::function<void(Canvas&)> linesInColours(int colours)
{
    return [colours](Canvas& canvas) {
        canvas.setBackground(rgb(255, 255, 255));
        canvas.clear();
        for (int i = 0; i < colours; ++i) {
            const double y = 15 * (i % 200);
            const double left = kSide / 2 * (i / 200);
            canvas.line({ left, y }, { left + kSide / 2 - 15, y }, rgb(i % 256, i / 256 * 60, 128));
        }
        canvas.line({ 0, 0 }, { kSide, kSide }, rgb(255, 0, 0));
    };
}

/// The same drawing on the screen's canvas, as the writer makes it.
QImage drawnDirectly(const std::function<void(Canvas&)>& draw)
{
    GraphCanvas canvas;
    canvas.setForcedDpi(kDpi);
    canvas.setFixedTwipsSize(kSide, kSide);
    draw(canvas);
    return canvas.composedImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureWriterPngTest : public QObject {
    Q_OBJECT

private slots:
    void indexedOnlyWhenLossless_data()
    {
        QTest::addColumn<int>("lineColours");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("a few colours") << 3 << true;
        QTest::newRow("more than 256 colours") << 300 << false;
    }

    void indexedOnlyWhenLossless()
    {
        QFETCH(int, lineColours);
        QFETCH(bool, indexed);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("graph.png"));
        const auto draw = linesInColours(lineColours);
        const PictureWriteResult result = PictureWriter(kSide, kSide, kDpi).write(path, PictureFormat::Png, draw);
        QVERIFY2(result.written(), qPrintable(result.failure));
        const QImage read(path, "PNG");
        QCOMPARE(read.format() == QImage::Format_Indexed8, indexed);
        // Every pixel as drawn.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), drawnDirectly(draw));
    }
};

PLOTVIK_TEST_MAIN(PictureWriterPngTest)
#include "picture_writer_png_test.moc"
