/*
 * Tests the full-screen view of the function window. It checks the twip layout computed from a
 * screen size and the legend lines written for a list or for one function. It also checks the path
 * from the window's mnuFullScreen action to the view. The window hands the view to
 * WindowOutputHooks::present instead of showing it modally. Viewed counts those calls and runs a
 * per-test look callback on the live view. The callback runs before control returns to the window,
 * so tests can inspect the view and, after it, what the window does once the view closes.
 */
#include "model/function_list.h"
#include "model/message.h"
#include "support/curve_pixels.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/full_screen/full_screen_legend.h"
#include "ui/full_screen/full_screen_view.h"
#include "ui/function_window/function_list_model.h"
#include "ui/function_window/function_window.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace plotvik;
using namespace plotvik::test;

// Lets QSizeF be used as a QTest data column type.
Q_DECLARE_METATYPE(QSizeF)

namespace {

// Colours are built with rgb and taken apart again with redOf, greenOf and blueOf when matched
// against canvas pixels.
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kGreen = rgb(0, 160, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

// A quadratic list row with b and d zero. The a text uses a decimal comma: 0.5 gives "0,5", 1
// gives "1".
FunctionListRow quadraticRow(float a, std::int16_t c, Colour colour, bool shown = true)
{
    FunctionListRow row;
    row.colour = colour;
    row.shown = shown;
    row.aText = QString::number(a).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString();
    row.params = FunctionParams { a, 0, c, 0 };
    row.domainText = "IR";
    return row;
}

// Red, green and blue quadratics; the green one is the one that can be hidden.
FunctionList threeQuadratics(bool secondShown = true)
{
    FunctionList list;
    list.append(quadraticRow(1, -4, kRed));
    list.append(quadraticRow(2, 0, kGreen, secondShown));
    list.append(quadraticRow(-1, 3, kBlue));
    return list;
}

// True when at least one pixel of the image is near the colour, so anti-aliased curves still
// count.
bool hasColour(const QImage& image, Colour colour)
{
    return test::pixelsNear(image, qRgb(redOf(colour), greenOf(colour), blueOf(colour))) > 0;
}

// Joins the text of the runs, so sizes and offsets are lost: a raised "2" after "x" reads as "x2".
QString runsText(const RichText& runs) { return QString::fromStdString(plainText(runs)); }

/// The runs set in small raised type, joined.
QString raised(const RichText& runs)
{
    QString text;
    // Only runs with a positive offset count as raised; runs at the baseline are skipped.
    for (const RichRun& run : runs) {
        if (run.offsetTwips > 0)
            text += QString::fromStdString(run.text);
    }
    return text;
}

/// A window whose full-screen view is looked at by `look` instead of being shown modally.
class Viewed {
public:
    // The fixture member is built before window because it is declared first, and window's
    // initialiser calls fixture.open.
    explicit Viewed(FunctionFamily family)
        : window(fixture.open(family))
    {
        WindowOutputHooks hooks;
        // Each presentation is counted even when no look is set. A count of 0 thus means the
        // window never got as far as building a view.
        hooks.present = [this](FullScreenView& view) {
            ++presented;
            if (look)
                look(view);
        };
        window->setOutputHooks(hooks);
    }

    void showFullScreen() { child<QAction>(*window, "mnuFullScreen")->trigger(); }

    /// Multi-function mode with `list` in the window's grid.
    void useList(FunctionList list)
    {
        // The list goes into the model before the multi-function box is ticked, so entering the
        // mode already sees the rows.
        window->findChild<FunctionListModel*>()->setList(std::move(list));
        child<QCheckBox>(*window, "chkMulti")->setChecked(true);
    }

    WindowFixture fixture;
    std::unique_ptr<FunctionWindow> window;
    // Set by a test before showFullScreen; it runs inside present while the view still exists.
    std::function<void(FullScreenView&)> look;
    int presented = 0;
};

} // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Screen sizes are in twips: 1280 pixels at 96 dpi are 1280 × 15 = 19200. On 5:4, 19200 × 7/10
    // - 200 = 13240.
    void layoutFollowsTheScreen_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<double>("side");
        // 1280 x 1024 pixels at 96 dpi: 7/10 of the width less 200 twips.
        QTest::newRow("5:4") << QSizeF(19200, 15360) << 13240.0;
        // 1920 x 1080: 7/10 of the width would run off the foot; the height less the margins bounds it.
        QTest::newRow("16:9") << QSizeF(28800, 16200) << 15960.0;
    }

    void layoutFollowsTheScreen()
    {
        QFETCH(QSizeF, screen);
        QFETCH(double, side);
        // The canvas is a square of the computed side at (120, 120). The side panel starts 400
        // twips past the side and ends 200 short of the screen's right edge (left side + 400 plus
        // width screen - side - 600). The close button shares its right edge and sits 100 above
        // the foot.
        const FullScreenLayout layout = fullScreenLayout(screen);
        QCOMPARE(layout.canvas, QRectF(120, 120, side, side));
        QCOMPARE(layout.side.left(), side + 400);
        QCOMPARE(layout.side.top(), 120.0);
        QCOMPARE(layout.side.width(), screen.width() - side - 600);
        QCOMPARE(layout.closeButton.right(), layout.side.right());
        QCOMPARE(layout.closeButton.bottom(), screen.height() - 100);
        QVERIFY(layout.side.bottom() < layout.closeButton.top());
        QVERIFY(layout.canvas.bottom() <= screen.height());
    }

    void legendLeavesHiddenRowsOut()
    {
        // The second row is hidden, so only red and blue remain, in list order.
        const std::vector<LegendLine> lines = WriteFullScreenLegend(FunctionFamily::Quadratic, threeQuadratics(false));
        QCOMPARE(lines.size(), std::size_t { 2 });
        QCOMPARE(lines[0].colour, kRed);
        QCOMPARE(lines[1].colour, kBlue);
        // a = 1 is written as a bare "x2" and a = -1 as "-1x2". c keeps its sign, and the domain
        // text follows "z: ".
        QCOMPARE(runsText(lines[0].text), QStringLiteral(" y = x2  -4    z: IR"));
        QCOMPARE(raised(lines[0].text), QStringLiteral("2"));
        QCOMPARE(runsText(lines[1].text), QStringLiteral(" y = -1x2  +3    z: IR"));
    }

    void legendRaisesTheFamilysIndex_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("raisedText");
        // What is raised depends on the family: a as the power's exponent, x for the exponential,
        // the index for the root, and nothing for the logarithm.
        QTest::newRow("power") << int(FunctionFamily::Power) << QStringLiteral("-2") << QStringLiteral(" y = x-2")
                               << QStringLiteral("-2");
        QTest::newRow("exponential") << int(FunctionFamily::Exponential) << QStringLiteral("0,5")
                                     << QStringLiteral(" y = 0,5x") << QStringLiteral("x");
        // The root's index stands raised before the root's name, in every line alike.
        QTest::newRow("root") << int(FunctionFamily::Root) << QStringLiteral("3")
                              << QStringLiteral(" y = 3odmocnina z x") << QStringLiteral("3");
        QTest::newRow("logarithm, plain") << int(FunctionFamily::Logarithmic) << QStringLiteral("10")
                                          << QStringLiteral(" y = Log (10) X") << QString();
    }

    void legendRaisesTheFamilysIndex()
    {
        QFETCH(int, family);
        QFETCH(QString, a);
        QFETCH(QString, line);
        QFETCH(QString, raisedText);
        // aText is copied before a.replace, because QString::replace changes a in place. The shown
        // text keeps its comma while params.a gets "0.5", which toFloat can parse.
        FunctionListRow row;
        row.aText = a.toStdString();
        row.params.a = a.replace(QLatin1Char(','), QLatin1Char('.')).toFloat();
        row.domainText = "IR";
        FunctionList list;
        // The same row twice, so the loop checks that every line of a list is written alike, not
        // just the first.
        list.append(row);
        list.append(row);
        const std::vector<LegendLine> lines = WriteFullScreenLegend(static_cast<FunctionFamily>(family), list);
        QCOMPARE(lines.size(), std::size_t { 2 });
        for (const LegendLine& legend : lines) {
            QCOMPARE(runsText(legend.text), line);
            QCOMPARE(raised(legend.text), raisedText);
        }
    }

    void singleLegendShowsTheRestriction()
    {
        // Only an active own domain is written, as "<min ; max>" with the min's own text. The
        // default DomainState in the second call gives no "z:" part.
        DomainState domain;
        domain.ownDomainActive = true;
        domain.min = DomainEnd { -1, "-1" };
        domain.max = 3;
        const LegendLine line = singleFunctionLegend(
            FunctionFamily::Exponential, FunctionParams { 2, 0, 0, 0 }, domain, " y = 2^x", kBlue);
        QCOMPARE(line.colour, kBlue);
        // The leading space of " y = 2^x" is not in the line, and "^x" turns into a raised x.
        QCOMPARE(runsText(line.text), QStringLiteral("y = 2x    z: <-1 ; 3>"));
        QCOMPARE(raised(line.text), QStringLiteral("x"));
        QCOMPARE(runsText(singleFunctionLegend(
                     FunctionFamily::Exponential, FunctionParams { 2, 0, 0, 0 }, DomainState {}, " y = 2^x", kBlue)
                              .text),
            QStringLiteral("y = 2x"));
    }

    // With all three parameters zero, the window shows one information message and never builds a
    // view.
    void allZeroParametersShowNothing()
    {
        Viewed viewed(FunctionFamily::Quadratic);
        typeParameters(*viewed.window, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
        viewed.showFullScreen();
        QCOMPARE(viewed.presented, 0);
        QCOMPARE(viewed.fixture.messages->messages.size(), std::size_t { 1 });
        const Message& shown = viewed.fixture.messages->messages.front();
        QCOMPARE(shown.text, std::string("Nejsou zadány žádné parametry.\r\nNení co zobrazit."));
        QCOMPARE(shown.title, std::string("Zobrazit celou obrazovku"));
        QCOMPARE(shown.icon, MessageIcon::Information);
    }

    void singleFunctionWithLegendAndProperties()
    {
        Viewed viewed(FunctionFamily::Quadratic);
        typeParameters(*viewed.window, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-4"));
        pressDraw(*viewed.window);
        // The single-function curve is drawn in the state's CurveColour, so the canvas is searched
        // for that colour.
        const Colour curve = viewed.fixture.state->colours[CurveColour];
        viewed.look = [curve](FullScreenView& view) {
            QCOMPARE(view.objectName(), QStringLiteral("frmFullScreen"));
            QCOMPARE(view.windowTitle(), QStringLiteral("FullScreen"));
            QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
            const FullScreenLayout& layout = view.layoutTwips();
            GraphCanvas* canvas = child<GraphCanvas>(view, "graf1");
            // The layout is in twips; toPixels converts it for the screen, so 120 twips is checked
            // through the same conversion.
            QCOMPARE(canvas->geometry().topLeft(), QPoint(view.toPixels(120), view.toPixels(120)));
            QCOMPARE(canvas->QWidget::width(), view.toPixels(layout.canvas.width()));
            QVERIFY(hasColour(canvas->image(), curve));
            QCOMPARE(child<EquationBox>(view, "fx_1")->text(), QStringLiteral(" y = x2  -4"));
            // With a single function there is exactly one legend line, fx_1, and no fx_2.
            QVERIFY(!view.findChild<QWidget*>(QStringLiteral("fx_2")));
            QVERIFY(child<QFrame>(view, "Shape_1"));
            QVERIFY(!child<QGroupBox>(view, "fraProperties")->isHidden());
            EquationBox* equation = child<EquationBox>(view, "rov");
            QCOMPARE(equation->text(), QStringLiteral("y = 1x2 -4"));
            QVERIFY(equation->lineCentred());
            QCOMPARE(child<QLabel>(view, "vrchol")->text().isEmpty(), false);
            QCOMPARE(child<QLabel>(view, "defobor")->text(), QStringLiteral("IR"));
            QCOMPARE(child<QPushButton>(view, "cmdClose")->text(), QStringLiteral("Zavřít"));
        };
        // presented goes to 1 and no message is shown, so every check above ran on the one view.
        viewed.showFullScreen();
        QCOMPARE(viewed.presented, 1);
        QCOMPARE(viewed.fixture.messageTexts(), QString());
    }

    void escapeAndCloseEndTheView_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Zavřít") << false;
    }

    // Esc and the Zavřít button both hide the view and leave it Rejected.
    void escapeAndCloseEndTheView()
    {
        QFETCH(bool, escape);
        // Built straight from a screen, without a function window, so only the view's own
        // behaviour is checked.
        FullScreenView view(QGuiApplication::primaryScreen());
        view.show();
        QVERIFY(view.isVisible());
        if (escape)
            QTest::keyClick(&view, Qt::Key_Escape);
        else
            child<QPushButton>(view, "cmdClose")->click();
        QVERIFY(!view.isVisible());
        QCOMPARE(view.result(), int(QDialog::Rejected));
    }

    void viewCoversTheScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const FullScreenView view(screen);
        // The view covers the whole screen it was built for.
        QCOMPARE(view.geometry(), screen->geometry());
        QCOMPARE(view.screen(), screen);
    }

    void listShowsEveryShownRowWithItsLegendLine()
    {
        Viewed viewed(FunctionFamily::Quadratic);
        viewed.useList(threeQuadratics());
        viewed.look = [](FullScreenView& view) {
            // The view is shown inside look, so child geometries and the canvas image are laid out
            // before being read.
            view.show();
            const QImage picture = child<GraphCanvas>(view, "graf1")->image();
            const QPoint first = child<EquationBox>(view, "fx_1")->pos();
            for (int i = 1; i <= 3; ++i) {
                const Colour colour = i == 1 ? kRed : i == 2 ? kGreen : kBlue;
                QVERIFY2(hasColour(picture, colour), qPrintable(QString::number(i)));
                auto* line = child<EquationBox>(view, qPrintable(QStringLiteral("fx_%1").arg(i)));
                auto* square = child<QFrame>(view, qPrintable(QStringLiteral("Shape_%1").arg(i)));
                // 350 twips between lines, counted from the first.
                QCOMPARE(line->pos().y() - first.y(), view.toPixels(240 + 350 * (i - 1)) - view.toPixels(240));
                QCOMPARE(square->geometry().top(), line->pos().y());
                // Each line is shown whole, within the legend.
                QVERIFY(line->parentWidget()->rect().contains(line->geometry()));
                QVERIFY(line->document()->idealWidth() <= line->viewport()->width());
                const QColor expected(redOf(colour), greenOf(colour), blueOf(colour));
                // The colour square carries its row's colour in its style sheet as a name such as
                // "#ff0000".
                QVERIFY2(square->styleSheet().contains(expected.name()), qPrintable(square->styleSheet()));
            }
            // With a list, the properties group of the single-function case is hidden.
            QVERIFY(child<QGroupBox>(view, "fraProperties")->isHidden());
            view.close();
        };
        viewed.showFullScreen();
        QCOMPARE(viewed.presented, 1);
    }

    // The window's own canvas is cleared first. Inside look it must still be empty, and after the
    // view closes the shown rows are drawn again.
    void closingRedrawsTheList()
    {
        Viewed viewed(FunctionFamily::Quadratic);
        viewed.useList(threeQuadratics(false));
        GraphCanvas* canvas = child<GraphCanvas>(*viewed.window, "graf1");
        canvas->clear();
        viewed.look = [canvas](FullScreenView&) { QVERIFY(!hasColour(canvas->image(), kRed)); };
        viewed.showFullScreen();
        QCOMPARE(viewed.presented, 1);
        QVERIFY(hasColour(canvas->image(), kRed));
        QVERIFY(hasColour(canvas->image(), kBlue));
        // The hidden row is not drawn.
        QVERIFY(!hasColour(canvas->image(), kGreen));
    }

    // An empty list, unlike all-zero parameters, presents nothing and shows no message either.
    void emptyListShowsNothing()
    {
        Viewed viewed(FunctionFamily::Quadratic);
        viewed.useList(FunctionList {});
        viewed.showFullScreen();
        QCOMPARE(viewed.presented, 0);
        QCOMPARE(viewed.fixture.messageTexts(), QString());
    }
};

PLOTVIK_TEST_MAIN(FullScreenTest)
#include "full_screen_test.moc"
