/*
 * Lays out a frameless, modal full-screen view. It has a square graph canvas on the left and a
 * right-hand column holding a scrollable legend, a properties frame that stays hidden until
 * properties are set, and a close button. fullScreenLayout computes every rectangle in twips from
 * the screen size, and placeOf converts them to pixels with the screen's logical DPI. setLegend
 * rebuilds the legend's colour squares and equation boxes, and setProperties fills and shows the
 * frame. Both then call placeSide, which splits the column between legend and properties.
 */
#include "ui/full_screen/full_screen_view.h"
#include "ui/full_screen/window_output_hooks.h"
#include "ui/widgets/property_grid.h"

#include "analysis/properties.h"
#include "output/output_texts.h"
#include "ui/function_window/property_slot_names.h"
#include "ui/function_window/property_slot_target.h"
#include "ui/function_window/window_texts.h"
#include "ui/widgets/canvas_painting.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plotvik {

using output_texts::outputText;

namespace {

    // toPixels computes twips × dpi / 1440. At 96 dpi, 1440 twips is 96 px and the 120-twip margin
    // is 8 px.
    constexpr double kTwipsPerInch = 1440;
    constexpr double kMargin = 120;
    /// The canvas takes 7/10 of the screen's width less this.
    constexpr double kCanvasWidthAllowance = 200;
    /// The column starts this far right of the canvas's right edge and ends this far from the screen's.
    constexpr double kColumnGap = 280;
    constexpr double kColumnRightMargin = 200;
    constexpr double kCloseWidth = 1215;
    constexpr double kCloseHeight = 375;
    // The close button's bottom edge sits this far above the screen's bottom edge.
    constexpr double kCloseAboveFoot = 100;

    // A legend line, inside the legend.
    constexpr double kLineTop = 240;
    // Line i starts at kLineTop + kLineSpacing × i, so the third line (i = 2) starts at 940 twips.
    constexpr double kLineSpacing = 350;
    constexpr double kSquareLeft = 120;
    constexpr double kSquareSide = 255;
    constexpr double kEquationLeft = 480;
    constexpr double kEquationHeight = 375;
    /// The properties' equation box: one line with a raised exponent and a lowered base.
    constexpr double kEquationBoxHeight = 495;

    /// The property lines of the frame: the caption (fixed, or written by the analysis when it names
    /// the value differently, as the hyperbola's centre) and the value.
    struct PropertyLine {
        const char* caption;
        std::optional<PropertyText> captionSlot;
        const char* captionName;
        PropertyText value;
    };
    // Lines with a captionSlot take their caption's object name from that slot, so the analysis
    // can rewrite the caption. The others use the fixed captionName.
    const std::array<PropertyLine, 7> kPropertyLines { {
        { texts::slotVertex, PropertyText::VertexCaption, nullptr, PropertyText::Vertex },
        { texts::slotDomain, std::nullopt, "label", PropertyText::Domain },
        { texts::slotRange, std::nullopt, "label2", PropertyText::Range },
        { texts::slotIncreasing, std::nullopt, "rostouci", PropertyText::Increasing },
        { texts::slotDecreasing, std::nullopt, "kles_0", PropertyText::Decreasing },
        { texts::slotMinimum, PropertyText::MinimumCaption, nullptr, PropertyText::Minimum },
        { texts::slotMaximum, PropertyText::MaximumCaption, nullptr, PropertyText::Maximum },
    } };

} // namespace

