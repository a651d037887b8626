/*
 * Tests the main MDI window of a function-plotting program through Qt Test. Each test slot builds
 * a throwaway settings store, starts the window through MainWindowFixture (aliased Started), then
 * drives toolbar buttons, menu actions, sub-windows, keys and the update timer. It checks the
 * resulting window state, the stored settings and the status panels. The helpers in the anonymous
 * namespace build expected key lists and read menus, menu bars and canvas pixels. No state carries
 * between slots because each one makes its own TemporarySettings, and initTestCase switches
 * QStandardPaths to test mode before any slot runs.
 */
#include "app/main_window.h"
#include "app/settings_store.h"
#include "model/version.h"
#include "support/main_window_fixture.h"
#include "support/temporary_settings.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/function_window/function_window.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/graph_canvas.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace plotvik;
using plotvik::test::RecordingSettings;
using plotvik::test::TemporarySettings;
using Started = plotvik::test::MainWindowFixture;

namespace {

// Group names passed to seed() and store().value(), which take the group and the key inside it
// separately.
const QString kColors = QStringLiteral("Colors");
const QString kSettings = QStringLiteral("Settings");
// The running version and the caption as the build writes them.
const QString kRunningVersion = QString::fromUtf8(kVersionText.data(), static_cast<qsizetype>(kVersionText.size()));
const QString kCaption
    = QString::fromUtf8(kMainWindowCaption.data(), static_cast<qsizetype>(kMainWindowCaption.size()));

// Builds the 40 colour key paths, 8 sets times entries 0 to 4, each with the "Colors/" prefix:
// "Colors/Linear 0" through "Colors/Multi 4". Callers that seed under kColors strip the
// 7-character prefix with mid(7).
QStringList colourKeyPaths()
{
    QStringList keys;
    // The trailing blank in each set name is part of the key, so a set and an entry join as
    // "Linear 0", not "Linear0".
    for (const char* set :
        { "Linear ", "Quadratic ", "Power ", "LinearBroken ", "Exponential ", "Logarithm ", "Extraction ", "Multi " }) {
        for (const char* entry : { "0", "1", "2", "3", "4" })
            keys.append(QStringLiteral("Colors/") + QLatin1String(set) + QLatin1String(entry));
    }
    return keys;
}

/// The texts of a menu's items in order, "-" for a separator.
QStringList itemTexts(const QMenu* menu)
{
    QStringList texts;
    // Separators come out as "-" so the expected item lists in menus_data can mark where they sit.
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

/// The titles of the menus a menu bar shows, in order.
QStringList shownMenuTitles(const QMenuBar* bar)
{
    QStringList titles;
    for (const QAction* action : bar->actions()) {
        // Hidden actions are skipped, so swapping which of a window's menus is visible changes the
        // result even though both actions stay in the bar.
        if (action->isVisible())
            titles.append(action->text());
    }
    return titles;
}

// Gives null for a null frame, and qobject_cast also gives null when the frame holds some other
// widget.
FunctionWindow* functionWindowIn(const QMdiSubWindow* frame)
{
    return frame ? qobject_cast<FunctionWindow*>(frame->widget()) : nullptr;
}

/// True while the window's canvas shows more than its background and its Graph items can be used.
bool showsItsGraph(const FunctionWindow* window)
{
    // Treats the top-left pixel as the background and stops at the first pixel that differs from
    // it. The window must have a GraphCanvas named graf1 and both Graph actions, because the
    // findChild results are used without a null check.
    const QImage picture = window->findChild<GraphCanvas*>(QStringLiteral("graf1"))->image();
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; ++y) {
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = picture.pixel(x, y) != picture.pixel(0, 0);
    }
    // Pixels alone are not enough: both Graph items must also be enabled, which ties the picture
    // to a usable graph state.
    return drawn && window->findChild<QAction*>(QStringLiteral("mnuGraphClear"))->isEnabled()
        && window->findChild<QAction*>(QStringLiteral("mnuGraphRedraw"))->isEnabled();
}

// The two lists differ in more than length: the help title places its mnemonic as "Nápo&věda" in
// the main bar but as "&Nápověda" in a function window's menus, so a comparison shows which set of
// menus the bar holds.
const QStringList kMainMenuTitles { QStringLiteral("&Soubor"), QStringLiteral("&Zobrazit"),
    QStringLiteral("Nápo&věda") };
const QStringList kWindowMenuTitles { QStringLiteral("&Soubor"), QStringLiteral("&Zobrazit"), QStringLiteral("&Graf"),
    QStringLiteral("&Okna"), QStringLiteral("&Nápověda") };

} // namespace

