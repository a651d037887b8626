#pragma once

#include "render/canvas.h"

#include <QFrame>

namespace plotvik {

/// The swatch of a colour row: a sunken box filled with its colour, which the user cannot focus or edit
/// (it is disabled; the row's "..." button changes it). A system colour code shows as the colour the
/// palette gives it, so the factory background looks as the graph will draw it.
class ColourSwatch : public QFrame {
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);
    /// The colour on show: `colour()` resolved against the palette.
    QColor shownColour() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour m_colour = 0;
};

} // namespace plotvik
