// The domain restriction of the function windows: what the window does with the domain check's answer
// on both tabs, the two tick boxes and the end points of the value bar.

#include "model/domain_rules.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/widgets/range_bar.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

using namespace plotvik;
using namespace plotvik::test;

// Drives function windows through a WindowFixture and checks how they treat a user-restricted
// domain: intervals they refuse, intervals they accept, open ends typed as n or -n, poles of the
// linear-fractional family, and how the parameters tab's chkDF and the properties tab's chkDfP
// stay in step. Every slot gets a fresh fixture from init and loses it in cleanup, so AppState and
// the recorded messages never carry over. A typical slot opens a window for one FunctionFamily,
// types parameters that draw without complaint, types a domain, clears the recorded messages and
// only then presses draw or clicks a tick or button, so the compared messages come from that
// action alone. Data-driven slots pair a _data function with QFETCH calls of the same names and
// types. The metatype declaration is what lets FunctionFamily sit in those QTest data columns.
Q_DECLARE_METATYPE(plotvik::FunctionFamily)

namespace {

// Compared verbatim, CRLF included, on both tabs whenever the typed ends are equal or reversed;
// the two chained cases below expect it as the first of their messages.
const QString kInvalidInterval
    = QStringLiteral("Zadali jste neplatný interval Definičního oboru.\r\nGraf bude vykreslen v oboru Realných čísel.");

/// Parameters of a family that draw without a message.
struct Parameters {
    // Texts for the parameter boxes in order; the table leaves c empty except for the quadratic
    // and linear-fractional, and d empty except for the linear-fractional.
    QString a;
    QString b;
    QString c;
    QString d;
};

// Returns a parameter set per family that later slots build on; for example the quadratic 1, -4, 3
// is x² - 4x + 3 with its vertex at [2 ; -1], and the linear-fractional 1, 0, 1, -2 is x / (x - 2)
// with its pole at 2, both of which later assertions depend on.
Parameters drawable(FunctionFamily family)
{
    switch (family) {
    case FunctionFamily::Linear:
        return { "2", "1", {}, {} };
    case FunctionFamily::Quadratic:
        return { "1", "-4", "3", {} };
    case FunctionFamily::Power:
        return { "2", {}, {}, {} };
    case FunctionFamily::Exponential:
        return { "2", {}, {}, {} };
    case FunctionFamily::Logarithmic:
        return { "2", {}, {}, {} };
    case FunctionFamily::Root:
        return { "2", {}, {}, {} };
    case FunctionFamily::LinearFractional:
        return { "1", "0", "1", "-2" };
    }
    // Reached only for a value outside the listed enumerators; all four texts are then empty.
    return {};
}

// Only types into an already opened window; it presses nothing, so each caller still decides when
// to draw.
void typeDrawable(const QWidget& window, FunctionFamily family)
{
    const Parameters p = drawable(family);
    typeParameters(window, p.a, p.b, p.c, p.d);
}

// Asks the value bar Picture1 whether end point 0 or 1 is drawn filled; the accepted-restriction
// cases expect both filled.
bool pointSolid(const QWidget& window, int point) { return child<RangeBar>(window, "Picture1")->pointSolid(point); }

// Used for the read-outs of the properties panel, such as the domain and value range labels.
QString label(const QWidget& window, const char* name) { return child<QLabel>(window, name)->text(); }

} // namespace

// QtTest calls init before and cleanup after every slot and every data row, so each case starts
// from a new window and state.
class FunctionWindowDomainTest : public QObject {
    Q_OBJECT

private:
    // Holds the AppState and the fake message service that the opened windows write into.
    std::unique_ptr<WindowFixture> m_fixture;

    // Both accessors dereference the fixture unchecked, so they are valid only between init and
    // cleanup.
    AppState& state() { return *m_fixture->state; }
    FakeMessageService& messages() { return *m_fixture->messages; }

private slots:
    void init() { m_fixture = std::make_unique<WindowFixture>(); }

    // Resetting destroys the fixture, and with it the state and the recorded messages.
    void cleanup() { m_fixture.reset(); }

    // ---- parameters tab -------------------------------------------------------------------------