// Worked example at 96 dpi on 1920×1080 px (28800×16200 twips). side = min(20160 − 200, 16200 −
// 240) = 15960, and the column starts at 120 + 15960 + 280 = 16360 with a width of 12240. The
// close button's top is 15725, and the column's height is min(15960, 15725 − 240) = 15485.
FullScreenLayout fullScreenLayout(QSizeF screen)
{
    const double width = screen.width();
    const double height = screen.height();
    // The canvas is limited both by 70% of the width less the allowance and by the height less two
    // margins, and is never negative.
    const double side = std::max(0.0, std::min(width * 7 / 10 - kCanvasWidthAllowance, height - 2 * kMargin));
    FullScreenLayout layout;
    layout.canvas = QRectF(kMargin, kMargin, side, side);
    const double columnLeft = kMargin + side + kColumnGap;
    const double columnWidth = std::max(0.0, width - columnLeft - kColumnRightMargin);
    const double closeTop = height - kCloseAboveFoot - kCloseHeight;
    layout.closeButton = QRectF(columnLeft + columnWidth - kCloseWidth, closeTop, kCloseWidth, kCloseHeight);
    // The column's height is capped to end one margin above the close button, so the frames never
    // reach it.
    layout.side = QRectF(columnLeft, kMargin, columnWidth, std::max(0.0, std::min(side, closeTop - kMargin - kMargin)));
    return layout;
}

