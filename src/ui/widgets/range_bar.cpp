#include "ui/widgets/range_bar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace plotvik {

namespace {

    /// The axis leaves this many pixels free on both sides for the end captions and the arrow.
    constexpr int kAxisMargin = 14;
    /// The axis runs this far below the top; the captions hang under it.
    constexpr int kAxisTop = 10;
    constexpr int kPointRadius = 4;
    constexpr int kRangeThickness = 4;
    constexpr int kArrowLength = 6;
    /// An open end's arrow: its tip lies beyond where a point's circle would end, its base inside it, and
    /// it is taller than the range's line so that it reads as a head.
    constexpr int kOpenTip = 8;
    constexpr int kOpenBase = 2;
    constexpr int kOpenHalfHeight = 5;
    constexpr int kCaptionWidth = 90;

    /// Where the points of each shape stand along the axis (0 left end, 1 right end).
    constexpr double kIntervalLeft = 0.2;
    constexpr double kIntervalRight = 0.8;
    constexpr double kRaysLeft = 0.35;
    constexpr double kRaysRight = 0.65;

} // namespace

RangeBar::RangeBar(Shape shape, QWidget* parent)
    : QWidget(parent)
    , m_shape(shape)
{
    // The bars of a panel share one place and the one shown last covers the interval bar under it,
    // so a bar paints its whole area, not just its axis and labels.
    setAutoFillBackground(true);
    // The single value and the rays' inner ends always belong to the range.
    if (shape == Shape::Single || shape == Shape::TwoRays)
        m_solid = { true, true };
}

QLabel* RangeBar::addCaption(Place place, const QString& objectName, const QString& designText)
{
    auto* label = new QLabel(designText, this);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_captions.push_back({ place, label });
    placeCaptions();
    return label;
}

void RangeBar::setPointSolid(int point, bool solid)
{
    if (point < 0 || point > 1 || m_solid[static_cast<std::size_t>(point)] == solid)
        return;
    m_solid[static_cast<std::size_t>(point)] = solid;
    update();
}

bool RangeBar::pointSolid(int point) const
{
    return point >= 0 && point <= 1 && m_solid[static_cast<std::size_t>(point)];
}

QSize RangeBar::sizeHint() const { return { 290, 42 }; }

double RangeBar::shareOf(Place place) const
{
    switch (place) {
    case Place::LeftEnd:
        return 0;
    case Place::RightEnd:
        return 1;
    case Place::Centre:
        return 0.5;
    case Place::LeftPoint:
        return m_shape == Shape::TwoRays ? kRaysLeft : kIntervalLeft;
    case Place::RightPoint:
        return m_shape == Shape::TwoRays ? kRaysRight : kIntervalRight;
    }
    return 0.5;
}

int RangeBar::axisX(double share) const
{
    const int length = std::max(0, QWidget::width() - 2 * kAxisMargin);
    return kAxisMargin + static_cast<int>(share * length);
}

int RangeBar::axisY() const { return kAxisTop; }

void RangeBar::placeCaptions()
{
    const int top = axisY() + kPointRadius + 3;
    for (const Caption& caption : m_captions) {
        const int centre = axisX(shareOf(caption.place));
        int left = centre - kCaptionWidth / 2;
        // End captions stay inside the bar.
        left = std::clamp(left, 0, std::max(0, QWidget::width() - kCaptionWidth));
        if (caption.place == Place::LeftEnd)
            left = 0;
        caption.label->setGeometry(left, top, kCaptionWidth, std::max(0, QWidget::height() - top));
        Qt::Alignment horizontal = Qt::AlignHCenter;
        if (caption.place == Place::LeftEnd)
            horizontal = Qt::AlignLeft;
        else if (caption.place == Place::RightEnd)
            horizontal = Qt::AlignRight;
        caption.label->setAlignment(horizontal | Qt::AlignTop);
    }
}

bool RangeBar::openAt(Place place) const
{
    const QString infinity = place == Place::LeftPoint ? QStringLiteral("-oo") : QStringLiteral("oo");
    return std::any_of(m_captions.begin(), m_captions.end(),
        [&](const Caption& caption) { return caption.place == place && caption.label->text().trimmed() == infinity; });
}

bool RangeBar::event(QEvent* event)
{
    // A caption whose text changed asks its parent for a new layout: an end may have become open or closed.
    if (event->type() == QEvent::LayoutRequest)
        update();
    return QWidget::event(event);
}

void RangeBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCaptions();
}

void RangeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor range = palette().color(QPalette::Highlight);
    const int y = axisY();
    const int left = axisX(0);
    const int right = axisX(1);

    // The y axis itself, with an arrow towards the larger values.
    painter.setPen(QPen(ink, 1));
    painter.drawLine(left - kAxisMargin / 2, y, right + kAxisMargin / 2, y);
    QPainterPath arrow;
    const int tip = right + kAxisMargin / 2;
    arrow.moveTo(tip, y);
    arrow.lineTo(tip - kArrowLength, y - kArrowLength / 2);
    arrow.lineTo(tip - kArrowLength, y + kArrowLength / 2);
    arrow.closeSubpath();
    painter.fillPath(arrow, ink);

    const auto thick = [&](int from, int to) {
        painter.setPen(QPen(range, kRangeThickness, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, y, to, y);
    };
    const auto point = [&](int x, bool solid) {
        painter.setPen(QPen(ink, 1));
        painter.setBrush(solid ? ink : palette().color(QPalette::Window));
        painter.drawEllipse(QPoint(x, y), kPointRadius, kPointRadius);
    };
    // An end the range never reaches ("-oo", "oo"): the range's own arrow, pointing away from the range.
    const auto openEnd = [&](int x, int outwards) {
        QPainterPath head;
        head.moveTo(x + outwards * kOpenTip, y);
        head.lineTo(x - outwards * kOpenBase, y - kOpenHalfHeight);
        head.lineTo(x - outwards * kOpenBase, y + kOpenHalfHeight);
        head.closeSubpath();
        painter.fillPath(head, range);
    };
    const auto end = [&](Place place, int outwards, bool solid) {
        const int x = axisX(shareOf(place));
        if (openAt(place))
            openEnd(x, outwards);
        else
            point(x, solid);
    };

    switch (m_shape) {
    case Shape::Interval:
        thick(axisX(kIntervalLeft), axisX(kIntervalRight));
        end(Place::LeftPoint, -1, m_solid[0]);
        end(Place::RightPoint, 1, m_solid[1]);
        break;
    case Shape::Single:
        point(axisX(0.5), true);
        break;
    case Shape::Punctured:
        thick(left, right);
        point(axisX(0.5), false);
        break;
    case Shape::TwoRays:
        thick(left, axisX(kRaysLeft));
        thick(axisX(kRaysRight), right);
        point(axisX(kRaysLeft), m_solid[0]);
        point(axisX(kRaysRight), m_solid[1]);
        break;
    }
}

} // namespace plotvik
