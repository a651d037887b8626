#pragma once

#include "commands/sweep.h"
#include "model/family.h"
#include "ui/function_window/panel_controls.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QPushButton;
class QSlider;

namespace plotvik {

/// The sweep frame `fraProperties_0` of the properties tab: one row per parameter the family sweeps
/// (the tick box `chkParA_0` .., the range boxes, the slider `FlatScrollBar1` .., its label and the value
/// box `Text5` ..) and the update button `cmdUpdateData_1`. The window reads the rows and drives them; the
/// panel builds them in their design state.
class SweepPanel : public QGroupBox {
    Q_OBJECT

public:
    SweepPanel(FunctionFamily family, QWidget* parent);

    const PanelBoxes& boxes() const { return m_boxes; }
    /// The row's tick box and slider; nullptr for a row the family does not have.
    QCheckBox* tick(SweepParameter parameter) const { return m_ticks[sweepRowIndex(parameter)]; }
    QSlider* slider(SweepParameter parameter) const { return m_sliders[sweepRowIndex(parameter)]; }
    QPushButton* updateButton() const { return m_update; }

signals:
    void rowTicked(plotvik::SweepParameter parameter);

private:
    PanelBoxes m_boxes;
    std::array<QCheckBox*, kSweepRowCount> m_ticks {};
    std::array<QSlider*, kSweepRowCount> m_sliders {};
    QPushButton* m_update = nullptr;
};

} // namespace plotvik
