/*
 * Qt Test suite for the options dialog, run both as a bare dialog and as opened from a started
 * main window on a temporary settings store. `Program` owns the window and its message service,
 * and opens the dialog through the "mnuViewOptions" action. The helpers find swatches and "..."
 * buttons by object name, and they replace the colour chooser so that no real colour dialog
 * appears. They also flush deferred deletes after the dialog closes. The tests check texts and
 * layout, how the tree picks pages, and what OK, "Zpět", Esc and the close box leave in the store
 * and in window state. The last test checks that new colours and quality reach the next drawing in
 * a function window.
 */
#include "app/main_window.h"
#include "app/settings_store.h"
#include "render/plot.h"
#include "render/recording_canvas.h"
#include "support/curve_pixels.h"
#include "support/fake_message_service.h"
#include "support/temporary_settings.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/function_window/function_window.h"
#include "ui/options/colour_swatch.h"
#include "ui/options/options_dialog.h"
#include "ui/widgets/graph_canvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

using namespace plotvik;
using plotvik::test::RecordingSettings;
using plotvik::test::TemporarySettings;

namespace {

// Section names in the settings store; the program switches are split across both sections, for
// example GraphQuality and Splash live under Colors.
const QString kColors = QStringLiteral("Colors");
const QString kSettings = QStringLiteral("Settings");

// Tree child indices of the colour pages, matching the rows of colourPages_data: Kvadratická is
// child 1 and Lineárně lomená is child 6.
constexpr int kQuadraticPage = 1;
constexpr int kLinearFractionalPage = 6;

/// The started program on a store the test owns. Unlike the shared main window fixture it has no dialog
/// watchdog: the options dialog is modal on purpose, and a test here waits for it.
class Program {
public:
    // `messages` is declared before `window`, so it is constructed first and the window gets a
    // live reference; reordering the members would break that.
    explicit Program(SettingsStore& store)
        : window(store, messages)
    {
        window.show();
    }