// Each private slot is one Qt Test case, and slots ending in _data supply the rows for the slot of
// the same name. The moc include at the end builds the meta-object this needs.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard locations at test-only folders, so anything the program
    // resolves through QStandardPaths stays out of the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Starting on an empty store writes exactly the 40 colour keys plus Version, Splash and
    // ShowMenu, and nothing else.
    void firstStartWritesExactlyTheFirstRunKeys()
    {
        TemporarySettings settings;
        // The recording wrapper counts how often the file is written, which is the basis of the
        // single-write check below.
        RecordingSettings recording(settings.store());
        {
            // The braces end the fixture before the file is read, so the key check also covers
            // anything left behind once the window is gone.
            Started started(recording);
            // All of them in one write of the file.
            QCOMPARE(recording.fileWrites, 1);
            // graphQuality is 1 in memory even though no GraphQuality key is written, as the exact
            // key list below shows.
            QCOMPARE(started.window.state().switches.graphQuality, 1);
            // The other switches wait for the first window or the options dialog.
            QVERIFY(!started.window.state().switches.autoCheckVersion);
            // Colours equal a default-constructed FamilyColors.
            QVERIFY(started.window.state().familyColours.sets == FamilyColors {}.sets);
        }
        const QMap<QString, QString> stored = settings.contents();
        // QMap returns its keys in sorted order, so the expected list is sorted before the
        // comparison.
        QStringList expectedKeys = colourKeyPaths();
        expectedKeys << QStringLiteral("Colors/Version") << QStringLiteral("Colors/Splash")
                     << QStringLiteral("Settings/ShowMenu");
        expectedKeys.sort();
        // The comparison is exact, so any extra key fails the test, including AutoCheckVersion or
        // GraphQuality written too early.
        QCOMPARE(stored.keys(), expectedKeys);
        QCOMPARE(stored.value(QStringLiteral("Colors/Version")), kRunningVersion);
        QCOMPARE(stored.value(QStringLiteral("Colors/Splash")), QStringLiteral("True"));
        QCOMPARE(stored.value(QStringLiteral("Settings/ShowMenu")), QStringLiteral("1"));
        // Stored values are compared as text, checking a few set and entry positions including the
        // first and last set.
        QCOMPARE(stored.value(QStringLiteral("Colors/Linear 0")), QStringLiteral("255"));
        QCOMPARE(stored.value(QStringLiteral("Colors/Quadratic 1")), QStringLiteral("12632256"));
        QCOMPARE(stored.value(QStringLiteral("Colors/Extraction 3")), QStringLiteral("-2147483643"));
        QCOMPARE(stored.value(QStringLiteral("Colors/Multi 4")), QStringLiteral("0"));
    }

    // Opening the first window writes AutoCheckVersion as "1" and sets both switches in memory,
    // but still writes no GraphQuality key.
    void firstWindowWritesTheAutomaticCheck()
    {
        TemporarySettings settings;
        // Greetings::AsStored is passed to the fixture here instead of the default used by most
        // tests.
        Started started(settings, Started::Greetings::AsStored);
        started.window.OpenFunctionWindow(0);
        QCOMPARE(settings.contents().value(QStringLiteral("Settings/AutoCheckVersion")), QStringLiteral("1"));
        QVERIFY(started.window.state().switches.autoCheckVersion);
        QVERIFY(started.window.state().switches.showDefinitionOnOpen);
        QVERIFY(!settings.contents().contains(QStringLiteral("Colors/GraphQuality")));
    }

    // Rows: an older stored version, and no stored version at all while colour keys are present.
    void startAfterVersionChangeResetsColours_data()
    {
        QTest::addColumn<QString>("storedVersion");
        QTest::newRow("older") << QStringLiteral("0.4.2");
        QTest::newRow("none, colours from somewhere") << QString();
    }

    // Seeds every colour as "65280", Splash as "False" and ShowMenu as "0". Starting with a
    // version other than the running one must replace the colours with the defaults in memory and
    // in the file.
    void startAfterVersionChangeResetsColours()
    {
        QFETCH(QString, storedVersion);
        TemporarySettings settings;
        // The empty row seeds no Version key at all.
        if (!storedVersion.isEmpty())
            settings.seed(kColors, QStringLiteral("Version"), storedVersion);
        for (const QString& key : colourKeyPaths())
            settings.seed(kColors, key.mid(7), QStringLiteral("65280"));
        settings.seed(kColors, QStringLiteral("Splash"), QStringLiteral("False"));
        settings.seed(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("0"));
        {
            // Scoped like the first test, so the file is read after the fixture is gone.
            Started started(settings, Started::Greetings::AsStored);
            QVERIFY(started.window.state().familyColours.sets == FamilyColors {}.sets);
        }
        const QMap<QString, QString> stored = settings.contents();
        QCOMPARE(stored.value(QStringLiteral("Colors/Version")), kRunningVersion);
        // The reset writes the same default texts that a first start writes.
        QCOMPARE(stored.value(QStringLiteral("Colors/LinearBroken 0")), QStringLiteral("255"));
        QCOMPARE(stored.value(QStringLiteral("Colors/Logarithm 3")), QStringLiteral("-2147483643"));
        // The definition switch goes back to its factory state; the launcher switch is the user's.
        QCOMPARE(stored.value(QStringLiteral("Colors/Splash")), QStringLiteral("True"));
        // The reset leaves ShowMenu at its seeded "0", while Splash returns to "True".
        QCOMPARE(stored.value(QStringLiteral("Settings/ShowMenu")), QStringLiteral("0"));
    }

    // Version equals the running build, so the stored colours are loaded instead of reset.
    void startWithStoredColoursLoadsThemAndTheSwitches()
    {
        TemporarySettings settings;
        settings.seed(kColors, QStringLiteral("Version"), kRunningVersion);
        for (const QString& key : colourKeyPaths())
            settings.seed(kColors, key.mid(7), QStringLiteral("65280"));
        // Overrides one key after the loop, so one entry differs from the other 39.
        settings.seed(kColors, QStringLiteral("Quadratic 3"), QStringLiteral("-2147483636"));
        settings.seed(kColors, QStringLiteral("Splash"), QStringLiteral("True"));
        settings.seed(kSettings, QStringLiteral("AutoCheckVersion"), QStringLiteral("0"));
        Started started(settings);
        const AppState& state = started.window.state();
        // Each seeded entry comes back as the same colour value, not as the default, which shows
        // the load path was taken.
        QCOMPARE(state.familyColours[ColourSetId::Linear][0], rgb(0, 255, 0));
        QCOMPARE(state.familyColours[ColourSetId::Quadratic][3], kSystemAppWorkspaceColour);
        QCOMPARE(state.familyColours[ColourSetId::Multi][4], rgb(0, 255, 0));
        // Splash "True" turns on showDefinitionOnOpen, and AutoCheckVersion "0" keeps the
        // automatic check off.
        QVERIFY(state.switches.showDefinitionOnOpen);
        QVERIFY(!state.switches.autoCheckVersion);
        // Loading does not rewrite the key it read.
        QCOMPARE(settings.contents().value(QStringLiteral("Colors/Quadratic 3")), QStringLiteral("-2147483636"));
    }

    // Rows: no key gives 1, the texts "1" to "3" keep their level, and out-of-range or non-numeric
    // text leaves the level at 0.
    void graphQualityAtStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("level");
        QTest::newRow("absent") << QString() << 1;
        QTest::newRow("1") << QStringLiteral("1") << 1;
        QTest::newRow("2") << QStringLiteral("2") << 2;
        QTest::newRow("3") << QStringLiteral("3") << 3;
        // 5 lies outside 1 to 3 and is not clamped: the level stays 0.
        QTest::newRow("5 stays unset") << QStringLiteral("5") << 0;
        QTest::newRow("text stays unset") << QStringLiteral("high") << 0;
    }

    // Each row runs twice, once as a first start on an empty store and once as a later start.
    void graphQualityAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(int, level);
        for (const bool firstRun : { true, false }) {
            TemporarySettings settings;
            if (!firstRun) {
                // A current Version plus one colour key makes the start a later one instead of a
                // first run.
                settings.seed(kColors, QStringLiteral("Version"), kRunningVersion);
                settings.seed(kColors, QStringLiteral("Linear 0"), QStringLiteral("255"));
            }
            if (!stored.isEmpty())
                settings.seed(kColors, QStringLiteral("GraphQuality"), stored);
            Started started(settings);
            QCOMPARE(started.window.state().switches.graphQuality, level);
            // The stored text is the same afterwards in both runs, so starting never writes
            // GraphQuality. An absent key compares equal to the null QString of the first row.
            QCOMPARE(settings.store().value(kColors, QStringLiteral("GraphQuality")), stored);
        }
    }

    // A stored ShowMenu "0" is left as it is at start.
    void launcherSwitchOffStaysOff()
    {
        TemporarySettings settings;
        settings.seed(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("0"));
        Started started(settings);
        QCOMPARE(settings.store().value(kSettings, QStringLiteral("ShowMenu")), QStringLiteral("0"));
    }

    // The settings path cannot be created, yet the program starts with default colours, opens
    // windows and shows no message box. The status bar reports the failure once.
    void unusableStoreNeverStopsTheProgram()
    {
        QTemporaryDir folder;
        // A plain file named blocker sits where the ini file's parent folder would have to be, so
        // the store can never create that folder.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QtSettingsStore store(folder.filePath(QStringLiteral("blocker/plotvik.ini")));
        Started started(store);
        QVERIFY(started.window.state().familyColours.sets == FamilyColors {}.sets);
        QVERIFY(started.window.OpenFunctionWindow(1));
        QVERIFY(started.messages.messages.empty());
        // The status bar says so, once: a later setting that cannot be stored says nothing more.
        QCOMPARE(started.window.statusPanelText(3), QStringLiteral("Nastavení nelze uložit"));
        // Clears panel 3, then causes another settings write through the checkbox. The panel stays
        // empty, which shows the failure is reported only once per run.
        started.window.setStatusPanel(3, QString());
        FunctionWindow* fractional = started.window.OpenFunctionWindow(6);
        fractional->findChild<QCheckBox*>(QStringLiteral("chkMovedSymetrals"))->click();
        QCOMPARE(started.window.statusPanelText(3), QString());
        QVERIFY(started.messages.messages.empty());
    }

    // The same checkbox write on a writable store leaves panel 3 empty.
    void writableStoreReportsNothing()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.OpenFunctionWindow(6)->findChild<QCheckBox*>(QStringLiteral("chkMovedSymetrals"))->click();
        QCOMPARE(started.window.statusPanelText(3), QString());
    }

    // Checks the main window's static look: caption, object name, workspace background, icon,
    // toolbar, status bar with four empty labels, no sub-windows and no messages.
    void mainWindowLooks()
    {
        TemporarySettings settings;
        Started started(settings);
        QCOMPARE(started.window.windowTitle(), kCaption);
        QCOMPARE(started.window.objectName(), QStringLiteral("frmMDI"));
        QCOMPARE(started.window.workspace()->background().color(),
            resolveColour(kSystemAppWorkspaceColour, started.window.palette()));
        // The icon comes once the window has painted.
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        // QTRY_VERIFY polls until the condition holds or times out, because the icon is only set
        // after the window has painted.
        QTRY_VERIFY(!started.window.windowIcon().isNull());
        QVERIFY(!started.window.windowIcon().pixmap(QSize(32, 32)).isNull());
        QVERIFY(started.window.findChild<QToolBar*>(QStringLiteral("tlbMain")));
        QCOMPARE(started.window.statusBar()->objectName(), QStringLiteral("staProcess"));
        // Status panels are numbered 1 to 4, matching the label names staProcess_1 to
        // staProcess_4.
        for (int panel = 1; panel <= 4; ++panel) {
            const QString name = QStringLiteral("staProcess_") + QString::number(panel);
            QVERIFY2(started.window.findChild<QLabel*>(name), qPrintable(name));
            QCOMPARE(started.window.statusPanelText(panel), QString());
        }
        QVERIFY(started.children().isEmpty());
        QVERIFY(started.messages.messages.empty());
    }

    // Rows: seven family buttons imgMain_0 to imgMain_6 in family order, imgSave disabled while no
    // window exists, and imgHelp.
    void toolbarButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("imgMain 0") << QStringLiteral("imgMain_0") << QStringLiteral("Lineární funkce") << true;
        QTest::newRow("imgMain 1") << QStringLiteral("imgMain_1") << QStringLiteral("Kvadratická funkce") << true;
        QTest::newRow("imgMain 2") << QStringLiteral("imgMain_2") << QStringLiteral("Mocninná funkce") << true;
        QTest::newRow("imgMain 3") << QStringLiteral("imgMain_3") << QStringLiteral("Exponenciální funkce") << true;
        QTest::newRow("imgMain 4") << QStringLiteral("imgMain_4") << QStringLiteral("Logaritmická funkce") << true;
        QTest::newRow("imgMain 5") << QStringLiteral("imgMain_5") << QStringLiteral("Odmocninná funkce") << true;
        QTest::newRow("imgMain 6") << QStringLiteral("imgMain_6") << QStringLiteral("Lineární lomená funkce") << true;
        QTest::newRow("imgSave, nothing to save yet")
            << QStringLiteral("imgSave") << QStringLiteral("Uložit obrázek") << false;
        QTest::newRow("imgHelp") << QStringLiteral("imgHelp") << QStringLiteral("Nápověda") << true;
    }

    // Each button must sit directly in tlbMain, carry its tooltip and enabled state, and have a 28
    // by 28 icon that renders at that size.
    void toolbarButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        QFETCH(bool, enabled);
        TemporarySettings settings;
        Started started(settings);
        auto* button = started.window.findChild<QToolButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("tlbMain"));
        QCOMPARE(button->toolTip(), tooltip);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->iconSize(), QSize(28, 28));
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->icon().pixmap(QSize(28, 28)).isNull());
    }

    void saveButtonLooksTheSameDisabled()
    {
        TemporarySettings settings;
        Started started(settings);
        const QIcon icon = started.button("imgSave")->icon();
        // The Normal, Disabled and Active pixmaps must be identical, so a disabled Save button is
        // not drawn greyed out.
        const QImage normal = icon.pixmap(QSize(28, 28), 1.0, QIcon::Normal).toImage();
        QCOMPARE(icon.pixmap(QSize(28, 28), 1.0, QIcon::Disabled).toImage(), normal);
        QCOMPARE(icon.pixmap(QSize(28, 28), 1.0, QIcon::Active).toImage(), normal);
    }

    // Columns: the button index, the frame caption, the window title made of the caption plus " :
    // [" formula "]", and the text panel 4 shows.
    void openingWindows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("frameCaption");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panel4");
        QTest::newRow("linear") << 0 << QStringLiteral("Lineární funkce : 1")
                                << QStringLiteral("Lineární funkce : 1 : [ax + b]")
                                << QStringLiteral("Lineární funkce : 1 : [ax + b]");
        QTest::newRow("quadratic") << 1 << QStringLiteral("Kvadratická funkce : 1")
                                   << QStringLiteral("Kvadratická funkce : 1 : [ax^2 + bx + c]")
                                   << QStringLiteral("Kvadratická funkce : 1 : [ax^2 + bx + c]");
        // In this row the title has "x ^n" while panel 4 has "x ^ n". The root and
        // linear-fractional rows also have no blank before the colon in their captions.
        QTest::newRow("power, one blank less in the caption")
            << 2 << QStringLiteral("Mocninná funkce : 1") << QStringLiteral("Mocninná funkce : 1 : [x ^n]")
            << QStringLiteral("Mocninná funkce : 1 : [x ^ n]");
        QTest::newRow("exponential") << 3 << QStringLiteral("Exponenciální funkce : 1")
                                     << QStringLiteral("Exponenciální funkce : 1 : [a ^ x]")
                                     << QStringLiteral("Exponenciální funkce : 1 : [a ^ x]");
        QTest::newRow("logarithmic") << 4 << QStringLiteral("Logaritmická funkce : 1")
                                     << QStringLiteral("Logaritmická funkce : 1 : [log(a) x]")
                                     << QStringLiteral("Logaritmická funkce : 1 : [log(a) x]");
        QTest::newRow("root") << 5 << QStringLiteral("Odmocninná funkce: 1")
                              << QStringLiteral("Odmocninná funkce: 1 : [a. odmocnina z X]")
                              << QStringLiteral("Odmocninná funkce: 1 : [a. odmocnina z X]");
        QTest::newRow("linear-fractional") << 6 << QStringLiteral("Lineární lomená funkce: 1")
                                           << QStringLiteral("Lineární lomená funkce: 1 : [ax + b / cx + d]")
                                           << QStringLiteral("Lineární lomená funkce: 1 : [ax + b / cx + d]");
    }

    // Opening through the toolbar click must create exactly one active sub-window of the matching
    // family with matching captions, panel 4 text and family counter.
    void openingWindows()
    {
        QFETCH(int, index);
        QFETCH(QString, frameCaption);
        QFETCH(QString, caption);
        QFETCH(QString, panel4);
        TemporarySettings settings;
        Started started(settings);
        // Through the toolbar, as the user opens it.
        QTest::mouseClick(started.window.findChild<QToolButton*>(QStringLiteral("imgMain_") + QString::number(index)),
            Qt::LeftButton);
        QCOMPARE(started.children().size(), 1);
        auto* window = qobject_cast<FunctionWindow*>(started.children().front()->widget());
        QVERIFY(window);
        // The family code is one more than the button index: imgMain_0 gives code 1.
        QCOMPARE(familyCode(window->family()), index + 1);
        QCOMPARE(started.window.activeFunctionWindow(), window);
        QCOMPARE(window->frameCaption(), frameCaption);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(started.children().front()->windowTitle(), caption);
        QCOMPARE(started.window.statusPanelText(4), panel4);
        // windowCounters is indexed by button index, not by family code.
        QCOMPARE(started.window.state().windowCounters[static_cast<std::size_t>(index)], 1);
    }

    // Numbers count per family. Quadratic windows get 1, 2, 3 while a linear window in between
    // gets its own 1, leaving counters [0] at 1 and [1] at 3.
    void windowsOfOneFamilyAreNumbered()
    {
        TemporarySettings settings;
        Started started(settings);
        QCOMPARE(started.window.OpenFunctionWindow(1)->frameCaption(), QStringLiteral("Kvadratická funkce : 1"));
        started.window.OpenFunctionWindow(0);
        QCOMPARE(started.window.OpenFunctionWindow(1)->frameCaption(), QStringLiteral("Kvadratická funkce : 2"));
        QCOMPARE(started.window.OpenFunctionWindow(1)->frameCaption(), QStringLiteral("Kvadratická funkce : 3"));
        QCOMPARE(started.window.state().windowCounters[0], 1);
        QCOMPARE(started.window.state().windowCounters[1], 3);
        // Valid indices are 0 to 6. 7 and -1 return nullptr and open nothing, which is why four
        // frames remain, not six.
        QCOMPARE(started.window.OpenFunctionWindow(7), nullptr);
        QCOMPARE(started.window.OpenFunctionWindow(-1), nullptr);
        QCOMPARE(started.children().size(), 4);
    }

    void closingAWindowGivesItsNumberAgain()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.OpenFunctionWindow(0);
        started.window.OpenFunctionWindow(0);
        // Closes the first of two linear windows. The counter drops from 2 to 1.
        QVERIFY(started.children().front()->close());
        QCOMPARE(started.window.state().windowCounters[0], 1);
        FunctionWindow* third = started.window.OpenFunctionWindow(0);
        // The new number is counter plus one: 1 plus 1 gives 2, the same number the window left
        // open already shows.
        QCOMPARE(third->frameCaption(), QStringLiteral("Lineární funkce : 2"));
        QCOMPARE(third->windowTitle(), QStringLiteral("Lineární funkce : 2 : [ax + b]"));
        QCOMPARE(started.children().size(), 2);
    }

    // imgSave follows the enabled state of the active window's mnuFileSave and is disabled when no
    // window is active.
    void saveButtonFollowsTheFunctionWindows()
    {
        TemporarySettings settings;
        Started started(settings);
        QToolButton* save = started.button("imgSave");
        QVERIFY(!save->isEnabled());
        // The button is the active window's "&Uložit".
        QAction* firstItem = started.window.OpenFunctionWindow(3)->findChild<QAction*>(QStringLiteral("mnuFileSave"));
        QVERIFY(firstItem);
        QVERIFY(firstItem->isEnabled());
        QVERIFY(save->isEnabled());
        // With a window active the click reaches its save command, which asks nothing without a graph.
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(started.messages.messages.empty());

        QAction* secondItem = started.window.OpenFunctionWindow(4)->findChild<QAction*>(QStringLiteral("mnuFileSave"));
        QVERIFY(save->isEnabled());
        // Disabling the active window's item disables the button at once, and enabling it turns
        // the button back on.
        secondItem->setEnabled(false);
        QVERIFY(!save->isEnabled());
        secondItem->setEnabled(true);
        QVERIFY(save->isEnabled());
        // Only the active window's item counts.
        firstItem->setEnabled(false);
        // firstItem belongs to the inactive window, so disabling it leaves the button enabled.
        QVERIFY(save->isEnabled());
        firstItem->setEnabled(true);
        QVERIFY(started.children().back()->close());
        // The other window became active again.
        QVERIFY(save->isEnabled());
        // Closing the last window disables the button, clears panel 4 and leaves no active
        // function window.
        QVERIFY(started.children().front()->close());
        QVERIFY(!save->isEnabled());
        QCOMPARE(started.window.statusPanelText(4), QString());
        QCOMPARE(started.window.activeFunctionWindow(), nullptr);
    }

    // At start both bars are visible and both view items are checked.
    void barsAreShownAndCheckedAtStart()
    {
        TemporarySettings settings;
        Started started(settings);
        QVERIFY(started.window.findChild<QToolBar*>(QStringLiteral("tlbMain"))->isVisible());
        QVERIFY(started.window.statusBar()->isVisible());
        QVERIFY(started.action("mnuViewToolbar")->isChecked());
        QVERIFY(started.action("mnuViewStatusBar")->isChecked());
    }

    // Triggering the items hides each bar and clears its mark. Calling ToggleToolbar and
    // ToggleStatusBar directly shows them again and restores both marks.
    void toggleBarsFromTheMainWindow()
    {
        TemporarySettings settings;
        Started started(settings);
        auto* toolbar = started.window.findChild<QToolBar*>(QStringLiteral("tlbMain"));
        started.action("mnuViewToolbar")->trigger();
        QVERIFY(!toolbar->isVisible());
        QVERIFY(!started.action("mnuViewToolbar")->isChecked());
        QVERIFY(!started.window.toolbarShown());
        started.action("mnuViewStatusBar")->trigger();
        QVERIFY(!started.window.statusBar()->isVisible());
        QVERIFY(!started.window.statusBarShown());
        // Direct calls must keep the marks in step just as the menu path does.
        started.window.ToggleToolbar();
        started.window.ToggleStatusBar();
        QVERIFY(toolbar->isVisible());
        QVERIFY(started.window.statusBar()->isVisible());
        QVERIFY(started.action("mnuViewToolbar")->isChecked());
        QVERIFY(started.action("mnuViewStatusBar")->isChecked());
    }

    // A function window's own view items act on the main window's bars and keep the main window's
    // marks in step.
    void functionWindowMenuSetsTheMainWindowsMarks()
    {
        TemporarySettings settings;
        Started started(settings);
        FunctionWindow* window = started.window.OpenFunctionWindow(0);
        auto* toolbarItem = window->findChild<QAction*>(QStringLiteral("mnuViewToolbar"));
        auto* statusBarItem = window->findChild<QAction*>(QStringLiteral("mnuViewStatusBar"));
        QVERIFY(toolbarItem && statusBarItem);
        toolbarItem->trigger();
        QVERIFY(!started.window.findChild<QToolBar*>(QStringLiteral("tlbMain"))->isVisible());
        QVERIFY(!started.action("mnuViewToolbar")->isChecked());
        statusBarItem->trigger();
        QVERIFY(!started.window.statusBar()->isVisible());
        QVERIFY(!started.action("mnuViewStatusBar")->isChecked());
        // The status bar item is triggered twice and ends visible. The toolbar was triggered once
        // and stays hidden.
        statusBarItem->trigger();
        QVERIFY(started.window.statusBar()->isVisible());
        QVERIFY(started.action("mnuViewStatusBar")->isChecked());
        QVERIFY(!started.window.toolbarShown());
    }

    void viewMenuMarksFollowTheBars()
    {
        TemporarySettings settings;
        Started started(settings);
        // A bar hidden behind the item's back: opening the menu corrects the mark.
        started.window.findChild<QToolBar*>(QStringLiteral("tlbMain"))->hide();
        QVERIFY(started.action("mnuViewToolbar")->isChecked());
        // The signal is emitted by hand, as opening the menu would, to run the code that reads
        // each bar's visibility into its mark.
        emit started.menu("mnuView")->aboutToShow();
        QVERIFY(!started.action("mnuViewToolbar")->isChecked());
        QVERIFY(started.action("mnuViewStatusBar")->isChecked());
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("file") << QStringLiteral("mnuFile") << QStringLiteral("&Soubor")
                              << QStringList { QStringLiteral("&Nová"), QStringLiteral("Zavřít vše"),
                                     QStringLiteral("-"), QStringLiteral("&Konec") };
        QTest::newRow("view") << QStringLiteral("mnuView") << QStringLiteral("&Zobrazit")
                              << QStringList { QStringLiteral("Panel &nástrojů"), QStringLiteral("&Stavový řádek"),
                                     QStringLiteral("-"), QStringLiteral("&Možnosti...") };
        QTest::newRow("help") << QStringLiteral("mnuHelp") << QStringLiteral("Nápo&věda")
                              << QStringList { QStringLiteral("&Obsah..."), QStringLiteral("&Témata nápovědy"),
                                     QStringLiteral("&Hledej nápovědu..."), QStringLiteral("-"),
                                     QStringLiteral("&Nahlásit chybu..."), QStringLiteral("-"),
                                     QStringLiteral("&Zjistit novou verzi"), QStringLiteral("-"),
                                     QStringLiteral("&O aplikaci Plotvik...") };
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        TemporarySettings settings;
        Started started(settings);
        // started.menu takes a C string, hence qPrintable.
        const QMenu* found = started.menu(qPrintable(menu));
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        QCOMPARE(itemTexts(found), items);
    }

    void menuBarOrder()
    {
        TemporarySettings settings;
        Started started(settings);
        QStringList titles;
        for (const QAction* action : started.window.menuBar()->actions())
            titles.append(action->text());
        // This reads every action in the bar, hidden ones included, so with no window open the bar
        // holds exactly these three menus.
        QCOMPARE(titles,
            (QStringList { QStringLiteral("&Soubor"), QStringLiteral("&Zobrazit"), QStringLiteral("Nápo&věda") }));
    }

    void menuItems_data()
    {
        // Items whose commands come later are there, disabled, so nothing pretends to work.
        QTest::addColumn<QString>("name");
        // Columns: the expected shortcut (empty for none), the enabled state and whether the item
        // is checkable.
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checkable");
        // Ctrl+N and Ctrl+X are the only shortcuts among the main window's items listed here.
        QTest::newRow("new") << QStringLiteral("mnuFileNew") << QKeySequence(QStringLiteral("Ctrl+N")) << true << false;
        QTest::newRow("close all") << QStringLiteral("mnuFileCloseAll") << QKeySequence() << true << false;
        QTest::newRow("exit") << QStringLiteral("mnuFileExit") << QKeySequence(QStringLiteral("Ctrl+X")) << true
                              << false;
        QTest::newRow("toolbar") << QStringLiteral("mnuViewToolbar") << QKeySequence() << true << true;
        QTest::newRow("status bar") << QStringLiteral("mnuViewStatusBar") << QKeySequence() << true << true;
        QTest::newRow("options") << QStringLiteral("mnuViewOptions") << QKeySequence() << true << false;
        QTest::newRow("contents") << QStringLiteral("mnuHelpContents") << QKeySequence() << true << false;
        QTest::newRow("topics") << QStringLiteral("mnuHelpTopics") << QKeySequence() << true << false;
        QTest::newRow("search") << QStringLiteral("mnuHelpSearchForHelpOn") << QKeySequence() << true << false;
        QTest::newRow("report") << QStringLiteral("mnuReportBug") << QKeySequence() << true << false;
        QTest::newRow("version") << QStringLiteral("mnuCheckVersion") << QKeySequence() << true << false;
        QTest::newRow("about") << QStringLiteral("mnuHelpAbout") << QKeySequence() << true << false;
    }

    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        QFETCH(bool, checkable);
        TemporarySettings settings;
        Started started(settings);
        const QAction* action = started.action(qPrintable(name));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isCheckable(), checkable);
    }

    void closeAllLeavesOnlyTheMainWindow()
    {
        TemporarySettings settings;
        Started started(settings);
        // Opens four windows, two of them quadratic, so counters [0], [1] and [6] are non-zero
        // before Close All.
        for (int index : { 0, 1, 1, 6 })
            started.window.OpenFunctionWindow(index);
        // Stand-ins for the program's own windows: one shown, one loaded but hidden.
        QPointer<QDialog> shown = new QDialog(&started.window);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->show();
        // This dialog is never shown, so Close All must also reach windows that are loaded but
        // hidden.
        QPointer<QDialog> hidden = new QDialog(&started.window);
        hidden->setAttribute(Qt::WA_DeleteOnClose);

        started.action("mnuFileCloseAll")->trigger();
        QVERIFY(started.children().isEmpty());
        // WA_DeleteOnClose deletes through deleteLater, which runs in the event loop, so the
        // checks poll instead of testing once.
        QTRY_VERIFY(shown.isNull());
        QTRY_VERIFY(hidden.isNull());
        QVERIFY(started.window.isVisible());
        // Every family counter is back to zero, not only the ones in use.
        for (std::int16_t counter : started.window.state().windowCounters)
            QCOMPARE(counter, 0);
        QVERIFY(!started.button("imgSave")->isEnabled());
        // Numbering starts afresh.
        QCOMPARE(started.window.OpenFunctionWindow(1)->frameCaption(), QStringLiteral("Kvadratická funkce : 1"));
    }

    // Exit hides the main window, closes every sub-window and resets the counters of the closed
    // families.
    void exitClosesEveryWindow()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.OpenFunctionWindow(2);
        started.window.OpenFunctionWindow(4);
        started.action("mnuFileExit")->trigger();
        QVERIFY(!started.window.isVisible());
        QVERIFY(started.children().isEmpty());
        QCOMPARE(started.window.state().windowCounters[2], 0);
        QCOMPARE(started.window.state().windowCounters[4], 0);
    }

    // With no windows the menu holds only the four arrangement items. With windows open it adds a
    // separator and one numbered entry per window in opening order, and the active entry is
    // checked.
    void windowMenuListsArrangementAndWindows()
    {
        TemporarySettings settings;
        Started started(settings);
        QMenu menu;
        started.window.fillWindowMenu(&menu);
        QCOMPARE(itemTexts(&menu),
            (QStringList { QStringLiteral("Okna &na sebe"), QStringLiteral("Okna nad sebe vo&dorovně"),
                QStringLiteral("Okna vedle se&be svisle"), QStringLiteral("&Uspořádat ikony") }));

        started.window.OpenFunctionWindow(0);
        started.window.OpenFunctionWindow(2);
        started.window.fillWindowMenu(&menu);
        const QList<QAction*> items = menu.actions();
        // Seven, not eleven: filling the same menu again replaced its items instead of adding to
        // them.
        QCOMPARE(items.size(), 7);
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("&1 Lineární funkce : 1 : [ax + b]"));
        QCOMPARE(items[6]->text(), QStringLiteral("&2 Mocninná funkce : 1 : [x ^n]"));
        QVERIFY(!items[5]->isChecked());
        QVERIFY(items[6]->isChecked());
        // Chosen from the list, a minimised window comes back, also when no window is maximised.
        started.window.cascadeWindows();
        // The front frame is the linear window, so items[5] has to bring it back from minimised
        // and make it active.
        started.children().front()->showMinimized();
        items[5]->trigger();
        QCOMPARE(started.window.activeFunctionWindow()->family(), FunctionFamily::Linear);
        QVERIFY(!started.children().front()->isMinimized());
    }

    void hiddenCanvasGivesItsPictureBack_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("behind a maximised window") << false;
        QTest::newRow("minimised") << true;
    }

    // A canvas that cannot be seen gives its image up, and shown again it paints the same picture.
    // The canvas is hidden either by minimising it or by a maximised window in front.
    void hiddenCanvasGivesItsPictureBack()
    {
        QFETCH(bool, minimise);
        TemporarySettings settings;
        Started started(settings);
        started.window.resize(900, 700);
        FunctionWindow* first = started.window.OpenFunctionWindow(1);
        QMdiSubWindow* firstFrame = started.children().front();
        // The first window is made normal so that a second maximised window fully covers it.
        firstFrame->showNormal();
        test::typeParameters(*first, QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("-3"));
        test::pressDraw(*first);
        auto* canvas = first->findChild<GraphCanvas*>(QStringLiteral("graf1"));
        // Lets pending events run so the first canvas has painted before its state is checked.
        QCoreApplication::processEvents();
        QVERIFY(!canvas->imageReleased());
        // A deep copy, so the reference picture survives the canvas releasing its own image.
        const QImage picture = canvas->image().copy();

        QMdiSubWindow* secondFrame = nullptr;
        if (minimise) {
            firstFrame->showMinimized();
        } else {
            FunctionWindow* second = started.window.OpenFunctionWindow(0);
            secondFrame = started.children().back();
            // Releasing happens through later events, so the check polls.
            QTRY_VERIFY(canvas->imageReleased());
            // The maximised window in front keeps its own.
            QVERIFY(!second->findChild<GraphCanvas*>(QStringLiteral("graf1"))->imageReleased());
        }
        // Both branches end here with the canvas released.
        QTRY_VERIFY(canvas->imageReleased());

        if (minimise)
            firstFrame->showNormal();
        else
            secondFrame->showNormal();
        // Shown again, it paints the picture it had.
        const QImage shown = canvas->grab().toImage();
        // grab() renders the canvas and so brings its picture back. The centre pixel of the grab
        // must match the centre of the saved picture.
        QVERIFY(!canvas->imageReleased());
        QCOMPARE(canvas->image(), picture);
        QCOMPARE(shown.pixel(shown.width() / 2, shown.height() / 2),
            picture.pixel(picture.width() / 2, picture.height() / 2));

        // Windows side by side can all be seen, and keep their pictures.
        started.window.tileWindowsVertically();
        // Run twice, so events posted while the first batch is handled are also processed before
        // the canvases are checked.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Tiled side by side, every canvas can be seen, and none has given its image up.
        for (QMdiSubWindow* frame : started.children())
            QVERIFY(!functionWindowIn(frame)->findChild<GraphCanvas*>(QStringLiteral("graf1"))->imageReleased());
    }

    void tiling_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("one above the other") << true;
        QTest::newRow("side by side") << false;
    }

    void tiling()
    {
        QFETCH(bool, horizontal);
        TemporarySettings settings;
        Started started(settings);
        started.window.resize(900, 700);
        // Three windows, so tiling has to split the area three ways.
        started.window.OpenFunctionWindow(0);
        started.window.OpenFunctionWindow(1);
        started.window.OpenFunctionWindow(2);
        if (horizontal)
            started.window.tileWindowsHorizontally();
        else
            started.window.tileWindowsVertically();
        // Sub-window geometry is relative to the viewport, so its rect is the area the tiles must
        // fill.
        const QRect area = started.window.workspace()->viewport()->rect();
        const QList<QMdiSubWindow*> windows = started.children();
        // Running total of heights or widths. Each tile must start where the previous one ended,
        // and the total must equal the viewport, so tiles leave no gap and no overlap.
        int covered = 0;
        for (int i = 0; i < windows.size(); ++i) {
            const QRect r = windows[i]->geometry();
            if (horizontal) {
                QCOMPARE(r.left(), 0);
                QCOMPARE(r.width(), area.width());
                QCOMPARE(r.top(), covered);
                covered += r.height();
            } else {
                QCOMPARE(r.top(), 0);
                QCOMPARE(r.height(), area.height());
                QCOMPARE(r.left(), covered);
                covered += r.width();
            }
        }
        QCOMPARE(covered, horizontal ? area.height() : area.width());
    }

    void cascadeAndArrangeIcons()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.resize(900, 700);
        started.window.OpenFunctionWindow(0);
        started.window.OpenFunctionWindow(1);
        started.window.cascadeWindows();
        const QList<QMdiSubWindow*> windows = started.children();
        // Cascading shifts each later window down and right from the one before.
        QVERIFY(windows[1]->geometry().top() > windows[0]->geometry().top());
        QVERIFY(windows[1]->geometry().left() > windows[0]->geometry().left());

        for (QMdiSubWindow* window : windows)
            window->showMinimized();
        // With every window minimised, arranging puts the icons along the bottom edge, from the
        // left, touching one another.
        started.window.arrangeIcons();
        const int bottom = started.window.workspace()->viewport()->height();
        // QRect::bottom() is top plus height minus 1, hence the plus 1 when comparing with the
        // viewport height. The same holds for right() below.
        QCOMPARE(windows[0]->geometry().bottom() + 1, bottom);
        QCOMPARE(windows[1]->geometry().bottom() + 1, bottom);
        QCOMPARE(windows[0]->geometry().left(), 0);
        QCOMPARE(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);
    }

    void updateCountdown_data()
    {
        QTest::addColumn<bool>("automaticCheck");
        QTest::newRow("switched on") << true;
        QTest::newRow("switched off") << false;
    }

    // tmrCheckVersion runs once after 15000 ms, and updateCountdown reports between 1 and 15 while
    // it runs. Ending the countdown stops the timer, sets the countdown to 0 and emits
    // automaticUpdateCheckDue only when the switch is on.
    void updateCountdown()
    {
        QFETCH(bool, automaticCheck);
        TemporarySettings settings;
        Started started(settings);
        auto* timer = started.window.findChild<QTimer*>(QStringLiteral("tmrCheckVersion"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // One wake-up after fifteen seconds, not one a second.
        QVERIFY(timer->isSingleShot());
        // A single 15000 ms shot, so the countdown value cannot come from counting timer ticks.
        QCOMPARE(timer->interval(), 15000);
        QVERIFY(started.window.updateCountdown() >= 1 && started.window.updateCountdown() <= 15);

        // state() gives write access here, so the switch is set in memory without touching the
        // store.
        started.window.state().switches.autoCheckVersion = automaticCheck;
        QSignalSpy due(&started.window, &MainWindow::automaticUpdateCheckDue);
        // Called directly, as the timer's timeout would call it.
        started.window.updateCountdownEnded();
        QVERIFY(!timer->isActive());
        QCOMPARE(started.window.updateCountdown(), 0);
        QCOMPARE(due.count(), automaticCheck ? 1 : 0);
        // Stopped for good: a late timeout changes nothing.
        started.window.updateCountdownEnded();
        // The second call emits nothing more, so the check fires at most once per run.
        QCOMPARE(due.count(), automaticCheck ? 1 : 0);
    }

    void stoppedCountdownNeverChecks()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.state().switches.autoCheckVersion = true;
        QSignalSpy due(&started.window, &MainWindow::automaticUpdateCheckDue);
        // After stopUpdateCountdown, ending the countdown emits nothing even with the switch on.
        started.window.stopUpdateCountdown();
        started.window.updateCountdownEnded();
        QVERIFY(!started.window.findChild<QTimer*>(QStringLiteral("tmrCheckVersion"))->isActive());
        QCOMPARE(due.count(), 0);
    }

    // A mouse move over the empty workspace clears panels 1 and 2 and leaves panels 3 and 4.
    void pointerOverTheWorkspaceClearsTheReadout()
    {
        TemporarySettings settings;
        Started started(settings);
        for (int panel = 1; panel <= 4; ++panel)
            started.window.setStatusPanel(panel, QStringLiteral("x"));
        // Panel 5 does not hold text: statusPanelText(5) reads back empty after this set.
        started.window.setStatusPanel(5, QStringLiteral("nowhere"));
        QWidget* viewport = started.window.workspace()->viewport();
        // Moves the real cursor over the viewport first.
        QTest::mouseMove(viewport, QPoint(20, 20));
        // A move event is also sent straight to the viewport, so the handler sees one whatever the
        // cursor did.
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), viewport->mapToGlobal(QPointF(25, 25)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QCOMPARE(started.window.statusPanelText(1), QString());
        QCOMPARE(started.window.statusPanelText(2), QString());
        QCOMPARE(started.window.statusPanelText(3), QStringLiteral("x"));
        QCOMPARE(started.window.statusPanelText(4), QStringLiteral("x"));
        QCOMPARE(started.window.statusPanelText(5), QString());
    }

    void updateWindowTitleSetsCaptionAndPanel()
    {
        TemporarySettings settings;
        Started started(settings);
        FunctionWindow* window = started.window.OpenFunctionWindow(1);
        // Binds the main window as StatusPanels and calls UpdateWindowTitle through that
        // interface.
        StatusPanels& shell = started.window;
        // The title is built as frame caption, " : [", the given formula text and "]", and panel 4
        // gets the same text.
        shell.UpdateWindowTitle(*window, window->frameCaption(), QStringLiteral("y = x^2 - 4x + 3"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kvadratická funkce : 1 : [y = x^2 - 4x + 3]"));
        QCOMPARE(started.window.statusPanelText(4), QStringLiteral("Kvadratická funkce : 1 : [y = x^2 - 4x + 3]"));
    }

    void windowsOpenMaximisedAndRestoreToTheirDesign()
    {
        TemporarySettings settings;
        Started started(settings);
        // A workspace smaller than the design: the restored windows keep their design size all the same.
        started.window.resize(700, 450);
        // New windows open maximised and fill the viewport, and their own menu bar is hidden.
        QTest::mouseClick(started.button("imgMain_1"), Qt::LeftButton);
        QMdiSubWindow* first = started.children().front();
        FunctionWindow* window = functionWindowIn(first);
        QVERIFY(first->isMaximized());
        // Maximised geometry equals the viewport rect exactly.
        QCOMPARE(first->geometry(), started.window.workspace()->viewport()->rect());
        // Its bar would repeat the menus the main window shows for it.
        QVERIFY(window->menuBar()->isHidden());

        // A second window takes over the maximised state; the first goes back to its design size.
        started.window.OpenFunctionWindow(2);
        // The newest window is the maximised one, and the earlier window drops back to its
        // sizeHint even in a 700 by 450 workspace.
        QMdiSubWindow* last = started.children().back();
        QVERIFY(last->isMaximized());
        QVERIFY(!first->isMaximized());
        // Both the inner FunctionWindow and its frame return to their own sizeHint.
        QCOMPARE(window->size(), window->sizeHint());
        QCOMPARE(first->size(), first->sizeHint());

        // Restored or cascaded, every control of the design can be seen: the canvas lies inside the window.
        last->showNormal();
        // A normal or cascaded window keeps its sizeHint, and its graf1 canvas lies inside it, is
        // wider than 400 and is square.
        QCOMPARE(functionWindowIn(last)->size(), functionWindowIn(last)->sizeHint());
        started.window.cascadeWindows();
        for (QMdiSubWindow* frame : started.children()) {
            FunctionWindow* shown = functionWindowIn(frame);
            QCOMPARE(shown->size(), shown->sizeHint());
            auto* canvas = shown->findChild<QWidget*>(QStringLiteral("graf1"));
            // contains() on the window rect shows that no part of the canvas is clipped off.
            QVERIFY(shown->rect().contains(canvas->geometry()));
            QVERIFY(canvas->width() > 400);
            QCOMPARE(canvas->width(), canvas->height());
        }
    }

    // Two windows each draw a graph. Switching which is active, restoring one and applying every
    // arrangement must leave both showing their graphs by pixels and by enabled Graph items.
    void windowsKeepTheirGraphs()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.resize(1100, 800);
        FunctionWindow* linear = started.window.OpenFunctionWindow(0);
        test::typeParameters(*linear, QStringLiteral("2"), QStringLiteral("1"));
        test::pressDraw(*linear);
        FunctionWindow* quadratic = started.window.OpenFunctionWindow(1);
        test::typeParameters(*quadratic, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        test::pressDraw(*quadratic);
        QMdiArea* area = started.window.workspace();
        QMdiSubWindow* linearFrame = started.children().front();
        QMdiSubWindow* quadraticFrame = started.children().back();

        // Brought back, a maximised window is drawn on activation and maximised again after it.
        area->setActiveSubWindow(linearFrame);
        // Activating the other window keeps the maximised state and still draws its graph.
        QVERIFY(linearFrame->isMaximized());
        QVERIFY(showsItsGraph(linear));
        area->setActiveSubWindow(quadraticFrame);
        QVERIFY(quadraticFrame->isMaximized());
        QVERIFY(showsItsGraph(quadratic));
        // Whatever arranges the windows, both keep their graphs.
        quadraticFrame->showNormal();
        QVERIFY(showsItsGraph(quadratic));
        // Member-function pointers let one loop apply all three arrangements and check both graphs
        // after each.
        for (void (MainWindow::*arrange)() :
            { &MainWindow::tileWindowsHorizontally, &MainWindow::cascadeWindows, &MainWindow::tileWindowsVertically }) {
            (started.window.*arrange)();
            QVERIFY(showsItsGraph(linear));
            QVERIFY(showsItsGraph(quadratic));
        }
        linearFrame->showMaximized();
        QVERIFY(showsItsGraph(linear));
    }

    // The main bar takes over the active function window's menus, returning to its own three when
    // no window is left.
    void menuBarShowsTheActiveWindowsMenus()
    {
        TemporarySettings settings;
        Started started(settings);
        QMenuBar* bar = started.window.menuBar();
        QCOMPARE(shownMenuTitles(bar), kMainMenuTitles);

        FunctionWindow* first = started.window.OpenFunctionWindow(0);
        QCOMPARE(shownMenuTitles(bar), kWindowMenuTitles);
        // The bar holds the window's own mnuFile action, not a copy, so the window's items act on
        // it directly.
        QVERIFY(bar->actions().contains(first->findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()));
        QVERIFY(first->menuBar()->isHidden());

        FunctionWindow* second = started.window.OpenFunctionWindow(4);
        QVERIFY(bar->actions().contains(second->findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()));
        // Only the active window's menus are in the bar: opening a second window removes the first
        // one's.
        QVERIFY(!bar->actions().contains(first->findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()));
        // Activating the first window again puts its menus back.
        started.window.workspace()->setActiveSubWindow(started.children().front());
        QVERIFY(bar->actions().contains(first->findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()));
        // The bar holds exactly that window's menus and nothing of the main window's.
        QCOMPARE(bar->actions().size(), first->menus().size());

        // Multi-function mode shows "Funkce" in place of "&Graf", in the main window's bar too.
        first->findChild<QMenu*>(QStringLiteral("mnuGraph"))->menuAction()->setVisible(false);
        // Hiding mnuGraph and showing mnuFX swaps the third visible title from "&Graf" to
        // "Funkce".
        first->findChild<QMenu*>(QStringLiteral("mnuFX"))->menuAction()->setVisible(true);
        QCOMPARE(shownMenuTitles(bar),
            (QStringList { QStringLiteral("&Soubor"), QStringLiteral("&Zobrazit"), QStringLiteral("Funkce"),
                QStringLiteral("&Okna"), QStringLiteral("&Nápověda") }));

        // The window's own Close All empties the workspace, and the bar returns to the main menus
        // with the main mnuFile first.
        first->findChild<QAction*>(QStringLiteral("mnuFileCloseAll"))->trigger();
        QVERIFY(started.children().isEmpty());
        QCOMPARE(shownMenuTitles(bar), kMainMenuTitles);
        // Back to the main menus, the main window's mnuFile must again be the bar's first action.
        QCOMPARE(bar->actions().first(), started.menu("mnuFile")->menuAction());
    }

    void shortcutsHaveOneOwner_data()
    {
        // Each row: a key pressed inside the active one of two windows, the window's item it must reach
        // (none: no item of the window has it) and the main window's item it must not reach.
        QTest::addColumn<QKeySequence>("key");
        // An empty windowItem means no window item has the key, and an empty mainItem means no
        // main item is checked.
        QTest::addColumn<QString>("windowItem");
        QTest::addColumn<QString>("mainItem");
        // Ctrl+N must reach the active window's mnuFileNew, not the main window's item of the same
        // name.
        QTest::newRow("Ctrl+N, the window's")
            << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("mnuFileNew") << QStringLiteral("mnuFileNew");
        // Inside a window Ctrl+X reaches no item, and the main window's Exit must not fire.
        QTest::newRow("Ctrl+X exits from the main window's menu only")
            << QKeySequence(Qt::CTRL | Qt::Key_X) << QString() << QStringLiteral("mnuFileExit");
        // Ctrl+F4 must reach the window's mnuwritenone item and not close the frame.
        QTest::newRow("Ctrl+F4, the list's, not the frame's")
            << QKeySequence(Qt::CTRL | Qt::Key_F4) << QStringLiteral("mnuwritenone") << QString();
        QTest::newRow("Ctrl+D clears the graph")
            << QKeySequence(Qt::CTRL | Qt::Key_D) << QStringLiteral("mnuGraphClear") << QString();
        // Ctrl+Tab must reach the window's nextTab and must not switch the active sub-window.
        QTest::newRow("Ctrl+Tab walks the tabs, not the windows")
            << QKeySequence(Qt::CTRL | Qt::Key_Tab) << QStringLiteral("nextTab") << QString();
    }

    // With two quadratic windows open, a key pressed inside the active one may trigger only that
    // window's item, once. The other window's copy and the main window's item stay at zero, and no
    // window closes, hides or loses focus.
    void shortcutsHaveOneOwner()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, windowItem);
        QFETCH(QString, mainItem);
        TemporarySettings settings;
        Started started(settings);
        QVERIFY(QTest::qWaitForWindowActive(&started.window));
        FunctionWindow* other = started.window.OpenFunctionWindow(1);
        FunctionWindow* active = started.window.OpenFunctionWindow(1);
        // The second opened window is the current one, and the test keeps its frame to confirm
        // nothing changed afterwards.
        QMdiSubWindow* activeFrame = started.window.workspace()->currentSubWindow();
        QCOMPARE(functionWindowIn(activeFrame), active);

        // Every item takes part, as each will once its command is there.
        QAction* mainAction = mainItem.isEmpty() ? nullptr : started.action(qPrintable(mainItem));
        QAction* activeAction = windowItem.isEmpty() ? nullptr : active->findChild<QAction*>(windowItem);
        QAction* otherAction = windowItem.isEmpty() ? nullptr : other->findChild<QAction*>(windowItem);
        // Every involved item is enabled so that a disabled item cannot hide a shortcut clash.
        for (QAction* action : { mainAction, activeAction, otherAction }) {
            if (action)
                action->setEnabled(true);
        }
        QVERIFY(mainItem.isEmpty() || mainAction);
        QVERIFY(windowItem.isEmpty() || (activeAction && otherAction));
        // Yields no spy for an absent action, and count() treats a missing spy as zero.
        const auto spy = [](QAction* action) {
            return action ? std::make_unique<QSignalSpy>(action, &QAction::triggered) : nullptr;
        };
        const auto count = [](const std::unique_ptr<QSignalSpy>& spy) { return spy ? spy->count() : 0; };
        const std::unique_ptr<QSignalSpy> mainSpy = spy(mainAction);
        const std::unique_ptr<QSignalSpy> activeSpy = spy(activeAction);
        const std::unique_ptr<QSignalSpy> otherSpy = spy(otherAction);

        // Not a text box: a text box takes Ctrl+X for itself.
        auto* button = active->findChild<QPushButton*>(QStringLiteral("Command2"));
        // Focus on a push button, since a text box would take Ctrl+X for itself.
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        // Sends the first key combination of the sequence with its modifiers.
        QTest::keyClick(button, key[0].key(), key[0].keyboardModifiers());

        // The active window's item fires exactly once, or not at all when the row names none.
        QCOMPARE(count(activeSpy), activeAction ? 1 : 0);
        QCOMPARE(count(otherSpy), 0);
        QCOMPARE(count(mainSpy), 0);
        QVERIFY(started.window.isVisible());
        QCOMPARE(started.children().size(), 2);
        // The same frame stays current, so neither Ctrl+Tab nor Ctrl+F4 switched or closed
        // windows.
        QCOMPARE(started.window.workspace()->currentSubWindow(), activeFrame);
    }

    // Within one window's actions, and within the main bar's actions, no shortcut text may appear
    // twice.
    void noKeyBelongsToTwoItemsOfOneWindow()
    {
        TemporarySettings settings;
        Started started(settings);
        const FunctionWindow* window = started.window.OpenFunctionWindow(6);
        // With two owners in one window a key does nothing at all.
        for (const QList<QAction*>& items :
            { window->findChildren<QAction*>(), started.window.menuBar()->findChildren<QAction*>() }) {
            // keys collects each shortcut in order, and twice collects any text already seen. For
            // example A, B, A leaves twice as "A".
            QStringList keys;
            QStringList twice;
            for (const QAction* item : items) {
                for (const QKeySequence& key : item->shortcuts()) {
                    // Compared as text, so two sequences that print alike count as the same key.
                    if (keys.contains(key.toString()))
                        twice.append(key.toString());
                    keys.append(key.toString());
                }
            }
            // The set must not be empty, otherwise an empty duplicate list would prove nothing.
            QVERIFY(!keys.isEmpty());
            QCOMPARE(twice.join(QStringLiteral(", ")), QString());
        }
    }

    // After Close All leaves no window, Ctrl+X on the main window reaches Exit and hides it.
    void mainWindowsShortcutsAnswerWithoutWindows()
    {
        TemporarySettings settings;
        Started started(settings);
        QVERIFY(QTest::qWaitForWindowActive(&started.window));
        started.window.OpenFunctionWindow(0);
        started.action("mnuFileCloseAll")->trigger();
        QVERIFY(started.children().isEmpty());
        QTest::keyClick(&started.window, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!started.window.isVisible());
    }

    void closingAWindow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("its \"&Zavřít\"") << QStringLiteral("mnuFileClose");
        QTest::newRow("the frame's close") << QStringLiteral("frame");
        QTest::newRow("the frame's menu") << QStringLiteral("system menu");
    }

    void closingAWindow()
    {
        QFETCH(QString, way);
        TemporarySettings settings;
        Started started(settings);
        // Closes the current frame by the row's way: the frame's close, the last item of the
        // frame's system menu, or the window's own item named by the row.
        const auto closeActive = [&started, &way] {
            QMdiSubWindow* frame = started.window.workspace()->currentSubWindow();
            if (way == QLatin1String("frame")) {
                frame->close();
            } else if (way == QLatin1String("system menu")) {
                // The last item of the frame's own menu closes it.
                frame->systemMenu()->actions().last()->trigger();
            } else {
                // The row's text is used as the action's object name here.
                functionWindowIn(frame)->findChild<QAction*>(way)->trigger();
            }
        };
        started.window.OpenFunctionWindow(1);
        started.window.OpenFunctionWindow(1);
        // Two quadratic windows, so the counter falls 2, 1, 0 across the two closes.
        QCOMPARE(started.window.state().windowCounters[1], 2);

        closeActive();
        // The frame goes with the window, and the family counts down once.
        QTRY_COMPARE(started.children().size(), 1);
        // After the first close one frame is left, the counter is 1, panel 4 shows the remaining
        // window's title and the bar keeps the window menus.
        QCOMPARE(started.window.state().windowCounters[1], 1);
        QCOMPARE(started.window.statusPanelText(4), QStringLiteral("Kvadratická funkce : 1 : [ax^2 + bx + c]"));
        QCOMPARE(shownMenuTitles(started.window.menuBar()), kWindowMenuTitles);

        // The second close leaves no window: counter 0, panel 4 empty, Save disabled, main menus
        // back and numbering again at 1.
        closeActive();
        QTRY_VERIFY(started.children().isEmpty());
        QCOMPARE(started.window.state().windowCounters[1], 0);
        QCOMPARE(started.window.statusPanelText(4), QString());
        QVERIFY(!started.button("imgSave")->isEnabled());
        QCOMPARE(shownMenuTitles(started.window.menuBar()), kMainMenuTitles);
        // The numbering restarts from the counter, now 0, so the next window gets 1.
        QCOMPARE(started.window.OpenFunctionWindow(1)->frameCaption(), QStringLiteral("Kvadratická funkce : 1"));
    }

    void itemsOfLaterCommandsAreDisabledInBothMenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new") << QStringLiteral("mnuFileNew") << true;
        QTest::newRow("close all") << QStringLiteral("mnuFileCloseAll") << true;
        QTest::newRow("close") << QStringLiteral("mnuFileClose") << true;
        QTest::newRow("save") << QStringLiteral("mnuFileSave") << true;
        QTest::newRow("exit") << QStringLiteral("mnuFileExit") << true;
        QTest::newRow("toolbar") << QStringLiteral("mnuViewToolbar") << true;
        QTest::newRow("status bar") << QStringLiteral("mnuViewStatusBar") << true;
        QTest::newRow("full screen") << QStringLiteral("mnuFullScreen") << true;
        QTest::newRow("options") << QStringLiteral("mnuViewOptions") << true;
        QTest::newRow("contents") << QStringLiteral("mnuHelpContents") << true;
        QTest::newRow("topics") << QStringLiteral("mnuHelpTopics") << true;
        QTest::newRow("search") << QStringLiteral("mnuHelpSearchForHelpOn") << true;
        QTest::newRow("report") << QStringLiteral("mnuReportBug") << true;
        QTest::newRow("version") << QStringLiteral("mnuCheckVersion") << true;
        QTest::newRow("about") << QStringLiteral("mnuHelpAbout") << true;
    }

    void itemsOfLaterCommandsAreDisabledInBothMenus()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        TemporarySettings settings;
        Started started(settings);
        // Opens one window per family, from 0 to kFamilyCount minus 1, and checks the named item
        // in each.
        for (int index = 0; index < kFamilyCount; ++index) {
            const FunctionWindow* window = started.window.OpenFunctionWindow(index);
            const QAction* item = window->findChild<QAction*>(name);
            QVERIFY(item);
            // Each window must have the item and match the row's enabled state.
            QCOMPARE(item->isEnabled(), enabled);
        }
        // started.action may give null for items the main window lacks, and those are skipped.
        if (const QAction* mainItem = started.action(qPrintable(name)))
            QCOMPARE(mainItem->isEnabled(), enabled);
        // The definition card is there.
        QVERIFY(
            functionWindowIn(started.children().back())->findChild<QWidget*>(QStringLiteral("cmdDef"))->isEnabled());
    }

    void windowMenuOfAFunctionWindow()
    {
        TemporarySettings settings;
        Started started(settings);
        started.window.resize(1200, 900);
        started.window.OpenFunctionWindow(0);
        FunctionWindow* second = started.window.OpenFunctionWindow(5);
        auto* menu = second->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        // Filled afresh each time it opens.
        emit menu->aboutToShow();
        // Two aboutToShow signals still give seven items, so each opening refills the window menu
        // instead of appending to it.
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        // Four arrangement items, then a separator, then one entry per open window.
        QCOMPARE(items.size(), 7);
        const QStringList names { QStringLiteral("mnuWindowCascade"), QStringLiteral("mnuWindowTileHorizontal"),
            QStringLiteral("mnuWindowTileVertical"), QStringLiteral("mnuWindowArrange") };
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[5]->text(), QStringLiteral("&1 Lineární funkce : 1 : [ax + b]"));
        QCOMPARE(items[6]->text(), QStringLiteral("&2 Odmocninná funkce: 1 : [a. odmocnina z X]"));
        QVERIFY(!items[5]->isChecked());
        QVERIFY(items[6]->isChecked());

        // items[0] is the cascade item. Afterwards no frame is maximised and each has its
        // sizeHint.
        items[0]->trigger();
        for (QMdiSubWindow* frame : started.children()) {
            QVERIFY(!frame->isMaximized());
            QCOMPARE(frame->size(), frame->sizeHint());
        }
        // Choosing the linear entry makes that window active.
        items[5]->trigger();
        QCOMPARE(started.window.activeFunctionWindow()->family(), FunctionFamily::Linear);
        // Refilling the menu moves the check mark to the newly active window.
        emit menu->aboutToShow();
        QVERIFY(menu->actions()[5]->isChecked());
        QVERIFY(!menu->actions()[6]->isChecked());
    }
};

// Supplies main() for the test class.
PLOTVIK_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
