/*
 * Drives the function window in multi-function mode through a WindowFixture. It covers switching
 * the mode, enabling the list commands, the 39-row limit, deleting and renumbering, the shown
 * cell, the blink highlight, the redraw with its progress bar, clicks on a scrolled grid, the
 * list's scale levels and the real add dialog. Helpers find children by object name and count
 * canvas pixels of a colour. The fixture's shell counts how often the main window was disabled,
 * which the tests use as a count of list redraws. Its state holds listBusy, nextListRow and the
 * scale levels.
 */
#include "support/curve_pixels.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/graph_canvas.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace plotvik;
using namespace plotvik::test;

// Lets FunctionFamily be used as a QTest data column type.
Q_DECLARE_METATYPE(plotvik::FunctionFamily)

namespace {

// Colours are stored as 0x00BBGGRR, so 0x000000FF is red and 0x00FF0000 is blue.
constexpr Colour kRed = 0x000000FFu;
constexpr Colour kGreen = 0x0000C000u;
constexpr Colour kBlue = 0x00FF0000u;
constexpr Colour kMagenta = 0x00FF00FFu;

/// A row as the add dialog writes it, with the texts the list shows.
FunctionListRow row(float a, int b, int c, Colour colour, bool shown = true, float d = 0)
{
    // The equation text uses a truncated to an integer, e.g. -2 gives "y = -2x^2". b and c are
    // narrowed to int16 for the parameters.
    FunctionListRow made;
    made.equation = "y = " + std::to_string(static_cast<int>(a)) + "x^2";
    made.colour = colour;
    made.shown = shown;
    made.aText = std::to_string(static_cast<int>(a));
    made.params = FunctionParams { a, static_cast<std::int16_t>(b), static_cast<std::int16_t>(c), d };
    made.domainText = "IR";
    // The range text is "<c ; oo)", e.g. "<4 ; oo)" for c = 4, unless a test overwrites it.
    made.rangeText = "<" + std::to_string(c) + " ; oo)";
    return made;
}

int pixelsOf(const FunctionWindow& window, Colour colour)
{
    // resolveColour with a default palette gives the colour the canvas really paints for a stored
    // value, so the pixel search matches what was drawn.
    return pixelsNear(child<GraphCanvas>(window, "graf1")->image(), resolveColour(colour, QPalette()).rgb());
}

QTableView* grid(const FunctionWindow& window) { return child<QTableView>(window, "Fgrid"); }

QString cell(const FunctionWindow& window, int row, int column)
{
    return grid(window)->model()->index(row, column).data().toString();
}

/// Clicks a cell of the grid where the user sees it (after any scrolling).
void clickCell(const FunctionWindow& window, int row, int column)
{
    QTableView* view = grid(window);
    // visualRect is taken after any scrolling, so the click lands on the row as shown, not where
    // it would be unscrolled.
    const QRect rect = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void tickBlink(const FunctionWindow& window)
{
    // Emitting the timeout signal runs one blink step at once, without waiting for the timer's
    // interval.
    QVERIFY(QMetaObject::invokeMethod(child<QTimer>(window, "tmrHighlight"), "timeout"));
}

} // namespace

/// Multi-function mode of the function window and the commands of its list.
class FunctionListWindowTest : public QObject {
    Q_OBJECT

private:
    /// A shown window in multi-function mode, its list filled with `rows`.
    static std::unique_ptr<FunctionWindow> listWindow(
        WindowFixture& fixture, FunctionFamily family, const QList<FunctionListRow>& rows)
    {
        // The mode is switched on before any row is added, so each row goes through the
        // multi-function path of addListRow.
        std::unique_ptr<FunctionWindow> window = fixture.open(family);
        child<QCheckBox>(*window, "chkMulti")->click();
        for (const FunctionListRow& each : rows)
            window->addListRow(each);
        return window;
    }

private slots:
    void modeSwitchesThePanelsAndKeepsTheList()
    {
        WindowFixture fixture;
        const auto window = fixture.open(FunctionFamily::Quadratic);
        QAction* item = child<QAction>(*window, "mnuAddFxItem");
        // The menu item toggles the mode and carries Ctrl+M.
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        item->trigger();
        QVERIFY(window->inMultiFunctionMode());
        QVERIFY(item->isChecked());
        QVERIFY(!child<QGroupBox>(*window, "Frame1")->isHidden());
        QVERIFY(child<QTabBar>(*window, "tbsLinear")->isHidden());
        QVERIFY(!child<QTabBar>(*window, "TabStrip1")->isHidden());
        QVERIFY(child<QGroupBox>(*window, "picFrame_0")->isHidden());
        QVERIFY(child<QMenu>(*window, "mnuFX")->menuAction()->isVisible());
        QVERIFY(!child<QMenu>(*window, "mnuGraph")->menuAction()->isVisible());
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "cmdinsertfx"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Okno : 1 : [ vkládání více funkcí ]"));
        // Status panel 4 of the shell repeats the window title.
        QCOMPARE(fixture.shell->panel(4), window->windowTitle());
        // Entering the mode redraws the list.
        QCOMPARE(fixture.shell->mainWindowDisabledCount, 1);
        QCOMPARE(child<QLabel>(*window, "gridSTATUS")->text(), QStringLiteral(" Hotovo "));

        // A row added before leaving the mode must still be in the list afterwards.
        window->addListRow(row(1, 0, 0, kRed));
        item->trigger();
        QVERIFY(!window->inMultiFunctionMode());
        QVERIFY(child<QGroupBox>(*window, "Frame1")->isHidden());
        QVERIFY(!child<QTabBar>(*window, "tbsLinear")->isHidden());
        QVERIFY(!child<QGroupBox>(*window, "picFrame_0")->isHidden());
        QVERIFY(!child<QMenu>(*window, "mnuFX")->menuAction()->isVisible());
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "Command2"));
        QCOMPARE(window->functionList().size(), std::size_t { 1 });
        // Without a function of its own the window shows an empty canvas and its general form.
        QCOMPARE(pixelsOf(*window, kRed), 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Okno : 1 : [ax^2 + bx + c]"));

        // Entering the mode again redraws the kept list, so the count reaches 2 and the red curve
        // is back.
        child<QCheckBox>(*window, "chkMulti")->click();
        QCOMPARE(fixture.shell->mainWindowDisabledCount, 2);
        QVERIFY(pixelsOf(*window, kRed) > 0);
    }

