/*
 * Tests the command that saves a function window's graph as a picture file. Each case builds a
 * Drawn, which opens a quadratic window, draws a graph and replaces the file dialog with a hook.
 * That hook counts its calls and returns whatever answer holds, so a test sets answer and then
 * calls saveGraphPicture. The checks read back what was written to a temporary folder: file names,
 * the format Qt detects from the bytes, image size or SVG text. The fixture's message service
 * records questions and errors and supplies the reply to an overwrite question.
 */
#include "model/message.h"
#include "output/picture_save.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/function_window/function_window.h"
#include "ui/widgets/graph_canvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using namespace plotvik;
using namespace plotvik::test;

namespace {

/// The save dialog's place in the order of the file types.
enum Type { Bitmap, Gif, Jpeg, Png, Svg };

// Only files are listed, hidden ones included, so any extra or dot file a save leaves behind makes
// the listing differ. Folders such as locked are not listed, so a test expecting { name } sees
// nothing else.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

/// What a picture file holds, as Qt's readers tell by its contents alone ("bmp", "gif", "svg", ...).
QByteArray contentFormat(const QString& path)
{
    // The reader is built from the path, so its guess could lean on the suffix; the next call
    // makes it judge by the bytes alone.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // A file Qt cannot read as a picture gives an empty array, which no expected format equals, so
    // a broken file fails the comparison.
    return reader.canRead() ? reader.format() : QByteArray();
}

/// A quadratic window with y = x^2 - 4 drawn, and a save dialog that answers as the test says.
class Drawn {
public:
    Drawn()
    {
        // The graph must be drawn here: without one, saveGraphPicture asks nothing, as
        // withoutGraphNothingIsAsked shows.
        window = fixture.open(FunctionFamily::Quadratic);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
        pressDraw(*window);
        WindowOutputHooks hooks;
        // The hook reads answer at call time, not when it is installed, so each save or reset of
        // answer decides what the next dialog returns. An empty optional stands for a cancelled
        // dialog.
        hooks.askFile = [this](QWidget*) {
            ++asked;
            return answer;
        };
        window->setOutputHooks(hooks);
    }

    /// Saves with the dialog answering `name` (inside the temporary folder) and the file type `type`.
    void save(const QString& name, int type)
    {
        // The name may hold a subfolder, as in missing/graph.png, which filePath joins onto the
        // temporary folder unchanged.
        answer = PictureFileChoice { folder.filePath(name), type };
        window->saveGraphPicture();
    }

    GraphCanvas* canvas() const { return child<GraphCanvas>(*window, "graf1"); }

    WindowFixture fixture;
    std::unique_ptr<FunctionWindow> window;
    QTemporaryDir folder;
    std::optional<PictureFileChoice> answer;
    // Counts dialog calls, so a test can tell a cancelled dialog (1) from one never shown (0).
    int asked = 0;
};

} // namespace

class FunctionWindowSaveTest : public QObject {
    Q_OBJECT

private slots:
    void fileHoldsTheFormatItsNameSays_data()
    {
        // Each row pairs a typed name and a chosen type with the format the bytes must hold; the
        // type index follows the Type enum.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp") << QStringLiteral("graph.bmp") << int(Bitmap) << QByteArray("bmp");
        // The name wins over the type chosen: a ".gif" never holds a bitmap.
        QTest::newRow("gif, bitmap chosen") << QStringLiteral("graph.gif") << int(Bitmap) << QByteArray("gif");
        QTest::newRow("jpg") << QStringLiteral("graph.jpg") << int(Jpeg) << QByteArray("jpeg");
        // A .jpeg name with PNG chosen still yields JPEG data.
        QTest::newRow("jpeg") << QStringLiteral("graph.jpeg") << int(Png) << QByteArray("jpeg");
        // Upper-case extensions are recognised too, and the file keeps the name exactly as typed.
        QTest::newRow("png, upper case") << QStringLiteral("GRAPH.PNG") << int(Bitmap) << QByteArray("png");
        QTest::newRow("svg") << QStringLiteral("graph.svg") << int(Svg) << QByteArray("svg");
    }

