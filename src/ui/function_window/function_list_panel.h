#pragma once

#include "model/family.h"

#include <QGroupBox>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QVBoxLayout;

namespace plotvik {

class FunctionListModel;

/// The list panel `Frame1` "Více funkcí:" that multi-function mode shows in place of the tab panels:
/// the grid `Fgrid` over the window's function list, the list's buttons, its progress bar, its status
/// line `gridSTATUS` and the scale options `meritko_0` .. `meritko_2`.
///
/// The panel reports what the user did to it (buttons, options, the grid's pointer) and leaves the
/// commands to the window. Rows are 0-based here; the grid's own hit test finds the row under the
/// pointer, so a scrolled grid reports the row the user sees.
class FunctionListPanel : public QGroupBox {
    Q_OBJECT

public:
    FunctionListPanel(FunctionFamily family, QWidget* parent);

    FunctionListModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* insertButton() const { return m_insert; }
    QPushButton* redrawButton() const { return m_redraw; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* deleteAllButton() const { return m_deleteAll; }

    /// The status line under the grid.
    void setStatus(const QString& text);
    QString status() const;

    /// The ticked scale option 0..2, or -1 when none is.
    int tickedScaleOption() const;
    /// Ticks option 0..2 without running its click; any other number unticks all three.
    void tickScaleOption(int option);
    void setScaleOptionsEnabled(bool enabled);

    /// The selected row, if any.
    std::optional<int> selectedRow() const;
    /// Selects a row across all its columns and scrolls it into view; an index outside the list
    /// clears the selection.
    void selectRow(int row);

signals:
    void insertClicked();
    void redrawClicked();
    void deleteClicked();
    void deleteAllClicked();
    /// The user ticked option 0..2.
    void scaleOptionClicked(int option);
    /// The left button went down or up over the grid; row is -1 below the last row.
    void gridPressed(int row, int column);
    void gridReleased(int row, int column);
    void gridDoubleClicked(int row);
    /// The right button was released over the grid.
    void gridMenuRequested(int row, QPoint globalPosition);
    /// The selection moved.
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid(QVBoxLayout* layout);
    void addButtons(QVBoxLayout* layout);
    /// The progress bar, the status line and the scale options.
    void addFoot(QVBoxLayout* layout, FunctionFamily family);

    FunctionListModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_redraw = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QLabel* m_status = nullptr;
    std::array<QRadioButton*, 3> m_scaleOptions {};
};

} // namespace plotvik
