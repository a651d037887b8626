/*
 * Checks PictureWriter end to end. For each PictureFormat it draws a red diagonal on white, then
 * reads the file back with a separate decoder (Qt's SVG renderer, giflib, or QImageReader judging
 * by content) and compares the size and sample pixels. Failure is provoked on the real file
 * system: targets that cannot be created, and a per-process file-size limit that makes writes fail
 * partway. Each case checks the draw callback, the result's written()/failure pair and the folder
 * listing together, so a failed write must give a reason and leave no new or changed file.
 * encodeGif is also driven directly with more colours than a GIF palette holds.
 */
#include "output/gif_encoder.h"
#include "output/picture_writer.h"
#include "render/canvas.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

using namespace plotvik;

// Registers PictureFormat as a metatype so that QTest::addColumn<PictureFormat> and QFETCH can
// carry it through the data rows.
Q_DECLARE_METATYPE(plotvik::PictureFormat)

namespace {

// Red sits in the low byte of a Colour: the SVG must contain #ff0000 and the decoders must report
// red 255 where kRed was drawn.
constexpr Colour kRed = 0x000000FFu;
constexpr Colour kWhite = 0x00FFFFFFu;
// 7000 twips at 96 dpi are 467 pixels.
constexpr double kSide = 7000;
constexpr double kDpi = 96;
// Worked: 7000 / 1440 twips per inch × 96 = 466.67, so each side comes out as 467 pixels. Every
// size check below, the SVG viewBox included, expects this.
constexpr int kPixels = 467;

/// A white canvas crossed by one red diagonal, from the top-left corner to the bottom-right one.
void redDiagonal(Canvas& canvas)
{
    // The background is set before clear(), so every pixel off the line has a known colour to
    // sample, such as (400, 20).
    canvas.setBackground(kWhite);
    canvas.clear();
    // The line ends at the canvas's own width and height, so on the square canvas it runs through
    // pixel (200, 200), where the tests expect red.
    canvas.line({ 0, 0 }, { canvas.width(), canvas.height() }, kRed);
}

// Hidden files are listed too, so a dot-named file left behind by a writer would show up. Folders
// are not listed, which is why "sub" never appears in the expected lists.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

/// A GIF file as giflib's own reader decodes it: the size and the colour of one pixel; an invalid colour
/// when the file is no GIF it can read.
struct DecodedGif {
    QSize size;
    QColor pixel;
};

// Returns a default DecodedGif (invalid size and colour) when giflib cannot open the file. The
// size is filled only when the whole file decodes and holds exactly one image. The colour is
// filled only when that image has a colour map and the point lies inside the logical screen.
DecodedGif decodeGif(const QString& path, QPoint at)
{
    int error = 0;
    GifFileType* file = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!file)
        return {};
    DecodedGif decoded;
    if (DGifSlurp(file) == GIF_OK && file->ImageCount == 1) {
        const SavedImage& image = file->SavedImages[0];
        // The image's local colour table wins over the file's global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
        decoded.size = QSize(file->SWidth, file->SHeight);
        if (map && at.x() < file->SWidth && at.y() < file->SHeight) {
            // The raster is read as rows of the screen width, so the index is y × SWidth + x. The
            // byte found there is an index into the colour map.
            const GifColorType colour = map->Colors[image.RasterBits[at.y() * file->SWidth + at.x()]];
            decoded.pixel = QColor(colour.Red, colour.Green, colour.Blue);
        }
    }
    // Runs on every path after a successful open, including when DGifSlurp fails.
    DGifCloseFile(file, &error);
    return decoded;
}

/// Stands in for a full disk: a file of this process cannot grow beyond `bytes`, and a write past that
/// fails (with "File too large") instead of stopping the process.
class FileSizeLimit {
public:
    // The current limits are saved first so the destructor can put them back. Only the soft limit
    // is lowered; the hard limit stays as it was.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with EFBIG and the writer sees an ordinary error.
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, m_saved.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Restores the limit and the signal handling, so later tests and QTemporaryDir's cleanup
        // run without the cap.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }
    // Copying is deleted, so the saved limits are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_savedSignal)(int) = nullptr;
};

} // namespace

