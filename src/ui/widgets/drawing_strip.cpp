/*
 * Paints a small grid in which a red parabola and a blue wave are drawn from left to right, a
 * larger share of the width at each timer tick. play restarts at frame 0, and the timer advances
 * m_frame and repaints until the last frame. rest, which hiding also calls, stops the timer and
 * jumps to the finished last frame.
 */
#include "ui/widgets/drawing_strip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace plotvik {

namespace {

    constexpr int kGridStep = 8;
    constexpr double kPi = 3.14159265358979323846;

} // namespace

DrawingStrip::DrawingStrip(QWidget* parent)
    : QWidget(parent)
{
    m_timer.setInterval(kFrameMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The timer stops on reaching the last frame, kDrawingFrames - 1, and the update below
        // still paints that frame.
        if (++m_frame >= kDrawingFrames - 1)
            m_timer.stop();
        update();
    });
}

QSize DrawingStrip::sizeHint() const { return { 297, 49 }; }

void DrawingStrip::play()
{
    // A hidden strip does not start, so no timer runs while nothing is seen.
    if (!isVisible())
        return;
    m_frame = 0;
    m_timer.start();
    update();
}

void DrawingStrip::rest()
{
    m_timer.stop();
    // Repaints only when the shown frame changes.
    if (m_frame != kDrawingFrames - 1) {
        m_frame = kDrawingFrames - 1;
        update();
    }
}

void DrawingStrip::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    rest();
}

void DrawingStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shrunk by one pixel so that drawRect's outline on the right and bottom stays inside the
    // widget.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(area, Qt::white);

    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    for (int x = area.left(); x <= area.right(); x += kGridStep)
        painter.drawLine(x, area.top(), x, area.bottom());
    for (int y = area.top(); y <= area.bottom(); y += kGridStep)
        painter.drawLine(area.left(), y, area.right(), y);
    const int axisY = area.center().y();
    const int axisX = area.left() + area.width() / 4;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(area.left(), axisY, area.right(), axisY);
    painter.drawLine(axisX, area.top(), axisX, area.bottom());

    // The share of the strip drawn in this frame.
    const double share = std::min(1.0, static_cast<double>(m_frame + 1) / kDrawingFrames);
    // Example: frame 29 of 60 gives share 0.5, so on a 296-pixel-wide area the curves reach 148
    // pixels from the left.
    const int last = area.left() + static_cast<int>(share * area.width());
    const double half = area.height() / 2.0 - 3;

    QPainterPath parabola;
    QPainterPath wave;
    for (int x = area.left(); x <= last; ++x) {
        // u counts quarters of the width from the vertical axis, so the axis is u = 0 and the
        // right edge u = 3; the parabola's vertex lies at u = 1, and the wave crosses the
        // horizontal axis at every whole u.
        const double u = static_cast<double>(x - axisX) / (area.width() / 4.0);
        const double parabolaY = axisY + half - 0.9 * half * (u - 1) * (u - 1);
        const double waveY = axisY - 0.6 * half * std::sin(u * kPi);
        if (x == area.left()) {
            parabola.moveTo(x, parabolaY);
            wave.moveTo(x, waveY);
        } else {
            parabola.lineTo(x, parabolaY);
            wave.lineTo(x, waveY);
        }
    }
    // Clipped so the two-pixel pens do not spill over the frame; clipping is lifted before the
    // frame itself is drawn.
    painter.setClipRect(area);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 2));
    painter.drawPath(parabola);
    painter.setPen(QPen(QColor(0, 0x60, 0xC0), 2));
    painter.drawPath(wave);
    painter.setClipping(false);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawRect(area);
}

} // namespace plotvik
