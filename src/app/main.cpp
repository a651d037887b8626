// Until the main window arrives, the program shows one sample graph, so the canvas and the renderer can
// be seen working together: y = x^2 - 4x + 3 at scale level 1 on the domain -10..10 in factory colours.

#include "model/rich_text.h"
#include "render/graph_state.h"
#include "render/plot.h"
#include "ui/widgets/graph_canvas.h"

#include <QApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace {

using namespace plotvik;

/// The equation line as rich text: raised runs as superscript, lowered runs as subscript.
QString equationHtml(const RichText& runs)
{
    QString html;
    for (const RichRun& run : runs) {
        const QString text = QString::fromStdString(run.text).toHtmlEscaped().replace(QLatin1Char(' '), "&nbsp;");
        if (run.offsetTwips > 0)
            html += QStringLiteral("<sup>%1</sup>").arg(text);
        else if (run.offsetTwips < 0)
            html += QStringLiteral("<sub>%1</sub>").arg(text);
        else
            html += text;
    }
    return html;
}

/// A plain window with the square canvas and the equation line under it; it redraws on every resize,
/// because the coordinate system is sized by the canvas.
class SampleWindow : public QWidget {
public:
    SampleWindow()
    {
        setWindowTitle(QStringLiteral("Plotvik"));
        m_canvas = new GraphCanvas(this);
        m_canvas->setObjectName(QStringLiteral("graf1"));
        m_equation = new QLabel(this);
        m_equation->setObjectName(QStringLiteral("rov"));
        m_equation->setAlignment(Qt::AlignCenter);
        m_equation->setTextFormat(Qt::RichText);

        m_request.family = FunctionFamily::Quadratic;
        m_request.level = 1;
        m_request.xMin = -10;
        m_request.xMax = 10;
        m_request.params = FunctionParams { 1, -4, 3, 0 };
        m_request.unitsAcross = 20;

        const QSize canvas = m_canvas->sizeHint();
        resize(
            canvas.width() + 2 * kMargin, canvas.height() + 3 * kMargin + 2 * m_equation->fontMetrics().lineSpacing());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Room for one line with a raised exponent, also before the first text is set.
        const int equationHeight
            = std::max(m_equation->sizeHint().height(), 2 * m_equation->fontMetrics().lineSpacing());
        const int side = std::max(0, std::min(width() - 2 * kMargin, height() - 3 * kMargin - equationHeight));
        m_canvas->setGeometry((width() - side) / 2, kMargin, side, side);
        m_equation->setGeometry(kMargin, 2 * kMargin + side, std::max(0, width() - 2 * kMargin), equationHeight);
        redraw();
    }

private:
    static constexpr int kMargin = 8;

    void redraw()
    {
        GraphColors current = kFactoryColourSet;
        const PlotResult result = DrawFunctionGraph(*m_canvas, m_state, current, m_stored, m_request);
        m_canvas->flush();
        if (!result.equation.empty())
            m_equation->setText(equationHtml(m_formatter.formatQuadraticLine(result.equation, m_request.domain)));
    }

    GraphCanvas* m_canvas = nullptr;
    QLabel* m_equation = nullptr;
    GraphState m_state;
    FamilyColors m_stored;
    PlotRequest m_request;
    EquationFormatter m_formatter;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plotvik"));
    QApplication::setOrganizationName(QStringLiteral("Plotvik"));
    SampleWindow window;
    window.show();
    return app.exec();
}
