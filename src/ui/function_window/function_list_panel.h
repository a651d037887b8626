#pragma once

#include "model/family.h"

#include <QGroupBox>
#include <QString>

#include <array>

class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace plotvik {

class FunctionListModel;

/// The list panel `Frame1` "Více funkcí:" that multi-function mode shows in place of the tab panels:
/// the grid `Fgrid` over the window's function list, the list's buttons, its progress bar, its status
/// line `gridSTATUS` and the scale options `meritko_0` .. `meritko_2`.
class FunctionListPanel : public QGroupBox {
    Q_OBJECT

public:
    FunctionListPanel(FunctionFamily family, QWidget* parent);

    FunctionListModel* model() const { return m_model; }

    /// The status line under the grid.
    void setStatus(const QString& text);

    /// The ticked scale option 0..2, or -1 when none is.
    int tickedScaleOption() const;
    /// Ticks option 0..2; any other number unticks all three.
    void tickScaleOption(int option);

private:
    void addButtons(QVBoxLayout* layout);
    /// The progress bar, the status line and the scale options.
    void addFoot(QVBoxLayout* layout, FunctionFamily family);

    FunctionListModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    std::array<QRadioButton*, 3> m_scaleOptions {};
};

} // namespace plotvik
