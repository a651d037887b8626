#include "ui/widgets/graph_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QString>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace plotvik {

namespace {

    // The canvas of a function window as designed, before the window sizes it.
    constexpr double kDesignedCanvasTwips = 7000;
    // What a screen without a usable dpi is taken for.
    constexpr double kFallbackDpi = 96;

    int roundedPixels(double pixels)
    {
        if (!(pixels > 0))
            return 0;
        // Beyond any screen; keeps a wild size from overflowing an int.
        if (pixels > 1e6)
            return 1000000;
        return static_cast<int>(std::lround(pixels));
    }

    /// One coverage buffer for the canvases of a thread and the canvas whose smooth run holds it. A canvas
    /// ends its run before another canvas starts one, so five windows keep one buffer of a picture's size.
    struct SharedCoverage {
        CoverageBuffer buffer;
        const GraphCanvas* user = nullptr;
    };

    SharedCoverage& sharedCoverage()
    {
        thread_local SharedCoverage shared;
        return shared;
    }

} // namespace

GraphCanvas::GraphCanvas(QWidget* parent)
    : QWidget(parent)
    , m_labelFont(defaultLabelFont())
{
    setCursor(Qt::CrossCursor);
    // The image covers the whole widget, so nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_deviceScale = TwipsScale(dpi(), effectiveDevicePixelRatio());
    m_logicalScale = TwipsScale(dpi());
}

GraphCanvas::~GraphCanvas() { endRun(); }

double GraphCanvas::width() const
{
    if (m_fixedTwips)
        return m_fixedTwips->width();
    return QWidget::width() * TwipsScale::kTwipsPerInch / dpi();
}

double GraphCanvas::height() const
{
    if (m_fixedTwips)
        return m_fixedTwips->height();
    return QWidget::height() * TwipsScale::kTwipsPerInch / dpi();
}

void GraphCanvas::setBackground(Colour colour) { m_background = colour; }

void GraphCanvas::clear()
{
    endRun();
    // A cleared picture has nothing to bring back.
    m_released = false;
    ensureImage();
    m_image.fill(resolveColour(m_background, palette()));
    update();
}

void GraphCanvas::line(PointT from, PointT to, Colour colour)
{
    // Scalar on purpose: converted as pairs, the compiler spills half-registers and stalls on reloading them.
    const double scale = m_deviceScale.pixelsPerTwip();
    const double fromX = from.x * scale;
    const double fromY = from.y * scale;
    const double toX = to.x * scale;
    const double toY = to.y * scale;
    const bool continues = m_run && m_run->colour == colour && m_run->endX == fromX && m_run->endY == fromY;
    // A curve stays smooth where one of its lines happens to lie along an axis.
    const bool smooth = (fromX != toX && fromY != toY) || (continues && m_run->smooth);
    if (!continues || smooth != m_run->smooth.has_value())
        startRun(colour, smooth);
    const double shift = m_run->shift;
    const QPointF a(fromX + shift, fromY + shift);
    const QPointF b(toX + shift, toY + shift);
    if (m_run->smooth)
        m_run->smooth->line(a, b);
    else
        m_run->crisp->line(a, b, m_run->rgb);
    m_run->endX = toX;
    m_run->endY = toY;
}

void GraphCanvas::startRun(Colour colour, bool smooth)
{
    // Lines drawn over a released picture go over the picture, not over a blank canvas.
    restoreImage();
    endRun();
    ensureImage();
    m_run.emplace();
    m_run->colour = colour;
    m_run->rgb = resolveColour(colour, palette()).rgb();
    // Lines are one pixel wide. The pixel a line at a coordinate falls in at a ratio of 1 is centred half a
    // pixel further on, so a smooth line is drawn through there; a sharp line of whole device pixels covers
    // the same band.
    const double ratio = effectiveDevicePixelRatio();
    if (smooth) {
        SharedCoverage& shared = sharedCoverage();
        if (shared.user && shared.user != this)
            shared.user->endRun();
        shared.user = this;
        m_run->smooth.emplace(m_image, shared.buffer, ratio, m_run->rgb);
        m_run->shift = ratio / 2;
    } else {
        const int thickness = std::max(1, static_cast<int>(std::lround(ratio)));
        m_run->crisp.emplace(m_image, thickness);
        m_run->shift = (ratio - thickness) / 2;
    }
    // One request per run: the lines are in the image by the time the widget paints.
    update();
}

void GraphCanvas::flush() { endRun(); }

void GraphCanvas::labelsChanged()
{
    endRun();
    m_labelLayer.reset();
    update();
}

void GraphCanvas::setForcedDpi(double dpi)
{
    if (dpi > 0 && std::isfinite(dpi))
        m_forcedDpi = dpi;
    else
        m_forcedDpi.reset();
    ensureImage();
    updateGeometry();
    update();
}

double GraphCanvas::dpi() const
{
    if (m_forcedDpi)
        return *m_forcedDpi;
    const int screenDpi = logicalDpiX();
    return screenDpi > 0 ? screenDpi : kFallbackDpi;
}

void GraphCanvas::setFixedTwipsSize(double widthTwips, double heightTwips)
{
    const auto usable = [](double twips) { return twips > 0 && std::isfinite(twips) ? twips : 0.0; };
    m_fixedTwips = QSizeF(usable(widthTwips), usable(heightTwips));
    ensureImage();
    updateGeometry();
    update();
}

