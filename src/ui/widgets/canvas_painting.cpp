#include "ui/widgets/canvas_painting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace plotvik {

namespace {

    struct SystemColourRole {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };

    constexpr int kSystemColourCount = 31;

    // Indexed by the Windows system colour number; nullopt where Windows has no colour (25).
    constexpr std::array<std::optional<SystemColourRole>, kSystemColourCount> kSystemColours { {
        SystemColourRole { QPalette::Active, QPalette::Button }, // 0 scroll bar
        SystemColourRole { QPalette::Active, QPalette::Dark }, // 1 desktop
        SystemColourRole { QPalette::Active, QPalette::Highlight }, // 2 active caption
        SystemColourRole { QPalette::Inactive, QPalette::Highlight }, // 3 inactive caption
        SystemColourRole { QPalette::Active, QPalette::Window }, // 4 menu
        SystemColourRole { QPalette::Active, QPalette::Base }, // 5 window
        SystemColourRole { QPalette::Active, QPalette::Shadow }, // 6 window frame
        SystemColourRole { QPalette::Active, QPalette::WindowText }, // 7 menu text
        SystemColourRole { QPalette::Active, QPalette::Text }, // 8 window text
        SystemColourRole { QPalette::Active, QPalette::HighlightedText }, // 9 caption text
        SystemColourRole { QPalette::Active, QPalette::Button }, // 10 active border
        SystemColourRole { QPalette::Active, QPalette::Button }, // 11 inactive border
        SystemColourRole { QPalette::Active, QPalette::Dark }, // 12 application workspace, as QMdiArea paints it
        SystemColourRole { QPalette::Active, QPalette::Highlight }, // 13 highlight
        SystemColourRole { QPalette::Active, QPalette::HighlightedText }, // 14 highlighted text
        SystemColourRole { QPalette::Active, QPalette::Button }, // 15 button face
        SystemColourRole { QPalette::Active, QPalette::Dark }, // 16 button shadow
        SystemColourRole { QPalette::Disabled, QPalette::Text }, // 17 grey text
        SystemColourRole { QPalette::Active, QPalette::ButtonText }, // 18 button text
        SystemColourRole { QPalette::Inactive, QPalette::HighlightedText }, // 19 inactive caption text
        SystemColourRole { QPalette::Active, QPalette::Light }, // 20 button highlight
        SystemColourRole { QPalette::Active, QPalette::Shadow }, // 21 3-D dark shadow
        SystemColourRole { QPalette::Active, QPalette::Midlight }, // 22 3-D light
        SystemColourRole { QPalette::Active, QPalette::ToolTipText }, // 23 tooltip text
        SystemColourRole { QPalette::Active, QPalette::ToolTipBase }, // 24 tooltip background
        std::nullopt, // 25 unused by Windows
        SystemColourRole { QPalette::Active, QPalette::Link }, // 26 hot-tracked item
        SystemColourRole { QPalette::Active, QPalette::Highlight }, // 27 active caption gradient
        SystemColourRole { QPalette::Inactive, QPalette::Highlight }, // 28 inactive caption gradient
        SystemColourRole { QPalette::Active, QPalette::Highlight }, // 29 menu highlight
        SystemColourRole { QPalette::Active, QPalette::Window }, // 30 menu bar
    } };

    // 1 pt is 20 twips.
    constexpr double kTwipsPerPoint = 20;
    constexpr double kPointsPerInch = 72;

} // namespace

QColor resolveColour(Colour colour, const QPalette& palette)
{
    if (!isSystemColour(colour))
        return QColor(redOf(colour), greenOf(colour), blueOf(colour));
    const Colour index = colour & 0x00FFFFFFu;
    if (index < kSystemColourCount && kSystemColours[index])
        return palette.color(kSystemColours[index]->group, kSystemColours[index]->role);
    return QColor(0, 0, 0);
}

QFont defaultLabelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

namespace {

