#include "ui/options/colour_swatch.h"

#include "ui/widgets/canvas_painting.h"

#include <QPainter>

namespace plotvik {

namespace {

    /// As wide as a short text box and as high as the row's "..." button.
    constexpr QSize kSwatchSize { 60, 21 };

} // namespace

ColourSwatch::ColourSwatch(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::setColour(Colour colour)
{
    m_colour = colour;
    update();
}

QColor ColourSwatch::shownColour() const
{
    // System colours resolve against the palette's own groups, so being disabled does not grey the swatch.
    return resolveColour(m_colour, palette());
}

QSize ColourSwatch::sizeHint() const { return kSwatchSize; }

void ColourSwatch::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), shownColour());
    }
    QFrame::paintEvent(event);
}

} // namespace plotvik
