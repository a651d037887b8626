#pragma once

#include "model/family.h"
#include "ui/function_window/panel_controls.h"

#include <QGroupBox>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace plotvik {

struct FamilyTraits;
class DrawingStrip;
class EquationBox;

/// The parameters tab `picFrame_0`, titled with the window's frame caption: the parameter boxes with
/// their labels, the equation line `rov`, "počitej" (`Command2`) and "smazat" (`Command4`), the
/// restriction `chkDF` with its ends, "Definice" (`cmdDef`) and the animated strip `AniGIF1`.
class ParametersPanel : public QGroupBox {
    Q_OBJECT

public:
    ParametersPanel(FunctionFamily family, const FamilyTraits& traits, const QString& caption, QWidget* parent);

    /// The parameter boxes the family has and the restriction's ends.
    const PanelBoxes& boxes() const { return m_boxes; }
    EquationBox* equation() const { return m_equation; }
    /// "počitej", the tab's default button.
    QPushButton* drawButton() const { return m_draw; }
    /// The restriction's tick box `chkDF`.
    QCheckBox* domainTick() const { return m_domainTick; }
    DrawingStrip* strip() const { return m_strip; }

signals:
    void drawClicked();
    void clearClicked();
    void domainClicked();
    void definitionClicked();

private:
    void addParameterRows(QVBoxLayout* layout, FunctionFamily family, const FamilyTraits& traits);
    void addEquationLine(QVBoxLayout* layout);
    void addDomain(QVBoxLayout* layout, FunctionFamily family);

    PanelBoxes m_boxes;
    EquationBox* m_equation = nullptr;
    QPushButton* m_draw = nullptr;
    QCheckBox* m_domainTick = nullptr;
    DrawingStrip* m_strip = nullptr;
};

} // namespace plotvik