    /// Lines as long as this never wrap: what a one-line text drawn into a box is laid out in.
    constexpr qreal kUnwrappedLineWidth = 0x01000000;

} // namespace

TickLabelLayer::TickLabelLayer(
    const TickLabelArray& labels, const TwipsScale& scale, const QFont& font, const QPaintDevice* device)
{
    // The font's points are twips on the canvas; the device turns points into its own units by its
    // logical dpi, so the size is handed over in the device's points.
    QFont scaled = font;
    const double sizeInTwips = (font.pointSizeF() > 0 ? font.pointSizeF() : 8.25) * kTwipsPerPoint;
    const double deviceDpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    const double pointSize = scale.toPixels(sizeInTwips) * kPointsPerInch / deviceDpi;
    if (pointSize > 0)
        scaled.setPointSizeF(pointSize);

    for (const auto& item : labels.items) {
        if (!item || !item->visible || item->text.empty())
            continue;
        // Laid out as a painter lays out one line of text in a box: left-aligned on a line that never
        // wraps, then moved so that it ends on the box's right edge when it is right-aligned.
        auto text = std::make_unique<QTextLayout>(QString::fromStdString(item->text), scaled, device);
        text->setCacheEnabled(true);
        text->beginLayout();
        QTextLine line = text->createLine();
        line.setLineWidth(kUnwrappedLineWidth);
        line.setPosition(QPointF(0, 0));
        text->endLayout();
        const double boxWidth = scale.toPixels(item->width);
        const double shift = item->rightAligned ? boxWidth - line.horizontalAdvance() : 0;
        m_labels.push_back(Shaped {
            std::move(text), QPointF(scale.toPixels(item->left) + shift, scale.toPixels(item->top)), item->colour });
    }
}

TickLabelLayer::~TickLabelLayer() = default;
TickLabelLayer::TickLabelLayer(TickLabelLayer&&) noexcept = default;
TickLabelLayer& TickLabelLayer::operator=(TickLabelLayer&&) noexcept = default;

void TickLabelLayer::paint(QPainter& painter, const QPalette& palette) const
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const Shaped& label : m_labels) {
        painter.setPen(resolveColour(label.colour, palette));
        label.text->draw(&painter, label.topLeft);
    }
    painter.restore();
}

void paintTickLabels(QPainter& painter, const TickLabelArray& labels, const TwipsScale& scale, const QPalette& palette,
    const QFont& font)
{
    TickLabelLayer(labels, scale, font, painter.device()).paint(painter, palette);
}

QPen canvasPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCosmetic(true);
    return pen;
}

namespace {

    // A coordinate a hair below a whole number is that whole number: twips that convert to whole pixels
    // must not fall into the pixel before by a rounding error of the conversion.
    constexpr double kEdgeTolerance = 1e-9;
    // Far enough outside any image that clamping there changes no pixel, small enough for an int.
    constexpr double kOutside = 1e8;

    int pixelIndex(double coordinate)
    {
        if (coordinate < -1)
            return -1;
        if (coordinate > kOutside)
            return static_cast<int>(kOutside);
        // floor() without a library call: this runs a few times for each of thousands of segments.
        const double shifted = coordinate + kEdgeTolerance;
        const int truncated = static_cast<int>(shifted);
        return truncated > shifted ? truncated - 1 : truncated;
    }

    /// One column (x-major) or row (y-major) after another: `major` runs along the longer axis.
    template <typename Plot>
    void walkLine(double majorFrom, double minorFrom, double majorTo, double minorTo, int majorLimit, Plot plot)
    {
        if (majorFrom > majorTo) {
            std::swap(majorFrom, majorTo);
            std::swap(minorFrom, minorTo);
        }
        const double span = majorTo - majorFrom;
        const double slope = span > 0 ? (minorTo - minorFrom) / span : 0;
        const int first = std::max(pixelIndex(majorFrom), 0);
        const int last = std::min(pixelIndex(majorTo), majorLimit - 1);
        for (int i = first; i <= last; ++i) {
            const double at = std::clamp(i + 0.5, majorFrom, majorTo);
            plot(i, pixelIndex(minorFrom + (at - majorFrom) * slope));
        }
    }

