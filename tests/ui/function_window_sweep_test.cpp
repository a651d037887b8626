// The parameter sweep of the function windows: the sliders set up on entering the properties tab, the
// slider steps and their guards, the tick boxes of the rows and the update command.

#include "model/domain_rules.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/widgets/graph_canvas.h"

#include <QLabel>
#include <QSlider>

using namespace plotvik;
using namespace plotvik::test;

// Registers both enums with Qt's meta-type system so they can serve as QTest data columns and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(plotvik::FunctionFamily)
Q_DECLARE_METATYPE(plotvik::SweepParameter)

namespace {

// The exact text, \r\n included, that the update command shows when a row's range is out of order.
// It is compared whole, not by prefix.
const QString kCompareValues = QStringLiteral("Zadali jste neplatnou hodnotu\r\nZkontrolujte prosím své zadání.");

// The canvas image, used to tell whether a slider step redrew the graph.
QImage picture(const QWidget& window) { return child<GraphCanvas>(window, "graf1")->image(); }

/// Drags a slider to each position in turn and lets it go, as the mouse does.
void drag(QSlider* slider, std::initializer_list<int> positions)
{
    // Holding the slider down makes each position a drag step rather than a set value. Letting go
    // at the end is the release, which some families answer with one more drawing.
    slider->setSliderDown(true);
    for (const int position : positions)
        slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

} // namespace

class FunctionWindowSweepTest : public QObject {
    Q_OBJECT

private:
    // Built fresh in init and dropped in cleanup, so state, recorded messages and the title-write
    // count start clean for every test.
    std::unique_ptr<WindowFixture> m_fixture;

    AppState& state() { return *m_fixture->state; }
    FakeMessageService& messages() { return *m_fixture->messages; }
    // The shell's title writes serve as the drawing counter: the tests expect one write per
    // drawing of the graph.
    int titleWrites() const { return m_fixture->shell->titleWrites; }

    /// A window of the family with its function typed and the properties tab entered.
    std::unique_ptr<FunctionWindow> onProperties(
        FunctionFamily family, const QString& a, const QString& b = {}, const QString& c = {}, const QString& d = {})
    {
        auto window = m_fixture->open(family);
        typeParameters(*window, a, b, c, d);
        // Entering tab 1 is what carries the typed values onto the sliders, so the parameters are
        // typed first.
        window->selectTab(1);
        return window;
    }

    static void tickRow(const QWidget& window, const char* tick)
    {
        auto* box = child<QCheckBox>(window, tick);
        // A click toggles, so the box is clicked only when unticked; a row already on is left on.
        if (!box->isChecked())
            box->click();
    }

    static void pressUpdate(const QWidget& window) { child<QPushButton>(window, "cmdUpdateData_1")->click(); }

private slots:
    void init() { m_fixture = std::make_unique<WindowFixture>(); }

    void cleanup() { m_fixture.reset(); }

    // ---- entering the properties tab --------------------------------------------------------------

