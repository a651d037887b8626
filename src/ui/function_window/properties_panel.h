#pragma once

#include "model/family.h"
#include "ui/function_window/panel_controls.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace plotvik {

struct FamilyTraits;
class SweepPanel;

/// The properties tab `picFrame_1`: the tree `TreeView1` and the three frames it selects, the sweep
/// (`fraProperties_0`), the value range with its bars and the tab's own restriction `chkDfP`
/// (`fraProperties_1`), and the properties (`fraProperties_2`). The labels the analysis writes keep their
/// names; the window reaches them by name.
class PropertiesPanel : public QGroupBox {
    Q_OBJECT

public:
    PropertiesPanel(FunctionFamily family, const FamilyTraits& traits, QWidget* parent);

    /// The tab's boxes: the sweep's and the restriction's ends.
    PanelBoxes boxes() const;
    SweepPanel* sweep() const { return m_sweep; }
    QTreeWidget* tree() const { return m_tree; }
    /// The restriction's tick box `chkDfP`.
    QCheckBox* domainTick() const { return m_domainTick; }

    /// The tree node selected now (0 sweep, 1 range, 2 properties), -1 without one.
    int currentNode() const;
    /// Shows the node's frame alone and marks the node in the tree; no click is reported.
    void showNode(int node);
    /// The update button of the sweep (node 0) or of the range frame (node 1).
    QPushButton* updateButton(int node) const;

    /// The domain interval `lblDFinfo` as the sweep's set-up writes it.
    void setDomainInfo(const QString& text);

signals:
    void nodeClicked();
    /// One of the update buttons "A&ktualizovat".
    void updateRequested();
    void domainClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildRangeFrame(FunctionFamily family, const FamilyTraits& traits);
    QWidget* buildPropertiesFrame();

    SweepPanel* m_sweep = nullptr;
    QTreeWidget* m_tree = nullptr;
    std::array<QWidget*, 3> m_frames {};
    QCheckBox* m_domainTick = nullptr;
    QPushButton* m_rangeUpdate = nullptr;
    QLabel* m_domainInfo = nullptr;
    QLabel* m_rangeInfo = nullptr;
    PanelBoxes m_domainBoxes;
};

} // namespace plotvik