    // The list's commands follow its contents. With no rows only the add command is enabled; one
    // row enables every list command. Without a selection, the row commands are disabled while
    // redraw stays on.
    void commandsFollowTheListAndTheSelection()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, {});
        const auto enabled = [&window](const char* name) { return child<QAction>(*window, name)->isEnabled(); };
        QVERIFY(enabled("mnuAddFx"));
        for (const char* item :
            { "mnuedit", "mnudelfx", "mnudeleteall", "mnuredraw", "mnuwriteall", "mnuwritenone", "mnuPropertiesFx" })
            QVERIFY2(!enabled(item), item);
        QVERIFY(!child<QPushButton>(*window, "Prekre")->isEnabled());
        QVERIFY(!grid(*window)->isEnabled());

        // Row commands become enabled right after the add, and are disabled only after
        // clearSelection, so the added row counts as selected.
        window->addListRow(row(1, 0, 0, kRed));
        for (const char* item :
            { "mnuedit", "mnudelfx", "mnudeleteall", "mnuredraw", "mnuwriteall", "mnuwritenone", "mnuPropertiesFx" })
            QVERIFY2(enabled(item), item);
        for (const char* button : { "Prekre", "cmddelFX", "cmddeleteall" })
            QVERIFY2(child<QPushButton>(*window, button)->isEnabled(), button);
        QVERIFY(grid(*window)->isEnabled());

        // Without a selected row the commands on one row wait for one.
        grid(*window)->clearSelection();
        for (const char* item : { "mnuedit", "mnudelfx", "mnuPropertiesFx" })
            QVERIFY2(!enabled(item), item);
        QVERIFY(!child<QPushButton>(*window, "cmddelFX")->isEnabled());
        QVERIFY(enabled("mnuredraw"));
    }

    // The list takes at most 39 rows. At the limit, the insert button reports "Příliš mnoho
    // funkcí" and disables itself, and addListRow returns false.
    void insertStopsAtTheLimit()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, {});
        for (int i = 1; i <= 39; ++i)
            QVERIFY(window->addListRow(row(1, 0, i, kRed)));
        // Row index 38 is numbered "39", the number of the last row.
        QCOMPARE(cell(*window, 38, 0), QStringLiteral("39"));
        auto* insert = child<QPushButton>(*window, "cmdinsertfx");
        QVERIFY(insert->isEnabled());

        insert->click();
        QCOMPARE(child<QLabel>(*window, "gridSTATUS")->text(), QStringLiteral(" Příliš mnoho funkcí"));
        QVERIFY(!insert->isEnabled());
        QVERIFY(!window->addListRow(row(1, 0, 40, kRed)));
        QCOMPARE(window->functionList().size(), std::size_t { 39 });

        // A freed row takes the button back.
        child<QPushButton>(*window, "cmddelFX")->click();
        QCOMPARE(window->functionList().size(), std::size_t { 38 });
        QVERIFY(insert->isEnabled());
    }

    // Deleting the middle row moves the third row to index 1 unchanged and renumbers it "2".
    // nextListRow becomes 3, the count plus one. The canvas is redrawn without the deleted green
    // curve.
    void deletingRowTwoOfThreeRenumbers()
    {
        WindowFixture fixture;
        FunctionListRow third = row(-2, 3, 4, kBlue, false);
        third.domainText = "<-2 ; 3>";
        third.rangeText = "<-14 ; 5>";
        const auto window
            = listWindow(fixture, FunctionFamily::Quadratic, { row(1, 0, 0, kRed), row(1, 0, -5, kGreen), third });
        grid(*window)->selectRow(1);
        child<QPushButton>(*window, "cmddelFX")->click();

        QCOMPARE(window->functionList().size(), std::size_t { 2 });
        QCOMPARE(window->functionList().at(1), third);
        const QStringList shown { "2", "y = -2x^2", "", "Ne", "-2", "3", "4", "<-2 ; 3>", "<-14 ; 5>" };
        for (int column = 0; column < shown.size(); ++column)
            QCOMPARE(cell(*window, 1, column), shown[column]);
        QCOMPARE(grid(*window)->model()->index(1, 2).data(Qt::BackgroundRole).value<QColor>(),
            resolveColour(kBlue, QPalette()));
        QCOMPARE(fixture.state->nextListRow, 3);
        QCOMPARE(window->windowTitle(), QStringLiteral("Okno : 1 : [ vkládání více funkcí ]"));
        // The canvas shows what is left: the first row, not the deleted one.
        QVERIFY(pixelsOf(*window, kRed) > 0);
        QCOMPARE(pixelsOf(*window, kGreen), 0);
    }

    // Choosing meritko_1 sets list level 2, one more than the option index. Deleting all rows
    // returns to option 0 and level 1, sets nextListRow to 1, disables the grid and clears
    // listBusy.
    void deleteAllLeavesTheEmptyGrid()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, { row(1, 0, 0, kRed) });
        child<QRadioButton>(*window, "meritko_1")->click();
        QCOMPARE(fixture.state->graph.listScaleLevel, 2);
        child<QPushButton>(*window, "cmddeleteall")->click();
        QVERIFY(window->functionList().empty());
        QCOMPARE(pixelsOf(*window, kRed), 0);
        QVERIFY(child<QRadioButton>(*window, "meritko_0")->isChecked());
        QCOMPARE(fixture.state->graph.listScaleLevel, 1);
        QCOMPARE(fixture.state->nextListRow, 1);
        QVERIFY(!grid(*window)->isEnabled());
        QVERIFY(!fixture.state->listBusy);
    }

    // Each click on the shown cell toggles the row and redraws once. Hiding all changes only the
    // cells until the next redraw, while showing all redraws at once.
    void showAndHideByTheShownCell()
    {
        WindowFixture fixture;
        const auto window
            = listWindow(fixture, FunctionFamily::Quadratic, { row(1, 0, 0, kRed), row(-1, 0, 3, kGreen) });
        const int redrawsBefore = fixture.shell->mainWindowDisabledCount;
        QVERIFY(pixelsOf(*window, kGreen) > 0);

        clickCell(*window, 1, 3);
        QCOMPARE(cell(*window, 1, 3), QStringLiteral("Ne"));
        QCOMPARE(fixture.shell->mainWindowDisabledCount, redrawsBefore + 1);
        QCOMPARE(pixelsOf(*window, kGreen), 0);
        QVERIFY(pixelsOf(*window, kRed) > 0);

        clickCell(*window, 1, 3);
        QCOMPARE(cell(*window, 1, 3), QStringLiteral("Ano"));
        QVERIFY(pixelsOf(*window, kGreen) > 0);

        // Hiding all leaves the curves until the next redraw; showing all redraws.
        child<QAction>(*window, "mnuwritenone")->trigger();
        QCOMPARE(cell(*window, 0, 3), QStringLiteral("Ne"));
        QVERIFY(pixelsOf(*window, kGreen) > 0);
        child<QAction>(*window, "mnuredraw")->trigger();
        QCOMPARE(pixelsOf(*window, kGreen), 0);
        child<QAction>(*window, "mnuwriteall")->trigger();
        QCOMPARE(cell(*window, 0, 3), QStringLiteral("Ano"));
        QVERIFY(pixelsOf(*window, kGreen) > 0);
    }

    // The blink interval and colour depend on the family: 150 ms in magenta for a quadratic, 1000
    // ms in blue for a linear-fractional row.
    void blinkEndsInTheRowsState_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<Colour>("colouredPhase");
        QTest::addColumn<int>("interval");
        QTest::newRow("shown quadratic") << FunctionFamily::Quadratic << true << kMagenta << 150;
        QTest::newRow("hidden quadratic") << FunctionFamily::Quadratic << false << kMagenta << 150;
        QTest::newRow("linear-fractional in blue") << FunctionFamily::LinearFractional << true << kBlue << 1000;
    }

    void blinkEndsInTheRowsState()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(bool, shown);
        QFETCH(Colour, colouredPhase);
        QFETCH(int, interval);
        WindowFixture fixture;
        // y = x^2, or y = (x + 1) / (x - 2) for the linear-fractional family.
        const FunctionListRow blinking = family == FunctionFamily::LinearFractional ? row(1, 1, 1, kMagenta, shown, -2)
                                                                                    : row(1, 0, 0, kMagenta, shown);
        const auto window = listWindow(fixture, family, { blinking });
        QCOMPARE(child<QTimer>(*window, "tmrHighlight")->interval(), interval);

        // Pressing the equation cell starts the blink, which marks the list busy and disables the
        // redraw and delete buttons and the scale options.
        QTest::mousePress(grid(*window)->viewport(), Qt::LeftButton, {},
            grid(*window)->visualRect(grid(*window)->model()->index(0, 1)).center());
        QVERIFY(fixture.state->listBusy);
        for (const char* name : { "Prekre", "cmddelFX", "cmddeleteall" })
            QVERIFY2(!child<QPushButton>(*window, name)->isEnabled(), name);
        QVERIFY(!child<QRadioButton>(*window, "meritko_0")->isEnabled());

        // The first tick draws the white phase and the second the coloured one, so the coloured
        // phase must show more pixels of that colour.
        tickBlink(*window);
        const int afterWhite = pixelsOf(*window, colouredPhase);
        tickBlink(*window);
        const int afterColoured = pixelsOf(*window, colouredPhase);
        QVERIFY(afterColoured > afterWhite);
        // Seven ticks in all end the blink, with the timer stopped and the list idle again.
        for (int i = 0; i < 5; ++i)
            tickBlink(*window);

        QVERIFY(!child<QTimer>(*window, "tmrHighlight")->isActive());
        QVERIFY(!fixture.state->listBusy);
        QVERIFY(child<QPushButton>(*window, "Prekre")->isEnabled());
        QVERIFY(child<QRadioButton>(*window, "meritko_0")->isEnabled());
        // The row ends drawn as its shown flag says, even after it blinked in colour while hidden.
        if (shown)
            QVERIFY(pixelsOf(*window, kMagenta) > 0);
        else
            QCOMPARE(pixelsOf(*window, kMagenta), 0);
        // The blue blink phase of the linear-fractional family must leave no blue behind.
        if (colouredPhase != kMagenta)
            QCOMPARE(pixelsOf(*window, colouredPhase), 0);
    }

    // One redraw of three rows disables the main window once. The progress bar steps 1, 2, 3 even
    // though the middle row is hidden, then returns to 0.
    void redrawSkipsHiddenRowsButCountsThem()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic,
            { row(1, 0, 0, kRed), row(-1, 0, 2, kGreen, false), row(2, 0, -3, kBlue) });
        auto* progress = child<QProgressBar>(*window, "ProgressBar");
        QList<int> steps;
        QList<bool> disabledMeanwhile;
        const int redrawsBefore = fixture.shell->mainWindowDisabledCount;
        connect(progress, &QProgressBar::valueChanged, this, [&](int value) {
            steps.append(value);
            // Records at every progress step whether the main window is disabled and the list
            // busy, so the busy state is checked during the redraw, not only after it.
            disabledMeanwhile.append(!fixture.shell->mainWindowEnabled && fixture.state->listBusy);
            // Whatever reaches the window between two rows starts nothing.
            if (value == 1) {
                for (const char* name : { "mnuredraw", "mnudeleteall", "mnuwriteall", "mnuAddFxItem" })
                    child<QAction>(*window, name)->trigger();
                // This click would hide row 0; the checks after the redraw show row 0 still shown,
                // the mode kept and only one redraw counted.
                clickCell(*window, 0, 3);
            }
        });
        child<QPushButton>(*window, "Prekre")->click();
        QCOMPARE(fixture.shell->mainWindowDisabledCount, redrawsBefore + 1);
        QCOMPARE(window->functionList().size(), std::size_t { 3 });
        QVERIFY(window->functionList().at(0).shown);
        QVERIFY(window->inMultiFunctionMode());
        QVERIFY(child<QAction>(*window, "mnuAddFxItem")->isChecked());

        QCOMPARE(progress->maximum(), 3);
        QCOMPARE(steps, (QList<int> { 1, 2, 3, 0 }));
        QCOMPARE(disabledMeanwhile, (QList<bool> { true, true, true, true }));
        QCOMPARE(pixelsOf(*window, kGreen), 0);
        QVERIFY(pixelsOf(*window, kBlue) > 0);
        QVERIFY(fixture.shell->mainWindowEnabled);
        QVERIFY(!fixture.state->listBusy);
        QCOMPARE(child<QLabel>(*window, "gridSTATUS")->text(), QStringLiteral(" Hotovo "));
        // After three rows nextListRow is 4, the count plus one.
        QCOMPARE(fixture.state->nextListRow, 4);
    }

    // Redrawing an empty list must still end with listBusy cleared, the main window enabled and
    // adding possible.
    void redrawOfAnEmptyListEndsIdle()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, { row(1, 0, 0, kRed) });
        child<QPushButton>(*window, "cmddelFX")->click();
        QVERIFY(window->functionList().empty());
        window->redrawList();
        QVERIFY(!fixture.state->listBusy);
        QVERIFY(fixture.shell->mainWindowEnabled);
        QVERIFY(child<QPushButton>(*window, "cmdinsertfx")->isEnabled());
        QVERIFY(child<QAction>(*window, "mnuAddFx")->isEnabled());
    }

    // Thirty-nine rows make the grid scroll. Clicks and presses on the scrolled grid must act on
    // the row under the pointer: row 38 is toggled while rows 0 to 37 keep their shown flag.
    void clickOnAScrolledListActsOnTheRowUnderThePointer()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, {});
        for (int i = 1; i <= 39; ++i)
            window->addListRow(row(1, 0, i, kRed));
        QTableView* view = grid(*window);
        view->scrollToBottom();
        QVERIFY(view->verticalScrollBar()->value() > 0);

        clickCell(*window, 38, 3);
        QVERIFY(!window->functionList().at(38).shown);
        for (std::size_t i = 0; i < 38; ++i)
            QVERIFY(window->functionList().at(i).shown);

        // Pressing a row of the scrolled list blinks that row and names it in the title.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(37, 1)).center());
        QCOMPARE(view->currentIndex().row(), 37);
        // The pressed row's equation replaces the mode text in the title while it blinks.
        QCOMPARE(window->windowTitle(), QStringLiteral("Okno : 1 : [y = 1x^2]"));
        QVERIFY(child<QTimer>(*window, "tmrHighlight")->isActive());

        // The right button selects the row under it and opens the list's menu there.
        QTest::mouseClick(
            view->viewport(), Qt::RightButton, {}, view->visualRect(view->model()->index(36, 1)).center());
        QCOMPARE(view->currentIndex().row(), 36);
        auto* menu = child<QMenu>(*window, "mnuFX");
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // ticked gives the index of the checked meritko option, or -1 if none is checked. In these
    // cases listScaleLevel is that index plus one.
    void rowsTakeTheScaleTheyNeed()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, { row(1, 0, 0, kRed) });
        const auto ticked = [&window] {
            for (int option = 0; option < 3; ++option) {
                if (child<QRadioButton>(*window, qPrintable(QStringLiteral("meritko_%1").arg(option)))->isChecked())
                    return option;
            }
            return -1;
        };
        // A new row with its own wide domain takes the list to the coarser scale; a small one later does
        // not take it back.
        FunctionListRow wide = row(1, 0, 0, kGreen);
        wide.domainText = "<-50 ; 20>";
        wide.rangeText = "<0 ; 2500>";
        window->addListRow(wide);
        QCOMPARE(ticked(), 2);
        // The wide row's domain and range take the list to level 3. A smaller row added later
        // leaves it there.
        QCOMPARE(fixture.state->graph.listScaleLevel, 3);
        FunctionListRow small = row(1, 0, 0, kBlue);
        small.domainText = "<-1 ; 2>";
        small.rangeText = "<0 ; 4>";
        window->addListRow(small);
        QCOMPARE(fixture.state->graph.listScaleLevel, 3);

        // "Překreslit" caps the fitted scale at 2 in this window, "Překreslit graf" does not.
        child<QPushButton>(*window, "Prekre")->click();
        QCOMPARE(ticked(), 1);
        QCOMPARE(fixture.state->graph.listScaleLevel, 2);
        child<QAction>(*window, "mnuredraw")->trigger();
        QCOMPARE(ticked(), 2);
        // Without the wide row the list returns to the fine scale.
        grid(*window)->selectRow(1);
        child<QPushButton>(*window, "cmddelFX")->click();
        // With the wide row deleted, a redraw fits the fine scale again, option 0 and level 1.
        child<QAction>(*window, "mnuredraw")->trigger();
        QCOMPARE(ticked(), 0);
        QCOMPARE(fixture.state->graph.listScaleLevel, 1);
    }

    // A left click on the canvas makes the list scale one level coarser and redraws once; a right
    // click goes one level back. From level 2, two right clicks stop at level 1, the finest.
    void canvasClicksStepTheListScale()
    {
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, { row(1, 0, 0, kRed) });
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        const int redrawsBefore = fixture.shell->mainWindowDisabledCount;
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
        QVERIFY(child<QRadioButton>(*window, "meritko_1")->isChecked());
        QCOMPARE(fixture.state->graph.listScaleLevel, 2);
        QCOMPARE(fixture.state->graph.shownScaleLevel, 2);
        QCOMPARE(fixture.shell->mainWindowDisabledCount, redrawsBefore + 1);
        QTest::mouseClick(canvas, Qt::RightButton, {}, canvas->rect().center());
        QTest::mouseClick(canvas, Qt::RightButton, {}, canvas->rect().center());
        QVERIFY(child<QRadioButton>(*window, "meritko_0")->isChecked());
        QCOMPARE(fixture.state->graph.listScaleLevel, 1);
    }
    void insertThroughTheAddDialog()
    {
        // The real dialog: what the user types there becomes the list's new row; a row that needs a coarser
        // scale takes the list there.
        WindowFixture fixture;
        const auto window = listWindow(fixture, FunctionFamily::Quadratic, {});
        // Queues typing for the add dialog, then clicks insert. seen tells whether the queued code
        // found an active modal widget named frmAddFX. If it did not, nothing is typed and seen
        // stays false.
        const auto addThroughDialog = [&window](const char* b) {
            bool seen = false;
            QTimer::singleShot(0, window.get(), [&seen, b] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || dialog->objectName() != QStringLiteral("frmAddFX"))
                    return;
                seen = true;
                // a is typed as 1 and c as 0; only b varies between calls.
                const std::pair<const char*, const char*> typed[] { { "text1", "1" }, { "text2", b },
                    { "text3", "0" } };
                for (const auto& [name, text] : typed) {
                    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
                    edit->setFocus();
                    QTest::keyClicks(edit, QString::fromLatin1(text));
                }
                // Command1 confirms the dialog, so the typed values become the new row.
                dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            });
            child<QPushButton>(*window, "cmdinsertfx")->click();
            return seen;
        };
        // b = 5 keeps the fine scale. The second call, with b = 150, needs the coarsest option,
        // meritko_2.
        QVERIFY(addThroughDialog("5"));
        QCOMPARE(window->functionList().size(), std::size_t { 1 });
        QCOMPARE(window->functionList().at(0).params.b, std::int16_t { 5 });
        QVERIFY(child<QRadioButton>(*window, "meritko_0")->isChecked());
        QCOMPARE(child<QLabel>(*window, "gridSTATUS")->text(), QStringLiteral(" Funkce byla vložena !"));

        QVERIFY(addThroughDialog("150"));
        QCOMPARE(window->functionList().size(), std::size_t { 2 });
        QVERIFY(child<QRadioButton>(*window, "meritko_2")->isChecked());
    }
};

PLOTVIK_TEST_MAIN(FunctionListWindowTest)
#include "function_list_window_test.moc"