    bool isRasterFormat(const QImage& image)
    {
        return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            || image.format() == QImage::Format_ARGB32_Premultiplied;
    }

} // namespace

LineRasterizer::LineRasterizer(QImage& image)
{
    if (image.isNull() || !isRasterFormat(image))
        return;
    m_bits = image.bits();
    m_bytesPerLine = image.bytesPerLine();
    m_width = image.width();
    m_height = image.height();
}

void LineRasterizer::fillRow(int row, int firstColumn, int lastColumn, QRgb colour)
{
    if (row < 0 || row >= m_height)
        return;
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, m_width - 1);
    if (firstColumn > lastColumn)
        return;
    QRgb* pixels = reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(row) * m_bytesPerLine);
    std::fill(pixels + firstColumn, pixels + lastColumn + 1, colour);
}

void LineRasterizer::fillColumn(int column, int firstRow, int lastRow, QRgb colour)
{
    if (column < 0 || column >= m_width)
        return;
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_height - 1);
    uchar* pixel = m_bits + static_cast<qsizetype>(firstRow) * m_bytesPerLine + column * sizeof(QRgb);
    for (int row = firstRow; row <= lastRow; ++row, pixel += m_bytesPerLine)
        *reinterpret_cast<QRgb*>(pixel) = colour;
}

void LineRasterizer::line(QPointF from, QPointF to, QRgb colour, bool startDrawn)
{
    if (!m_bits)
        return;
    if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) || !std::isfinite(to.y()))
        return;
    const int fromColumn = pixelIndex(from.x());
    const int fromRow = pixelIndex(from.y());
    const int toColumn = pixelIndex(to.x());
    const int toRow = pixelIndex(to.y());
    if (!startDrawn)
        plot(fromColumn, fromRow, colour);
    // Most segments of a finely sampled curve lie within one pixel: the walk would only write that pixel.
    if (fromColumn == toColumn && fromRow == toRow)
        return;
    // Grid lines and axes: the walk would write one whole row or column; write it directly.
    if (from.y() == to.y()) {
        fillRow(fromRow, std::min(fromColumn, toColumn), std::max(fromColumn, toColumn), colour);
        return;
    }
    if (from.x() == to.x()) {
        fillColumn(fromColumn, std::min(fromRow, toRow), std::max(fromRow, toRow), colour);
        return;
    }
    if (std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y())) {
        walkLine(from.x(), from.y(), to.x(), to.y(), m_width, [&](int column, int row) { plot(column, row, colour); });
    } else {
        walkLine(from.y(), from.x(), to.y(), to.x(), m_height, [&](int row, int column) { plot(column, row, colour); });
    }
    plot(toColumn, toRow, colour);
}

bool PolylineBatch::tryAppend(QPointF from, QPointF to, Colour colour)
{
    if (m_points.isEmpty()) {
        m_colour = colour;
        m_points.append(from);
        m_points.append(to);
        return true;
    }
    // Exact comparison: the plots start each line at the very point the previous one ended.
    const QPointF& last = m_points.constLast();
    if (colour != m_colour || from.x() != last.x() || from.y() != last.y())
        return false;
    // A line that ends where it starts adds no pixel to a polyline that already passes there.
    if (to.x() != from.x() || to.y() != from.y())
        m_points.append(to);
    return true;
}

void PolylineBatch::drawOn(QPainter& painter, const QPalette& palette)
{
    if (m_points.isEmpty())
        return;
    const QColor colour = resolveColour(m_colour, palette);
    if (painter.pen().color() != colour || !painter.pen().isCosmetic())
        painter.setPen(canvasPen(colour));
    painter.drawPolyline(m_points);
    m_points.clear();
}

} // namespace plotvik
