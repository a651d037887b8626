#pragma once

#include "render/canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

namespace plotvik {

/// The colour a canvas colour stands for. Plain colours are &H00BBGGRR (the top byte is ignored);
/// system colour codes &H800000nn take the palette's colour for the Windows system colour index nn:
///
/// | nn | Windows name            | palette colour            |
/// |----|-------------------------|---------------------------|
/// |  0 | scroll bar              | Button                    |
/// |  1 | desktop                 | Dark                      |
/// |  2 | active caption          | Highlight                 |
/// |  3 | inactive caption        | Inactive Highlight        |
/// |  4 | menu                    | Window                    |
/// |  5 | window                  | Base                      |
/// |  6 | window frame            | Shadow                    |
/// |  7 | menu text               | WindowText                |
/// |  8 | window text             | Text                      |
/// |  9 | caption text            | HighlightedText           |
/// | 10 | active border           | Button                    |
/// | 11 | inactive border         | Button                    |
/// | 12 | application workspace   | Dark (as an MDI area)     |
/// | 13 | highlight               | Highlight                 |
/// | 14 | highlighted text        | HighlightedText           |
/// | 15 | button face             | Button                    |
/// | 16 | button shadow           | Dark                      |
/// | 17 | grey (disabled) text    | Disabled Text             |
/// | 18 | button text             | ButtonText                |
/// | 19 | inactive caption text   | Inactive HighlightedText  |
/// | 20 | button highlight        | Light                     |
/// | 21 | 3-D dark shadow         | Shadow                    |
/// | 22 | 3-D light               | Midlight                  |
/// | 23 | tooltip text            | ToolTipText               |
/// | 24 | tooltip background      | ToolTipBase               |
/// | 26 | hot-tracked item (link) | Link                      |
/// | 27 | active caption gradient | Highlight                 |
/// | 28 | inactive caption grad.  | Inactive Highlight        |
/// | 29 | menu highlight          | Highlight                 |
/// | 30 | menu bar                | Window                    |
///
/// Any other index (25, above 30) is black, which is what Windows answers for an index it does not know.
QColor resolveColour(Colour colour, const QPalette& palette);

/// Twips to pixels: pixels = twips * dpi / 1440, times the device pixel ratio when the target counts
/// device pixels. The dpi is in the target's coordinate units (logical pixels for a widget's painter,
/// image pixels for an image without a device pixel ratio).
class TwipsScale {
public:
    explicit TwipsScale(double dpi = 96, double devicePixelRatio = 1)
        : m_pixelsPerTwip(dpi * devicePixelRatio / kTwipsPerInch)
    {
    }

    double pixelsPerTwip() const { return m_pixelsPerTwip; }
    /// May miss a whole pixel by a rounding error (1440 twips at 96 dpi can give 95.99999999999999); the
    /// line rasterizer and the image size rounding allow for that.
    double toPixels(double twips) const { return twips * m_pixelsPerTwip; }
    QPointF toPixels(PointT point) const { return { point.x * m_pixelsPerTwip, point.y * m_pixelsPerTwip }; }

    static constexpr double kTwipsPerInch = 1440;

private:
    double m_pixelsPerTwip;
};

/// The font of the tick labels: the design font, Tahoma 8.25 pt (`designFont`). Its point size is read in
/// twips (1 pt = 20 twips), so the labels scale with the canvas, not with the device.
QFont defaultLabelFont();

/// The visible tick labels laid out once for a font, a scale and a paint device: each label's text
/// right-aligned (or left-aligned when the label says so) at the top of its box. Painting it again draws
/// the shaped texts without shaping them anew.
class TickLabelLayer {
public:
    TickLabelLayer(
        const TickLabelArray& labels, const TwipsScale& scale, const QFont& font, const QPaintDevice* device);
    ~TickLabelLayer();
    TickLabelLayer(TickLabelLayer&&) noexcept;
    TickLabelLayer& operator=(TickLabelLayer&&) noexcept;

    /// Paints the labels over whatever the painter shows, each in its colour, with a transparent
    /// background. The painter's state is restored afterwards.
    void paint(QPainter& painter, const QPalette& palette) const;

private:
    struct Shaped {
        std::unique_ptr<QTextLayout> text;
        QPointF topLeft;
        Colour colour;
    };
    std::vector<Shaped> m_labels;
};

/// Lays the visible tick labels out and paints them at once (see TickLabelLayer).
void paintTickLabels(QPainter& painter, const TickLabelArray& labels, const TwipsScale& scale, const QPalette& palette,
    const QFont& font);

/// The pen every canvas line is drawn with by a painter: one pixel wide whatever the painter's transform.
QPen canvasPen(const QColor& colour);

/// Consecutive lines of one colour, each starting where the previous one ended, gathered into one
/// polyline for a painter, so a curve of thousands of samples costs one drawing call instead of thousands.
/// Lines that go straight on from the previous one (`continuesStraight`) lengthen it instead of adding a
/// point, so a straight line sampled a thousand times is one line of a vector picture.
class PolylineBatch {
public:
    /// Adds a line (in the painter's units). Returns false, adding nothing, when the line does not continue
    /// the pending polyline; the caller then draws the pending one and adds the line again.
    bool tryAppend(QPointF from, QPointF to, Colour colour);
    bool empty() const { return m_points.isEmpty(); }
    /// Draws the pending polyline with the canvas pen (setting the painter's pen) and empties the batch.
    void drawOn(QPainter& painter, const QPalette& palette);
    /// Forgets the pending polyline without drawing it.
    void discard() { m_points.clear(); }

private:
    QPolygonF m_points;
    Colour m_colour = 0;
};

} // namespace plotvik