class PictureWriterTest : public QObject {
    Q_OBJECT

private slots:
    void eachFormatReadsBack_data()
    {
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << PictureFormat::Png << QStringLiteral("graph.png");
        QTest::newRow("BMP") << PictureFormat::Bmp << QStringLiteral("graph.bmp");
        // The format is the caller's choice, whatever the name says.
        QTest::newRow("BMP named .gif") << PictureFormat::Bmp << QStringLiteral("graph.gif");
        QTest::newRow("SVG") << PictureFormat::Svg << QStringLiteral("graph.svg");
        QTest::newRow("JPEG") << PictureFormat::Jpeg << QStringLiteral("graph.jpg");
        QTest::newRow("GIF") << PictureFormat::Gif << QStringLiteral("graph.gif");
    }

    void eachFormatReadsBack()
    {
        QFETCH(PictureFormat, format);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        int draws = 0;
        // The callback must run exactly once per write, and it must see the canvas in twips (7000
        // by 7000), not in pixels.
        const PictureWriteResult result
            = PictureWriter(kSide, kSide, kDpi).write(path, format, [&draws](Canvas& canvas) {
                  ++draws;
                  QCOMPARE(canvas.width(), kSide);
                  QCOMPARE(canvas.height(), kSide);
                  redDiagonal(canvas);
              });
        QVERIFY2(result.written(), qPrintable(result.failure));
        QCOMPARE(draws, 1);
        // Only the target may remain in the folder; no sibling or temporary file may survive a
        // successful write.
        QCOMPARE(filesIn(folder.path()), QStringList { name });

        if (format == PictureFormat::Svg) {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            // The viewBox is in pixels, 467 by 467, not in twips.
            QCOMPARE(svg.viewBox(), QRect(0, 0, kPixels, kPixels));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains("#ff0000"));
        } else if (format == PictureFormat::Gif) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The signature is checked from the bytes themselves; giflib, not Qt, then decodes the
            // picture.
            QVERIFY(file.read(6).startsWith("GIF8"));
            const DecodedGif onLine = decodeGif(path, QPoint(200, 200));
            QCOMPARE(onLine.size, QSize(kPixels, kPixels));
            // Red must stay full and green and blue low on the diagonal; the palette may shift the
            // exact colour a little.
            QVERIFY2(onLine.pixel.red() == 255 && onLine.pixel.green() < 64 && onLine.pixel.blue() < 64,
                qPrintable(onLine.pixel.name()));
            QCOMPARE(decodeGif(path, QPoint(400, 20)).pixel, QColor(Qt::white));
        } else {
            // The reader names the format by the file's contents, not by its name.
            QImageReader reader(path);
            reader.setDecideFormatFromContent(true);
            // In the "BMP named .gif" row this must report bmp, although the suffix says gif.
            QCOMPARE(reader.format(),
                QByteArray(format == PictureFormat::Png ? "png"
                        : format == PictureFormat::Jpeg ? "jpeg"
                                                        : "bmp"));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(kPixels, kPixels));
            const QColor line = image.pixelColor(200, 200);
            const QColor paper = image.pixelColor(400, 20);
            if (format == PictureFormat::Jpeg) {
                // JPEG keeps colours only nearly, and a line one pixel wide loses some of its colour to its
                // neighbours; it stays plainly red on white.
                QVERIFY2(line.red() > line.green() + 60 && line.red() > line.blue() + 60, qPrintable(line.name()));
                // The lightness margin leaves room for JPEG noise around a white that is no longer
                // exact.
                QVERIFY2(paper.lightness() > 245, qPrintable(paper.name()));
            } else {
                // The diagonal is smooth: red dominates the pixels it runs through.
                QVERIFY2(line.red() == 255 && line.green() < 64 && line.blue() < 64, qPrintable(line.name()));
                QCOMPARE(paper, QColor(Qt::white));
            }
        }
    }

    // Row 30 repeats itself: x and x + 256 get the same colour, because 256 × 7 is a multiple of
    // 256. So the row holds 256 distinct colours (x = 0 to 255), and with the red field and the
    // white band the picture has 258.
    void gifKeepsTheFrequentColoursOfAManyColouredPicture()
    {
        // A red field with a white band, and 400 single pixels of distinct greys: more colours than GIF
        // holds. The frequent colours stay exact; a rare one takes the nearest colour kept.
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(QColor(Qt::red));
        for (int x = 0; x < 400; ++x) {
            image.setPixelColor(x, 20, Qt::white);
            image.setPixelColor(x, 30, QColor::fromRgb(qRgb(x % 256, x % 256, (x * 7) % 256)));
        }
        const GifEncoding gif = encodeGif(image);
        QVERIFY2(gif.failure.isEmpty(), qPrintable(gif.failure));
        QVERIFY(gif.bytes.startsWith("GIF8"));
        const QImage decoded = QImage::fromData(gif.bytes, "GIF").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(decoded.size(), image.size());
        QCOMPARE(decoded.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(decoded.pixelColor(399, 20), QColor(Qt::white));
        // far counts row-30 pixels whose summed channel distance is above 60. For example, wanting
        // (10, 10, 70) and getting (20, 20, 70) is a distance of 20, which passes.
        int far = 0;
        for (int x = 0; x < 400; ++x) {
            const QColor want = image.pixelColor(x, 30);
            const QColor got = decoded.pixelColor(x, 30);
            const int distance = std::abs(want.red() - got.red()) + std::abs(want.green() - got.green())
                + std::abs(want.blue() - got.blue());
            far += distance > 60 ? 1 : 0;
        }
        // 255 colours are kept; the few left over lie close to one of them.
        QVERIFY2(far == 0, qPrintable(QString::number(far)));
    }

    void unwritableTargetLeavesNothing_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("target");
        // folderName is set only in the read-only row, where it makes the test take write
        // permission away from sub.
        QTest::newRow("missing folder") << QString() << QStringLiteral("missing/graph.png");
        QTest::newRow("folder is a file") << QString() << QStringLiteral("plain.txt/graph.png");
        QTest::newRow("target is a folder") << QString() << QStringLiteral("sub");
        QTest::newRow("read-only folder") << QStringLiteral("sub") << QStringLiteral("sub/graph.png");
    }

    void unwritableTargetLeavesNothing()
    {
        QFETCH(QString, folderName);
        QFETCH(QString, target);
        QTemporaryDir folder;
        // Every row starts from the same layout: a folder sub and an empty file plain.txt. The
        // rows aim the target at a missing folder, through the plain file, at sub itself, or into
        // sub once it is read-only.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString readOnly = folder.filePath(QStringLiteral("sub"));
        if (!folderName.isEmpty()) {
            QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Root ignores folder permissions, so the test is skipped when sub stays writable.
            if (QFileInfo(readOnly).isWritable())
                QSKIP("this user writes into read-only folders (root)");
        }

        // All five formats try the same target in turn, and each must fail without adding a file.
        for (const PictureFormat format :
            { PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Svg, PictureFormat::Jpeg, PictureFormat::Gif }) {
            const PictureWriteResult result
                = PictureWriter(kSide, kSide, kDpi).write(folder.filePath(target), format, redDiagonal);
            QVERIFY(!result.written());
            QVERIFY(!result.failure.trimmed().isEmpty());
            QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("plain.txt") });
            QCOMPARE(filesIn(readOnly), QStringList());
        }
        // Write permission is given back so that QTemporaryDir can delete sub and its parent
        // afterwards.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void fullDiskKeepsWhatWasThere_data()
    {
        QTest::addColumn<PictureFormat>("format");
        QTest::newRow("PNG") << PictureFormat::Png;
        QTest::newRow("BMP") << PictureFormat::Bmp;
        QTest::newRow("SVG") << PictureFormat::Svg;
        QTest::newRow("JPEG") << PictureFormat::Jpeg;
        QTest::newRow("GIF") << PictureFormat::Gif;
    }

    void fullDiskKeepsWhatWasThere()
    {
        QFETCH(PictureFormat, format);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("graph"));
        // The earlier file holds 18 bytes, well under the 1024-byte limit, so only the new picture
        // can hit the cap.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier picture");
        earlier.close();

        PictureWriteResult result;
        {
            // Every picture here is several kilobytes; the earlier file is far below the limit.
            const FileSizeLimit limit(1024);
            // The limit lives only in this block, so it is lifted before the checks below read the
            // file back.
            result = PictureWriter(kSide, kSide, kDpi).write(path, format, redDiagonal);
        }
        QVERIFY(!result.written());
        QVERIFY(!result.failure.trimmed().isEmpty());
        // The failed write must leave graph in place with its old bytes, and no partial or
        // temporary file beside it.
        QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("graph") });
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier picture"));
    }
};

PLOTVIK_TEST_MAIN(PictureWriterTest)
#include "picture_writer_test.moc"
