#include "ui/widgets/canvas_painting.h"

#include "ui/design_font.h"
#include "ui/widgets/pixel_lines.h"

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

QFont defaultLabelFont() { return designFont(); }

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
    // A line that ends where it starts adds no pixel to a polyline that already passes there; one that goes
    // straight on moves the polyline's end instead of adding a corner that is none.
    if (to.x() == from.x() && to.y() == from.y())
        return true;
    if (m_points.size() >= 2 && continuesStraight(m_points[m_points.size() - 2], from, to))
        m_points.last() = to;
    else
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
