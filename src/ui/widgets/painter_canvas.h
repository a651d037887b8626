#pragma once

#include "render/canvas.h"
#include "ui/widgets/canvas_painting.h"

#include <QFont>
#include <QPalette>

class QPainter;

namespace plotvik {

/// A `Canvas` that paints straight onto a painter, with the same twips conversion, colours, pen and
/// label painting as `GraphCanvas`. On a QSvgGenerator the lines become vector paths.
///
/// Consecutive lines of one colour, each starting where the previous ended, become one drawPolyline call
/// (one SVG polyline for a whole curve instead of thousands of lines); `flush()`, `clear()`,
/// `paintLabels()` and the destructor draw what is pending. On a raster device the painter's own line
/// drawing may put a joint pixel one pixel off `GraphCanvas`'s, which is the canvas for pixels.
/// The labels are painted only when `paintLabels()` is called, once the drawing is complete, so they lie
/// over the lines as on the screen.
class PainterCanvas : public Canvas {
public:
    /// `painter` must be active and outlive the canvas. The canvas is `widthTwips` x `heightTwips`,
    /// converted at `dpi` painter units per inch (pixels = twips * dpi / 1440); system colours resolve
    /// through `palette`.
    PainterCanvas(QPainter& painter, double widthTwips, double heightTwips, double dpi = 96,
        const QPalette& palette = QPalette());
    ~PainterCanvas() override;

    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    double width() const override { return m_width; }
    double height() const override { return m_height; }
    Colour background() const override { return m_background; }
    void setBackground(Colour colour) override { m_background = colour; }
    /// Fills the canvas's rectangle with the background colour.
    void clear() override;
    void line(PointT from, PointT to, Colour colour) override;
    void flush() override;

    /// Draws the pending lines, then the visible tick labels over them.
    void paintLabels();

    QFont labelFont() const { return m_labelFont; }
    /// The font of the tick labels; its point size is taken in twips (1 pt = 20 twips).
    void setLabelFont(const QFont& font) { m_labelFont = font; }

private:
    QPainter& m_painter;
    double m_width;
    double m_height;
    TwipsScale m_scale;
    QPalette m_palette;
    QFont m_labelFont;
    Colour m_background = kSystemWindowColour;
    PolylineBatch m_batch;
};

} // namespace plotvik
