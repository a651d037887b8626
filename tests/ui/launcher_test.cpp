/*
 * Qt Test cases for the start launcher, the family chooser shown at start and on File New, and for
 * the definition cards shown when a function window opens. Most tests start a MainWindowFixture on
 * fresh TemporarySettings with Greetings::AsStored, so the stored ShowMenu and card settings
 * decide what appears. While the launcher or a card is shown, the main window is disabled. Both
 * are checked for how they open, close, keep or lose their state, and re-enable their owner. The
 * card text and graph are also checked to fit and to draw at two pixel ratios.
 */
#include "app/main_window.h"
#include "model/version.h"
#include "support/main_window_fixture.h"
#include "support/temporary_settings.h"
#include "support/test_main.h"
#include "ui/function_window/function_window.h"
#include "ui/launcher/definition_card.h"
#include "ui/launcher/definition_window.h"
#include "ui/launcher/launcher_texts.h"
#include "ui/launcher/launcher_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace plotvik;
using plotvik::test::TemporarySettings;
using Started = plotvik::test::MainWindowFixture;

namespace {

// Section and key of the show-at-start setting, stored as "0" or "1".
const QString kSettings = QStringLiteral("Settings");
const QString kShowMenu = QStringLiteral("ShowMenu");

// The family list is found by its object name "menu".
QListWidget* familyList(const LauncherWindow& launcher)
{
    return launcher.findChild<QListWidget*>(QStringLiteral("menu"));
}

// Looks a child up by object name; the result is null when no child has that name.
template <class T> T* part(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Null unless there is exactly one MDI child, so a test that verifies it also proves no second
// window opened.
FunctionWindow* onlyWindow(const Started& started)
{
    const QList<QMdiSubWindow*> children = started.children();
    return children.size() == 1 ? qobject_cast<FunctionWindow*>(children.front()->widget()) : nullptr;
}

/// A started program with the launcher switched off and the definition cards on.
void seedCardsWithoutLauncher(TemporarySettings& settings)
{
    // ShowMenu 0 stops the launcher from being created at start.
    settings.seed(kSettings, kShowMenu, QStringLiteral("0"));
    // The stored version is the running program's own version text.
    settings.seed(QStringLiteral("Colors"), QStringLiteral("Version"),
        QString::fromUtf8(kVersionText.data(), static_cast<qsizetype>(kVersionText.size())));
    settings.seed(QStringLiteral("Colors"), QStringLiteral("Linear 0"), QStringLiteral("255"));
    settings.seed(QStringLiteral("Colors"), QStringLiteral("Splash"), QStringLiteral("True"));
}

/// How many pixels of the card's graph column are of the colour (within a little of it).
int pixelsNear(const QImage& image, QColor colour)
{
    // Only the right half of each row is scanned, from width/2 to the end. A pixel counts when
    // every channel differs from the target by under 40. Example: against (200,30,30), (230,10,60)
    // counts and (240,30,30) does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40
                && std::abs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths to test locations, so the settings written here stay away
    // from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A first start with nothing stored shows the launcher with the show-at-start box ticked, the
    // first family selected and its card shown.
    void firstStartShowsTheLauncher()
    {
        TemporarySettings settings;
        Started started(settings, Started::Greetings::AsStored);
        LauncherWindow* launcher = started.window.launcher();
        QVERIFY(launcher);
        QVERIFY(launcher->isVisible());
        QCOMPARE(launcher->objectName(), QStringLiteral("frmMenu"));
        QCOMPARE(launcher->windowTitle(), QStringLiteral("Nová Funkce"));
        QCOMPARE(part<QLabel>(*launcher, "lblTitle")->text(), QStringLiteral("Plotvik"));
        QCOMPARE(part<QLabel>(*launcher, "lblSubtitle")->text(), QStringLiteral("Grafy funkcí pro školu"));
        QVERIFY(part<QCheckBox>(*launcher, "Check1")->isChecked());
        QCOMPARE(part<QCheckBox>(*launcher, "Check1")->text(), QStringLiteral("Zobrazovat při startu"));
        QCOMPARE(part<QCheckBox>(*launcher, "Check1")->toolTip(),
            QStringLiteral("Určuje jestli se má menu zobrazovat při startu aplikace. Lze změnit také v možnostech"));
        QVERIFY(part<QPushButton>(*launcher, "cmdOk")->isDefault());
        QCOMPARE(part<QPushButton>(*launcher, "cmdCancel")->text(), QStringLiteral("Zpět"));

        // The items as the program has always spelt them.
        const QStringList texts { QStringLiteral("Lineární funkce"), QStringLiteral("Kvadratická funkce"),
            QStringLiteral("Mocniná funkce"), QStringLiteral("Exponencialní funkce"),
            QStringLiteral("Logaritmycká funkce"), QStringLiteral("Odmocninná funkce"),
            QStringLiteral("Lineární lomená funkce") };
        const QStringList keys { QStringLiteral("Linear"), QStringLiteral("Quadratic"), QStringLiteral("Power"),
            QStringLiteral("Exponential"), QStringLiteral("Logarithm"), QStringLiteral("Extraction"),
            QStringLiteral("LinearBroken") };
        const QListWidget* list = familyList(*launcher);
        // The loop indexes the seven-entry texts and keys lists, so kFamilyCount must be seven
        // here.
        QCOMPARE(list->count(), kFamilyCount);
        for (int row = 0; row < kFamilyCount; ++row) {
            QCOMPARE(list->item(row)->text(), texts[row]);
            QCOMPARE(list->item(row)->data(Qt::UserRole).toString(), keys[row]);
        }
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(launcher->shownCard(), FunctionFamily::Linear);

        // While it is shown the main window takes no input; the launcher does.
        QVERIFY(!started.window.isEnabled());
        QVERIFY(launcher->isEnabled());
        QVERIFY(list->isEnabled());
        part<QPushButton>(*launcher, "cmdCancel")->click();
        QVERIFY(!launcher->isVisible());
        QVERIFY(started.window.isEnabled());
    }

    // Unticking writes "0" at once and warns that the change takes effect after a restart. Within
    // the same run File New shows nothing, and a fresh start never creates a launcher.
    void clearingShowAtStartSwitchesTheLauncherOff()
    {
        TemporarySettings settings;
        {
            Started started(settings, Started::Greetings::AsStored);
            LauncherWindow* launcher = started.window.launcher();
            part<QCheckBox>(*launcher, "Check1")->click();
            QCOMPARE(settings.store().value(kSettings, kShowMenu), QStringLiteral("0"));
            QCOMPARE(started.messages.messages.size(), std::size_t { 1 });
            const Message& message = started.messages.messages.front();
            QCOMPARE(message.text,
                std::string("Změna se projeví po restartu aplikace,\r\ntuto volbu lze změnit v dialogovém okně "
                            "'možnosti'"));
            QCOMPARE(message.title, std::string("Zobrazit při spuštění"));
            QCOMPARE(message.icon, MessageIcon::Information);

            // "&Nová" now shows nothing.
            part<QPushButton>(*launcher, "cmdCancel")->click();
            // The launcher still exists but stays hidden, because the box is now off.
            started.action("mnuFileNew")->trigger();
            QVERIFY(!launcher->isVisible());
            QVERIFY(!part<QCheckBox>(*launcher, "Check1")->isChecked());
            QVERIFY(started.window.isEnabled());
        }
        {
            // The second fixture reads the same settings store, standing for a restart.
            Started next(settings, Started::Greetings::AsStored);
            QVERIFY(!next.window.launcher());
            next.action("mnuFileNew")->trigger();
            QVERIFY(!next.window.launcher());
            QVERIFY(next.window.isEnabled());
        }
    }

    // Ticking the box again stores "1" with no further message, so only switching off warns and
    // the count stays at 1.
    void tickingShowAtStartAgainStoresOnQuietly()
    {
        TemporarySettings settings;
        Started started(settings, Started::Greetings::AsStored);
        auto* box = part<QCheckBox>(*started.window.launcher(), "Check1");
        box->click();
        box->click();
        QCOMPARE(settings.store().value(kSettings, kShowMenu), QStringLiteral("1"));
        QCOMPARE(started.messages.messages.size(), std::size_t { 1 });
    }

    void arrowKeysAndOkOpenThePowerWindow()
    {
        TemporarySettings settings;
        Started started(settings, Started::Greetings::AsStored);
        LauncherWindow* launcher = started.window.launcher();
        QListWidget* list = familyList(*launcher);
        // Each Right moves one item along, so two presses move from row 0 to row 2 (Power), and
        // the shown card follows the selection.
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Mocniná funkce"));
        QCOMPARE(launcher->selectedFamily(), FunctionFamily::Power);
        QCOMPARE(launcher->shownCard(), FunctionFamily::Power);

        part<QPushButton>(*launcher, "cmdOk")->click();
        QVERIFY(!launcher->isVisible());
        const FunctionWindow* window = onlyWindow(started);
        QVERIFY(window);
        QCOMPARE(window->family(), FunctionFamily::Power);
        // The frame caption pairs the family name with the window number.
        QCOMPARE(window->frameCaption(), QStringLiteral("Mocninná funkce : 1"));
        // A first start switches the cards on: the new window's card counts down over the main window.
        DefinitionWindow* card = started.window.definitionCard();
        QVERIFY(card);
        QCOMPARE(card->family(), FunctionFamily::Power);
        QVERIFY(card->countingDown());
        QVERIFY(!started.window.isEnabled());
    }

    void doubleClickOpensTheFamily()
    {
        TemporarySettings settings;
        Started started(settings, Started::Greetings::AsStored);
        LauncherWindow* launcher = started.window.launcher();
        QListWidget* list = familyList(*launcher);
        // Row 6 is the last family. The single click selects it, so the double click that follows
        // opens that item.
        const QRect item = list->visualItemRect(list->item(6));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QVERIFY(!launcher->isVisible());
        QVERIFY(onlyWindow(started));
        QCOMPARE(onlyWindow(started)->family(), FunctionFamily::LinearFractional);
    }

    // After OK the launcher is only hidden. File New shows the same object again with row 4 still
    // selected.
    void launcherKeepsItsSelectionUntilClosed()
    {
        TemporarySettings settings;
        Started started(settings, Started::Greetings::AsStored);
        QPointer<LauncherWindow> launcher = started.window.launcher();
        familyList(*launcher)->setCurrentRow(4);
        part<QPushButton>(*launcher, "cmdOk")->click();
        QCOMPARE(onlyWindow(started)->family(), FunctionFamily::Logarithmic);
        // The card from the opened window is closed first, so the main window's action runs with
        // no card open.
        started.window.definitionCard()->close();

        started.action("mnuFileNew")->trigger();
        QCOMPARE(started.window.launcher(), launcher.data());
        QVERIFY(launcher->isVisible());
        QCOMPARE(familyList(*launcher)->currentRow(), 4);
        QCOMPARE(launcher->shownCard(), FunctionFamily::Logarithmic);
        QVERIFY(!started.window.isEnabled());

        // Its close box ends it; the next one starts at the first item.
        launcher->close();
        QVERIFY(started.window.isEnabled());
        QTRY_VERIFY(launcher.isNull());
        started.action("mnuFileNew")->trigger();
        QVERIFY(started.window.launcher());
        QCOMPARE(started.window.launcher()->selectedFamily(), FunctionFamily::Linear);
        QVERIFY(part<QCheckBox>(*started.window.launcher(), "Check1")->isChecked());
    }

    void closeAllEndsTheHiddenLauncher()
    {
        TemporarySettings settings;
        Started started(settings, Started::Greetings::AsStored);
        QPointer<LauncherWindow> launcher = started.window.launcher();
        familyList(*launcher)->setCurrentRow(2);
        // reject only hides the launcher. Close All then destroys it, and its row 2 selection is
        // lost.
        launcher->reject();
        started.action("mnuFileCloseAll")->trigger();
        QTRY_VERIFY(launcher.isNull());
        started.action("mnuFileNew")->trigger();
        QCOMPARE(started.window.launcher()->selectedFamily(), FunctionFamily::Linear);
    }

    void openingAWindowShowsItsCard_data()
    {
        QTest::addColumn<int>("index");
        // One row per toolbar button, imgMain_0 up to imgMain_<kFamilyCount-1>.
        for (int index = 0; index < kFamilyCount; ++index)
            QTest::newRow(qPrintable(QStringLiteral("imgMain_%1").arg(index))) << index;
    }

    void openingAWindowShowsItsCard()
    {
        QFETCH(int, index);
        TemporarySettings settings;
        // The launcher is off and cards are on, so a button press goes straight to a window and
        // its card.
        seedCardsWithoutLauncher(settings);
        Started started(settings, Started::Greetings::AsStored);
        QVERIFY(!started.window.launcher());
        started.button(qPrintable(QStringLiteral("imgMain_%1").arg(index)))->click();
        DefinitionWindow* card = started.window.definitionCard();
        QVERIFY(card);
        QCOMPARE(card->objectName(), QStringLiteral("frmSplash"));
        // Buttons count from 0 and family codes from 1. Example: imgMain_0 gives code 1, imgMain_6
        // gives code 7.
        QCOMPARE(familyCode(card->family()), index + 1);
        QVERIFY(card->countingDown());
        QCOMPARE(card->windowTitle(), QStringLiteral("Definice"));
        QVERIFY(!started.window.isEnabled());
        QVERIFY(card->isEnabled());
    }

    // The card stands alone under a plain owner. Ticks are driven by hand rather than by the 1000
    // ms timer: three ticks retitle it 3, 2, 1, the fourth closes it and re-enables the owner, and
    // deletion is deferred.
    void countdownCaptionsThenClosing()
    {
        QWidget owner;
        owner.show();
        QPointer<DefinitionWindow> card
            = new DefinitionWindow(FunctionFamily::Exponential, DefinitionWindow::Closing::AfterCountdown, &owner);
        card->show();
        QVERIFY(!owner.isEnabled());
        QCOMPARE(card->findChild<QTimer*>(QStringLiteral("tmrClose"))->interval(), 1000);
        for (const char* seconds : { "3", "2", "1" }) {
            card->countdownTick();
            QCOMPARE(card->windowTitle(), QStringLiteral("Definice se vypne za ") + QLatin1String(seconds));
            QVERIFY(card->isVisible());
        }
        card->countdownTick();
        // At this point the card may already be deleted or only hidden, so either state is
        // accepted.
        QVERIFY(card.isNull() || !card->isVisible());
        QVERIFY(owner.isEnabled());
        QTRY_VERIFY(card.isNull());
    }

    void aKeyOrAClickClosesTheCard_data()
    {
        // A key of 0 marks a click row, with the named part as the click target.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clickedPart");
        QTest::newRow("a letter") << int(Qt::Key_A) << QString();
        QTest::newRow("space") << int(Qt::Key_Space) << QString();
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << QString();
        QTest::newRow("click on the card") << 0 << QStringLiteral("picDefinition");
        QTest::newRow("click on the line under it") << 0 << QStringLiteral("lblHint");
    }

    void aKeyOrAClickClosesTheCard()
    {
        QFETCH(int, key);
        QFETCH(QString, clickedPart);
        QWidget owner;
        owner.show();
        QPointer<DefinitionWindow> card
            = new DefinitionWindow(FunctionFamily::Root, DefinitionWindow::Closing::AfterCountdown, &owner);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        // Any key, even Shift alone, must close the card.
        if (key != 0) {
            QTest::keyClick(card.data(), static_cast<Qt::Key>(key));
        } else {
            // Through the window, so the click lands where the pointer is.
            const QWidget* target = card->findChild<QWidget*>(clickedPart);
            QVERIFY(target);
            // The centre of the part is mapped into card coordinates, since the click is sent to
            // the card's window handle.
            const QPoint at = target->mapTo(card.data(), target->rect().center());
            QTest::mouseClick(card->windowHandle(), Qt::LeftButton, {}, at);
        }
        // Closing the card deletes it and frees its owner.
        QTRY_VERIFY(card.isNull());
        QVERIFY(owner.isEnabled());
    }

    // A default-greeting fixture shows no card on opening. The cmdDef button shows one without a
    // countdown, and Return closes it.
    void definitionButtonShowsTheCardWithoutCountdown()
    {
        TemporarySettings settings;
        Started started(settings);
        // Code 1 opens a Quadratic window, as the card check below shows.
        FunctionWindow* window = started.window.OpenFunctionWindow(1);
        QVERIFY(!started.window.definitionCard());
        part<QPushButton>(*window, "cmdDef")->click();
        DefinitionWindow* card = started.window.definitionCard();
        QVERIFY(card);
        QCOMPARE(card->family(), FunctionFamily::Quadratic);
        QCOMPARE(card->windowTitle(), QStringLiteral("Definice"));
        QVERIFY(!card->countingDown());
        QVERIFY(!started.window.isEnabled());
        QTest::keyClick(card, Qt::Key_Return);
        QVERIFY(!started.window.definitionCard());
        QVERIFY(started.window.isEnabled());
    }

    void cardTextsFitTheirCards_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        const QStringList titles { QStringLiteral("Lineární funkce"), QStringLiteral("Kvadratická funkce"),
            QStringLiteral("Mocninné funkce"), QStringLiteral("Exponenciální funkce"),
            QStringLiteral("Logaritmická funkce"), QStringLiteral("Odmocninná funkce"),
            QStringLiteral("Lineární lomená funkce") };
        // One row per family code, 1 to kFamilyCount, named after the card title.
        for (int code = 1; code <= kFamilyCount; ++code)
            QTest::newRow(qPrintable(titles[code - 1])) << code << titles[code - 1];
    }

    void cardTextsFitTheirCards()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        // Dereferenced without a check, so every code from 1 to kFamilyCount must map to a family.
        const FunctionFamily family = *familyFromCode(code);
        QCOMPARE(launcher_texts::launcherText(launcher_texts::kCards[code - 1].title), title);
        // Nothing of the text is cut off at the bottom or the side of its area.
        const auto document = definitionCardDocument(family);
        const QRectF area = definitionCardTextArea();
        // The laid-out height must fit the text area exactly. The width allows half a pixel of
        // rounding.
        QVERIFY2(document->size().height() <= area.height(), qPrintable(QString::number(document->size().height())));
        QVERIFY(document->documentLayout()->documentSize().width() <= area.width() + 0.5);

        // The graph shows the family's examples, drawn sharp at twice the pixels as well.
        for (const qreal ratio : { 1.0, 2.0 }) {
            // At ratio 2 the image has twice the pixels each way but the same logical size, so the
            // drawing must scale.
            QImage image(kDefinitionCardSize * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            QPainter painter(&image);
            paintDefinitionCard(painter, family);
            painter.end();
            // The black fill must be painted over, so the card draws its own white background.
            QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
            // The family's red example curves must cover more than 100 pixels of the graph half,
            // scaled by the ratio.
            QVERIFY(pixelsNear(image, QColor(200, 30, 30)) > 100 * ratio);
        }
    }
};

// Supplies main() for this test class; the moc include below is needed for the Q_OBJECT class in
// this file.
PLOTVIK_TEST_MAIN(LauncherTest)

#include "launcher_test.moc"
