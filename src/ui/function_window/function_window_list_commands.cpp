// The function list's commands: insert, edit, properties, delete one or all, show or hide, and what the
// pointer does on the grid.

#include "render/coordinate_system.h"
#include "render/list_plot.h"
#include "ui/app_state.h"
#include "ui/dialogs/list_dialogs.h"
#include "ui/function_window/function_list_model.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/window_texts.h"
#include "ui/shell.h"
#include "ui/widgets/graph_canvas.h"

#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace plotvik {

using texts::windowText;

ListDialogContext FunctionWindow::listDialogContext()
{
    m_state.activeFamily = m_family;
    m_dialogScale.reset();
    ListDialogContext context { m_family, &functionList(), m_settings };
    context.messages = &m_messages;
    context.colours = &m_state.familyColours;
    context.scaleLevel = m_state.graph.scaleLevel;
    context.setListStatus = [this](const QString& text) { m_listPanel->setStatus(text); };
    context.setListScale = [this](int level) { m_dialogScale = level; };
    return context;
}

// ---- insert and edit ----------------------------------------------------------------------------

void FunctionWindow::insertFunction()
{
    if (m_listRedrawing)
        return;
    stopBlink(true);
    if (functionList().full()) {
        // A dialog whose OK could not add its row would lose what the user typed in it.
        m_listFullShown = true;
        m_listPanel->setStatus(windowText(texts::listFull));
        updateListCommands();
        return;
    }
    std::optional<FunctionListRow> row = askNewFunction(*this, listDialogContext());
    if (row)
        addListRow(std::move(*row));
}

bool FunctionWindow::addListRow(FunctionListRow row)
{
    FunctionListModel* model = m_listPanel->model();
    if (!model->appendRow(row)) {
        m_listFullShown = true;
        m_listPanel->setStatus(windowText(texts::listFull));
        updateListCommands();
        return false;
    }
    const int index = model->rowCount() - 1;
    m_state.nextListRow = index + 2;
    m_listPanel->selectRow(index);
    if (inMultiFunctionMode()) {
        // A row that needs a coarser scale takes the whole list there; otherwise it joins the picture.
        if (takeDialogScale(row)) {
            redrawList();
        } else {
            PlotListFunction(*m_canvas, m_state.graph, rowPlotRequest(row, m_state.graph.listScaleLevel, row.colour));
            m_canvas->flush();
        }
    }
    updateListCommands();
    return true;
}

std::optional<std::size_t> FunctionWindow::rowForDialog()
{
    if (m_listRedrawing)
        return std::nullopt;
    // A dialog ends a blink at once, the row in its final state.
    stopBlink(true);
    return selectedListRow();
}

void FunctionWindow::editFunction()
{
    const std::optional<std::size_t> index = rowForDialog();
    if (!index)
        return;
    std::optional<FunctionListRow> row = askEditedFunction(*this, listDialogContext(), *index);
    if (!row || !m_listPanel->model()->replaceRow(*index, *row))
        return;
    takeDialogScale(*row);
    if (inMultiFunctionMode())
        redrawList();
    updateListCommands();
}

void FunctionWindow::showRowProperties()
{
    const std::optional<std::size_t> index = rowForDialog();
    if (!index)
        return;
    // The function the dialog describes stands out on the canvas while the dialog is open.
    const FunctionListRow& row = functionList().at(*index);
    PlotListFunction(*m_canvas, m_state.graph, rowPlotRequest(row, m_state.graph.listScaleLevel, row.colour));
    m_canvas->flush();
    showFunctionProperties(*this, listDialogContext(), *index);
}

// ---- delete -------------------------------------------------------------------------------------

void FunctionWindow::deleteFunction()
{
    if (m_listRedrawing || m_blink)
        return;
    const std::optional<std::size_t> index = selectedListRow();
    if (!index)
        return;
    FunctionListModel* model = m_listPanel->model();
    model->removeRow(*index);
    // The row that took the deleted one's place is selected, or the new last one.
    if (model->rowCount() > 0)
        m_listPanel->selectRow(std::min(static_cast<int>(*index), model->rowCount() - 1));
    updateListCommands();
    m_state.nextListRow = model->rowCount() + 1;
    // The title may name the function just deleted.
    showMultiFunctionTitle();
    redrawList();
}

void FunctionWindow::deleteAllFunctions()
{
    if (m_listRedrawing || m_blink)
        return;
    m_canvas->clear();
    DrawClearedListGrid(*m_canvas, m_state.graph, m_state.graph.listScaleLevel, false, m_state.familyColours,
        m_state.clearedListColours);
    m_listPanel->model()->clear();
    m_state.nextListRow = 1;
    showMultiFunctionTitle();
    updateListCommands();
    // Its click runs: the empty list at the finest scale.
    m_state.graph.shownScaleLevel = 1;
    tickScaleOption(0);
}

// ---- show and hide ------------------------------------------------------------------------------

void FunctionWindow::showAllFunctions(bool shown)
{
    if (m_listRedrawing)
        return;
    stopBlink(true);
    m_listPanel->model()->setAllShown(shown);
    // Hidden rows stay on the canvas until the next redraw.
    if (shown)
        redrawList();
}

// ---- the pointer on the grid --------------------------------------------------------------------

void FunctionWindow::onGridPressed(int row, int column)
{
    if (m_listRedrawing || row < 0)
        return;
    const FunctionListRow& pressed = functionList().at(static_cast<std::size_t>(row));
    m_shell.panels.UpdateWindowTitle(*this, m_frameCaption, QString::fromStdString(pressed.equation));
    m_listPanel->selectRow(row);
    if (m_listPanel->model()->isShownColumn(column))
        return;
    startBlink(static_cast<std::size_t>(row));
}

void FunctionWindow::onGridReleased(int row, int column)
{
    // A blink under way gives way: the redraw ends it.
    if (m_listRedrawing || row < 0 || !m_listPanel->model()->isShownColumn(column))
        return;
    const auto index = static_cast<std::size_t>(row);
    m_listPanel->model()->setShown(index, !functionList().at(index).shown);
    redrawList();
}

void FunctionWindow::onGridMenuRequested(int row, QPoint globalPosition)
{
    if (m_listRedrawing)
        return;
    if (row >= 0)
        m_listPanel->selectRow(row);
    m_fxMenu->popup(globalPosition);
}

} // namespace plotvik