    /// "&Možnosti..." of the main window, or of `functionWindow` when one is given; the dialog it opened.
    OptionsDialog* openOptions(const QWidget* functionWindow = nullptr)
    {
        // The main window's item is searched for under its menu bar, and a function window's item
        // anywhere under that window.
        const QWidget& owner = functionWindow ? *functionWindow : static_cast<const QWidget&>(*window.menuBar());
        QAction* item = owner.findChild<QAction*>(QStringLiteral("mnuViewOptions"));
        // A missing or disabled item yields nullptr, so callers can QVERIFY the result instead of
        // crashing on trigger.
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        // Looks only among the main window's children, so the dialog must be parented there. Only
        // a visible one counts, so a rejected dialog still waiting for its deferred delete is
        // skipped.
        for (OptionsDialog* dialog : window.findChildren<OptionsDialog*>()) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    test::FakeMessageService messages;
    MainWindow window;
};

// Swatches are named by a flat index: row `entry` of colour page `page` is picColor_(page ×
// kRowsPerPage + entry). Page 0, entry 2 is picColor_2, and page 1, entry 0 is picColor_ followed
// by kRowsPerPage.
ColourSwatch* swatch(const OptionsDialog& dialog, int page, int entry)
{
    return dialog.findChild<ColourSwatch*>(
        QStringLiteral("picColor_") + QString::number(page * OptionsDialog::kRowsPerPage + entry));
}

// Same flat numbering as `swatch`, with the cmdColor_ prefix.
QPushButton* chooseButton(const OptionsDialog& dialog, int page, int entry)
{
    return dialog.findChild<QPushButton*>(
        QStringLiteral("cmdColor_") + QString::number(page * OptionsDialog::kRowsPerPage + entry));
}

// Looks a named child up with findChild; the result is null if the name or the type does not
// match.
template <typename Control> Control* control(const OptionsDialog& dialog, const char* name)
{
    return dialog.findChild<Control*>(QString::fromLatin1(name));
}

/// Picks `colour` on row `entry` of page `page` through its "..." button, as the user does in the colour dialog.
void pickColour(OptionsDialog& dialog, int page, int entry, const QColor& colour)
{
    // The chooser stays installed after this call, so a later click on any "..." button of this
    // dialog returns `colour` unless another pick replaces it.
    dialog.setColourChooser([colour](const QColor&, QWidget*) { return std::optional<QColor>(colour); });
    chooseButton(dialog, page, entry)->click();
}

/// Lets the dialog finish closing (it deletes itself later).
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads straight from the store, so a test sees what was written to settings and not what the
// window state holds.
QString stored(TemporarySettings& settings, const QString& section, const QString& key)
{
    return settings.store().value(section, key);
}

/// The lines of a quadratic drawn at `quality`, as plain numbers.
std::vector<std::tuple<double, double, double, double>> quadraticAtQuality(int quality)
{
    // Draws y = x² − 4x + 3 (a=1, b=−4, c=3) onto a recording canvas, with default graph state and
    // colours, so two qualities can be compared segment by segment with no window.
    RecordingCanvas canvas;
    GraphState graph;
    GraphColors current {};
    PlotRequest request;
    request.family = FunctionFamily::Quadratic;
    request.params.a = 1;
    request.params.b = -4;
    request.params.c = 3;
    request.quality = quality;
    DrawFunctionGraph(canvas, graph, current, FamilyColors {}, request);
    std::vector<std::tuple<double, double, double, double>> lines;
    for (const RecordedLine& line : canvas.lines())
        lines.emplace_back(line.from.x, line.from.y, line.to.x, line.to.y);
    return lines;
}

// Exact match with an early exit. It suits filled colours such as grid, axes and background, whose
// pixels are painted unblended.
bool imageHolds(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

/// Whether some pixel has the colour or nearly: a smooth curve wholly covers few pixels.
bool imageShows(const QImage& image, QRgb colour) { return test::pixelsNear(image, colour, 40) > 0; }

} // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt test mode sends standard locations to test-only directories, so nothing here touches the
    // user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void dialogLooks()
    {
        OptionsDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("frmProperties"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Možnosti"));
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        dialog.show();
        // Equal minimum and maximum size after show means the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        const auto* tree = control<QTreeWidget>(dialog, "TreeView1");
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Nastavení barev"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Nastavení programu"));
        QCOMPARE(tree->topLevelItem(1)->childCount(), 0);
        QStringList nodes;
        for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
            nodes.append(tree->topLevelItem(0)->child(i)->text(0));
        QCOMPARE(nodes,
            (QStringList { "Lineární", "Kvadratická", "Mocninná", "Exponenciální", "Logaritmická", "Odmocninná",
                "Lineárně lomená", "Více funkcí" }));
        // It opens on the first colour page, with its node chosen.
        QCOMPARE(dialog.shownPage(), std::optional<int>(0));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));

        // OK before "Zpět", and OK answers to Enter.
        const auto* ok = control<QPushButton>(dialog, "cmdOk");
        const auto* cancel = control<QPushButton>(dialog, "cmdCancel");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Zpět"));
        QVERIFY(ok->isDefault());
        // Order is checked by the left edge of each button in dialog coordinates.
        QVERIFY(ok->mapTo(&dialog, QPoint()).x() < cancel->mapTo(&dialog, QPoint()).x());
    }

    void colourPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("set");
        const auto row = [](const char* name, int page, const char* caption, ColourSetId set) {
            QTest::newRow(name) << page << QString::fromUtf8(caption) << static_cast<int>(set);
        };
        row("linear", 0, "Barvy v Lineární funkci", ColourSetId::Linear);
        row("quadratic", 1, "Barvy v Kvadratické funkci", ColourSetId::Quadratic);
        row("power", 2, "Barvy v Mocninné funkci", ColourSetId::Power);
        row("exponential", 3, "Barvy v Exponenciální funkci", ColourSetId::Exponential);
        // The doubled space in this caption is part of the expected text and must match exactly.
        row("logarithmic", 4, "Barvy v Logaritmické  funkci", ColourSetId::Logarithm);
        row("root", 5, "Barvy v Odmocninné funkci", ColourSetId::Extraction);
        row("linear-fractional", 6, "Barvy v Lineárně lomené f.", ColourSetId::LinearBroken);
        row("multi", 7, "Barvy ve Více funkcích", ColourSetId::Multi);
    }

    void colourPages()
    {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(int, set);
        OptionsDialog dialog;
        // Its node shows it.
        auto* tree = control<QTreeWidget>(dialog, "TreeView1");
        // The dialog opens with colour child 0 current, and setting the item that is already
        // current changes nothing. Moving to the program page first makes the next setCurrentItem
        // a real change, even for page 0.
        dialog.choosePage(OptionsDialog::kProgramPage);
        tree->setCurrentItem(tree->topLevelItem(0)->child(page));
        QCOMPARE(dialog.shownPage(), std::optional<int>(page));

        // The swatch's parent must be the page's group box, whose title is the caption.
        const auto* frame = swatch(dialog, page, 0)->parentWidget();
        const auto* group = qobject_cast<const QGroupBox*>(frame);
        QVERIFY(group);
        QCOMPARE(group->title(), caption);
        QVERIFY(group->font().bold());
        QStringList labels;
        for (const QLabel* label : group->findChildren<QLabel*>()) {
            labels.append(label->text());
            QVERIFY(!label->font().bold());
        }
        QCOMPARE(labels,
            (QStringList { "Barva čáry grafu", "Barva mřížky grafu", "Barva souřadnicových os", "Barva pozadí grafu",
                "Barva čísel v grafu" }));
        // Every swatch is display only; colours change only through its "..." button.
        for (int entry = 0; entry < OptionsDialog::kRowsPerPage; ++entry) {
            QVERIFY(!swatch(dialog, page, entry)->isEnabled());
            QCOMPARE(chooseButton(dialog, page, entry)->text(), QStringLiteral("..."));
        }

        // The page edits its own set and nothing else.
        FamilyColors colours;
        dialog.ColorsToOptionsDialog(colours);
        // Entry 2 is the axes row, so only sets[set][AxesColour] may differ from a default
        // FamilyColors after reading the dialog back.
        pickColour(dialog, page, 2, QColor(1, 2, 3));
        dialog.ColorsFromOptionsDialog(colours);
        FamilyColors expected;
        expected.sets[static_cast<std::size_t>(set)][AxesColour] = rgb(1, 2, 3);
        QVERIFY(colours.sets == expected.sets);
    }

    void theRootsShowTheirPages()
    {
        OptionsDialog dialog;
        auto* tree = control<QTreeWidget>(dialog, "TreeView1");
        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(dialog.shownPage(), std::optional<int>(OptionsDialog::kProgramPage));
        // The colours root has no page of its own.
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(dialog.shownPage(), std::nullopt);
    }

    // A bare dialog, loaded from no store, shows the factory switches checked below.
    void programPageLooks()
    {
        OptionsDialog dialog;
        dialog.choosePage(OptionsDialog::kProgramPage);
        const auto* group = qobject_cast<const QGroupBox*>(control<QCheckBox>(dialog, "chkAutoCheck")->parentWidget());
        QCOMPARE(group->title(), QStringLiteral("Nastavení programu"));
        QVERIFY(group->font().bold());
        // Pairs of object name and expected label. The definition "off" option is spelled "OptOff"
        // with a capital O, and the lookup must use it as is.
        const std::pair<const char*, const char*> options[] { { "optMenuOn", "zapnuto" }, { "optMenuOff", "vypnuto" },
            { "optQuality_1", "nízká" }, { "optQuality_2", "střední" }, { "optQuality_3", "vysoká" },
            { "optOn", "zapnuto" }, { "OptOff", "vypnuto" } };
        for (const auto& [name, text] : options) {
            const auto* option = control<QRadioButton>(dialog, name);
            QVERIFY2(option, name);
            QCOMPARE(option->text(), QString::fromUtf8(text));
            QVERIFY(!option->font().bold());
        }
        QStringList groups;
        for (const QGroupBox* each : group->findChildren<QGroupBox*>())
            groups.append(each->title());
        QCOMPARE(groups,
            (QStringList { "Zobrazení okna \"Nová funkce\" při startu programu", "Kvalita vykreslovaného grafu. ",
                "Zobrazení definice při spuštění nové funkce" }));
        QCOMPARE(
            control<QCheckBox>(dialog, "chkAutoCheck")->text(), QStringLiteral("Automaticky zjišťovat nové verze"));
        // The factory choices.
        QVERIFY(control<QRadioButton>(dialog, "optMenuOn")->isChecked());
        QVERIFY(control<QRadioButton>(dialog, "optQuality_2")->isChecked());
        QVERIFY(control<QRadioButton>(dialog, "optOn")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "chkAutoCheck")->isChecked());
    }

    void freshStore()
    {
        TemporarySettings settings;
        Program program(settings.store());
        QVERIFY(stored(settings, kSettings, QStringLiteral("AutoCheckVersion")).isEmpty());
        OptionsDialog* dialog = program.openOptions();
        QVERIFY(dialog);
        // Modal to the main window, which holds every function window.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), dialog);

        QCOMPARE(stored(settings, kSettings, QStringLiteral("AutoCheckVersion")), QStringLiteral("1"));
        QVERIFY(stored(settings, kColors, QStringLiteral("GraphQuality")).isEmpty());
        for (int page = 0; page < OptionsDialog::kColourPageCount; ++page) {
            for (int entry = 0; entry < OptionsDialog::kRowsPerPage; ++entry)
                QCOMPARE(swatch(*dialog, page, entry)->colour(), kFactoryColourSet[static_cast<std::size_t>(entry)]);
        }
        // The system window colour shows as the palette's.
        QCOMPARE(swatch(*dialog, 0, BackgroundColour)->shownColour(),
            QApplication::palette().color(QPalette::Active, QPalette::Base));
        QCOMPARE(swatch(*dialog, 0, CurveColour)->shownColour(), QColor(255, 0, 0));
        QVERIFY(control<QRadioButton>(*dialog, "optMenuOn")->isChecked());
        QVERIFY(control<QRadioButton>(*dialog, "optQuality_1")->isChecked());
        QVERIFY(control<QRadioButton>(*dialog, "optOn")->isChecked());
        QVERIFY(control<QCheckBox>(*dialog, "chkAutoCheck")->isChecked());

        // Asked for again while it is open, it comes to the front as it is.
        pickColour(*dialog, 0, 0, QColor(0, 0, 255));
        QCOMPARE(program.openOptions(), dialog);
        QCOMPARE(program.window.findChildren<OptionsDialog*>().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(swatch(*dialog, 0, 0)->colour(), rgb(0, 0, 255));
        // Closed, it is made afresh even before the old one is gone.
        dialog->reject();
        // After reject the old dialog is hidden but not yet deleted; `openOptions` skips it and
        // finds a new one with the factory colours again, so the blue pick is gone.
        OptionsDialog* again = program.openOptions();
        QVERIFY(again);
        QVERIFY(again != dialog);
        QCOMPARE(swatch(*again, 0, 0)->colour(), kFactoryColourSet[CurveColour]);
        again->reject();
    }

    void linearFractionalCurveColourIsStoredOnOk()
    {
        TemporarySettings settings;
        // Wraps the store to count writes. The program is built on the wrapper, while `stored`
        // reads the underlying store.
        RecordingSettings recording(settings.store());
        Program program(recording);
        QPointer<OptionsDialog> dialog = program.openOptions();
        dialog->choosePage(kLinearFractionalPage);
        // Replaces a system colour too: what is chosen is a plain colour.
        pickColour(*dialog, kLinearFractionalPage, CurveColour, QColor(0, 128, 0));
        pickColour(*dialog, kLinearFractionalPage, BackgroundColour, QColor(255, 255, 192));
        // Snapshot taken after opening, so only writes caused by OK are counted.
        const int fileWrites = recording.fileWrites;
        control<QPushButton>(*dialog, "cmdOk")->click();
        settle();
        QVERIFY(!dialog);
        // One write of the file for everything OK stores.
        QCOMPARE(recording.fileWrites, fileWrites + 1);
        // Colours are stored as R + 256·G + 65536·B: (0, 128, 0) gives 128·256 = 32768, and (255,
        // 255, 192) gives 255 + 65280 + 12582912 = 12648447.
        QCOMPARE(stored(settings, kColors, QStringLiteral("LinearBroken 0")), QStringLiteral("32768"));
        QCOMPARE(stored(settings, kColors, QStringLiteral("LinearBroken 3")), QStringLiteral("12648447"));
        // An untouched set is written too: the factory red curve of the linear page is stored as
        // 255.
        QCOMPARE(stored(settings, kColors, QStringLiteral("Linear 0")), QStringLiteral("255"));
        QCOMPARE(program.window.state().familyColours[ColourSetId::LinearBroken][CurveColour], rgb(0, 128, 0));

        // The dialog that was destroyed nulled the QPointer, which is reused for the reopened
        // dialog.
        dialog = program.openOptions();
        QCOMPARE(swatch(*dialog, kLinearFractionalPage, CurveColour)->colour(), rgb(0, 128, 0));
        QCOMPARE(swatch(*dialog, kLinearFractionalPage, BackgroundColour)->shownColour(), QColor(255, 255, 192));
        dialog->reject();
        settle();

        // The next start keeps them.
        Program restarted(settings.store());
        QCOMPARE(restarted.window.state().familyColours[ColourSetId::LinearBroken][CurveColour], rgb(0, 128, 0));
    }

    void leavingChangesNothing_data()
    {
        // Each row is a different way out that must discard every change.
        QTest::addColumn<std::function<void(OptionsDialog&)>>("leave");
        QTest::newRow("Zpět") << std::function<void(OptionsDialog&)>(
            [](OptionsDialog& dialog) { control<QPushButton>(dialog, "cmdCancel")->click(); });
        QTest::newRow("Esc") << std::function<void(OptionsDialog&)>(
            [](OptionsDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QTest::newRow("close box") << std::function<void(OptionsDialog&)>(
            [](OptionsDialog& dialog) { dialog.close(); });
    }

    void leavingChangesNothing()
    {
        QFETCH(std::function<void(OptionsDialog&)>, leave);
        TemporarySettings settings;
        // Seeded before the Program is built, so the window starts at quality 3 and any change by
        // the dialog would show.
        settings.seed(kColors, QStringLiteral("GraphQuality"), QStringLiteral("3"));
        RecordingSettings recording(settings.store());
        Program program(recording);
        QPointer<OptionsDialog> dialog = program.openOptions();
        const FamilyColors before = program.window.state().familyColours;
        // Counted after opening, so a write made while opening (such as AutoCheckVersion) is not
        // counted.
        const std::size_t writes = recording.writes.size();
        pickColour(*dialog, kQuadraticPage, CurveColour, QColor(0, 128, 0));
        control<QRadioButton>(*dialog, "optQuality_1")->click();
        control<QRadioButton>(*dialog, "optMenuOff")->click();
        leave(*dialog);
        settle();
        QVERIFY(!dialog);
        QCOMPARE(recording.writes.size(), writes);
        QVERIFY(program.window.state().familyColours.sets == before.sets);
        QCOMPARE(program.window.state().switches.graphQuality, 3);

        // Reopening proves the dialog is rebuilt from the kept state: factory quadratic curve,
        // quality 3, menu on.
        dialog = program.openOptions();
        QCOMPARE(swatch(*dialog, kQuadraticPage, CurveColour)->colour(), kFactoryColourSet[CurveColour]);
        QVERIFY(control<QRadioButton>(*dialog, "optQuality_3")->isChecked());
        QVERIFY(control<QRadioButton>(*dialog, "optMenuOn")->isChecked());
        dialog->reject();
    }

    void okStoresTheSwitches()
    {
        TemporarySettings settings;
        Program program(settings.store());
        OptionsDialog* dialog = program.openOptions();
        dialog->choosePage(OptionsDialog::kProgramPage);
        control<QRadioButton>(*dialog, "optMenuOff")->click();
        control<QRadioButton>(*dialog, "optQuality_3")->click();
        // "OptOff" turns off showing the definition, and clicking the unchecked auto-check box
        // ticks it off again, since opening set it on for a fresh store.
        control<QRadioButton>(*dialog, "OptOff")->click();
        control<QCheckBox>(*dialog, "chkAutoCheck")->click();
        control<QPushButton>(*dialog, "cmdOk")->click();
        settle();
        QCOMPARE(stored(settings, kSettings, QStringLiteral("ShowMenu")), QStringLiteral("0"));
        QCOMPARE(stored(settings, kColors, QStringLiteral("GraphQuality")), QStringLiteral("3"));
        QCOMPARE(stored(settings, kColors, QStringLiteral("Splash")), QStringLiteral("False"));
        QCOMPARE(stored(settings, kSettings, QStringLiteral("AutoCheckVersion")), QStringLiteral("0"));
        // The quality at once; the other switches when they are next read.
        const ProgramSwitches& switches = program.window.state().switches;
        QCOMPARE(switches.graphQuality, 3);
        QVERIFY(switches.showDefinitionOnOpen);
        QVERIFY(switches.autoCheckVersion);

        dialog = program.openOptions();
        QVERIFY(control<QRadioButton>(*dialog, "optMenuOff")->isChecked());
        QVERIFY(control<QRadioButton>(*dialog, "optQuality_3")->isChecked());
        QVERIFY(control<QRadioButton>(*dialog, "OptOff")->isChecked());
        QVERIFY(!control<QCheckBox>(*dialog, "chkAutoCheck")->isChecked());
        // Reopening the dialog is what reads these switches again, so they now match the store.
        QVERIFY(!switches.showDefinitionOnOpen);
        QVERIFY(!switches.autoCheckVersion);
        dialog->reject();
    }

    void unknownGraphQualityShowsMediumAndDrawsLikeLow()
    {
        TemporarySettings settings;
        Program first(settings.store());
        // Seeded before the second start; the stored 5 loads as graphQuality 0.
        settings.seed(kColors, QStringLiteral("GraphQuality"), QStringLiteral("5"));
        Program program(settings.store());
        QCOMPARE(program.window.state().switches.graphQuality, 0);
        OptionsDialog* dialog = program.openOptions();
        // The unknown level shows as medium, but opening the dialog neither changes the state nor
        // rewrites the stored 5.
        QVERIFY(control<QRadioButton>(*dialog, "optQuality_2")->isChecked());
        QCOMPARE(program.window.state().switches.graphQuality, 0);
        QCOMPARE(stored(settings, kColors, QStringLiteral("GraphQuality")), QStringLiteral("5"));
        dialog->reject();
        // The unset level samples as the low one does, and the medium one samples finer.
        QVERIFY(quadraticAtQuality(0) == quadraticAtQuality(1));
        QVERIFY(quadraticAtQuality(2) != quadraticAtQuality(1));
    }

    void automaticCheckOnOpening_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("ticked");
        // An empty `before` means no key is seeded; only an absent key gets "1" written when the
        // dialog opens.
        QTest::newRow("absent is written as on") << QString() << QStringLiteral("1") << true;
        QTest::newRow("off") << QStringLiteral("0") << QStringLiteral("0") << false;
        QTest::newRow("on") << QStringLiteral("1") << QStringLiteral("1") << true;
        // An unreadable value is left in the store as is, and the box keeps the factory unticked
        // state.
        QTest::newRow("unknown keeps the factory choice") << QStringLiteral("x") << QStringLiteral("x") << false;
    }

    void automaticCheckOnOpening()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, ticked);
        TemporarySettings settings;
        Program program(settings.store());
        // Seeded after the Program starts, so the value is read when the dialog opens, not at
        // startup.
        if (!before.isEmpty())
            settings.seed(kSettings, QStringLiteral("AutoCheckVersion"), before);
        OptionsDialog* dialog = program.openOptions();
        QCOMPARE(stored(settings, kSettings, QStringLiteral("AutoCheckVersion")), after);
        QCOMPARE(control<QCheckBox>(*dialog, "chkAutoCheck")->isChecked(), ticked);
        dialog->reject();
    }

    void colourButtonAsksTheColourDialog_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    void colourButtonAsksTheColourDialog()
    {
        QFETCH(bool, confirm);
        OptionsDialog dialog;
        dialog.ColorsToOptionsDialog(FamilyColors {});
        dialog.show();
        QColor offered;
        // Queued before the click: the real colour dialog runs a modal event loop, which fires
        // this timer. The callback records the colour offered, sets another one and confirms or
        // cancels. Without a modal colour dialog it returns untouched.
        QTimer::singleShot(0, &dialog, [&] {
            auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!colours)
                return;
            offered = colours->currentColor();
            colours->setCurrentColor(QColor(10, 20, 30));
            if (confirm)
                colours->accept();
            else
                colours->reject();
        });
        chooseButton(dialog, 0, GridColour)->click();
        // The colour offered is the swatch's current one, which is the factory grid colour.
        QCOMPARE(offered, QColor(192, 192, 192));
        // Cancelling keeps the factory grid colour; confirming takes the colour set in the
        // callback.
        QCOMPARE(swatch(dialog, 0, GridColour)->colour(), confirm ? rgb(10, 20, 30) : kFactoryColourSet[GridColour]);
    }

    void newColoursReachTheNextDrawing()
    {
        TemporarySettings settings;
        // Neither the launcher nor a definition card may stand between the test and the window.
        settings.seed(kSettings, QStringLiteral("ShowMenu"), QStringLiteral("0"));
        Program program(settings.store());
        settings.seed(QStringLiteral("Colors"), QStringLiteral("Splash"), QStringLiteral("False"));
        program.window.resize(1000, 800);
        // The function window gets the same coefficients as `quadraticAtQuality`. The picks below
        // go to the quadratic page, so the test relies on this window drawing with the quadratic
        // set.
        FunctionWindow* window = program.window.OpenFunctionWindow(1);
        test::typeParameters(*window, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        test::pressDraw(*window);
        auto* canvas = window->findChild<GraphCanvas*>(QStringLiteral("graf1"));
        // Before any change the curve shows near factory red, and the background matches the
        // canvas palette's Base.
        QVERIFY(imageShows(canvas->image(), qRgb(255, 0, 0)));
        const QColor canvasBackground = canvas->palette().color(QPalette::Active, QPalette::Base);
        QVERIFY(imageHolds(canvas->image(), canvasBackground.rgb()));

        // Through the function window's own item.
        OptionsDialog* dialog = program.openOptions(window);
        QVERIFY(dialog);
        const std::pair<ColourRole, QColor> chosen[] { { CurveColour, QColor(0, 128, 0) },
            { GridColour, QColor(0, 0, 255) }, { AxesColour, QColor(255, 0, 255) },
            { BackgroundColour, QColor(255, 255, 192) }, { LabelColour, QColor(128, 0, 0) } };
        // Every role of the quadratic page gets a new, distinct colour.
        for (const auto& [role, colour] : chosen)
            pickColour(*dialog, kQuadraticPage, role, colour);
        control<QRadioButton>(*dialog, "optQuality_3")->click();
        control<QPushButton>(*dialog, "cmdOk")->click();
        settle();

        test::pressDraw(*window);
        // The numbers are painted over the picture; their colour is the labels'.
        const QImage picture = canvas->image();
        for (const auto& [role, colour] : chosen)
            QVERIFY2(role == LabelColour
                    || (role == CurveColour ? imageShows(picture, colour.rgb()) : imageHolds(picture, colour.rgb())),
                qPrintable(colour.name()));
        // No pixel of the old curve, grid or background colour may remain after redrawing.
        for (const QColor& before : { QColor(255, 0, 0), QColor(192, 192, 192), canvasBackground })
            QVERIFY2(!imageHolds(picture, before.rgb()), qPrintable(before.name()));
        QCOMPARE(canvas->tickLabels().templateLabel().colour, rgb(128, 0, 0));
        QCOMPARE(program.window.state().switches.graphQuality, 3);
    }
};

PLOTVIK_TEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