    void transferSetsTheSliders_data()
    {
        // Each row gives the typed coefficients, the slider to inspect, its expected range and
        // value, and the value box that must show the typed text.
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<SweepParameter>("row");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("valueBox");
        QTest::addColumn<QString>("valueText");
        // 2·3 = 6, then |-8| > 6 gives 16.
        QTest::newRow("quadratic 3, -8, 1: A") << FunctionFamily::Quadratic << QStringList { "3", "-8", "1" }
                                               << SweepParameter::A << -16 << 16 << 3 << "Text5"
                                               << "3";
        // B shares the bound 16 with A and sits at -8.
        QTest::newRow("quadratic 3, -8, 1: B") << FunctionFamily::Quadratic << QStringList { "3", "-8", "1" }
                                               << SweepParameter::B << -16 << 16 << -8 << "Text6"
                                               << "-8";
        // 2, then 2·2 = 4, then 2·3 = 6, below 10: 20.
        QTest::newRow("quadratic 1, 2, 3: C") << FunctionFamily::Quadratic << QStringList { "1", "2", "3" }
                                              << SweepParameter::C << -20 << 20 << 3 << "Text7"
                                              << "3";
        // 2·12 = 24 sets the bound for the linear family's first coefficient.
        QTest::newRow("linear 12, 3") << FunctionFamily::Linear << QStringList { "12", "3" } << SweepParameter::A << -24
                                      << 24 << 12 << "Text5"
                                      << "12";
        QTest::newRow("power 3") << FunctionFamily::Power << QStringList { "3" } << SweepParameter::A << -20 << 20 << 3
                                 << "Text5"
                                 << "3";
        // The base runs in tenths from 1; 20·0,5 = 10 is below the smallest bound 60.
        QTest::newRow("exponential 0,5") << FunctionFamily::Exponential << QStringList { "0,5" } << SweepParameter::A
                                         << 1 << 60 << 5 << "Text5"
                                         << "0,5";
        // The logarithm's base also runs in tenths: 4 is position 40, and 2·40 = 80 sets the top,
        // with 1 as the bottom.
        QTest::newRow("logarithm 4") << FunctionFamily::Logarithmic << QStringList { "4" } << SweepParameter::A << 1
                                     << 80 << 40 << "Text5"
                                     << "4";
        // d takes part in the bound: 2·|-30| = 60.
        QTest::newRow("linear-fractional d") << FunctionFamily::LinearFractional << QStringList { "1", "0", "1", "-30" }
                                             << SweepParameter::D << -60 << 60 << -30 << "Text8"
                                             << "-30";
    }

