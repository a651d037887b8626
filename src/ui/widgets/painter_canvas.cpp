/*
 * Draws a twips canvas onto a caller's QPainter: lines are converted to painter units and gathered
 * in a polyline batch, which is drawn by flush, paintLabels and the destructor, and thrown away by
 * clear.
 */
#include "ui/widgets/painter_canvas.h"

#include <QPainter>

namespace plotvik {

// Sizes of 0 or less (or NaN) become 0 and a dpi of 0 or less becomes 96, so a canvas at dpi 0
// still converts 1440 twips to 96 units.
PainterCanvas::PainterCanvas(
    QPainter& painter, double widthTwips, double heightTwips, double dpi, const QPalette& palette)
    : m_painter(painter)
    , m_width(widthTwips > 0 ? widthTwips : 0)
    , m_height(heightTwips > 0 ? heightTwips : 0)
    , m_scale(dpi > 0 ? dpi : 96)
    , m_palette(palette)
    , m_labelFont(defaultLabelFont())
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

PainterCanvas::~PainterCanvas() { flush(); }

void PainterCanvas::clear()
{
    // Pending lines are dropped, so a later flush cannot draw them over the fresh background.
    m_batch.discard();
    if (!m_painter.isActive())
        return;
    m_painter.fillRect(
        QRectF(0, 0, m_scale.toPixels(m_width), m_scale.toPixels(m_height)), resolveColour(m_background, m_palette));
}

void PainterCanvas::line(PointT from, PointT to, Colour colour)
{
    const QPointF a = m_scale.toPixels(from);
    const QPointF b = m_scale.toPixels(to);
    // A refused line ends the pending polyline: that one is drawn, then this line starts the next.
    if (!m_batch.tryAppend(a, b, colour)) {
        flush();
        m_batch.tryAppend(a, b, colour);
    }
}

void PainterCanvas::flush()
{
    // Without an active painter, pending lines are discarded, not kept for later.
    if (!m_painter.isActive()) {
        m_batch.discard();
        return;
    }
    m_batch.drawOn(m_painter, m_palette);
}

void PainterCanvas::paintLabels()
{
    flush();
    if (m_painter.isActive())
        paintTickLabels(m_painter, tickLabels(), m_scale, m_palette, m_labelFont);
}

} // namespace plotvik
