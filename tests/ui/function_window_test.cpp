/*
 * Runs a Qt Test suite against FunctionWindow for each function family, on a fresh WindowFixture
 * that supplies the shared AppState, a fake shell that records status panels, activations and
 * closings, and a fake message service that records every message shown. A typical test opens a
 * window, types parameter and domain texts into named child widgets through type(), and then
 * presses draw, switches tabs, sends mouse or key events or resizes. It then checks the widgets,
 * the recorded messages, the shell panels and the graph and domain values in AppState. init builds
 * a new fixture before each test and cleanup drops it afterwards, so no test sees another's state.
 * The *_data slots give one row per case, and each row is read back with QFETCH.
 */
#include "analysis/properties.h"
#include "commands/draw_command.h"
#include "model/message.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/app_state.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/property_slot_names.h"
#include "ui/widgets/drawing_strip.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"
#include "ui/widgets/range_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace plotvik;
using plotvik::test::child;
using plotvik::test::equation;
using plotvik::test::FakeMessageService;
using plotvik::test::FakeShell;
using plotvik::test::pressDraw;
using plotvik::test::typeParameters;
using plotvik::test::WindowFixture;

// These declarations let FunctionFamily and MessageIcon serve as QTest data columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(plotvik::FunctionFamily)
Q_DECLARE_METATYPE(plotvik::MessageIcon)

namespace {

/// The texts typed into a window before a command.
struct Typed {
    // a to d go to the four parameter boxes in that order through typeParameters, and an empty
    // text leaves its box blank.
    QString a;
    QString b;
    QString c;
    QString d;
    // This flag sets chkDF. It defaults to unticked, so the domain ends are still typed but do not
    // restrict the draw.
    bool domain = false;
    // These defaults equal the design minimum of the families whose min box starts at "-10". For
    // the logarithm ("0,001") and root ("0") windows, typing them overwrites the design minimum.
    QString domainMin = QStringLiteral("-10");
    QString domainMax = QStringLiteral("10");
};

// Fills only the parameter texts and leaves the domain fields at their defaults. For example,
// typed("1", "-4", "3") fills a, b and c and leaves d empty.
Typed typed(const QString& a, const QString& b = {}, const QString& c = {}, const QString& d = {})
{
    Typed result;
    result.a = a;
    result.b = b;
    result.c = c;
    result.d = d;
    return result;
}

/// The same parameters with the domain ends typed, ticked or not.
Typed withDomain(Typed result, const QString& min, const QString& max, bool ticked = true)
{
    // Works on a by-value copy and returns it. Passing ticked = false types an interval without
    // restricting, which the properties-tab refusal rows use to get an invalid interval checked on
    // its own.
    result.domain = ticked;
    result.domainMin = min;
    result.domainMax = max;
    return result;
}

} // namespace

// Typed needs this declaration to be a column type in the data tables below.
Q_DECLARE_METATYPE(Typed)

namespace {

/// 96 dpi: one pixel is 15 twips.
constexpr double kTwipsPerPixel = 15;

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name without it.
class FunctionWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns the state, shell and message service for one test. It is replaced in init and released
    // in cleanup.
    std::unique_ptr<WindowFixture> m_fixture;
    // The fixture's parts under the names the tests use.
    AppState* m_state = nullptr;
    // These raw pointers into the fixture stay valid only until cleanup resets it.
    FakeShell* m_shell = nullptr;
    FakeMessageService* m_messages = nullptr;

    // The returned unique_ptr is a local of the test, so the window is destroyed when the test
    // function returns, before cleanup destroys the fixture it uses.
    std::unique_ptr<FunctionWindow> open(FunctionFamily family) { return m_fixture->open(family); }

    // Writes the texts straight into the widgets with setText and setChecked. No draw is pressed,
    // so each test chooses when the window reads the boxes.
    static void type(const QWidget& window, const Typed& typed)
    {
        typeParameters(window, typed.a, typed.b, typed.c, typed.d);
        // child<> looks up a widget by object name. The names used here and below are the window's
        // own widget names.
        auto* tick = child<QCheckBox>(window, "chkDF");
        tick->setChecked(typed.domain);
        child<QLineEdit>(window, "txtDFmin")->setText(typed.domainMin);
        child<QLineEdit>(window, "txtDFmax")->setText(typed.domainMax);
    }

    // Message keeps its text as std::string, so it is converted here for QCOMPARE against QString
    // columns.
    static QString messageText(const Message& message) { return QString::fromStdString(message.text); }