    void invalidIntervalReturnsToTheDesign_data()
    {
        // The last three columns describe the fallback draw: the design values put back in the
        // boxes, the scale level it uses and the half-width of that level's default domain.
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("designMin");
        QTest::addColumn<QString>("designMax");
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("defaultMax");
        // At level 1 the non-fine-scale families fall back to ±10, while power, exponential,
        // logarithm and root fall back to ±5.
        QTest::newRow("quadratic 3 … 3") << FunctionFamily::Quadratic << "3"
                                         << "3"
                                         << "-10"
                                         << "10" << 1 << 10.0f;
        QTest::newRow("linear inverted") << FunctionFamily::Linear << "5"
                                         << "2"
                                         << "-10"
                                         << "10" << 1 << 10.0f;
        // The decimal comma in 1,5 is how fractions are typed into these boxes.
        QTest::newRow("power equal ends") << FunctionFamily::Power << "1,5"
                                          << "1,5"
                                          << "-10"
                                          << "10" << 1 << 5.0f;
        QTest::newRow("exponential inverted") << FunctionFamily::Exponential << "2"
                                              << "-2"
                                              << "-10"
                                              << "10" << 1 << 5.0f;
        // The logarithm's and root's boxes go back to their own lower bounds, 0,001 and 0, instead
        // of -10.
        QTest::newRow("logarithm inverted") << FunctionFamily::Logarithmic << "5"
                                            << "1"
                                            << "0,001"
                                            << "10" << 1 << 5.0f;
        QTest::newRow("root inverted") << FunctionFamily::Root << "7"
                                       << "3"
                                       << "0"
                                       << "10" << 1 << 5.0f;
        // The hyperbola's level comes from the restriction of the drawing before: ±10 is level 2.
        QTest::newRow("linear-fractional equal ends") << FunctionFamily::LinearFractional << "3"
                                                      << "3"
                                                      << "-10"
                                                      << "10" << 2 << 100.0f;
    }