    void fileHoldsTheFormatItsNameSays()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, format);
        Drawn drawn;
        drawn.save(name, type);
        // One dialog, no message, and exactly one file, so nothing was written twice or under
        // another name.
        QCOMPARE(drawn.asked, 1);
        QCOMPARE(drawn.fixture.messageTexts(), QString());
        QCOMPARE(filesIn(drawn.folder.path()), QStringList { name });
        QCOMPARE(contentFormat(drawn.folder.filePath(name)), format);
        // An SVG has no pixel grid to compare, so only raster formats are checked for size.
        if (format != "svg") {
            // The picture is the canvas, pixel for pixel of the screen.
            QCOMPARE(QImage(drawn.folder.filePath(name)).size(), drawn.canvas()->image().size());
        }
    }

    void nameWithoutExtensionTakesTheChosenTypes_data()
    {
        // Rows whose name carries no picture extension, with the file name actually written.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << QStringLiteral("graph") << int(Bitmap) << QStringLiteral("graph.bmp")
                                << QByteArray("bmp");
        QTest::newRow("gif") << QStringLiteral("graph") << int(Gif) << QStringLiteral("graph.gif") << QByteArray("gif");
        // JPEG chosen appends .jpg, not .jpeg.
        QTest::newRow("jpeg") << QStringLiteral("graph") << int(Jpeg) << QStringLiteral("graph.jpg")
                              << QByteArray("jpeg");
        // A trailing dot is not doubled: graph. becomes graph.png.
        QTest::newRow("trailing dot") << QStringLiteral("graph.") << int(Png) << QStringLiteral("graph.png")
                                      << QByteArray("png");
        // An extension that names no picture is part of the name.
        QTest::newRow("other extension") << QStringLiteral("graph.v2") << int(Svg) << QStringLiteral("graph.v2.svg")
                                         << QByteArray("svg");
    }

    void nameWithoutExtensionTakesTheChosenTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        Drawn drawn;
        drawn.save(name, type);
        QCOMPARE(filesIn(drawn.folder.path()), QStringList { written });
        QCOMPARE(contentFormat(drawn.folder.filePath(written)), format);
    }

    void completedNameReplacesAFileOnlyWhenAllowed()
    {
        // The completed name, graph plus the chosen .png, hits an existing file, so the window
        // must ask before writing.
        Drawn drawn;
        QFile earlier(drawn.folder.filePath(QStringLiteral("graph.png")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("keep me");
        earlier.close();

        // First refuse: one Yes/No question naming the file with native separators, and the old
        // contents stay.
        drawn.fixture.messages->nextAnswer = MessageService::Answer::No;
        drawn.save(QStringLiteral("graph"), Png);
        QCOMPARE(drawn.fixture.messages->messages.size(), std::size_t { 1 });
        QCOMPARE(drawn.fixture.messages->messages.front().buttons, MessageButtons::YesNo);
        QVERIFY(drawn.fixture.messageTexts().contains(QDir::toNativeSeparators(earlier.fileName())));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("keep me"));
        earlier.close();

        // Then accept: the same save replaces the text with real PNG data. The message list is not
        // cleared in between, so it is not counted again.
        drawn.fixture.messages->nextAnswer = MessageService::Answer::Yes;
        drawn.save(QStringLiteral("graph"), Png);
        QCOMPARE(contentFormat(earlier.fileName()), QByteArray("png"));
    }

    void cancelWritesAndShowsNothing()
    {
        Drawn drawn;
        // An empty answer is a cancelled dialog: it is still asked once, but no file is written
        // and no message appears.
        drawn.answer.reset();
        drawn.window->saveGraphPicture();
        QCOMPARE(drawn.asked, 1);
        QCOMPARE(filesIn(drawn.folder.path()), QStringList());
        QCOMPARE(drawn.fixture.messageTexts(), QString());
    }

    void withoutGraphNothingIsAsked()
    {
        // Draw is never pressed, so there is no graph to save and the hook must not be called.
        WindowFixture fixture;
        const std::unique_ptr<FunctionWindow> window = fixture.open(FunctionFamily::Quadratic);
        int asked = 0;
        WindowOutputHooks hooks;
        hooks.askFile = [&asked](QWidget*) {
            ++asked;
            return std::optional<PictureFileChoice>();
        };
        window->setOutputHooks(hooks);
        window->saveGraphPicture();
        QCOMPARE(asked, 0);
        QCOMPARE(fixture.messageTexts(), QString());
    }

    void failureNamesTheFileAndTheReasonAndLeavesNothing_data()
    {
        // Three paths that cannot be written: a folder that does not exist, a folder without write
        // permission, and a path whose folder part is an ordinary file.
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("missing/graph.png");
        QTest::newRow("read-only folder") << QStringLiteral("locked/graph.gif");
        QTest::newRow("folder is a file") << QStringLiteral("plain/graph.svg");
    }

    void failureNamesTheFileAndTheReasonAndLeavesNothing()
    {
        QFETCH(QString, name);
        Drawn drawn;
        const QString locked = drawn.folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(drawn.folder.path()).mkdir(QStringLiteral("locked")));
        // The owner gets only read and search rights on locked, so creating a file inside it
        // fails.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Opening for writing creates an empty file named plain, so plain/graph.svg asks for a
        // folder where a file stands.
        QFile plain(drawn.folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A user who can still write into locked, as root can, would make the locked row succeed,
        // so only that row is skipped.
        if (name.startsWith(QLatin1String("locked")) && QFileInfo(locked).isWritable())
            QSKIP("this user writes into read-only folders (root)");

        drawn.save(name, Png);
        // Exactly one message, with the exclamation icon, whose text contains the full native
        // path.
        QCOMPARE(drawn.fixture.messages->messages.size(), std::size_t { 1 });
        const Message& shown = drawn.fixture.messages->messages.front();
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        const QString text = QString::fromStdString(shown.text);
        const QString path = QDir::toNativeSeparators(drawn.folder.filePath(name));
        QVERIFY2(text.contains(path), qPrintable(text));
        // The reason follows the name.
        QVERIFY2(!text.mid(text.indexOf(path) + path.size()).trimmed().isEmpty(), qPrintable(text));
        // After the failure only the plain file remains and locked stays empty, so no partial
        // picture is left.
        QCOMPARE(filesIn(drawn.folder.path()), QStringList { QStringLiteral("plain") });
        QCOMPARE(filesIn(locked), QStringList());
        // Gives the owner write access to locked again before the temporary folder is removed.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void pictureShowsTheTickLabels()
    {
        // The saved PNG must equal the composed canvas image with tick labels, pixel for pixel in
        // RGB32.
        Drawn drawn;
        drawn.save(QStringLiteral("graph.png"), Png);
        const QImage saved
            = QImage(drawn.folder.filePath(QStringLiteral("graph.png"))).convertToFormat(QImage::Format_RGB32);
        // As the screen shows it, labels included; the canvas's picture alone has no labels.
        QCOMPARE(saved, drawn.canvas()->composedImage().convertToFormat(QImage::Format_RGB32));
        // The plain canvas image must differ, or the comparison above would not show that labels
        // were added.
        QVERIFY(saved != drawn.canvas()->image().convertToFormat(QImage::Format_RGB32));
    }

    void svgHoldsVectorsAndTheLabelsAsText()
    {
        // SVG output must hold vector drawing elements and each visible tick label as a text
        // element.
        Drawn drawn;
        drawn.save(QStringLiteral("graph.svg"), Svg);
        QFile file(drawn.folder.filePath(QStringLiteral("graph.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("<path") || svg.contains("<polyline"));
        int labels = 0;
        // Items are optional. Empty slots, hidden labels and empty texts are skipped, and each
        // remaining label must appear as >text</text>.
        for (const std::optional<TickLabel>& label : drawn.canvas()->tickLabels().items) {
            if (label && label->visible && !label->text.empty()) {
                ++labels;
                QVERIFY2(svg.contains(">" + QByteArray::fromStdString(label->text) + "</text>"), label->text.c_str());
            }
        }
        // At least one label must have been checked, so the loop cannot pass by finding nothing.
        QVERIFY(labels > 0);
    }
};

PLOTVIK_TEST_MAIN(FunctionWindowSaveTest)
#include "function_window_save_test.moc"