void GraphCanvas::unsetFixedTwipsSize()
{
    m_fixedTwips.reset();
    ensureImage();
    updateGeometry();
    update();
}

void GraphCanvas::setLabelFont(const QFont& font)
{
    m_labelFont = font;
    m_labelLayer.reset();
    update();
}

const QImage& GraphCanvas::image() const
{
    endRun();
    restoreImage();
    ensureImage();
    return m_image;
}

QImage GraphCanvas::composedImage() const
{
    QImage composed = image();
    if (composed.isNull())
        return composed;
    QPainter painter(&composed);
    paintTickLabels(painter, tickLabels(), m_logicalScale, palette(), m_labelFont);
    return composed;
}

bool GraphCanvas::saveImage(const QString& path, const char* format) const
{
    try {
        const QImage& picture = image();
        if (path.isEmpty() || picture.isNull())
            return false;
        return picture.save(path, format);
    } catch (const std::exception&) {
        return false;
    }
}

QSize GraphCanvas::sizeHint() const
{
    const TwipsScale scale(dpi());
    if (m_fixedTwips)
        return QSize(roundedPixels(scale.toPixels(m_fixedTwips->width())),
            roundedPixels(scale.toPixels(m_fixedTwips->height())));
    const int side = roundedPixels(scale.toPixels(kDesignedCanvasTwips));
    return QSize(side, side);
}

void GraphCanvas::paintEvent(QPaintEvent* event)
{
    endRun();
    restoreImage();
    ensureImage();
    QPainter painter(this);
    const QRectF picture(QPointF(0, 0), m_image.deviceIndependentSize());
    painter.drawImage(picture.topLeft(), m_image);
    // A canvas of fixed size in a larger widget: the rest shows the background.
    const QRegion rest = QRegion(event->rect()).subtracted(QRegion(picture.toAlignedRect()));
    if (!rest.isEmpty()) {
        const QColor colour = resolveColour(m_background, palette());
        for (const QRect& r : rest)
            painter.fillRect(r, colour);
    }
    if (!m_labelLayer || m_labelLayerScale != m_logicalScale.pixelsPerTwip()) {
        m_labelLayer.emplace(tickLabels(), m_logicalScale, m_labelFont, painter.device());
        m_labelLayerScale = m_logicalScale.pixelsPerTwip();
    }
    m_labelLayer->paint(painter, palette());
}

void GraphCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

double GraphCanvas::effectiveDevicePixelRatio() const
{
    if (m_forcedDpi)
        return 1;
    const double ratio = devicePixelRatioF();
    return ratio > 0 ? ratio : 1;
}

QSize GraphCanvas::wantedImageSize() const
{
    const double ratio = effectiveDevicePixelRatio();
    if (m_fixedTwips) {
        const TwipsScale scale(dpi(), ratio);
        return QSize(roundedPixels(scale.toPixels(m_fixedTwips->width())),
            roundedPixels(scale.toPixels(m_fixedTwips->height())));
    }
    return QSize(roundedPixels(QWidget::width() * ratio), roundedPixels(QWidget::height() * ratio));
}

void GraphCanvas::ensureImage() const
{
    const double ratio = effectiveDevicePixelRatio();
    // Pending lines are already in pixels, so the scales may change under them.
    m_deviceScale = TwipsScale(dpi(), ratio);
    m_logicalScale = TwipsScale(dpi());
    // A released picture stays without memory until it is wanted, whatever happens to the widget's size.
    if (m_released)
        return;
    const QSize wanted = wantedImageSize();
    if (!m_image.isNull() && m_image.size() == wanted && m_image.devicePixelRatio() == ratio)
        return;

    endRun();

    QImage grown(wanted, QImage::Format_RGB32);
    if (grown.isNull() && !wanted.isEmpty())
        return; // out of memory: keep the old picture rather than fail
    grown.fill(resolveColour(m_background, palette()));
    if (!m_image.isNull() && !grown.isNull()) {
        // Device pixel to device pixel, so a change of ratio keeps the pixels as they are.
        QPainter copier(&grown);
        copier.setCompositionMode(QPainter::CompositionMode_Source);
        const QRectF source(QPointF(0, 0), QSizeF(m_image.size()));
        copier.drawImage(source, m_image, source);
    }
    grown.setDevicePixelRatio(ratio);
    m_image = grown;
}

void GraphCanvas::setRedraw(std::function<void()> redraw) { m_redraw = std::move(redraw); }

void GraphCanvas::releaseImage()
{
    if (!m_redraw || m_released)
        return;
    endRun();
    m_image = QImage();
    m_released = true;
}

void GraphCanvas::restoreImage() const
{
    if (!m_released)
        return;
    m_released = false;
    ensureImage();
    // The redraw draws on this canvas through its owner, which holds it as mutable as ever.
    m_redraw();
    endRun();
}

void GraphCanvas::endRun() const
{
    if (!m_run)
        return;
    const bool heldCoverage = m_run->smooth.has_value();
    // A smooth run blends its lines in as its writer goes.
    m_run.reset();
    if (heldCoverage)
        sharedCoverage().user = nullptr;
}

} // namespace plotvik
