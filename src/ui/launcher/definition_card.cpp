/*
 * Paints a family's definition card: a white ground, a title with a framed label over a rule, the
 * family's rich text in the left column and one or two small example graphs with coloured captions
 * in the right column. The graphs come from the program's own plot routine, drawn into a Canvas
 * adapter that turns twips into card pixels and joins connected segments into polylines. Each
 * family's examples come from a static table indexed by family code minus one, and its texts come
 * from the launcher texts at the same index. DefinitionCardView repaints the whole card on each
 * paint event.
 */
#include "ui/launcher/definition_card.h"
#include "ui/design_font.h"

#include "model/family_table.h"
#include "render/plot.h"
#include "ui/launcher/launcher_texts.h"
#include "ui/widgets/canvas_painting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTextDocument>

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace plotvik {

namespace {

    namespace texts = launcher_texts;

    // The layout of a card, in pixels. The fonts are sized in pixels too, so a card looks the same
    // whatever the screen's logical dpi, and the painter's device pixel ratio keeps it sharp.
    constexpr double kMargin = 14;
    // The title fills the band above the rule; the text and the first graph start 10 pixels below
    // it.
    constexpr double kRuleY = 48;
    constexpr double kTextTop = 58;
    // On the 620-pixel card the text column is 620 - 28 - 180 - 16 = 396 pixels wide.
    constexpr double kGraphColumn = 180;
    constexpr double kColumnGap = 16;
    constexpr int kBodyPixels = 13;
    constexpr int kTitlePixels = 21;
    constexpr int kLabelPixels = 12;
    constexpr int kCaptionPixels = 12;
    // The graph is the program's 20 x 20 grid: 9 pixels a cell for one graph, 7 for two above each other.
    constexpr double kSingleGraphSide = 180;
    // paintGraphs picks this side when the family's second graph exists, and the single side
    // otherwise.
    constexpr double kDoubleGraphSide = 140;
    constexpr double kGraphCaptionGap = 4;
    constexpr double kGraphGap = 10;
    // The plot measures in twips; at 96 dpi a pixel is 15 of them.
    constexpr double kTwipsPerPixel = 15;
    // Radius in pixels of the black dot drawn on each mark.
    constexpr double kMarkRadius = 2.6;

    const QColor kInk(0x1a, 0x3d, 0x7c);
    // The two curve colours also tell CardCanvas which lines are curves, so a grid or axis line in
    // one of them would be drawn as a curve.
    constexpr Colour kFirstCurve = rgb(200, 30, 30);
    constexpr Colour kSecondCurve = rgb(25, 80, 200);
    constexpr Colour kGrid = rgb(222, 222, 222);
    constexpr Colour kAxes = rgb(70, 70, 70);
    constexpr Colour kWhite = rgb(255, 255, 255);
    // Entry i colours curve i of a graph and its caption.
    constexpr std::array<Colour, 2> kCurveColours { kFirstCurve, kSecondCurve };

    /// A point the graph marks and names, in function units; the name stands above it to the right, or
    /// below it where the curve runs above.
    struct Mark {
        double x;
        double y;
        // Puts the name 13 pixels below the dot instead of 4 above it.
        bool nameBelow = false;
    };

    /// One small graph: up to two example curves of the family on one scale level, with optional
    /// marked points, a dashed vertical line (the parabola's axis) and the moved axes of the hyperbola.
    struct CardGraph {
        // Scale level; exampleRequest clamps it to 1..3 to pick the half-width of the x range from
        // the family's zoom ends.
        int level = 1;
        // Empty slots are skipped; the second curve is drawn over the first one's picture.
        std::array<std::optional<FunctionParams>, 2> curves {};
        // Mark i takes its name from markLabels[i] of the card texts.
        std::array<std::optional<Mark>, 2> marks {};
        std::optional<double> dashedX {};
        // Passed to the plot as showAsymptotes.
        bool asymptotes = false;
    };

    using CardGraphs = std::array<std::optional<CardGraph>, 2>;

    /// The examples each card draws; index = family code - 1. Their captions and the marks' names are
    /// the card's texts.
    const std::array<CardGraphs, kFamilyCount>& cardGraphs()
    {
        // Rows follow the family codes from 1. A row with only a first graph gives one large
        // graph, and a row with both gives two smaller ones stacked; no row sets the second graph
        // alone.
        static const std::array<CardGraphs, kFamilyCount> graphs { {
            { CardGraph { .level = 1,
                .curves = { FunctionParams { .a = 0.5F, .b = 1 } },
                .marks = { Mark { -2, 0, true }, Mark { 2, 2 } } } },
            { CardGraph { .level = 1,
                .curves = { FunctionParams { .a = 1, .b = -2, .c = -3 } },
                .marks = { Mark { 1, -4, true } },
                .dashedX = 1 } },
            { CardGraph { .level = 1, .curves = { FunctionParams { .a = 2 }, FunctionParams { .a = 3 } } },
                CardGraph { .level = 1, .curves = { FunctionParams { .a = -1 }, FunctionParams { .a = -2 } } } },
            { CardGraph { .level = 2, .curves = { FunctionParams { .a = 2 }, FunctionParams { .a = 0.5F } } } },
            { CardGraph { .level = 2, .curves = { FunctionParams { .a = 2 }, FunctionParams { .a = 0.5F } } } },
            { CardGraph { .level = 1, .curves = { FunctionParams { .a = 2 }, FunctionParams { .a = 3 } } } },
            { CardGraph { .level = 1,
                .curves = { FunctionParams { .a = 1, .b = 1, .c = 1, .d = -1 } },
                .marks = { Mark { 1, 1 } },
                .asymptotes = true } },
        } };
        return graphs;
    }

    // Same index rule as cardGraphs: family code 1 is the first entry.
    const texts::CardTexts& cardTexts(FunctionFamily family) { return texts::kCards[familyCode(family) - 1]; }

    QFont cardFont(int pixels, bool bold = false)
    {
        QFont font = designFont();
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    }

    // Rich text keeps its layout to a subset of CSS; the fraction tables get their spacing and the
    // alignment of their cells as attributes.
    const char* const kCardStyle = "p { margin-top: 0px; margin-bottom: 5px; }"
                                   "p.h { font-weight: bold; color: #1a3d7c; margin-top: 6px; margin-bottom: 4px; }"
                                   "p.d { margin-left: 24px; }"
                                   ".f { white-space: nowrap; }"
                                   ".r { text-decoration: overline; }"
                                   "table.frac { margin-left: 24px; margin-bottom: 5px; }"
                                   "td.num { border-bottom-style: solid; border-bottom-width: 1px; "
                                   "border-bottom-color: black; padding-left: 2px; padding-right: 2px; }"
                                   "td.den { padding-left: 2px; padding-right: 2px; }";

    // Qt rich text takes cell spacing, padding, border and cell alignment from HTML attributes, so
    // they are added by replacing the exact class attributes the card texts use. A table or cell
    // written with other quoting or attribute order gets none of them.
    QString withTableAttributes(QString html)
    {
        html.replace(QStringLiteral("<table class=\"frac\">"),
            QStringLiteral("<table class=\"frac\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
        html.replace(QStringLiteral("class=\"side\""), QStringLiteral("class=\"side\" valign=\"middle\""));
        html.replace(QStringLiteral("class=\"num\""), QStringLiteral("class=\"num\" align=\"center\""));
        html.replace(QStringLiteral("class=\"den\""), QStringLiteral("class=\"den\" align=\"center\""));
        return html;
    }

    QString cardHtml(FunctionFamily family)
    {
        QString html;
        for (const texts::CardSectionTexts& section : cardTexts(family).sections) {
            // A section whose heading is empty is skipped whole, body included.
            if (*section.heading == '\0')
                continue;
            html += QStringLiteral("<p class=\"h\">") + texts::launcherText(section.heading) + QStringLiteral("</p>");
            // The body goes in as markup right after its heading paragraph.
            html += texts::launcherText(section.body);
        }
        return withTableAttributes(html);
    }

    std::unique_ptr<QTextDocument> richText(const QString& html, int pixels, double width)
    {
        // The default style sheet must be set before setHtml to apply to the parsed markup.
        // Setting the text width last lays the text out at that width, which fixes the document's
        // height.
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(cardFont(pixels));
        document->setDefaultStyleSheet(QString::fromLatin1(kCardStyle));
        document->setDocumentMargin(0);
        document->setHtml(html);
        document->setTextWidth(width);
        return document;
    }

    /// A `Canvas` for the card's graphs: the grid and the axes in thin lines, the curves thicker and
    /// smoothed. Once `keepOnly` names a colour it draws only lines of that colour and no longer clears,
    /// so a second plot adds its curve to the first one's picture.
    class CardCanvas : public Canvas {
    public:
        // pixels is the graph's rectangle on the card. The canvas reports its size in twips, so a
        // 180-pixel graph reads as 2700 twips wide to the plot.
        CardCanvas(QPainter& painter, QRectF pixels)
            : m_painter(painter)
            , m_pixels(pixels)
        {
        }
        // Draws any polyline still pending when the canvas goes out of scope.
        ~CardCanvas() override { flush(); }
        CardCanvas(const CardCanvas&) = delete;
        CardCanvas& operator=(const CardCanvas&) = delete;

        double width() const override { return m_pixels.width() * kTwipsPerPixel; }
        double height() const override { return m_pixels.height() * kTwipsPerPixel; }
        Colour background() const override { return m_background; }
        void setBackground(Colour colour) override { m_background = colour; }
        // After keepOnly, clearing neither drops pending lines nor paints over the first curve's
        // picture.
        void clear() override
        {
            if (m_keepOnly)
                return;
            m_pending.clear();
            m_painter.fillRect(m_pixels, resolveColour(m_background, QPalette()));
        }
        // Segments of one colour that meet end to start are gathered into one polyline, so a curve
        // drawn in many short pieces gets round joins and not overlapping caps. For example, lines
        // A→B then B→C give the polyline A, B, C; a change of colour or a gap flushes first.
        void line(PointT from, PointT to, Colour colour) override
        {
            if (m_keepOnly && colour != *m_keepOnly)
                return;
            const QPointF start = toPixels(from);
            if (m_pending.isEmpty() || colour != m_pendingColour || m_pending.last() != start) {
                flush();
                m_pending.append(start);
                m_pendingColour = colour;
            }
            m_pending.append(toPixels(to));
        }
        void flush() override
        {
            // Fewer than two points make no line, so the buffer is just reset.
            if (m_pending.size() < 2) {
                m_pending.clear();
                return;
            }
            // Only the two curve colours count as curves; every other colour is treated as grid or
            // axes.
            const bool curve = isCurveColour(m_pendingColour);
            if (!curve) {
                // Thin lines sit on pixel centres, so a grid line is one crisp row or column of pixels.
                for (QPointF& point : m_pending)
                    point = QPointF(std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5);
            }
            // Curves are 2 pixels wide, round-capped and antialiased; grid and axes are 1 pixel
            // wide, flat-capped and not antialiased.
            QPen pen(resolveColour(m_pendingColour, QPalette()), curve ? 2.0 : 1.0);
            pen.setCapStyle(curve ? Qt::RoundCap : Qt::FlatCap);
            pen.setJoinStyle(Qt::RoundJoin);
            m_painter.setRenderHint(QPainter::Antialiasing, curve);
            m_painter.setPen(pen);
            m_painter.drawPolyline(m_pending);
            m_pending.clear();
        }

        // Set before the second curve's plot, so that plot adds only its curve and leaves the
        // first curve's grid, axes and curve as they are.
        void keepOnly(Colour colour) { m_keepOnly = colour; }
        /// A point in function units as the last plot placed it.
        QPointF place(const GraphState& state, double x, double y) const
        {
            // Uses the origin and the twips per unit that the last plot stored in state; y is
            // subtracted because function y grows upward. With unitTwips 135, x = 2 lies 270
            // twips, 18 pixels, right of halfCanvasX.
            return toPixels({ state.halfCanvasX + x * state.unitTwips, state.halfCanvasY - y * state.unitTwips });
        }

    private:
        static bool isCurveColour(Colour colour) { return colour == kFirstCurve || colour == kSecondCurve; }
        QPointF toPixels(PointT point) const
        {
            // Twips over 15 give pixels, offset by the graph's top-left corner.
            return { m_pixels.left() + point.x / kTwipsPerPixel, m_pixels.top() + point.y / kTwipsPerPixel };
        }

        QPainter& m_painter;
        QRectF m_pixels;
        Colour m_background = kWhite;
        std::optional<Colour> m_keepOnly;
        QPolygonF m_pending;
        Colour m_pendingColour = 0;
    };

    // The x range is symmetric about 0, its half taken from the family's zoom ends at the clamped
    // level: level 2 uses zoomEnds[1], and a level of 5 would use zoomEnds[2].
    PlotRequest exampleRequest(FunctionFamily family, const CardGraph& graph, const FunctionParams& params)
    {
        const auto& ends = familyFacts(family).scale.zoomEnds;
        const float half = ends[static_cast<std::size_t>(std::clamp(graph.level, 1, 3) - 1)];
        PlotRequest request;
        request.family = family;
        request.level = graph.level;
        request.xMin = -half;
        request.xMax = half;
        request.params = params;
        request.unitsAcross = unitsAcross(family);
        request.quality = 3;
        request.showAsymptotes = graph.asymptotes;
        return request;
    }

    // Both names follow the origin the plot chose: x at the right edge just below the x axis, y
    // just right of the y axis at the top.
    void paintAxisNames(QPainter& painter, const CardCanvas& canvas, const GraphState& state, QRectF area)
    {
        const QPointF origin = canvas.place(state, 0, 0);
        painter.setPen(resolveColour(kAxes, QPalette()));
        QFont font = cardFont(kLabelPixels);
        font.setItalic(true);
        painter.setFont(font);
        painter.drawText(QRectF(area.right() - 14, origin.y() + 1, 12, 14), Qt::AlignCenter, QStringLiteral("x"));
        painter.drawText(QRectF(origin.x() + 3, area.top() + 1, 12, 14), Qt::AlignCenter, QStringLiteral("y"));
    }

    void paintMarks(QPainter& painter, const CardCanvas& canvas, const GraphState& state, const CardGraph& graph,
        const texts::CardTexts& words, QRectF area)
    {
        // The dashed line spans the full height of the area at the given x. Each mark is a black
        // dot with its bold name 5 pixels to the right.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setFont(cardFont(kLabelPixels, true));
        if (graph.dashedX) {
            QPen dashed(resolveColour(kFirstCurve, QPalette()), 1, Qt::DashLine);
            painter.setPen(dashed);
            const double x = canvas.place(state, *graph.dashedX, 0).x();
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
        for (std::size_t i = 0; i < graph.marks.size(); ++i) {
            if (!graph.marks[i])
                continue;
            const QPointF at = canvas.place(state, graph.marks[i]->x, graph.marks[i]->y);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(Qt::black));
            painter.drawEllipse(at, kMarkRadius, kMarkRadius);
            painter.setPen(QColor(Qt::black));
            // A null label leaves the dot without a name.
            if (const char* name = words.markLabels[i])
                painter.drawText(at + QPointF(5, graph.marks[i]->nameBelow ? 13 : -4), texts::launcherText(name));
        }
    }

    /// One graph with its examples in `area`, framed.
    void paintGraph(
        QPainter& painter, FunctionFamily family, const CardGraph& graph, QRectF area, const texts::CardTexts& words)
    {
        // Clipped to the area so the canvas's fills and curves stay inside the frame.
        painter.save();
        painter.setClipRect(area);
        // The canvas lives to the end of the function; the explicit flush below leaves its
        // destructor nothing to draw.
        CardCanvas canvas(painter, area);
        GraphState state;
        for (std::size_t i = 0; i < graph.curves.size(); ++i) {
            if (!graph.curves[i])
                continue;
            // Each curve gets its own colour set for the family, with kCurveColours[i] as the
            // curve colour and the same grid, axes and white ground for both curves.
            FamilyColors stored;
            stored[colourSetOf(family)] = ColourSet { kCurveColours[i], kGrid, kAxes, kWhite, kAxes };
            GraphColors current {};
            if (i > 0)
                canvas.keepOnly(kCurveColours[i]);
            // state keeps the origin and scale of the last plot, which place() then uses for the
            // axis names and marks.
            DrawFunctionGraph(canvas, state, current, stored, exampleRequest(family, graph, *graph.curves[i]));
        }
        // Flushed before the axis names and marks are painted, so they lie on top of the curves.
        canvas.flush();
        paintAxisNames(painter, canvas, state, area);
        paintMarks(painter, canvas, state, graph, words, area);
        painter.restore();

        painter.save();
        // The frame is drawn after the restore, so it is not clipped; the -1 adjustment keeps its
        // right and bottom lines inside the area.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor(190, 190, 190));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.restore();
    }

    // Caption numbers run across both graphs of a card: firstCaption counts the curve slots of
    // earlier graphs, so the second graph's curves take captions 2 and 3. An empty slot or a null
    // caption gives nothing. The rest are joined by a comma, each in its curve's colour.
    QString captionHtml(const CardGraph& graph, const texts::CardTexts& words, std::size_t firstCaption)
    {
        QStringList captions;
        for (std::size_t i = 0; i < graph.curves.size(); ++i) {
            const char* caption = words.curveCaptions[firstCaption + i];
            if (!graph.curves[i] || !caption)
                continue;
            captions.append(QStringLiteral("<span style=\"color: %1\">%2</span>")
                                .arg(resolveColour(kCurveColours[i], QPalette()).name(), texts::launcherText(caption)));
        }
        return QStringLiteral("<p align=\"center\">") + captions.join(QStringLiteral(", &nbsp; "))
            + QStringLiteral("</p>");
    }

    void paintGraphs(QPainter& painter, FunctionFamily family)
    {
        const CardGraphs& graphs = cardGraphs()[static_cast<std::size_t>(familyCode(family) - 1)];
        // Whether the second slot is set alone decides between the large single graph and two
        // smaller ones.
        const bool two = graphs[1].has_value();
        const double side = two ? kDoubleGraphSide : kSingleGraphSide;
        // Centred in the right column: 620 - 14 - 180 + 0 = 426 for one graph, 426 + 20 = 446 for
        // two.
        const double left = kDefinitionCardSize.width() - kMargin - kGraphColumn + (kGraphColumn - side) / 2;
        double top = kTextTop;
        const texts::CardTexts& words = cardTexts(family);
        std::size_t caption = 0;
        for (const std::optional<CardGraph>& graph : graphs) {
            if (!graph)
                continue;
            const QRectF area(left, top, side, side);
            paintGraph(painter, family, *graph, area, words);
            // Laid out at the full column width and centred by the paragraph's alignment, not by
            // the graph's offset.
            const auto document = richText(captionHtml(*graph, words, caption), kCaptionPixels, kGraphColumn);
            painter.save();
            painter.translate(kDefinitionCardSize.width() - kMargin - kGraphColumn, area.bottom() + kGraphCaptionGap);
            document->drawContents(&painter);
            painter.restore();
            // The next graph starts 10 pixels below this graph's caption, whose height comes from
            // the laid-out document.
            top = area.bottom() + kGraphCaptionGap + document->size().height() + kGraphGap;
            caption += graph->curves.size();
        }
    }

    // The title sits in the band from y 10 to 44, left-aligned and vertically centred.
    void paintHeader(QPainter& painter, FunctionFamily family)
    {
        const double width = kDefinitionCardSize.width();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(kInk);
        painter.setFont(cardFont(kTitlePixels, true));
        painter.drawText(QRectF(kMargin, 10, width - 2 * kMargin, kRuleY - 14), Qt::AlignLeft | Qt::AlignVCenter,
            texts::launcherText(cardTexts(family).title));

        // The framed label in the top-right corner.
        const QFont labelFont = cardFont(kLabelPixels, true);
        painter.setFont(labelFont);
        const QString label = texts::launcherText(texts::cardLabel);
        // The frame is 16 pixels wider than the label text and ends at the right margin.
        const double labelWidth = QFontMetricsF(labelFont).horizontalAdvance(label) + 16;
        const QRectF frame(width - kMargin - labelWidth, 14, labelWidth, 22);
        // Antialiasing is off so the frame and the rule fall on whole pixels; the rule at y 48.5
        // covers exactly one row.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(QColor(0xee, 0xf2, 0xfa));
        painter.drawRect(frame);
        painter.drawText(frame, Qt::AlignCenter, label);

        painter.setPen(QPen(kInk, 1));
        painter.drawLine(QPointF(kMargin, kRuleY + 0.5), QPointF(width - kMargin, kRuleY + 0.5));
    }

} // namespace

// Left column below the rule: on a 620 x 400 card it starts at x 14, y 58 and is 396 wide and 328
// high.
QRectF definitionCardTextArea()
{
    const double width = kDefinitionCardSize.width() - 2 * kMargin - kGraphColumn - kColumnGap;
    return { kMargin, kTextTop, width, kDefinitionCardSize.height() - kTextTop - kMargin };
}

// Laid out at the same width paintDefinitionCard paints with, so its size tells the height the
// text needs on the card.
std::unique_ptr<QTextDocument> definitionCardDocument(FunctionFamily family)
{
    return richText(cardHtml(family), kBodyPixels, definitionCardTextArea().width());
}

// The white ground comes first, then the header, the text and the graphs, so later parts paint
// over it. The outer save and restore undo the pens, fonts and render hints the parts leave
// behind.
void paintDefinitionCard(QPainter& painter, FunctionFamily family)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kDefinitionCardSize)), Qt::white);
    paintHeader(painter, family);

    const QRectF textArea = definitionCardTextArea();
    const auto document = definitionCardDocument(family);
    painter.save();
    painter.translate(textArea.topLeft());
    // Text beyond the text area is clipped by the rectangle given to drawContents.
    document->drawContents(&painter, QRectF(QPointF(0, 0), textArea.size()));
    painter.restore();

    paintGraphs(painter, family);
    painter.restore();
}

DefinitionCardView::DefinitionCardView(FunctionFamily family, QWidget* parent)
    : QWidget(parent)
    , m_family(family)
{
    setObjectName(QStringLiteral("picDefinition"));
    setFixedSize(kDefinitionCardSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The whole card is filled white first, so Qt need not clear the widget's background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DefinitionCardView::setFamily(FunctionFamily family)
{
    // The same family again causes no repaint.
    if (family == m_family)
        return;
    m_family = family;
    update();
}

void DefinitionCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDefinitionCard(painter, m_family);
}

} // namespace plotvik