    // Checks that a refused interval unticks chkDF, disables the boxes with the design values in
    // them and still draws, over the level's full default domain.
    void invalidIntervalReturnsToTheDesign()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, designMin);
        QFETCH(QString, designMax);
        QFETCH(int, level);
        QFETCH(float, defaultMax);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        restrictDomain(*window, min, max);
        // Clearing after restrictDomain drops whatever typing and ticking produced, so
        // messageTexts holds only what the draw showed.
        messages().messages.clear();
        pressDraw(*window);

        QCOMPARE(m_fixture->messageTexts(), kInvalidInterval);
        // kMainWindowCaption is a narrow string, so it is converted from UTF-8 with an explicit
        // length before the comparison.
        QCOMPARE(QString::fromStdString(messages().messages.front().title),
            QString::fromUtf8(kMainWindowCaption.data(), static_cast<qsizetype>(kMainWindowCaption.size())));
        QCOMPARE(text(*window, "txtDFmin"), designMin);
        QCOMPARE(text(*window, "txtDFmax"), designMax);
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
        QVERIFY(!edit(*window, "txtDFmin")->isEnabled());
        QVERIFY(!edit(*window, "txtDFmax")->isEnabled());
        // The graph is drawn over the level's whole domain.
        QVERIFY(!equation(*window).isEmpty());
        QVERIFY(!state().domain.ownDomainActive);
        QCOMPARE(state().graph.shownScaleLevel, std::int16_t(level));
        // min.value is a double and max a float: for defaultMax 10 the state must hold -10.0 and
        // 10.0f.
        QCOMPARE(state().domain.min.value, -double { defaultMax });
        QCOMPARE(state().domain.max, defaultMax);
    }

    // drawnMin is a double and drawnMax a float to match the types of min.value and max in the
    // domain state.
    void acceptedRestriction_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<double>("drawnMin");
        QTest::addColumn<float>("drawnMax");
        QTest::addColumn<int>("level");
        // A narrow interval of width 0,2 is still accepted as long as the ends differ.
        QTest::newRow("quadratic 2,4 … 2,6") << FunctionFamily::Quadratic << "2,4"
                                             << "2,6" << 2.4 << 2.6f << 1;
        // Both ends round to 3, yet they make an interval.
        QTest::newRow("quadratic 2,6 … 3") << FunctionFamily::Quadratic << "2,6"
                                           << "3" << 2.6 << 3.0f << 1;
        // y(4) = 16 - 16 + 3 = 3 would be level 1; x = -3 has the larger magnitude: y = 24, level 2.
        QTest::newRow("quadratic level from the larger end") << FunctionFamily::Quadratic << "-3"
                                                             << "2" << -3.0 << 2.0f << 2;
        // With a = 2 and b = 1 the line reaches 13 at x = 6, beyond level 1's ±10, so the row
        // expects level 2.
        QTest::newRow("linear 0 … 6") << FunctionFamily::Linear << "0"
                                      << "6" << 0.0 << 6.0f << 2;
        QTest::newRow("power 1 … 3") << FunctionFamily::Power << "1"
                                     << "3" << 1.0 << 3.0f << 3;
        QTest::newRow("root 0 … 4") << FunctionFamily::Root << "0"
                                    << "4" << 0.0 << 4.0f << 2;
        // x / (x - 2) gives 1/3 at x = -1 and -1 at x = 1, both inside level 1.
        QTest::newRow("linear-fractional -1 … 1") << FunctionFamily::LinearFractional << "-1"
                                                  << "1" << -1.0 << 1.0f << 1;
    }

    // Checks that an accepted interval draws with no message, keeps the tick, stores the typed
    // ends and picks the level from the values on that interval.
    void acceptedRestriction()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(double, drawnMin);
        QFETCH(float, drawnMax);
        QFETCH(int, level);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        restrictDomain(*window, min, max);
        messages().messages.clear();
        pressDraw(*window);

        QCOMPARE(m_fixture->messageTexts(), QString());
        QVERIFY(child<QCheckBox>(*window, "chkDF")->isChecked());
        QVERIFY(state().domain.ownDomainActive);
        QCOMPARE(state().domain.min.value, drawnMin);
        QCOMPARE(state().domain.max, drawnMax);
        QCOMPARE(state().graph.shownScaleLevel, std::int16_t(level));
        // Both end points filled: the typed interval is drawn with both ends closed.
        QVERIFY(pointSolid(*window, 0));
        QVERIFY(pointSolid(*window, 1));
    }

    // n and -n are typed for the two infinities; each row puts one refused end into the boxes and
    // gives the message and title it must produce.
    void refusedEndsKeepThePreviousDomain_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString domainTitle = QStringLiteral("Definiční obor");
        QTest::newRow("linear n as minimum") << FunctionFamily::Linear << "n"
                                             << "5"
                                             << "Nelze zadat '+ nekonečno' jako minimum Df oboru." << domainTitle;
        QTest::newRow("linear -n as maximum") << FunctionFamily::Linear << "1"
                                              << "-n"
                                              << "Nelze zadat '- nekonečno' jako maximum Df oboru." << domainTitle;
        // The root family's message spans two lines joined by CRLF.
        QTest::newRow("root minimum below 0")
            << FunctionFamily::Root << "-1"
            << "4"
            << "Odmocninná funkce může mít definiční obor pouze\r\nz intervalu <0 ; oo)" << domainTitle;
    }

    // First draws on <1 ; 2> so that a restricted drawing exists for the refusal to keep.
    void refusedEndsKeepThePreviousDomain()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, message);
        QFETCH(QString, title);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        restrictDomain(*window, QStringLiteral("1"), QStringLiteral("2"));
        pressDraw(*window);
        QVERIFY(state().domain.ownDomainActive);
        const QString drawn = equation(*window);
        // Cleared only after the first draw, so the later comparisons see just the refusal.
        messages().messages.clear();

        edit(*window, "txtDFmin")->setText(min);
        edit(*window, "txtDFmax")->setText(max);
        pressDraw(*window);
        QCOMPARE(m_fixture->messageTexts(), message);
        QCOMPARE(QString::fromStdString(messages().messages.front().title), title);
        // Nothing is redrawn: the domain of the previous drawing stays, and so do the boxes and the tick.
        QCOMPARE(state().domain.min.value, 1.0);
        QCOMPARE(state().domain.max, 2.0f);
        QCOMPARE(equation(*window), drawn);
        // The refused text stays in the box here, unlike the invalid-interval path, which puts the
        // design values back.
        QCOMPARE(text(*window, "txtDFmin"), min);
        QVERIFY(child<QCheckBox>(*window, "chkDF")->isChecked());
    }

    // Linear refuses an open end only when both ends are open; quadratic, power and
    // linear-fractional refuse a single one too.
    void openEndsOnlyWhereTheyCanBeRead_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("message");
        const QString bothOpen
            = QStringLiteral("Nelze zadat '- nekonečno' i '+ nekonečno' zároveň jako meze Df oboru.");
        const QString noOpenEnds = QStringLiteral("Nelze zadat nekonečno jako mez Df oboru této funkce.");
        QTest::newRow("linear both ends open") << FunctionFamily::Linear << "-n"
                                               << "n" << bothOpen;
        QTest::newRow("quadratic -n") << FunctionFamily::Quadratic << "-n"
                                      << "5" << noOpenEnds;
        QTest::newRow("power n") << FunctionFamily::Power << "1"
                                 << "n" << noOpenEnds;
        QTest::newRow("linear-fractional -n") << FunctionFamily::LinearFractional << "-n"
                                              << "5" << noOpenEnds;
    }

    // Starts from a closed <-1 ; 1> drawing, then types open ends and checks that the equation,
    // the ends and the open flags all stay as they were.
    void openEndsOnlyWhereTheyCanBeRead()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, message);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        restrictDomain(*window, QStringLiteral("-1"), QStringLiteral("1"));
        pressDraw(*window);
        const QString drawn = equation(*window);
        // A copy of the domain state taken before the refused draw, so the ends can be compared
        // afterwards.
        const DomainState before = state().domain;
        edit(*window, "txtDFmin")->setText(min);
        edit(*window, "txtDFmax")->setText(max);
        messages().messages.clear();
        pressDraw(*window);
        // Refused with a message of its own; nothing is drawn on a domain the user did not type.
        QCOMPARE(m_fixture->messageTexts(), message);
        QCOMPARE(QString::fromStdString(messages().messages.front().title), QStringLiteral("Definiční obor"));
        QCOMPARE(equation(*window), drawn);
        QCOMPARE(state().domain.min.value, before.min.value);
        QCOMPARE(state().domain.max, before.max);
        // Both flags stay false because the kept drawing, <-1 ; 1>, had closed ends.
        QCOMPARE(state().domain.openBelow, false);
        QCOMPARE(state().domain.openAbove, false);
    }

    // Checks that the linear family takes one open end, stores the level's bound in its place and
    // shows the open interval in the properties labels.
    void linearOpenLowerEnd()
    {
        const auto window = m_fixture->open(FunctionFamily::Linear);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("0"));
        restrictDomain(*window, QStringLiteral("-n"), QStringLiteral("5"));
        messages().messages.clear();
        pressDraw(*window);
        QCOMPARE(m_fixture->messageTexts(), QString());
        QVERIFY(state().domain.ownDomainActive);
        QVERIFY(state().domain.openBelow);
        QVERIFY(!state().domain.openAbove);
        // With y = x at level 1, -n is stored as -10.0 in min, and openBelow alone records that
        // the end is open.
        QCOMPARE(state().domain.min.value, -10.0);
        QCOMPARE(state().domain.max, 5.0f);
        // The properties speak of an interval open below.
        QVERIFY2(label(*window, "defobor").startsWith(QStringLiteral("(-oo")), qPrintable(label(*window, "defobor")));
        QVERIFY2(
            label(*window, "oborhodnot").startsWith(QStringLiteral("(-oo")), qPrintable(label(*window, "oborhodnot")));

        // "n" above works the same way; unticking clears both flags.
        edit(*window, "txtDFmin")->setText(QStringLiteral("-2"));
        edit(*window, "txtDFmax")->setText(QStringLiteral("n"));
        // The second draw needs no new tick: chkDF is still ticked from the first one.
        pressDraw(*window);
        QVERIFY(state().domain.openAbove);
        QVERIFY(!state().domain.openBelow);
        QCOMPARE(state().domain.min.value, -2.0);
        QCOMPARE(state().domain.max, 10.0f);
        QVERIFY2(label(*window, "defobor").endsWith(QStringLiteral("oo)")), qPrintable(label(*window, "defobor")));
        // Unticking clears both open flags but leaves max at the level bound of 10.
        child<QCheckBox>(*window, "chkDF")->click();
        QVERIFY(!state().domain.ownDomainActive);
        QVERIFY(!state().domain.openAbove);
        QCOMPARE(state().domain.max, 10.0f);
    }

    // Follows a lone minus sign as the logarithm's minimum through two different checks that treat
    // it differently.
    void logarithmLoneSignReadsZero()
    {
        const auto window = m_fixture->open(FunctionFamily::Logarithmic);
        typeParameters(*window, QStringLiteral("2"));
        restrictDomain(*window, QStringLiteral("-"), QStringLiteral("5"));
        messages().messages.clear();
        // The draw command's number check refuses a lone sign before any domain check sees it.
        pressDraw(*window);
        // Exactly one message: the draw stopped at the number check and left both the box and the
        // tick alone.
        QCOMPARE(messages().messages.size(), std::size_t { 1 });
        QCOMPARE(text(*window, "txtDFmin"), QStringLiteral("-"));
        QVERIFY(child<QCheckBox>(*window, "chkDF")->isChecked());

        // The window's own domain check puts 0 in its place before it reads the interval; the draw
        // command's sign test then refuses the 0 as a minimum.
        messages().messages.clear();
        // checkOwnDf is called directly to reach the window's domain check without the draw
        // command's number check in front of it.
        window->checkOwnDf();
        QCOMPARE(m_fixture->messageTexts(), QString());
        QCOMPARE(text(*window, "txtDFmin"), QStringLiteral("0"));
        QVERIFY(state().domain.ownDomainActive);
        QCOMPARE(state().domain.min.value, 0.0);
        pressDraw(*window);
        // On the next draw the 0 is refused as a logarithm minimum; the box then gets the family's
        // bound 0,001 and the tick is cleared.
        QCOMPARE(m_fixture->messageTexts(),
            QStringLiteral("Logaritmická funkce má definiční obor pouze (0,oo).\r\nnelze zadat jako minimum Df ."));
        QCOMPARE(text(*window, "txtDFmin"), QStringLiteral("0,001"));
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
    }

    void linearFractionalAroundThePoleShowsTwoRays()
    {
        // x / (x - 2) on <0 ; 6> takes the values (-oo ; 0> + <1,5 ; oo): two rays, not the axis without 1.
        const auto window = m_fixture->open(FunctionFamily::LinearFractional);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-2"));
        restrictDomain(*window, QStringLiteral("0"), QStringLiteral("6"));
        pressDraw(*window);
        QVERIFY(state().domain.ownDomainActive);
        // Picture4 is the bar drawn for a value range split in two, and Picture3, the single bar,
        // is hidden meanwhile.
        const auto* rays = child<RangeBar>(*window, "Picture4");
        QCOMPARE(rays->shape(), RangeBar::Shape::TwoRays);
        QVERIFY(!rays->isHidden());
        QVERIFY(child<QWidget>(*window, "Picture3")->isHidden());
        // The rays' inner ends, shown with three decimals: y(0) = 0 and y(6) = 6 / 4 = 1,5.
        QCOMPARE(child<QLabel>(*window, "lblHFmin2")->text(), QStringLiteral("0,000"));
        QCOMPARE(child<QLabel>(*window, "lblHFmax2")->text(), QStringLiteral("1,500"));
    }

    // (x + 1) / (2x + 4) has its pole at -2, since 2·(-2) + 4 = 0; a minimum typed onto it is
    // refused.
    void linearFractionalEndOnThePole()
    {
        const auto window = m_fixture->open(FunctionFamily::LinearFractional);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"));
        restrictDomain(*window, QStringLiteral("-3"), QStringLiteral("5"));
        pressDraw(*window);
        QVERIFY(state().domain.ownDomainActive);
        // Only the minimum changes; the earlier draw on <-3 ; 5> left the tick on.
        edit(*window, "txtDFmin")->setText(QStringLiteral("-2"));
        messages().messages.clear();
        pressDraw(*window);
        QCOMPARE(messages().messages.size(), std::size_t { 1 });
        QCOMPARE(m_fixture->messageTexts(),
            QStringLiteral("Minimum Definičního oboru se rovná bodu\r\nnespojitosti funkce. Změňte je prosím"));
        // After the refusal both boxes hold the defaults -10 and 10 and chkDF is unticked.
        QCOMPARE(text(*window, "txtDFmin"), QStringLiteral("-10"));
        QCOMPARE(text(*window, "txtDFmax"), QStringLiteral("10"));
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
        // The box's own click has drawn the function without the restriction.
        QVERIFY(!state().domain.ownDomainActive);
        QCOMPARE(state().domain.max, 10.0f);
        // End point 1 of the value bar is not filled once the drawing has no own domain.
        QVERIFY(!pointSolid(*window, 1));
    }

    // follows says whether ticking chkDF on the parameters tab also ticks chkDfP; propertiesMin is
    // the properties box's lower value when it does.
    void domainTickFollowsOnTheFineScales_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<QString>("propertiesMin");
        QTest::newRow("quadratic") << FunctionFamily::Quadratic << false << "-10";
        QTest::newRow("power") << FunctionFamily::Power << true << "-10";
        QTest::newRow("logarithm") << FunctionFamily::Logarithmic << true << "0,001";
        QTest::newRow("root") << FunctionFamily::Root << true << "0";
    }

    // Ticks chkDF on the parameters tab and checks the properties tab's box, then unticks and
    // checks that both are off again.
    void domainTickFollowsOnTheFineScales()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(bool, follows);
        QFETCH(QString, propertiesMin);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        // -7 is typed into the properties box before the tick, so the tick can be seen to keep or
        // replace it.
        edit(*window, "txtDFminP")->setText(QStringLiteral("-7"));
        child<QCheckBox>(*window, "chkDF")->click();
        QVERIFY(edit(*window, "txtDFmin")->isEnabled());
        // Focus can only be checked when the window is active; an inactive window has no focus
        // widget to compare.
        QVERIFY(edit(*window, "txtDFmin")->hasFocus() || !window->isActiveWindow());
        QCOMPARE(child<QCheckBox>(*window, "chkDfP")->isChecked(), follows);
        // The properties panel itself is disabled while the parameters tab is shown.
        const auto* panel = child<QWidget>(*window, "picFrame_1");
        // isEnabledTo(panel) checks the edit's own enabled state up to the panel, leaving aside
        // that the panel itself is disabled.
        QCOMPARE(edit(*window, "txtDFminP")->isEnabledTo(panel), follows);
        // For the power row the -10 only selects the case in which the box keeps the typed -7; the
        // logarithm and root rows expect their own lower bounds instead.
        if (follows)
            QCOMPARE(text(*window, "txtDFminP"), propertiesMin == "-10" ? QStringLiteral("-7") : propertiesMin);
        // The click ends with the draw command on the parameters tab's function, restricted.
        QVERIFY(state().domain.ownDomainActive);
        QVERIFY(!equation(*window).isEmpty());
        // The click also makes Command2 the window's default button.
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "Command2"));
        QCOMPARE(m_fixture->messageTexts(), QString());

        // The second click unticks chkDfP as well and disables both lower boxes.
        child<QCheckBox>(*window, "chkDF")->click();
        QVERIFY(!child<QCheckBox>(*window, "chkDfP")->isChecked());
        QVERIFY(!edit(*window, "txtDFmin")->isEnabled());
        QVERIFY(!edit(*window, "txtDFminP")->isEnabledTo(panel));
        QVERIFY(!state().domain.ownDomainActive);
    }

    // ---- properties tab -------------------------------------------------------------------------

    void propertiesOfARestrictedQuadratic()
    {
        // x² - 4x + 3 on <0 ; 6>: the vertex gives the minimum -1 at x = 2, and the right end
        // gives 36 - 24 + 3 = 15, hence <-1 ; 15>.
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("-4"), QStringLiteral("3"));
        restrictDomain(*window, QStringLiteral("0"), QStringLiteral("6"));
        pressDraw(*window);
        // The switch to tab 1 carries the restriction over: chkDfP ticked and the properties boxes
        // holding 0 and 6.
        window->selectTab(1);
        QCOMPARE(m_fixture->messageTexts(), QString());
        QCOMPARE(window->currentTab(), 1);
        QVERIFY(child<QCheckBox>(*window, "chkDfP")->isChecked());
        QCOMPARE(text(*window, "txtDFminP"), QStringLiteral("0"));
        QCOMPARE(text(*window, "txtDfMaxP"), QStringLiteral("6"));
        QVERIFY(edit(*window, "txtDFminP")->isEnabled());
        QCOMPARE(label(*window, "oborhodnot"), QStringLiteral("<-1 ; 15>"));
        QCOMPARE(label(*window, "lblDFinfo"), QStringLiteral("<0 ; 6>"));
        QCOMPARE(label(*window, "lblHFinfo"), QStringLiteral("<-1 ; 15>"));
        QVERIFY2(label(*window, "lblMin").contains(QStringLiteral("[2 ; -1]")), qPrintable(label(*window, "lblMin")));
        QVERIFY(pointSolid(*window, 0));
        QVERIFY(pointSolid(*window, 1));
        // Ticking the box on the way in showed its frame.
        QVERIFY(child<QGroupBox>(*window, "fraProperties_1")->isVisible());
        // The second top-level item of TreeView1 is shown bold.
        QVERIFY(child<QTreeWidget>(*window, "TreeView1")->topLevelItem(1)->font(0).bold());
        QVERIFY(state().domain.ownDomainActive);
        QCOMPARE(state().domain.min.value, 0.0);
        QCOMPARE(state().domain.max, 6.0f);
    }

    void noRestrictionShowsTheWholeAxis_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("domainInfo");
        QTest::newRow("quadratic") << FunctionFamily::Quadratic << "IR";
        QTest::newRow("power") << FunctionFamily::Power << "IR";
        // The analysis of the hyperbola speaks of its pole after the domain check's "IR".
        QTest::newRow("linear-fractional") << FunctionFamily::LinearFractional << "IR \\ {2}";
    }

    void noRestrictionShowsTheWholeAxis()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, domainInfo);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        window->selectTab(1);
        QCOMPARE(m_fixture->messageTexts(), QString());
        QVERIFY(!child<QCheckBox>(*window, "chkDfP")->isChecked());
        QVERIFY(!edit(*window, "txtDFminP")->isEnabled());
        QCOMPARE(label(*window, "lblDFinfo"), domainInfo);
        QVERIFY(!state().domain.ownDomainActive);
        // With no own domain, max is the level bound: 5 for fine-scale families, 10 for the rest.
        QCOMPARE(state().domain.max, usesFineScale(family) ? 5.0f : 10.0f);
    }

    // minAfterTick is the lower box value right after ticking chkDfP; the default button is only
    // checked for rows where updateButtonDefault is true.
    void propertiesDomainTick_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("minAfterTick");
        QTest::addColumn<bool>("updateButtonDefault");
        QTest::newRow("quadratic") << FunctionFamily::Quadratic << "-10" << false;
        QTest::newRow("linear") << FunctionFamily::Linear << "-10" << true;
        QTest::newRow("exponential") << FunctionFamily::Exponential << "-10" << true;
        QTest::newRow("logarithm") << FunctionFamily::Logarithmic << "0,001" << false;
        QTest::newRow("root") << FunctionFamily::Root << "0" << false;
        QTest::newRow("linear-fractional") << FunctionFamily::LinearFractional << "-10" << true;
    }

    void propertiesDomainTick()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, minAfterTick);
        QFETCH(bool, updateButtonDefault);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        window->selectTab(1);
        // Read before the tick, so the untick can be compared against the unrestricted read-out.
        const QString unrestrictedInfo = label(*window, "lblDFinfo");
        const bool unrestrictedPoint = pointSolid(*window, 0);
        auto* tick = child<QCheckBox>(*window, "chkDfP");
        tick->click();
        QCOMPARE(m_fixture->messageTexts(), QString());
        QVERIFY(edit(*window, "txtDFminP")->isEnabled());
        QVERIFY(edit(*window, "txtDfMaxP")->isEnabled());
        QCOMPARE(text(*window, "txtDFminP"), minAfterTick);
        QVERIFY(child<QGroupBox>(*window, "fraProperties_1")->isVisible());
        // The tick shows frame fraProperties_1 and hides fraProperties_0, and the bold type moves
        // to the second item of the tree.
        QVERIFY(!child<QGroupBox>(*window, "fraProperties_0")->isVisible());
        auto* tree = child<QTreeWidget>(*window, "TreeView1");
        QVERIFY(tree->topLevelItem(1)->font(0).bold());
        QVERIFY(!tree->topLevelItem(0)->font(0).bold());
        if (updateButtonDefault)
            QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "cmdUpdateData_2"));
        // The sweep update has drawn with the restriction in force.
        QVERIFY(state().domain.ownDomainActive);
        QVERIFY(pointSolid(*window, 0));
        // The domain label no longer reads IR, since the drawing now has a restriction.
        QVERIFY(label(*window, "lblDFinfo") != QStringLiteral("IR"));

        tick->click();
        QVERIFY(!edit(*window, "txtDFminP")->isEnabled());
        QVERIFY(!state().domain.ownDomainActive);
        QCOMPARE(label(*window, "lblDFinfo"), unrestrictedInfo);
        QCOMPARE(pointSolid(*window, 0), unrestrictedPoint);
    }

    // designMin is the lower box value after the refusal; the upper box always returns to 10.
    void invalidIntervalOnThePropertiesTab_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("designMin");
        QTest::newRow("quadratic 3 … 3") << FunctionFamily::Quadratic << "3"
                                         << "3"
                                         << "-10";
        QTest::newRow("linear inverted") << FunctionFamily::Linear << "4"
                                         << "-4"
                                         << "-10";
        QTest::newRow("logarithm inverted") << FunctionFamily::Logarithmic << "5"
                                            << "1"
                                            << "0,001";
        QTest::newRow("root equal ends") << FunctionFamily::Root << "2"
                                         << "2"
                                         << "0";
    }

    void invalidIntervalOnThePropertiesTab()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, designMin);
        const auto window = m_fixture->open(family);
        typeDrawable(*window, family);
        window->selectTab(1);
        const QString unrestrictedInfo = label(*window, "lblDFinfo");
        const bool unrestrictedPoint = pointSolid(*window, 0);
        // Ticking first enables the boxes, so the typed ends reach the update.
        child<QCheckBox>(*window, "chkDfP")->click();
        edit(*window, "txtDFminP")->setText(min);
        edit(*window, "txtDfMaxP")->setText(max);
        messages().messages.clear();
        // cmdUpdateData_2 reads the properties boxes; the refusal unticks chkDfP, and the unticked
        // box then updates without the restriction.
        child<QPushButton>(*window, "cmdUpdateData_2")->click();

        QCOMPARE(m_fixture->messageTexts(), kInvalidInterval);
        QCOMPARE(text(*window, "txtDFminP"), designMin);
        QCOMPARE(text(*window, "txtDfMaxP"), QStringLiteral("10"));
        QVERIFY(!child<QCheckBox>(*window, "chkDfP")->isChecked());
        QVERIFY(!edit(*window, "txtDFminP")->isEnabled());
        // The unticked box's own update has drawn without the restriction.
        QVERIFY(!state().domain.ownDomainActive);
        QCOMPARE(label(*window, "lblDFinfo"), unrestrictedInfo);
        QCOMPARE(pointSolid(*window, 0), unrestrictedPoint);
    }

    // With a = -1 the power excludes 0, so 0 is refused as a minimum on both tabs.
    void negativePowerRefusesZeroOnBothTabs()
    {
        const QString zeroMinimum
            = QStringLiteral("Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0.");
        const auto window = m_fixture->open(FunctionFamily::Power);
        typeParameters(*window, QStringLiteral("-1"));
        window->selectTab(1);
        child<QCheckBox>(*window, "chkDfP")->click();
        edit(*window, "txtDFminP")->setText(QStringLiteral("-2"));
        edit(*window, "txtDfMaxP")->setText(QStringLiteral("4"));
        child<QPushButton>(*window, "cmdUpdateData_2")->click();
        const QString shownDomain = label(*window, "lblDFinfo");
        const QString shownRange = label(*window, "lblHFinfo");
        // A snapshot of the accepted <-2 ; 4> domain to compare after the refusal.
        const DomainState drawn = state().domain;

        // "Aktualizovat" refuses 0 as the parameters tab does, and the panel keeps what it showed.
        edit(*window, "txtDFminP")->setText(QStringLiteral("0"));
        messages().messages.clear();
        child<QPushButton>(*window, "cmdUpdateData_2")->click();
        QCOMPARE(m_fixture->messageTexts(), zeroMinimum);
        QCOMPARE(label(*window, "lblDFinfo"), shownDomain);
        QCOMPARE(label(*window, "lblHFinfo"), shownRange);
        // The whole domain state is compared, not just the ends.
        QVERIFY(state().domain == drawn);

        // The switch to the properties tab refuses what the parameters tab refuses to draw, and says so once.
        window->selectTab(0);
        // Back on the parameters tab, with 0 typed as the minimum and no draw pressed.
        restrictDomain(*window, QStringLiteral("0"), QStringLiteral("4"));
        messages().messages.clear();
        window->selectTab(1);
        // A single message in all: the switch's refusal is not followed by a second one.
        QCOMPARE(m_fixture->messageTexts(), zeroMinimum);
        QCOMPARE(window->currentTab(), 0);
        // The window stays on tab 0 and reports the properties tab as not valid.
        QVERIFY(!window->propertiesTabValid());
    }

    // The pole of (x + 1) / (2x + 4) is -2; typed as the maximum on the properties tab it clears
    // both tabs' ticks.
    void propertiesTabPoleRemovesBothTicks()
    {
        const auto window = m_fixture->open(FunctionFamily::LinearFractional);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"));
        restrictDomain(*window, QStringLiteral("-1"), QStringLiteral("5"));
        pressDraw(*window);
        window->selectTab(1);
        QVERIFY(child<QCheckBox>(*window, "chkDfP")->isChecked());
        // Max goes onto the pole while min is moved below it, so the message names the maximum.
        edit(*window, "txtDfMaxP")->setText(QStringLiteral("-2"));
        edit(*window, "txtDFminP")->setText(QStringLiteral("-5"));
        messages().messages.clear();
        child<QPushButton>(*window, "cmdUpdateData_2")->click();
        QCOMPARE(m_fixture->messageTexts(),
            QStringLiteral("Maximum Definičního oboru se rovná bodu\r\nnespojitosti funkce. Změňte je prosím"));
        QCOMPARE(text(*window, "txtDFminP"), QStringLiteral("-10"));
        QCOMPARE(text(*window, "txtDfMaxP"), QStringLiteral("10"));
        QVERIFY(!child<QCheckBox>(*window, "chkDfP")->isChecked());
        // Both ticks are cleared, not only the one on the tab where the update was pressed.
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
        QVERIFY(!state().domain.ownDomainActive);
    }

    // The reversed interval <5 ; 1> is only typed, not drawn; the switch to tab 1 is what checks
    // it.
    void propertiesTabExplainsItsReturnBeforeTheRedraw()
    {
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        typeParameters(*window, QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("3"));
        restrictDomain(*window, QStringLiteral("5"), QStringLiteral("1"));
        messages().messages.clear();
        window->selectTab(1);
        // The switch's own reason comes first; the untick's click then redraws the parameters tab, whose
        // draw command refuses b.
        QCOMPARE(m_fixture->messageTexts(),
            kInvalidInterval
                + QStringLiteral("\nČíslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 2,5"));
        QCOMPARE(window->currentTab(), 0);
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
        QCOMPARE(text(*window, "txtDFmin"), QStringLiteral("-10"));
        // The properties box still holds 5 while the parameters box is back at -10.
        QCOMPARE(text(*window, "txtDFminP"), QStringLiteral("5"));
    }

    void sweepUpdateExplainsItsStopBeforeTheRedraw()
    {
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        typeDrawable(*window, FunctionFamily::Quadratic);
        window->selectTab(1);
        child<QCheckBox>(*window, "chkDfP")->click();
        // A reversed interval on the properties tab together with 0 in Text5, so the sweep update
        // is stopped for two different reasons.
        edit(*window, "txtDFminP")->setText(QStringLiteral("5"));
        edit(*window, "txtDfMaxP")->setText(QStringLiteral("1"));
        edit(*window, "Text5")->setText(QStringLiteral("0"));
        messages().messages.clear();
        child<QPushButton>(*window, "cmdUpdateData_2")->click();
        // The stop is explained first; the unticked restriction's own update then refuses a = 0.
        QCOMPARE(messages().messages.size(), std::size_t { 2 });
        QCOMPARE(QString::fromStdString(messages().messages[0].text), kInvalidInterval);
        QVERIFY(QString::fromStdString(messages().messages[1].text)
                    .startsWith(QStringLiteral("Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.")));
        QVERIFY(!child<QCheckBox>(*window, "chkDfP")->isChecked());
    }

    // ---- focus ----------------------------------------------------------------------------------

    void newWindowWaitsInItsFirstBox()
    {
        const auto window = m_fixture->open(FunctionFamily::Quadratic);
        window->activateWindow();
        // Waiting for activation is needed, since QApplication::focusWidget is null until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), edit(*window, "text1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        QCOMPARE(text(*window, "text1"), QStringLiteral("3"));
    }

    void newWindowInTheWorkspaceWaitsInItsFirstBox()
    {
        // A maximised QMdiArea on the stack, used to check that a window hosted in it gets the
        // same first focus.
        QMdiArea area;
        area.resize(1200, 800);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        // create, unlike open, returns a raw pointer, and addSubWindow puts the widget into a
        // QMdiSubWindow owned by the area.
        auto* window = m_fixture->create(FunctionFamily::Linear);
        QMdiSubWindow* frame = area.addSubWindow(window);
        frame->showMaximized();
        area.setActiveSubWindow(frame);
        // QTRY_COMPARE polls because the focus arrives through events after the frame is maximised
        // and activated.
        QTRY_COMPARE(QApplication::focusWidget(), edit(*window, "text1"));
    }
};

// Produces the test program's main for this class; the .moc include below supplies the meta-object
// for the Q_OBJECT class defined in this .cpp.
PLOTVIK_TEST_MAIN(FunctionWindowDomainTest)
#include "function_window_domain_test.moc"