    void transferSetsTheSliders()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QStringList, typed);
        QFETCH(SweepParameter, row);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(QString, valueBox);
        QFETCH(QString, valueText);
        // Families with fewer coefficients leave the rest empty, padded here so onProperties
        // always gets four strings.
        while (typed.size() < 4)
            typed.append(QString());
        const auto window = onProperties(family, typed[0], typed[1], typed[2], typed[3]);
        // Entering the tab with valid values shows no message and stays on tab 1.
        QCOMPARE(m_fixture->messageTexts(), QString());
        QCOMPARE(window->currentTab(), 1);
        const QSlider* slider = window->sweepSlider(row);
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), min);
        QCOMPARE(slider->maximum(), max);
        QCOMPARE(slider->value(), value);
        // text takes an object name as char*, hence the Latin-1 conversion.
        QCOMPARE(text(*window, valueBox.toLatin1().constData()), valueText);
        // The rows stay switched off until the user ticks them.
        QVERIFY(!slider->isEnabled());
    }

    void transferRedrawsOncePerMovedSlider()
    {
        // Counts only the drawings caused by entering the properties tab, taking the count after
        // typing.
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        int before = titleWrites();
        window->selectTab(1);
        // A, B and C leave 0: three steps, each drawn once.
        QCOMPARE(titleWrites() - before, 3);

        window->selectTab(0);
        before = titleWrites();
        window->selectTab(1);
        // Nothing moved this time: the tab draws only its own picture.
        QCOMPARE(titleWrites() - before, 0);

        // A new b narrows the bound to 10; only the B slider moves.
        window->selectTab(0);
        edit(*window, "text2")->setText(QStringLiteral("5"));
        before = titleWrites();
        window->selectTab(1);
        QCOMPARE(titleWrites() - before, 1);
        QCOMPARE(window->sweepSlider(SweepParameter::B)->maximum(), 10);
        QCOMPARE(window->sweepSlider(SweepParameter::B)->value(), 5);
        QCOMPARE(m_fixture->messageTexts(), QString());
    }

    void transferCarriesTheRestriction()
    {
        // A domain restriction made on the first tab must appear in the properties tab's own
        // restriction box and ends.
        const auto window = m_fixture->open(FunctionFamily::Exponential);
        typeParameters(*window, QStringLiteral("2"));
        restrictDomain(*window, QStringLiteral("-1"), QStringLiteral("3"));
        pressDraw(*window);
        window->selectTab(1);
        QCOMPARE(m_fixture->messageTexts(), QString());
        QVERIFY(child<QCheckBox>(*window, "chkDfP")->isChecked());
        QCOMPARE(text(*window, "txtDFminP"), QStringLiteral("-1"));
        QCOMPARE(text(*window, "txtDfMaxP"), QStringLiteral("3"));

        // Without the restriction the exponential's properties-tab ends go back to -10 and 10.
        window->selectTab(0);
        // Unticking chkDF drops the restriction before the tab is entered again.
        child<QCheckBox>(*window, "chkDF")->click();
        window->selectTab(1);
        QVERIFY(!child<QCheckBox>(*window, "chkDfP")->isChecked());
        QCOMPARE(text(*window, "txtDFminP"), QStringLiteral("-10"));
        QCOMPARE(text(*window, "txtDfMaxP"), QStringLiteral("10"));
    }

    // ---- slider steps -----------------------------------------------------------------------------

    void exponentialSliderCountsTenths()
    {
        // The exponential's slider counts tenths: position 10 is a = 1 and 25 is 2,5.
        const auto window = onProperties(FunctionFamily::Exponential, QStringLiteral("0,5"));
        QSlider* slider = window->sweepSlider(SweepParameter::A);
        tickRow(*window, "chkParA_0");
        const QString drawn = equation(*window);

        // a = 1 is no exponential: the step changes nothing.
        slider->setValue(10);
        // The box keeps 0,5 and the equation is unchanged, so the step was refused.
        QCOMPARE(text(*window, "Text5"), QStringLiteral("0,5"));
        QCOMPARE(equation(*window), drawn);

        // 0 goes back to one tenth, which is drawn.
        slider->setValue(0);
        // The slider's minimum is 1 for this base, as the exponential row above shows, so 0 lands
        // on 1, one tenth.
        QCOMPARE(slider->value(), 1);
        QCOMPARE(text(*window, "Text5"), QStringLiteral("0,1"));

        slider->setValue(25);
        QCOMPARE(text(*window, "Text5"), QStringLiteral("2,5"));
        // The redrawn equation shows the new base with a decimal comma.
        QVERIFY2(equation(*window).contains(QStringLiteral("2,5")), qPrintable(equation(*window)));
        QCOMPARE(m_fixture->messageTexts(), QString());
    }

    void quadraticDragThroughZeroKeepsTheLastGraph()
    {
        // a = 0 would make the quadratic linear, so dragging through 0 must leave box, equation,
        // picture and drawing count as they were at 1.
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("2"), QStringLiteral("-4"), QStringLiteral("3"));
        tickRow(*window, "chkParA_0");
        QSlider* slider = window->sweepSlider(SweepParameter::A);
        slider->setSliderDown(true);
        slider->setSliderPosition(1);
        QCOMPARE(text(*window, "Text5"), QStringLiteral("1"));
        const QString atOne = equation(*window);
        const QImage pictureAtOne = picture(*window);
        // Taken at position 1, so any drawing at 0 would show as a difference.
        const int writes = titleWrites();

        slider->setSliderPosition(0);
        QCOMPARE(text(*window, "Text5"), QStringLiteral("1"));
        QCOMPARE(equation(*window), atOne);
        QCOMPARE(picture(*window), pictureAtOne);
        QCOMPARE(titleWrites(), writes);

        slider->setSliderPosition(-1);
        slider->setSliderDown(false);
        // -1 is drawn again: the skip applies to 0 alone.
        QCOMPARE(text(*window, "Text5"), QStringLiteral("-1"));
        QVERIFY(equation(*window) != atOne);
        QCOMPARE(m_fixture->messageTexts(), QString());
    }

    void fastSliderDrawsInFullWhenLetGo()
    {
        const auto window = onProperties(FunctionFamily::Exponential, QStringLiteral("2"));
        tickRow(*window, "chkParA_0");
        QSlider* slider = window->sweepSlider(SweepParameter::A);
        slider->setSliderDown(true);
        slider->setSliderPosition(15);
        // The picture drawn during the drag must differ from the one drawn after release.
        const QImage dragged = picture(*window);
        const int writes = titleWrites();
        slider->setSliderDown(false);
        // Let go, the same base is drawn once more, now with the full number of samples.
        QCOMPARE(titleWrites(), writes + 1);
        const QImage released = picture(*window);
        QVERIFY(dragged != released);

        // A value set without a drag is drawn in full at once.
        slider->setValue(16);
        slider->setValue(15);
        QCOMPARE(picture(*window), released);
    }

    void slowSliderDrawsOncePerStep()
    {
        // C goes from 3 through 4, 5 and 6 while held down.
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        tickRow(*window, "chkParC_0");
        const int before = titleWrites();
        drag(window->sweepSlider(SweepParameter::C), { 4, 5, 6 });
        // Three steps, and nothing more when the slider is let go.
        QCOMPARE(titleWrites() - before, 3);
        QCOMPARE(text(*window, "Text7"), QStringLiteral("6"));
        // The equation text as the window writes it, leading space included and x² written as x2.
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 -4x +6"));
    }

    void linearFractionalSkipsTheDegenerateSteps()
    {
        // Coefficients a = 1, b = 2, c = 1, d = 3, so b·c = 2.
        const auto window = onProperties(FunctionFamily::LinearFractional, QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("1"), QStringLiteral("3"));
        tickRow(*window, "chkParD_0");
        const QString drawn = equation(*window);
        // d = 2 makes a·d = b·c: no linear-fractional function, nothing changes.
        window->sweepSlider(SweepParameter::D)->setValue(2);
        QCOMPARE(text(*window, "Text8"), QStringLiteral("3"));
        QCOMPARE(equation(*window), drawn);
        // d = 5 gives a·d = 5, not 2, and is drawn.
        window->sweepSlider(SweepParameter::D)->setValue(5);
        QCOMPARE(text(*window, "Text8"), QStringLiteral("5"));
        QVERIFY(equation(*window) != drawn);
        QCOMPARE(m_fixture->messageTexts(), QString());
    }

    void sliderStepKeepsTheRestriction()
    {
        // A slider step must redraw inside the restricted domain <0 ; 6> and leave the restriction
        // in the state.
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        restrictDomain(*window, QStringLiteral("0"), QStringLiteral("6"));
        pressDraw(*window);
        window->selectTab(1);
        tickRow(*window, "chkParC_0");
        window->sweepSlider(SweepParameter::C)->setValue(4);
        QVERIFY(state().domain.ownDomainActive);
        // min is compared through its value field, max directly as a float.
        QCOMPARE(state().domain.min.value, 0.0);
        QCOMPARE(state().domain.max, 6.0f);
        // y = x² - 4x + 4 on <0 ; 6>: from 0 at the vertex to 16.
        QCOMPARE(child<QLabel>(*window, "lblHFinfo")->text(), QStringLiteral("<0 ; 16>"));
        QCOMPARE(child<QLabel>(*window, "lblDFinfo")->text(), QStringLiteral("<0 ; 6>"));
    }

    // ---- tick boxes of the rows -------------------------------------------------------------------

    void rowTickEnablesItsControls_data()
    {
        // Two rows are checked: ticking enables the row's range boxes, value box and slider.
        QTest::addColumn<SweepParameter>("row");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("minBox");
        QTest::addColumn<QString>("maxBox");
        QTest::addColumn<QString>("valueBox");
        QTest::newRow("A") << SweepParameter::A << "chkParA_0"
                           << "txtAmin_0"
                           << "txtAmax_0"
                           << "Text5";
        QTest::newRow("C") << SweepParameter::C << "chkParC_0"
                           << "txtCmin_0"
                           << "txtCmax_0"
                           << "Text7";
    }

    void rowTickEnablesItsControls()
    {
        QFETCH(SweepParameter, row);
        QFETCH(QString, tick);
        QFETCH(QString, minBox);
        QFETCH(QString, maxBox);
        QFETCH(QString, valueBox);
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
        // The window must be active for focus to land anywhere, so the test waits for it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* box = child<QCheckBox>(*window, tick.toLatin1().constData());
        QLineEdit* min = edit(*window, minBox.toLatin1().constData());
        QLineEdit* max = edit(*window, maxBox.toLatin1().constData());
        QLineEdit* value = edit(*window, valueBox.toLatin1().constData());
        box->click();
        for (const QWidget* control :
            std::initializer_list<const QWidget*> { min, max, value, window->sweepSlider(row) })
            QVERIFY(control->isEnabled());
        // Ticking puts the focus in the row's minimum box.
        QVERIFY(min->hasFocus());

        min->setText(QStringLiteral("3"));
        max->setText(QStringLiteral("7"));
        // Unticking throws the typed range away, resetting it to -10 and 10, and disables all four
        // controls again.
        box->click();
        QCOMPARE(min->text(), QStringLiteral("-10"));
        QCOMPARE(max->text(), QStringLiteral("10"));
        for (const QWidget* control :
            std::initializer_list<const QWidget*> { min, max, value, window->sweepSlider(row) })
            QVERIFY(!control->isEnabled());
    }

    void rowsTheFamilyLacksStayOff_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("tick");
        QTest::newRow("linear C") << FunctionFamily::Linear << "chkParC_0";
        QTest::newRow("power B") << FunctionFamily::Power << "chkParB_0";
        QTest::newRow("root C") << FunctionFamily::Root << "chkParC_0";
    }

    void rowsTheFamilyLacksStayOff()
    {
        // No coefficients are typed: the rows for coefficients the family lacks are disabled, and
        // the D row exists only for the linear-fractional family.
        QFETCH(FunctionFamily, family);
        QFETCH(QString, tick);
        const auto window = m_fixture->open(family);
        QVERIFY(!child<QCheckBox>(*window, tick.toLatin1().constData())->isEnabled());
        QCOMPARE(window->findChild<QCheckBox*>(QStringLiteral("chkParD_0")) != nullptr,
            family == FunctionFamily::LinearFractional);
    }

    // ---- the update command -----------------------------------------------------------------------

    void rangeOutOfOrderSwitchesTheRowOff_data()
    {
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("minBox");
        QTest::addColumn<QString>("maxBox");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        // Equal ends count as out of order too, just like reversed ones.
        QTest::newRow("A 5 … 5") << "chkParA_0"
                                 << "txtAmin_0"
                                 << "txtAmax_0"
                                 << "5"
                                 << "5";
        QTest::newRow("B 3 … -2") << "chkParB_0"
                                  << "txtBmin_0"
                                  << "txtBmax_0"
                                  << "3"
                                  << "-2";
        QTest::newRow("C 0 … -1") << "chkParC_0"
                                  << "txtCmin_0"
                                  << "txtCmax_0"
                                  << "0"
                                  << "-1";
    }

    void rangeOutOfOrderSwitchesTheRowOff()
    {
        QFETCH(QString, tick);
        QFETCH(QString, minBox);
        QFETCH(QString, maxBox);
        QFETCH(QString, min);
        QFETCH(QString, max);
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        // Each row is ticked, given an out-of-order range, and updated.
        tickRow(*window, tick.toLatin1().constData());
        edit(*window, minBox.toLatin1().constData())->setText(min);
        edit(*window, maxBox.toLatin1().constData())->setText(max);
        const int before = titleWrites();
        pressUpdate(*window);

        QCOMPARE(m_fixture->messageTexts(), kCompareValues);
        // The message is shown under the main window's caption; kMainWindowCaption becomes a
        // QString from its data and size.
        QCOMPARE(QString::fromStdString(messages().messages.front().title),
            QString::fromUtf8(kMainWindowCaption.data(), static_cast<qsizetype>(kMainWindowCaption.size())));
        // The offending row is switched off, its range reset to -10 and 10 and its boxes disabled.
        QVERIFY(!child<QCheckBox>(*window, tick.toLatin1().constData())->isChecked());
        QCOMPARE(text(*window, minBox.toLatin1().constData()), QStringLiteral("-10"));
        QCOMPARE(text(*window, maxBox.toLatin1().constData()), QStringLiteral("10"));
        QVERIFY(!edit(*window, minBox.toLatin1().constData())->isEnabled());
        // The update goes on and draws.
        QCOMPARE(titleWrites() - before, 1);
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 -4x +3"));
    }

    void rangeBecomesTheSlidersBounds()
    {
        // A valid whole-number range replaces the slider's bounds when updated.
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("8"), QStringLiteral("-4"), QStringLiteral("3"));
        tickRow(*window, "chkParA_0");
        edit(*window, "txtAmin_0")->setText(QStringLiteral("1"));
        edit(*window, "txtAmax_0")->setText(QStringLiteral("5"));
        pressUpdate(*window);
        QCOMPARE(m_fixture->messageTexts(), QString());
        QSlider* slider = window->sweepSlider(SweepParameter::A);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 5);
        // The value 8 does not fit the new range: the slider and its box stop at 5, and so does the graph.
        QCOMPARE(slider->value(), 5);
        QCOMPARE(text(*window, "Text5"), QStringLiteral("5"));
        QCOMPARE(equation(*window), QStringLiteral(" y = +5x2 -4x +3"));
        QVERIFY(child<QCheckBox>(*window, "chkParA_0")->isChecked());
    }

    void typedValueMovesItsSlider()
    {
        // A value typed into a ticked row's box is applied by the update, moving the slider.
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        tickRow(*window, "chkParB_0");
        edit(*window, "Text6")->setText(QStringLiteral("7"));
        const int before = titleWrites();
        pressUpdate(*window);
        QCOMPARE(window->sweepSlider(SweepParameter::B)->value(), 7);
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 +7x +3"));
        // The slider's own step, then the update's drawing.
        QCOMPARE(titleWrites() - before, 2);
    }

    void rangeBoxMustBeWhole()
    {
        // A decimal in a range box is refused with its own message naming the typed text, before
        // any drawing.
        const auto window
            = onProperties(FunctionFamily::Quadratic, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        tickRow(*window, "chkParB_0");
        edit(*window, "txtBmax_0")->setText(QStringLiteral("1,5"));
        const int before = titleWrites();
        pressUpdate(*window);
        QCOMPARE(m_fixture->messageTexts(),
            QStringLiteral("Číslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 1,5"));
        // No drawing happens and the row stays ticked.
        QCOMPARE(titleWrites(), before);
        QVERIFY(child<QCheckBox>(*window, "chkParB_0")->isChecked());
    }

    void updateOfAnInvalidBase()
    {
        // A logarithm base of 1 is typed straight into the value box, bypassing the slider.
        const auto window = onProperties(FunctionFamily::Logarithmic, QStringLiteral("2"));
        tickRow(*window, "chkParA_0");
        edit(*window, "Text5")->setText(QStringLiteral("1"));
        const QString drawn = equation(*window);
        pressUpdate(*window);
        // The value box says a = 1; the slider in tenths stops at 10 and the update refuses to draw.
        QCOMPARE(messages().messages.size(), std::size_t { 1 });
        QVERIFY(m_fixture->messageTexts().startsWith(QStringLiteral("Logaritmická funkce nemůže být vykreslena.")));
        QCOMPARE(equation(*window), drawn);
    }
};

PLOTVIK_TEST_MAIN(FunctionWindowSweepTest)
#include "function_window_sweep_test.moc"
