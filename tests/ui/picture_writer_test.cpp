#include "output/picture_writer.h"
#include "render/canvas.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace plotvik;

Q_DECLARE_METATYPE(plotvik::PictureFormat)

namespace {

constexpr Colour kRed = 0x000000FFu;
constexpr Colour kWhite = 0x00FFFFFFu;
// 7000 twips at 96 dpi are 467 pixels.
constexpr double kSide = 7000;
constexpr double kDpi = 96;
constexpr int kPixels = 467;

/// A white canvas crossed by one red diagonal, from the top-left corner to the bottom-right one.
void redDiagonal(Canvas& canvas)
{
    canvas.setBackground(kWhite);
    canvas.clear();
    canvas.line({ 0, 0 }, { canvas.width(), canvas.height() }, kRed);
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

/// Stands in for a full disk: a file of this process cannot grow beyond `bytes`, and a write past that
/// fails (with "File too large") instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, m_saved.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }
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
    }

    void eachFormatReadsBack()
    {
        QFETCH(PictureFormat, format);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        int draws = 0;
        const PictureWriteResult result
            = PictureWriter(kSide, kSide, kDpi).write(path, format, [&draws](Canvas& canvas) {
                  ++draws;
                  QCOMPARE(canvas.width(), kSide);
                  QCOMPARE(canvas.height(), kSide);
                  redDiagonal(canvas);
              });
        QVERIFY2(result.written(), qPrintable(result.failure));
        QCOMPARE(draws, 1);
        QCOMPARE(filesIn(folder.path()), QStringList { name });

        if (format == PictureFormat::Svg) {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(0, 0, kPixels, kPixels));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains("#ff0000"));
        } else {
            const QImage image(path, format == PictureFormat::Png ? "PNG" : "BMP");
            QCOMPARE(image.size(), QSize(kPixels, kPixels));
            // The diagonal is smooth: red dominates the pixels it runs through.
            const QRgb onDiagonal = image.pixel(200, 200);
            QVERIFY2(qRed(onDiagonal) == 255 && qGreen(onDiagonal) < 64 && qBlue(onDiagonal) < 64,
                qPrintable(QString::number(onDiagonal, 16)));
            QCOMPARE(image.pixel(400, 20), qRgb(255, 255, 255));
        }
    }

    void unwritableTargetLeavesNothing_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("target");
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
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString readOnly = folder.filePath(QStringLiteral("sub"));
        if (!folderName.isEmpty()) {
            QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            if (QFileInfo(readOnly).isWritable())
                QSKIP("this user writes into read-only folders (root)");
        }

        for (const PictureFormat format : { PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Svg }) {
            const PictureWriteResult result
                = PictureWriter(kSide, kSide, kDpi).write(folder.filePath(target), format, redDiagonal);
            QVERIFY(!result.written());
            QVERIFY(!result.failure.trimmed().isEmpty());
            QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("plain.txt") });
            QCOMPARE(filesIn(readOnly), QStringList());
        }
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void fullDiskKeepsWhatWasThere_data()
    {
        QTest::addColumn<PictureFormat>("format");
        QTest::newRow("PNG") << PictureFormat::Png;
        QTest::newRow("BMP") << PictureFormat::Bmp;
        QTest::newRow("SVG") << PictureFormat::Svg;
    }

    void fullDiskKeepsWhatWasThere()
    {
        QFETCH(PictureFormat, format);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("graph"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier picture");
        earlier.close();

        PictureWriteResult result;
        {
            // Every picture here is several kilobytes; the earlier file is far below the limit.
            const FileSizeLimit limit(1024);
            result = PictureWriter(kSide, kSide, kDpi).write(path, format, redDiagonal);
        }
        QVERIFY(!result.written());
        QVERIFY(!result.failure.trimmed().isEmpty());
        QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("graph") });
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier picture"));
    }
};

PLOTVIK_TEST_MAIN(PictureWriterTest)
#include "picture_writer_test.moc"