    /// True for a picture of the background alone.
    static bool oneColour(const QImage& image)
    {
        // Compares every pixel with the top-left one and returns at the first difference. An empty
        // image skips both loops and counts as one colour.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
            }
        }
        return true;
    }

    /// Moves the pointer over the canvas to (x, y) twips.
    static void movePointer(GraphCanvas* canvas, double x, double y)
    {
        // Divides by 15 to get pixels, so 3850 twips becomes about 256.7 px. The event carries no
        // buttons, so it reads as a plain hover.
        const QPointF position(x / kTwipsPerPixel, y / kTwipsPerPixel);
        QMouseEvent move(
            QEvent::MouseMove, position, canvas->mapToGlobal(position), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the shell panels already hold the readout when this
        // returns.
        QApplication::sendEvent(canvas, &move);
    }

private slots:
    // Qt Test calls init before every test function, so each test starts with a new state, shell
    // and message list.
    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        m_state = m_fixture->state.get();
        m_shell = m_fixture->shell.get();
        m_messages = m_fixture->messages.get();
    }

    // Qt Test calls this after every test function. By then the test's window, held in a local
    // unique_ptr, is already gone.
    void cleanup() { m_fixture.reset(); }

    // Describes the design of a freshly opened window for each family: its object name, its tab
    // caption, the first parameter label, whether text2 is enabled, whether Text4 exists, the
    // domain minimum, the scale button caption and the window title.
    void everyFamilyBuildsItsDesign_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("tabCaption");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<bool>("text2Enabled");
        QTest::addColumn<bool>("hasText4");
        QTest::addColumn<QString>("domainMin");
        QTest::addColumn<QString>("scaleCaption");
        QTest::addColumn<QString>("title");
        // The second parameter box is enabled only in the linear, quadratic and linear-fractional
        // rows. Text4 exists only in the linear-fractional row.
        QTest::newRow("linear") << FunctionFamily::Linear << "frmLinear"
                                << "Lineární funkce"
                                << "Parametr A" << true << false << "-10"
                                << "Stupnice po 1"
                                << "Okno : 1 : [ax + b]";
        QTest::newRow("quadratic") << FunctionFamily::Quadratic << "frmQuadratic"
                                   << "Kvadratická funkce"
                                   << "Parametr A" << true << false << "-10"
                                   << "Stupnice po 1"
                                   << "Okno : 1 : [ax^2 + bx + c]";
        QTest::newRow("power") << FunctionFamily::Power << "frmPower"
                               << "Mocninná funkce"
                               << "Parametr n" << false << false << "-10"
                               << "Stupnice po 0.2"
                               << "Okno : 1 : [x ^n]";
        QTest::newRow("exponential") << FunctionFamily::Exponential << "frmExponential"
                                     << "Exponeciální funkce"
                                     << "Parametr A" << false << false << "-10"
                                     << "Stupnice po 0.2"
                                     << "Okno : 1 : [a ^ x]";
        // The logarithm's design minimum uses a decimal comma, and it is also the value a
        // logarithm refusal resets the minimum to (see logarithmRefusalResetsTheDomain).
        QTest::newRow("logarithm") << FunctionFamily::Logarithmic << "frmLogarithm"
                                   << "Logaritmická funkce"
                                   << "Parametr A" << false << false << "0,001"
                                   << "Stupnice po 0.2"
                                   << "Okno : 1 : [log(a) x]";
        QTest::newRow("root") << FunctionFamily::Root << "frmExtraction"
                              << "Odmocninná funkce"
                              << "Parametr N" << false << false << "0"
                              << "Stupnice po 0.2"
                              << "Okno : 1 : [a. odmocnina z X]";
        QTest::newRow("linear-fractional") << FunctionFamily::LinearFractional << "frmLinearBroken"
                                           << "Lineární lomená funkce"
                                           << "Parametr A" << true << true << "-10"
                                           << "Stupnice po 1"
                                           << "Okno : 1 : [ax + b / cx + d]";
    }

    // Checks a window exactly as opened, with nothing typed or drawn.
    void everyFamilyBuildsItsDesign()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(QString, windowName);
        QFETCH(QString, tabCaption);
        QFETCH(QString, firstLabel);
        QFETCH(bool, text2Enabled);
        QFETCH(bool, hasText4);
        QFETCH(QString, domainMin);
        QFETCH(QString, scaleCaption);
        QFETCH(QString, title);
        const auto window = open(family);
        QCOMPARE(window->objectName(), windowName);
        // Every family's window looks up its tab bar under this same object name.
        auto* tabs = child<QTabBar>(*window, "tbsLinear");
        QCOMPARE(tabs->tabText(0), tabCaption);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Vlastnosti"));
        QCOMPARE(child<QLabel>(*window, "par_0")->text(), firstLabel);
        QCOMPARE(child<QLineEdit>(*window, "text2")->isEnabled(), text2Enabled);
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Text4")) != nullptr, hasText4);
        QCOMPARE(child<QLineEdit>(*window, "txtDFmin")->text(), domainMin);
        // The properties tab's minimum box starts with the same design minimum as the parameters
        // tab.
        QCOMPARE(child<QLineEdit>(*window, "txtDFminP")->text(), domainMin);
        // The window's design ends are the ends the core resets an invalid interval to.
        QCOMPARE(domainMin, QString::fromStdString(designDomainEnds(family).first));
        // The maximum is checked only against the core's design ends, so no column holds it.
        QCOMPARE(
            child<QLineEdit>(*window, "txtDFmax")->text(), QString::fromStdString(designDomainEnds(family).second));
        // The minimum box stays disabled while chkDF is unticked.
        QVERIFY(!child<QLineEdit>(*window, "txtDFmin")->isEnabled());
        QCOMPARE(child<QAbstractButton>(*window, "meritko_0")->text(), scaleCaption);
        QCOMPARE(window->windowTitle(), title);

        QCOMPARE(child<QPushButton>(*window, "Command2")->text(), QStringLiteral("počitej"));
        QCOMPARE(child<QPushButton>(*window, "Command2")->toolTip(), QStringLiteral("Vykreslí funkci do grafu"));
        // Command2 is the default button at first. The properties-tab tests show it moving to
        // cmdUpdateData_1 or cmdUpdateData_2.
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "Command2"));
        QVERIFY(child<QCheckBox>(*window, "chkMulti")->isEnabled());
        QVERIFY(!child<QCheckBox>(*window, "chkMulti")->isChecked());
        // The list's items and their keys wait for multi-function mode.
        for (const char* item : { "mnuAddFx", "mnuedit", "mnudelfx", "mnudeleteall", "mnuredraw", "mnuwriteall",
                 "mnuwritenone", "mnuPropertiesFx" })
            QVERIFY(!child<QAction>(*window, item)->isEnabled());
        // cmdDef stays enabled even though the list's actions are off.
        QVERIFY(child<QPushButton>(*window, "cmdDef")->isEnabled());
        // Only the first properties frame and Picture1 show at first, and the other frames and
        // Picture2 stay hidden.
        QVERIFY(!child<QGroupBox>(*window, "fraProperties_0")->isHidden());
        QVERIFY(child<QGroupBox>(*window, "fraProperties_1")->isHidden());
        QVERIFY(child<QGroupBox>(*window, "fraProperties_2")->isHidden());
        QVERIFY(child<QGroupBox>(*window, "Frame1")->isHidden());
        QVERIFY(child<QGroupBox>(*window, "picFrame_1")->isHidden());
        QVERIFY(!child<QWidget>(*window, "Picture1")->isHidden());
        QVERIFY(child<QWidget>(*window, "Picture2")->isHidden());
        // The graph actions stay off until something is drawn. successfulDraw shows which of them
        // turn on.
        for (const char* item : { "mnuGraphPlus", "mnuGraphMinus", "mnuGraphClear", "mnuGraphRedraw" })
            QVERIFY(!child<QAction>(*window, item)->isEnabled());
        // The mnuFX menu exists (menusAsDesigned lists its items), but its menu action starts
        // hidden.
        QVERIFY(!child<QMenu>(*window, "mnuFX")->menuAction()->isVisible());
        // A bold tree node marks the properties frame on show, and treeShowsOneFrame moves the
        // bold as nodes are clicked.
        QVERIFY(child<QTreeWidget>(*window, "TreeView1")->topLevelItem(0)->font(0).bold());
        // The moved-axes checkbox exists only in the linear-fractional window.
        QCOMPARE(window->findChild<QCheckBox*>(QStringLiteral("chkMovedSymetrals")) != nullptr,
            family == FunctionFamily::LinearFractional);
    }

    // Each row gives typed input that the draw refuses, and the first message it expects: text,
    // title and icon.
    void drawRefusals_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageIcon>("icon");
        /// A refusal that unticks the domain box redraws through the box's handler without the restriction.
        QTest::addColumn<bool>("redrawsUnrestricted");
        // These titles recur across the rows. The title "Kvadaratická funkce" in the first row is
        // compared exactly as written.
        const QString plotvik = QStringLiteral("Plotvik");
        const QString domainTitle = QStringLiteral("Definiční obor");
        const QString fractionalTitle = QStringLiteral("Lineární lomená funkce");
        QTest::newRow("quadratic a = 0")
            << FunctionFamily::Quadratic << typed("0", "1", "1")
            << "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.\r\nNejde o kvadratickou funkci."
            << "Kvadaratická funkce" << MessageIcon::Information << false;
        // The decimal-comma and decimal-point rows are both refused, and the message echoes the
        // typed text verbatim, "1,5" or "1.5".
        QTest::newRow("quadratic decimals")
            << FunctionFamily::Quadratic << typed("1,5")
            << "Číslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 1,5" << plotvik
            << MessageIcon::Information << false;
        QTest::newRow("linear decimals") << FunctionFamily::Linear << typed("2", "1.5")
                                         << "Číslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 1.5"
                                         << plotvik << MessageIcon::Information << false;
        // An index of 11 is refused as too large. The root row below gives the same message for
        // the same value.
        QTest::newRow("power index too large") << FunctionFamily::Power << typed("11")
                                               << "Příliš velké číslo na vykreslení grafu\r\nZměňte prosím číslo: 11"
                                               << plotvik << MessageIcon::Information << false;
        // The index -2 with the domain ticked and a minimum of 0 is refused with the domain title.
        QTest::newRow("power negative index at 0")
            << FunctionFamily::Power << withDomain(typed("-2"), "0", "5")
            << "Nelze zadat 0 jako minimum Df. Tato funkce prochází oborem reálných čísel bez 0." << domainTitle
            << MessageIcon::Information << false;
        // Bases 1 and 0 give the same text, and these refusals carry no icon, unlike the other
        // rows.
        QTest::newRow("exponential a = 1")
            << FunctionFamily::Exponential << typed("1")
            << "Exponecíální funkce nemůže být vykreslena.\r\nparametr A musí být z intervalu (0 ; 1) + (1 ; oo)"
            << plotvik << MessageIcon::None << false;
        QTest::newRow("exponential a = 0")
            << FunctionFamily::Exponential << typed("0")
            << "Exponecíální funkce nemůže být vykreslena.\r\nparametr A musí být z intervalu (0 ; 1) + (1 ; oo)"
            << plotvik << MessageIcon::None << false;
        QTest::newRow("logarithm a = 1")
            << FunctionFamily::Logarithmic << typed("1")
            << "Logaritmická funkce nemůže být vykreslena.\r\nparametr A musí být z intervalu (0 ; 1) + (1 ; oo)"
            << plotvik << MessageIcon::None << false;
        // This is one of the two rows where the refusal unticks the domain box and the function is
        // then drawn unrestricted.
        QTest::newRow("logarithm negative domain")
            << FunctionFamily::Logarithmic << withDomain(typed("2"), "-1", "5")
            << "Logaritmická funkce má definiční obor pouze (0,oo).\r\nnelze zadat jako minimum Df ." << domainTitle
            << MessageIcon::Information << true;
        QTest::newRow("root index too large") << FunctionFamily::Root << typed("11")
                                              << "Příliš velké číslo na vykreslení grafu\r\nZměňte prosím číslo: 11"
                                              << plotvik << MessageIcon::Information << false;
        QTest::newRow("linear-fractional c = 0")
            << FunctionFamily::LinearFractional << typed("1", "2", "0", "3")
            << "Parametr c se nemůže rovnat 0.\r\nviz. definice lineární loměné funkce" << fractionalTitle
            << MessageIcon::Information << false;
        // a·d = 2·2 = 4 and b·c = 4·1 = 4, so the two products are equal and the draw is refused.
        QTest::newRow("linear-fractional a·d = b·c")
            << FunctionFamily::LinearFractional << typed("2", "4", "1", "2")
            << "Nejde o lineární lomenou funkci    a × d    se nesmi rovnat    b × c.\r\nviz. definice lineární "
               "loměné funkce"
            << fractionalTitle << MessageIcon::Information << false;
        // For (x + 1) / (2x + 4), the denominator 2x + 4 is zero at x = -2, which equals the
        // ticked minimum -2, so the draw is refused.
        QTest::newRow("linear-fractional pole at the minimum")
            << FunctionFamily::LinearFractional << withDomain(typed("1", "1", "2", "4"), "-2", "5")
            << "Minimum Definičního oboru se rovná bodu\r\nnespojitosti funkce. Změňte je prosím" << domainTitle
            << MessageIcon::Information << true;
    }

    // Types the row's input, presses draw and checks the first recorded message.
    void drawRefusals()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(Typed, typed);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(MessageIcon, icon);
        QFETCH(bool, redrawsUnrestricted);
        const auto window = open(family);
        type(*window, typed);
        pressDraw(*window);

        QVERIFY(!m_messages->messages.empty());
        const Message& shown = m_messages->messages.front();
        QCOMPARE(messageText(shown), text);
        QCOMPARE(QString::fromStdString(shown.title), title);
        QCOMPARE(shown.icon, icon);
        // When the box is unticked and the function redrawn, more messages may follow, so neither
        // the count nor the order beyond the first message is checked.
        if (redrawsUnrestricted) {
            QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
            QVERIFY(!equation(*window).isEmpty());
            QVERIFY(!m_state->domain.ownDomainActive);
        } else {
            QCOMPARE(m_messages->messages.size(), std::size_t { 1 });
            QCOMPARE(equation(*window), QString());
            QVERIFY(!child<QAction>(*window, "mnuGraphRedraw")->isEnabled());
        }
    }

    // After the logarithm's negative-minimum refusal, the minimum goes back to the design "0,001",
    // chkDF is unticked and the minimum box is disabled again.
    void logarithmRefusalResetsTheDomain()
    {
        const auto window = open(FunctionFamily::Logarithmic);
        type(*window, withDomain(typed("2"), "-1", "5"));
        pressDraw(*window);
        QCOMPARE(child<QLineEdit>(*window, "txtDFmin")->text(), QStringLiteral("0,001"));
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
        QVERIFY(!child<QLineEdit>(*window, "txtDFmin")->isEnabled());
    }

    // Empty boxes in the quadratic window draw nothing and show no message, so Clear stays
    // disabled.
    void emptyQuadraticDrawsNothing()
    {
        const auto window = open(FunctionFamily::Quadratic);
        pressDraw(*window);
        QVERIFY(m_messages->messages.empty());
        QCOMPARE(equation(*window), QString());
        QVERIFY(!child<QAction>(*window, "mnuGraphClear")->isEnabled());
    }

    // shownEquation is the box's plain text, in which raised text loses its caret ("x2"), while
    // the title keeps "^".
    void successfulDraw_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("shownEquation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("smallText");
        // smallText and smallOffset describe the one run with its own point size. For example, the
        // quadratic's "2" is raised 50 twips, the exponential's "x" 80 twips, and the logarithm's
        // " (2) " is lowered 80 twips (negative).
        QTest::addColumn<int>("smallOffset");
        QTest::newRow("linear") << FunctionFamily::Linear << typed("2", "-3") << " y = 2x -3"
                                << "Okno : 1 : [ y = 2x -3]" << QString() << 0;
        QTest::newRow("quadratic") << FunctionFamily::Quadratic << typed("1", "-4", "3") << " y = x2 -4x +3"
                                   << "Okno : 1 : [ y = x^2 -4x +3]"
                                   << "2" << 50;
        QTest::newRow("power") << FunctionFamily::Power << typed("3") << " y = x3"
                               << "Okno : 1 : [ y = x^3]"
                               << "3" << 50;
        QTest::newRow("exponential") << FunctionFamily::Exponential << typed("2") << " y = 2x"
                                     << "Okno : 1 : [ y = 2^x]"
                                     << "x" << 80;
        QTest::newRow("logarithm") << FunctionFamily::Logarithmic << typed("2") << " y = log (2) X"
                                   << "Okno : 1 : [ y = log(2) X ]"
                                   << " (2) " << -80;
        // The root and linear-fractional rows have no run with its own size, so smallText stays
        // empty.
        QTest::newRow("root") << FunctionFamily::Root << typed("2") << " y = 2. odmocnina z X"
                              << "Okno : 1 : [ y = 2. odmocnina z X]" << QString() << 0;
        QTest::newRow("linear-fractional")
            << FunctionFamily::LinearFractional << typed("1", "0", "1", "-2") << " y = ( 1x) / (1x-2)"
            << "Okno : 1 : [ y = ( 1x) / (1x-2)]" << QString() << 0;
    }

    void successfulDraw()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(Typed, typed);
        QFETCH(QString, shownEquation);
        QFETCH(QString, title);
        QFETCH(QString, smallText);
        QFETCH(int, smallOffset);
        const auto window = open(family);
        type(*window, typed);
        pressDraw(*window);

        // If any message was shown, QVERIFY2 prints the last one's text.
        QVERIFY2(m_messages->messages.empty(), m_messages->lastText().c_str());
        auto* box = child<EquationBox>(*window, "rov");
        QCOMPARE(box->text(), shownEquation);
        QVERIFY(box->lineCentred());
        QCOMPARE(window->windowTitle(), title);
        // Status panel 4 of the shell mirrors the window title.
        QCOMPARE(m_shell->panel(4), title);
        const RichText runs = box->runs();
        // Finds the first run whose optional pointSize is set. Only that run is checked, at 8
        // points.
        const auto small = std::find_if(runs.begin(), runs.end(), [](const RichRun& run) { return run.pointSize; });
        if (smallText.isEmpty()) {
            QVERIFY(small == runs.end());
        } else {
            QVERIFY(small != runs.end());
            QCOMPARE(QString::fromStdString(small->text), smallText);
            QCOMPARE(small->offsetTwips, smallOffset);
            QCOMPARE(*small->pointSize, 8.0);
        }

        // Drawing the same function again leaves the line alone, and the title stays.
        QSignalSpy rebuilt(box, &QTextEdit::textChanged);
        // Panel 4 is blanked first, so finding the title there again proves the second draw wrote
        // it back.
        m_shell->setStatusPanel(4, QString());
        pressDraw(*window);
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(box->runs(), runs);
        QCOMPARE(m_shell->panel(4), title);

        // The properties tab shows what the analysis says about the drawn function.
        const FunctionParams params = window->lastParameters();
        const PropertySlots expected
            = ShowFunctionProperties(PropertiesRequest { family, params, false, -10, 10, m_state->domain });
        QVERIFY(!expected.texts.empty());
        int compared = 0;
        // Visits only the slots the analysis wrote. Slots with no label in this window are
        // skipped, and CRLF becomes LF to match the label text.
        expected.texts.forEachWritten([&](PropertyText slot, const std::string& text) {
            if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(slotObjectName(slot)))) {
                QCOMPARE(label->text(), QString::fromStdString(text).replace(QStringLiteral("\r\n"), "\n"));
                ++compared;
            }
        });
        // At least 8 labels must match for every family, so an empty or wrongly named tab fails
        // here.
        QVERIFY(compared >= 8);
        QVERIFY(!child<QLabel>(*window, "defobor")->text().isEmpty());

        QVERIFY(child<QAction>(*window, "mnuGraphClear")->isEnabled());
        QVERIFY(child<QAction>(*window, "mnuGraphRedraw")->isEnabled());
        QVERIFY(child<QAction>(*window, "mnuGraphPlus")->isEnabled());
        // At the first scale level Zoom in is on and Zoom out is off.
        QVERIFY(!child<QAction>(*window, "mnuGraphMinus")->isEnabled());
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 1 });
        // The curve is on the canvas: the curve's colour (red) dominates some pixels; it is smooth, so few are
        // wholly red.
        const QImage image = child<GraphCanvas>(*window, "graf1")->image().convertToFormat(QImage::Format_RGB32);
        int curvePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A pixel counts as curve when red is at least 200 and green and blue are at most
                // 127, which allows for blending at the curve's edges.
                curvePixels += qRed(pixel) >= 200 && qGreen(pixel) <= 127 && qBlue(pixel) <= 127 ? 1 : 0;
            }
        }
        QVERIFY(curvePixels > 50);
    }

    // Clearing with Command4 removes the graph but keeps the equation and the property labels.
    void clearKeepsEquationAndProperties()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        pressDraw(*window);
        const QString vertex = child<QLabel>(*window, "vrchol")->text();
        // Command4 is the clear button: after it, Clear and Zoom in are disabled again.
        child<QPushButton>(*window, "Command4")->click();
        QVERIFY(!child<QAction>(*window, "mnuGraphClear")->isEnabled());
        QVERIFY(!child<QAction>(*window, "mnuGraphPlus")->isEnabled());
        QCOMPARE(child<QLabel>(*window, "vrchol")->text(), vertex);
        QVERIFY(!equation(*window).isEmpty());
        // Every tick label from index 1 up is absent or hidden after clearing. Index 0 is not
        // checked.
        const TickLabelArray& labels = child<GraphCanvas>(*window, "graf1")->tickLabels();
        for (int i = 1; i < TickLabelArray::kCount; ++i)
            QVERIFY(!labels.items[static_cast<std::size_t>(i)] || !labels.items[static_cast<std::size_t>(i)]->visible);
    }

    // Switching to the properties tab validates the input first. domainMinAfter is the minimum
    // left in the box after the refusal.
    void propertiesTabRefusals_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("domainMinAfter");
        QTest::newRow("quadratic a = 0")
            << FunctionFamily::Quadratic << typed("0", "1", "1")
            << "Nelze vykreslit funkci, protože parametr a se nemůže rovnat nule.\r\nNejde o kvadratickou funkci."
            << "-10";
        // Minimum and maximum are both 5, so the interval is empty. It is refused even with chkDF
        // unticked, and the minimum returns to the design "-10".
        QTest::newRow("empty interval, not ticked")
            << FunctionFamily::Quadratic << withDomain(typed("1", "1", "1"), "5", "5", false)
            << "Zadali jste neplatný interval Definičního oboru.\r\nGraf bude vykreslen v oboru Realných čísel."
            << "-10";
        // The minimum 7 is above the maximum 3, and the reset uses the root's own design minimum
        // "0".
        QTest::newRow("root interval returns to the root's design")
            << FunctionFamily::Root << withDomain(typed("2"), "7", "3", false)
            << "Zadali jste neplatný interval Definičního oboru.\r\nGraf bude vykreslen v oboru Realných čísel."
            << "0";
        QTest::newRow("decimals in a whole parameter")
            << FunctionFamily::Quadratic << typed("2", "1,5", "1")
            << "Číslo nemůže obsahovat žádná desetinná místa\r\nZměňte prosím číslo: 1,5"
            << "-10";
        QTest::newRow("exponential base 1")
            << FunctionFamily::Exponential << typed("1")
            << "Exponecíální funkce nemůže být vykreslena.\r\nparametr A musí být z intervalu (0 ; 1) + (1 ; oo)"
            << "-10";
    }

    // A refused switch keeps tab 0 and its frame, leaves propertiesTabValid false, unticks chkDF
    // and leaves Command2 as the default button.
    void propertiesTabRefusals()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(Typed, typed);
        QFETCH(QString, text);
        QFETCH(QString, domainMinAfter);
        const auto window = open(family);
        type(*window, typed);
        window->selectTab(1);
        QVERIFY(!m_messages->messages.empty());
        QCOMPARE(messageText(m_messages->messages.front()), text);
        QCOMPARE(window->currentTab(), 0);
        QVERIFY(child<QGroupBox>(*window, "picFrame_0")->isVisible());
        QVERIFY(!child<QGroupBox>(*window, "picFrame_1")->isVisible());
        QVERIFY(!window->propertiesTabValid());
        QCOMPARE(child<QLineEdit>(*window, "txtDFmin")->text(), domainMinAfter);
        QVERIFY(!child<QCheckBox>(*window, "chkDF")->isChecked());
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "Command2"));
    }

    // A valid switch to tab 1 draws the function, makes cmdUpdateData_1 the default button and
    // fills the status and domain labels.
    void propertiesTabDrawsAndReturnRedraws()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        window->selectTab(1);
        QVERIFY(m_messages->messages.empty());
        QCOMPARE(window->currentTab(), 1);
        QVERIFY(window->propertiesTabValid());
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "cmdUpdateData_1"));
        QCOMPARE(child<QLineEdit>(*window, "txtDfMaxP")->text(), QStringLiteral("10"));
        QCOMPARE(child<QLabel>(*window, "gridSTATUS")->text(),
            QStringLiteral(" Zde jsou zobrazeny vlastnosti funkce:  y = x^2 -4x +3"));
        // With the domain unrestricted, the domain info label shows "IR".
        QCOMPARE(child<QLabel>(*window, "lblDFinfo")->text(), QStringLiteral("IR"));
        QVERIFY(child<QAction>(*window, "mnuGraphRedraw")->isEnabled());
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 -4x +3")); // the exponent raised, not "^2"

        // Back on the parameters tab the function is drawn again from its boxes.
        child<EquationBox>(*window, "rov")->setEquationText(QString());
        window->selectTab(0);
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 -4x +3"));
        QCOMPARE(
            child<QLabel>(*window, "gridSTATUS")->text(), QStringLiteral(" Nyní můžete vykreslovat funkci do grafu !"));
    }

    // After a refused switch to the properties tab, going back to tab 0 neither redraws nor shows
    // a message.
    void failedPropertiesTabDoesNotRedraw()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        window->selectTab(1);
        window->selectTab(0);
        child<QLineEdit>(*window, "text2")->setText(QStringLiteral("1,5"));
        window->selectTab(1);
        QCOMPARE(window->currentTab(), 0);
        QVERIFY(!window->propertiesTabValid());
        child<EquationBox>(*window, "rov")->setEquationText(QString());
        // The refusal's message is cleared here, so the empty list checked at the end covers only
        // the return to tab 0.
        m_messages->messages.clear();
        window->selectTab(0);
        QCOMPARE(equation(*window), QString());
        QVERIFY(m_messages->messages.empty());
    }

    // Key events reach the window only once it is active, so the test waits for activation.
    // Ctrl+Tab moves to tab 1, and pressing it again returns to tab 0.
    void ctrlTabWalksTheTabs()
    {
        const auto window = open(FunctionFamily::Linear);
        type(*window, typed("1", "2"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        child<QLineEdit>(*window, "text1")->setFocus();
        QTest::keyClick(child<QLineEdit>(*window, "text1"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window->currentTab(), 1);
        QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window->currentTab(), 0);
    }

    void treeShowsOneFrame()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "0", "0"));
        window->selectTab(1);
        auto* tree = child<QTreeWidget>(*window, "TreeView1");
        // setCurrentItem does not emit itemClicked, so the helper emits it by hand, as a mouse
        // click would.
        const auto click = [tree](int node) {
            tree->setCurrentItem(tree->topLevelItem(node));
            emit tree->itemClicked(tree->topLevelItem(node), 0);
        };
        // Node 1 shows fraProperties_1 and moves the bold to itself. Nodes 1 and 2 both make
        // cmdUpdateData_2 the default, and node 0 makes cmdUpdateData_1 the default.
        click(1);
        QVERIFY(child<QGroupBox>(*window, "fraProperties_1")->isVisible());
        QVERIFY(!child<QGroupBox>(*window, "fraProperties_0")->isVisible());
        QVERIFY(tree->topLevelItem(1)->font(0).bold());
        QVERIFY(!tree->topLevelItem(0)->font(0).bold());
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "cmdUpdateData_2"));
        click(2);
        QVERIFY(child<QGroupBox>(*window, "fraProperties_2")->isVisible());
        QVERIFY(!child<QGroupBox>(*window, "fraProperties_1")->isVisible());
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "cmdUpdateData_2"));
        click(0);
        QCOMPARE(window->defaultButton(), child<QPushButton>(*window, "cmdUpdateData_1"));
    }

    // drawnBefore draws first. drawnAfter is whether Clear is enabled after Enter, which tells
    // whether a graph is on the canvas.
    void enterActsOnTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("drawnBefore");
        QTest::addColumn<bool>("drawnAfter");
        // In a box Enter presses the default button, "počitej".
        QTest::newRow("box") << "Text3" << false << true;
        // A focused button does what it says.
        QTest::newRow("smazat") << "Command4" << true << false;
        QTest::newRow("počitej") << "Command2" << false << true;
    }

    // Whatever Enter did, the equation from the typed parameters is on show at the end of every
    // row.
    void enterActsOnTheFocus()
    {
        QFETCH(QString, focus);
        QFETCH(bool, drawnBefore);
        QFETCH(bool, drawnAfter);
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        if (drawnBefore)
            pressDraw(*window);
        auto* focused = window->findChild<QWidget*>(focus);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(child<QAction>(*window, "mnuGraphClear")->isEnabled(), drawnAfter);
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 -4x +3"));
    }

    // scaleGraf(1) zooms in and scaleGraf(2) zooms out, within levels 1 to 3. A step past either
    // end is ignored, and the matching action is disabled.
    void zoomStaysWithinItsLevels()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        pressDraw(*window);
        auto* plus = child<QAction>(*window, "mnuGraphPlus");
        auto* minus = child<QAction>(*window, "mnuGraphMinus");

        window->scaleGraf(2);
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 1 });
        QVERIFY(!minus->isEnabled());

        plus->trigger();
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 2 });
        QVERIFY(minus->isEnabled());
        // For the quadratic, level 2 sets the domain maximum to 100 and level 3 to 1000.
        QCOMPARE(m_state->domain.max, 100.0f);
        plus->trigger();
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 3 });
        QVERIFY(!plus->isEnabled());
        window->scaleGraf(1);
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 3 });
        QVERIFY(!plus->isEnabled());
        QCOMPARE(m_state->domain.max, 1000.0f);

        minus->trigger();
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 2 });
        QVERIFY(plus->isEnabled());
        QCOMPARE(equation(*window), QStringLiteral(" y = x2 -4x +3"));
    }

    // The power window, whose scale button reads 0.2, gets a maximum of 5 at the first zoom step
    // and 10 at the second.
    void fineScaleZoomRanges()
    {
        const auto window = open(FunctionFamily::Power);
        type(*window, typed("2"));
        pressDraw(*window);
        window->scaleGraf(1);
        QCOMPARE(m_state->domain.max, 5.0f);
        window->scaleGraf(1);
        QCOMPARE(m_state->domain.max, 10.0f);
    }

    // Alt with the left button zooms in and Alt with the right button zooms out. A plain left
    // release does nothing, and a plain right release pops up the graph menu.
    void canvasClicks()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        pressDraw(*window);
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        const QPoint middle(canvas->QWidget::width() / 2, canvas->QWidget::height() / 2);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::AltModifier, middle);
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 2 });
        QTest::mouseRelease(canvas, Qt::RightButton, Qt::AltModifier, middle);
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 1 });

        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, middle);
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 1 });
        auto* graphMenu = child<QMenu>(*window, "mnuGraph");
        QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, middle);
        QVERIFY(graphMenu->isVisible());
        // Closing the popup keeps it from taking the later clicks.
        graphMenu->close();

        // The quadratic window ignores the canvas while a is 0.
        child<QLineEdit>(*window, "text1")->setText(QStringLiteral("0"));
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::AltModifier, middle);
        QCOMPARE(m_state->graph.shownScaleLevel, std::int16_t { 1 });
    }

    // right and up are twips from the centre of a 7000 by 7000 twip canvas. At the quadratic's
    // first level, 350 twips is one unit, so -700 reads -2 and 175 reads 0.5. For the power
    // window, 350 twips reads 0.20.
    void pointerReadout_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("up");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // The readout pads to three integer digits with a decimal comma and two decimals, and puts
        // the minus sign before the zeros.
        QTest::newRow("quadratic centre") << FunctionFamily::Quadratic << typed("1") << 0.0 << 0.0 << "X: 000,00"
                                          << "Y: 000,00";
        QTest::newRow("quadratic one unit right")
            << FunctionFamily::Quadratic << typed("1") << 350.0 << 0.0 << "X: 001,00"
            << "Y: 000,00";
        QTest::newRow("quadratic left and up")
            << FunctionFamily::Quadratic << typed("1") << -700.0 << 175.0 << "X: -002,00"
            << "Y: 000,50";
        QTest::newRow("power one cell right") << FunctionFamily::Power << typed("2") << 350.0 << 0.0 << "X: 000,20"
                                              << "Y: 000,00";
        QTest::newRow("linear-fractional")
            << FunctionFamily::LinearFractional << typed("1", "0", "1", "-2") << 0.0 << 350.0 << "X: 000,00"
            << "Y: 001,00";
    }

    void pointerReadout()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(Typed, typed);
        QFETCH(double, right);
        QFETCH(double, up);
        QFETCH(QString, x);
        QFETCH(QString, y);
        const auto window = open(family);
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        // A forced 96 dpi and a fixed twip size make the geometry independent of the screen
        // running the test.
        canvas->setForcedDpi(96);
        canvas->setFixedTwipsSize(7000, 7000);
        type(*window, typed);
        window->activate();
        pressDraw(*window);
        // The centre is reported in twips here: 7000 / 2 = 3500.
        QCOMPARE(window->canvasCentre(), 3500.0);
        // Screen y grows downward, so moving up subtracts from y.
        movePointer(canvas, 3500 + right, 3500 - up);
        QCOMPARE(m_shell->panel(1), x);
        QCOMPARE(m_shell->panel(2), y);
    }

    // At level 2, 350 twips right reads 10, which is ten times the level-1 reading of 1.
    void readoutFollowsTheShownLevel()
    {
        const auto window = open(FunctionFamily::Quadratic);
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        canvas->setForcedDpi(96);
        canvas->setFixedTwipsSize(7000, 7000);
        type(*window, typed("1"));
        window->activate();
        pressDraw(*window);
        window->scaleGraf(1);
        movePointer(canvas, 3850, 3500);
        QCOMPARE(m_shell->panel(1), QStringLiteral("X: 010,00"));
    }

    // Only the quadratic window clears panels 1 and 2 when the pointer moves to bare window
    // surface. The logarithm window leaves them.
    void bareSurfaceClearsTheReadout_data()
    {
        QTest::addColumn<FunctionFamily>("family");
        QTest::addColumn<bool>("clears");
        QTest::newRow("quadratic") << FunctionFamily::Quadratic << true;
        QTest::newRow("logarithm") << FunctionFamily::Logarithmic << false;
    }

    void bareSurfaceClearsTheReadout()
    {
        QFETCH(FunctionFamily, family);
        QFETCH(bool, clears);
        const auto window = open(family);
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        movePointer(canvas, 1000, 1000);
        QVERIFY(!m_shell->panel(1).isEmpty());
        // The strip between the left column and the canvas belongs to no control.
        const QPoint bare(canvas->x() - 3, canvas->y() + 50);
        QCOMPARE(window->childAt(bare), nullptr);
        QMouseEvent move(QEvent::MouseMove, QPointF(bare), window->mapToGlobal(QPointF(bare)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        QCOMPARE(m_shell->panel(1).isEmpty(), clears);
        QCOMPARE(m_shell->panel(2).isEmpty(), clears);
    }

    void readoutClearsWhenTheGraphGoes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cleared") << "cleared";
        QTest::newRow("zoomed") << "zoomed";
        QTest::newRow("closed") << "closed";
    }

    // Each row removes the drawn graph in another way (clear, zoom in or close). In every case the
    // X and Y panels must end up empty.
    void readoutClearsWhenTheGraphGoes()
    {
        QFETCH(QString, how);
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        pressDraw(*window);
        movePointer(child<GraphCanvas>(*window, "graf1"), 1000, 1000);
        QVERIFY(!m_shell->panel(1).isEmpty());
        // The coordinates read out belong to a graph that is gone or drawn at another scale.
        if (how == QLatin1String("cleared"))
            child<QPushButton>(*window, "Command4")->click();
        else if (how == QLatin1String("zoomed"))
            child<QAction>(*window, "mnuGraphPlus")->trigger();
        else
            window->close();
        QCOMPARE(m_shell->panel(1), QString());
        QCOMPARE(m_shell->panel(2), QString());
    }

    // Hovering over lblHFinfo makes its tooltip equal its text.
    void infoLabelsShowTheirTextAsTooltip()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "0", "0"));
        window->selectTab(1);
        auto* range = child<QLabel>(*window, "lblHFinfo");
        QVERIFY(!range->text().isEmpty());
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), range->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(range, &move);
        QCOMPARE(range->toolTip(), range->text());
    }

    void canvasLayout()
    {
        const auto window = open(FunctionFamily::Quadratic);
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        const int menuHeight = child<QWidget>(*window, "menuBar")->height();
        // The design's sizes are outer sizes, frame included.
        const auto expectedSide = [&window] {
            const QSize outer = window->frameGeometry().size();
            const double side = std::min(outer.width() * kTwipsPerPixel - 5020, outer.height() * kTwipsPerPixel - 640);
            return static_cast<int>(std::lround(side / kTwipsPerPixel));
        };
        // Wide: the height decides.
        window->resize(1000, 600);
        QCOMPARE(canvas->QWidget::width(), expectedSide());
        QCOMPARE(canvas->QWidget::height(), canvas->QWidget::width());
        QVERIFY(std::abs(canvas->QWidget::width() - 557) <= 10);
        // The canvas sits 320 px from the left (4800 twips) and 8 px below the menu bar.
        QCOMPARE(canvas->x(), 320);
        QCOMPARE(canvas->y(), 8 + menuHeight);
        // Here the canvas's own height() is used, not QWidget's, and canvasCentre is half of it.
        QCOMPARE(window->canvasCentre(), canvas->height() / 2);
        // Tall: the width decides.
        window->resize(800, 1000);
        QCOMPARE(canvas->QWidget::width(), expectedSide());
        QCOMPARE(canvas->QWidget::height(), canvas->QWidget::width());
        const int kept = canvas->QWidget::width();
        // Below 9600 x 4800 twips the canvas keeps its size.
        window->resize(600, 900);
        QCOMPARE(canvas->QWidget::width(), kept);
        window->resize(900, 300);
        QCOMPARE(canvas->QWidget::width(), kept);
    }

    // A resize redraws a drawn graph at the new size, and the redrawn image must equal a fresh
    // draw pixel for pixel.
    void resizeRedrawsTheGraph()
    {
        const auto window = open(FunctionFamily::Quadratic);
        type(*window, typed("1", "-4", "3"));
        pressDraw(*window);
        auto* canvas = child<GraphCanvas>(*window, "graf1");
        const QSize before = canvas->QWidget::size();
        window->resize(1000, 640);
        QVERIFY(canvas->QWidget::size() != before);
        QVERIFY(child<QAction>(*window, "mnuGraphClear")->isEnabled());
        QVERIFY(child<QAction>(*window, "mnuGraphPlus")->isEnabled());
        // The very picture a draw at the new size gives.
        const QImage redrawn = canvas->image().copy();
        pressDraw(*window);
        QCOMPARE(redrawn, canvas->image());

        // A cleared graph stays cleared.
        child<QPushButton>(*window, "Command4")->click();
        // After a clear, a resize leaves the canvas plain background, as oneColour checks.
        window->resize(900, 600);
        QVERIFY(!child<QAction>(*window, "mnuGraphClear")->isEnabled());
        QVERIFY(oneColour(canvas->image()));
    }

    // activate raises the shell's activation count, puts the title in panel 4 and shows the
    // AniGIF1 strip.
    void activation()
    {
        const auto window = open(FunctionFamily::Quadratic);
        const int before = m_shell->activations;
        window->activate();
        QCOMPARE(m_shell->activations, before + 1);
        QCOMPARE(m_shell->panel(4), QStringLiteral("Okno : 1 : [ax^2 + bx + c]"));
        QVERIFY(child<QWidget>(*window, "AniGIF1")->isVisible());

        // With an equation on show, activation draws it again.
        type(*window, typed("1", "-4", "3"));
        pressDraw(*window);
        child<QPushButton>(*window, "Command4")->click();
        // With the equation still shown after a clear, activation redraws it, so Clear is enabled
        // again.
        window->activate();
        QVERIFY(child<QAction>(*window, "mnuGraphClear")->isEnabled());
        QCOMPARE(m_shell->panel(4), QStringLiteral("Okno : 1 : [ y = x^2 -4x +3]"));

        // With a fixed date from setDateSource, the next activation hides the strip.
        window->setDateSource([] { return QDate(2006, 12, 31); });
        window->activate();
        QVERIFY(!child<QWidget>(*window, "AniGIF1")->isVisible());
    }

    // addSubWindow gives each window to its frame, and the stack-owned area deletes the frames and
    // their windows when the test returns.
    void activatedAsTheWorkspacesCurrentChild()
    {
        QMdiArea area;
        auto* first = m_fixture->create(FunctionFamily::Quadratic);
        auto* second = m_fixture->create(FunctionFamily::Linear);
        QMdiSubWindow* firstFrame = area.addSubWindow(first);
        QMdiSubWindow* secondFrame = area.addSubWindow(second);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        firstFrame->show();
        secondFrame->show();
        area.setActiveSubWindow(firstFrame);
        const int afterFirst = m_shell->activations;
        QVERIFY(afterFirst > 0);
        // Inside the workspace, panel 4 uses the family caption before the pattern, not the "Okno
        // : 1" form.
        QCOMPARE(m_shell->panel(4), QStringLiteral("Kvadratická funkce : [ax^2 + bx + c]"));

        // Coming back to the same child (as after a message box) is no new activation.
        area.setActiveSubWindow(nullptr);
        area.setActiveSubWindow(firstFrame);
        QCOMPARE(m_shell->activations, afterFirst);

        // Switching to another child counts a new activation and shows the linear window's
        // caption.
        area.setActiveSubWindow(secondFrame);
        QCOMPARE(m_shell->activations, afterFirst + 1);
        QCOMPARE(m_shell->panel(4), QStringLiteral("Lineární funkce : [ax + b]"));
        // Only the active window's strip moves.
        QVERIFY(child<DrawingStrip>(*second, "AniGIF1")->animating());
        QVERIFY(!child<DrawingStrip>(*first, "AniGIF1")->animating());
        area.setActiveSubWindow(firstFrame);
        QCOMPARE(m_shell->activations, afterFirst + 2);
    }

    // The first close reports the family once and clears panel 4. A second close reports nothing
    // more.
    void closingTellsTheShell()
    {
        const auto window = open(FunctionFamily::Power);
        m_shell->setStatusPanel(4, QStringLiteral("something"));
        window->close();
        QCOMPARE(m_shell->closed.size(), std::size_t { 1 });
        QCOMPARE(m_shell->closed.front(), FunctionFamily::Power);
        QCOMPARE(m_shell->panel(4), QString());
        window->close();
        QCOMPARE(m_shell->closed.size(), std::size_t { 1 });
    }

    void movedAxesSetting()
    {
        QMap<QString, QString> stored;
        WindowSettings settings;
        // Keys are "section/key" in a local map, so the two windows share one store through these
        // lambdas.
        settings.read = [&stored](const QString& section, const QString& key) {
            return stored.value(section + QLatin1Char('/') + key);
        };
        settings.write = [&stored](const QString& section, const QString& key, const QString& value) {
            stored.insert(section + QLatin1Char('/') + key, value);
        };

        const auto first = open(FunctionFamily::LinearFractional);
        first->setSettings(settings);
        auto* axes = child<QCheckBox>(*first, "chkMovedSymetrals");
        // The first window starts ticked. Clicking unticks the box, stores "1" and redraws without
        // the moved axes.
        QVERIFY(axes->isChecked());
        QCOMPARE(axes->text(), QStringLiteral("&Zobrazovat posunuté osy X a Y"));
        type(*first, typed("1", "0", "1", "-2"));
        pressDraw(*first);
        const QImage withAxes = child<GraphCanvas>(*first, "graf1")->image();
        axes->click();
        QCOMPARE(stored.value(QStringLiteral("Settings/ShowMovedSymLB")), QStringLiteral("1"));
        QVERIFY(child<GraphCanvas>(*first, "graf1")->image() != withAxes);

        const auto second = open(FunctionFamily::LinearFractional);
        second->setSettings(settings);
        // With "1" stored, the second window starts unticked, and ticking it stores "0".
        QVERIFY(!child<QCheckBox>(*second, "chkMovedSymetrals")->isChecked());
        child<QCheckBox>(*second, "chkMovedSymetrals")->click();
        QCOMPARE(stored.value(QStringLiteral("Settings/ShowMovedSymLB")), QStringLiteral("0"));
    }

    // aboutToShow syncs the check marks from the shell's flags, and triggering Toolbar switches
    // the shell's toolbar on.
    void viewMenuFollowsTheShell()
    {
        const auto window = open(FunctionFamily::Linear);
        m_shell->toolbar = false;
        auto* view = child<QMenu>(*window, "mnuView");
        emit view->aboutToShow();
        QVERIFY(!child<QAction>(*window, "mnuViewToolbar")->isChecked());
        QVERIFY(child<QAction>(*window, "mnuViewStatusBar")->isChecked());
        child<QAction>(*window, "mnuViewToolbar")->trigger();
        QVERIFY(m_shell->toolbar);
        // "&Nová" reaches the launcher.
        auto* newItem = child<QAction>(*window, "mnuFileNew");
        QVERIFY(newItem->isEnabled());
        newItem->trigger();
        // File New reaches the shell's launcher once.
        QCOMPARE(m_shell->launcherShown, 1);
    }

    void closeItemClosesTheFrame()
    {
        QMdiArea area;
        auto* window = m_fixture->create(FunctionFamily::Exponential);
        QPointer<QMdiSubWindow> frame = area.addSubWindow(window);
        area.show();
        frame->show();
        child<QAction>(*window, "mnuFileClose")->trigger();
        // QTRY_VERIFY keeps running the event loop until the guarded frame has been deleted.
        QTRY_VERIFY(frame.isNull());
        QVERIFY(area.subWindowList().isEmpty());
        // Closing from the menu inside a workspace removes the frame and reports Exponential to
        // the shell.
        QCOMPARE(m_shell->closed, std::vector<FunctionFamily> { FunctionFamily::Exponential });

        // Outside a workspace the window closes itself.
        const auto alone = open(FunctionFamily::Linear);
        child<QAction>(*alone, "mnuFileClose")->trigger();
        // A window without a workspace just hides and reports its close, which makes two closes in
        // total.
        QVERIFY(!alone->isVisible());
        QCOMPARE(m_shell->closed.size(), std::size_t { 2 });
    }

    void menusAsDesigned()
    {
        const auto window = open(FunctionFamily::Quadratic);
        // Lists a menu's captions, with "-" standing for each separator, so the whole menu
        // compares as one list.
        const auto items = [&window](const char* menu) {
            QStringList captions;
            for (const QAction* action : child<QMenu>(*window, menu)->actions())
                captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            return captions;
        };
        QCOMPARE(
            items("mnuFile"), QStringList({ "&Nová", "Zavřít vše", "-", "&Zavřít", "-", "&Uložit", "-", "&Konec" }));
        QCOMPARE(items("mnuGraph"), QStringList({ "&Zvětšit", "Z&menšit", "-", "&Smazat", "-", "Pře&kreslit" }));
        QCOMPARE(items("mnuFX"),
            QStringList({ "Vložit funkci", "Upravit", "Smazat funkci", "Smazat vše", "-", "Překreslit graf", "-",
                "Vykreslit všechny funkce", "Nevykreslovat žádné funkce", "-", "Vlastnosit funkce" }));
        // Ctrl+Insert zooms in, Shift+Insert zooms out and F8 opens the function's properties.
        QCOMPARE(child<QAction>(*window, "mnuGraphPlus")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
        QCOMPARE(child<QAction>(*window, "mnuGraphMinus")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
        QCOMPARE(child<QAction>(*window, "mnuPropertiesFx")->shortcut(), QKeySequence(Qt::Key_F8));
    }
};

PLOTVIK_TEST_MAIN(FunctionWindowTest)
#include "function_window_test.moc"
