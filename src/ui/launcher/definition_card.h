#pragma once

#include "model/family.h"

#include <QRectF>
#include <QSize>
#include <QWidget>

#include <memory>

class QPainter;
class QTextDocument;

namespace plotvik {

/// The size of a definition card in pixels (logical, so it is painted sharp on any screen).
inline constexpr QSize kDefinitionCardSize { 620, 400 };

/// The card's text laid out at the width it is painted with; the document's height is the height the
/// text needs.
std::unique_ptr<QTextDocument> definitionCardDocument(FunctionFamily family);

/// The rectangle (card coordinates) the card's text may fill.
QRectF definitionCardTextArea();

/// Paints card number `familyCode(family)` into the rectangle `kDefinitionCardSize` at the painter's
/// origin: white ground, the title, the framed "Definice" label, the text and a small graph of examples of
/// the family drawn by the program's plot.
void paintDefinitionCard(QPainter& painter, FunctionFamily family);

/// A definition card as a widget of the card's fixed size. It ignores the mouse, so a click reaches the
/// window that holds it.
class DefinitionCardView : public QWidget {
    Q_OBJECT

public:
    explicit DefinitionCardView(FunctionFamily family, QWidget* parent = nullptr);

    FunctionFamily family() const { return m_family; }
    void setFamily(FunctionFamily family);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FunctionFamily m_family;
};

} // namespace plotvik