FullScreenView::FullScreenView(QScreen* screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dpi(screen ? screen->logicalDotsPerInchX() : 96)
{
    setObjectName(QStringLiteral("frmFullScreen"));
    setWindowTitle(outputText(output_texts::fullScreenCaption));
    setModal(true);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    // The size in twips is taken from the widget's pixel size after setGeometry, so it matches the
    // screen the view was placed on.
    const QSizeF screenTwips(width() * kTwipsPerInch / m_dpi, height() * kTwipsPerInch / m_dpi);
    m_layout = fullScreenLayout(screenTwips);

    m_canvas = new GraphCanvas(this);
    m_canvas->setObjectName(QStringLiteral("graf1"));
    m_canvas->setGeometry(placeOf(m_layout.canvas));

    m_legendFrame = new QGroupBox(outputText(output_texts::legendFrame), this);
    m_legendFrame->setObjectName(QStringLiteral("Frame1"));
    auto* legendLayout = new QGridLayout(m_legendFrame);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    m_legendArea = new QScrollArea(m_legendFrame);
    m_legendArea->setFrameShape(QFrame::NoFrame);
    m_legendArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lines take the legend's width; their count sets the height to scroll through.
    m_legendArea->setWidgetResizable(true);
    m_legendLines = new QWidget(m_legendArea);
    m_legendArea->setWidget(m_legendLines);
    legendLayout->addWidget(m_legendArea);

    m_propertiesFrame = buildPropertiesFrame();
    // Starts hidden, so the first placeSide gives the legend the whole column.
    m_propertiesFrame->hide();

    m_close = new QPushButton(outputText(output_texts::closeButton), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    // Not auto-default, so Enter does not press it; a click rejects, which closes the view.
    m_close->setAutoDefault(false);
    m_close->setGeometry(placeOf(m_layout.closeButton));
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Needs both the legend frame and the properties frame to exist already.
    placeSide();
}

int FullScreenView::toPixels(double twips) const
{
    // Rounds to the nearest pixel rather than truncating.
    return static_cast<int>(std::lround(twips * m_dpi / kTwipsPerInch));
}

QRect FullScreenView::placeOf(const QRectF& twips) const
{
    return { toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()), toPixels(twips.height()) };
}

QGroupBox* FullScreenView::buildPropertiesFrame()
{
    auto* frame = new QGroupBox(outputText(output_texts::propertiesFrame), this);
    frame->setObjectName(QStringLiteral("fraProperties"));
    auto* layout = new QGridLayout(frame);
    m_equation = new EquationBox(frame);
    m_equation->setObjectName(QStringLiteral("rov"));
    m_equation->setFixedHeight(toPixels(kEquationBoxHeight));
    layout->addWidget(m_equation, 0, 0, 1, 2);
    std::vector<PropertyGridLine> lines;
    for (const PropertyLine& line : kPropertyLines) {
        // The caption's object name comes from the slot when the analysis writes it, otherwise
        // from the fixed name.
        const char* captionName = line.captionSlot ? slotObjectName(*line.captionSlot) : line.captionName;
        lines.push_back({ captionName, texts::windowText(line.caption), slotObjectName(line.value) });
    }
    // The property rows start at grid row 1, below the equation box, which spans row 0.
    addPropertyGrid(*layout, *frame, lines, slotObjectName(PropertyText::Summary), 1, false);
    return frame;
}

void FullScreenView::placeSide()
{
    // The legend takes the whole column; with the properties it keeps the height of its lines and the
    // properties take the rest, so neither covers the other.
    const QRect side = placeOf(m_layout.side);
    if (m_propertiesFrame->isHidden()) {
        m_legendFrame->setGeometry(side);
    } else {
        // Its lines, the space under the last one and the frame's caption and border.
        const int frameExtra = m_legendFrame->fontMetrics().height() * 2;
        // max(1, count) keeps room for one line when the legend is empty. The legend never takes
        // more than a third of the column. With two lines at 96 dpi: 240 + 700 + 120 = 1060 twips,
        // which is 71 px, plus frameExtra.
        const int legendHeight = std::min(
            side.height() / 3, toPixels(kLineTop + kLineSpacing * std::max(1, m_legendCount) + kMargin) + frameExtra);
        m_legendFrame->setGeometry(side.left(), side.top(), side.width(), legendHeight);
        m_propertiesFrame->setGeometry(
            side.left(), side.top() + legendHeight, side.width(), std::max(0, side.height() - legendHeight));
    }
    // The lines widget is as tall as all its lines, so the scroll area scrolls once they exceed
    // the legend's height.
    m_legendLines->setMinimumHeight(toPixels(kLineTop + kLineSpacing * m_legendCount));
}

void FullScreenView::setLegend(const std::vector<LegendLine>& lines)
{
    // Only direct children are deleted, which removes every square and box that an earlier call
    // created.
    qDeleteAll(m_legendLines->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_legendCount = static_cast<int>(lines.size());
    // m_legendCount must be set before placeSide, which sizes the legend from it.
    placeSide();
    // The equation boxes span the column less their left offset and a right margin, never below
    // zero.
    const double lineWidthTwips = std::max(0.0, m_layout.side.width() - kEquationLeft - kMargin);
    for (int i = 0; i < m_legendCount; ++i) {
        const LegendLine& line = lines[static_cast<std::size_t>(i)];
        const double top = kLineTop + kLineSpacing * i;
        auto* square = new QFrame(m_legendLines);
        square->setObjectName(QStringLiteral("Shape_%1").arg(i + 1));
        square->setGeometry(placeOf(QRectF(kSquareLeft, top, kSquareSide, kSquareSide)));
        // resolveColour maps the line's colour against the view's palette before it goes into the
        // style sheet.
        square->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                                  .arg(resolveColour(line.colour, palette()).name()));
        auto* equation = new EquationBox(m_legendLines);
        equation->setObjectName(QStringLiteral("fx_%1").arg(i + 1));
        equation->setFrameShape(QFrame::NoFrame);
        equation->viewport()->setAutoFillBackground(false);
        equation->setGeometry(placeOf(QRectF(kEquationLeft, top, lineWidthTwips, kEquationHeight)));
        equation->setRuns(line.text);
        // Children added to a widget that is already visible are not shown automatically, so each
        // one is shown explicitly.
        square->show();
        equation->show();
    }
}

void FullScreenView::setProperties(const RichText& equation, const PropertySlots& written)
{
    m_equation->setRuns(equation);
    // Centring follows setRuns, so it works on the new line.
    m_equation->centreLine();
    // A temporary target over the frame finds the labels by their slot names and writes the values
    // into them.
    PropertySlotTarget(*m_propertiesFrame).apply(written);
    m_propertiesFrame->show();
    // The frame is now visible, so the legend shrinks to its lines and the properties take the
    // rest of the column.
    placeSide();
}

// Blocks until the view is closed; the result of exec is not passed on.
void presentFullScreenView(FullScreenView& view) { view.exec(); }

} // namespace plotvik
