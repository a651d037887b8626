// Multi-function mode of a function window: the list panel in place of the tabs, the list's commands
// (insert, edit, properties, delete, redraw, show and hide), the blink of a row and the list's scale.

#include "analysis/list_scale.h"
#include "render/list_plot.h"
#include "render/list_redraw.h"
#include "ui/actions/action_table.h"
#include "ui/app_state.h"
#include "ui/dialogs/list_dialogs.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_model.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/window_texts.h"
#include "ui/shell.h"
#include "ui/widgets/graph_canvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace plotvik {

using texts::windowText;

namespace {

    /// A blink ends when the counter, tested before it steps, reaches this: three white and three
    /// coloured phases, then the row's final state.
    constexpr int kBlinkLastCount = 7;
    constexpr Colour kWhite = 0x00FFFFFFu;
    /// &HFF0000: blue in the platform's &H00BBGGRR form.
    constexpr Colour kBlue = 0x00FF0000u;

    enum ListAction : std::size_t { Add, Edit, Delete, DeleteAll, Redraw, ShowAll, ShowNone, Properties };

} // namespace

// ---- wiring -------------------------------------------------------------------------------------

void FunctionWindow::connectList()
{
    connect(m_multi, &QCheckBox::clicked, this, [this] { onMultiClicked(); });
    // The item flips the box and runs its click.
    connect(m_addFxItem, &QAction::triggered, this, [this] {
        m_multi->setChecked(!m_multi->isChecked());
        onMultiClicked();
    });
    FunctionListPanel* panel = m_listPanel;
    connect(panel, &FunctionListPanel::insertClicked, this, [this] { insertFunction(); });
    connect(panel, &FunctionListPanel::redrawClicked, this, [this] { redrawWithFittedScale(true); });
    connect(panel, &FunctionListPanel::deleteClicked, this, [this] { deleteFunction(); });
    connect(panel, &FunctionListPanel::deleteAllClicked, this, [this] { deleteAllFunctions(); });
    connect(panel, &FunctionListPanel::scaleOptionClicked, this, [this](int option) { onScaleOptionClicked(option); });
    connect(panel, &FunctionListPanel::gridPressed, this, [this](int row, int column) { onGridPressed(row, column); });
    connect(
        panel, &FunctionListPanel::gridReleased, this, [this](int row, int column) { onGridReleased(row, column); });
    connect(panel, &FunctionListPanel::gridDoubleClicked, this, [this](int row) {
        if (row >= 0)
            editFunction();
    });
    connect(panel, &FunctionListPanel::gridMenuRequested, this,
        [this](int row, QPoint position) { onGridMenuRequested(row, position); });
    connect(panel, &FunctionListPanel::selectionChanged, this, [this] { updateListCommands(); });

    const std::array<std::function<void()>, 8> commands { [this] { insertFunction(); }, [this] { editFunction(); },
        [this] { deleteFunction(); }, [this] { deleteAllFunctions(); }, [this] { redrawWithFittedScale(false); },
        [this] { showAllFunctions(true); }, [this] { showAllFunctions(false); }, [this] { showRowProperties(); } };
    for (std::size_t i = 0; i < m_listActions.size(); ++i)
        connect(m_listActions[i], &QAction::triggered, this, commands[i]);
    connect(m_blinkTimer, &QTimer::timeout, this, [this] { blinkTick(); });
    updateListCommands();
}

bool FunctionWindow::inMultiFunctionMode() const { return m_multi->isChecked(); }

const FunctionList& FunctionWindow::functionList() const { return m_listPanel->model()->list(); }

bool FunctionWindow::listBusy() const { return m_listRedrawing || m_blink.has_value(); }

std::optional<std::size_t> FunctionWindow::selectedListRow() const
{
    const std::optional<int> row = m_listPanel->selectedRow();
    if (!row)
        return std::nullopt;
    return static_cast<std::size_t>(*row);
}

void FunctionWindow::updateListCommands()
{
    const FunctionList& list = functionList();
    const bool any = !list.empty();
    const bool selected = selectedListRow().has_value();
    const bool redrawing = m_listRedrawing;
    const bool idle = !redrawing && !m_blink;
    if (!list.full())
        m_listFullShown = false;

    m_listPanel->insertButton()->setEnabled(!redrawing && !m_listFullShown);
    m_listPanel->redrawButton()->setEnabled(any && idle);
    m_listPanel->deleteButton()->setEnabled(any && selected && idle);
    m_listPanel->deleteAllButton()->setEnabled(any && idle);
    m_listPanel->setScaleOptionsEnabled(idle);
    m_listPanel->grid()->setEnabled(any);

    const std::array<bool, 8> enabled { !redrawing, selected && !redrawing, any && selected && idle, any && idle,
        any && idle, any && !redrawing, any && !redrawing, selected && !redrawing };
    // The items' keys go with their menu: outside multi-function mode Ctrl+A or F5 must not reach the list.
    const bool mode = inMultiFunctionMode();
    for (std::size_t i = 0; i < m_listActions.size(); ++i)
        m_listActions[i]->setEnabled(mode && enabled[i]);
    m_state.listBusy = listBusy();
}

// ---- the mode -----------------------------------------------------------------------------------

void FunctionWindow::onMultiClicked()
{
    if (m_listRedrawing) {
        // The redraw is the window's picture until it ends; the box keeps what it showed.
        const QSignalBlocker blocker(m_multi);
        m_multi->setChecked(true);
        m_addFxItem->setChecked(true);
        return;
    }
    if (m_multi->isChecked())
        enterMultiFunctionMode();
    else
        leaveMultiFunctionMode();
}

void FunctionWindow::enterMultiFunctionMode()
{
    setDefaultButton(m_listPanel->insertButton());
    m_graphMenu->menuAction()->setVisible(false);
    m_fxMenu->menuAction()->setVisible(true);
    m_listTabs->show();
    m_tabs->hide();
    for (QGroupBox* panel : m_panels)
        panel->hide();
    m_listPanel->show();
    m_listPanel->raise();
    clearGraph();
    SelectFamilyColors(familyCode(m_family), m_state.familyColours, m_state.colours);
    m_addFxItem->setChecked(true);
    // The list's level is the ticked option's; another window may have left the shared one elsewhere.
    const int option = std::max(0, tickedScaleOption());
    m_state.graph.listScaleLevel = static_cast<std::int16_t>(option + 1);
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(option + 1);
    showMultiFunctionTitle();
    updateListCommands();
    redrawList();
}

void FunctionWindow::showMultiFunctionTitle()
{
    const QString title = m_frameCaption + windowText(texts::multiTitle);
    m_shell.panels.setStatusPanel(4, title);
    setWindowTitle(title);
}

void FunctionWindow::leaveMultiFunctionMode()
{
    stopBlink(false);
    m_listTabs->hide();
    setDefaultButton(m_parameters->drawButton());
    m_graphMenu->menuAction()->setVisible(true);
    m_tabs->show();
    m_listPanel->hide();
    m_fxMenu->menuAction()->setVisible(false);
    const int tab = currentTab();
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setVisible(static_cast<int>(i) == tab);
    m_addFxItem->setChecked(false);
    updateListCommands();
    // The list's picture goes with the mode; empty boxes draw nothing, and then the title names the form.
    clearGraph();
    drawCommand();
    if (!m_shownPlot)
        showGeneralForm();
}

// ---- the scale ----------------------------------------------------------------------------------

void FunctionWindow::tickScaleOption(int option)
{
    // No option beyond the ends: nothing is ticked then.
    m_listPanel->tickScaleOption(option);
    if (option < 0 || option > 2)
        return;
    m_state.graph.listScaleLevel = static_cast<std::int16_t>(option + 1);
    if (option == 0)
        m_state.graph.shownScaleLevel = 1;
    if (inMultiFunctionMode())
        redrawList();
}

void FunctionWindow::onScaleOptionClicked(int option)
{
    // The pointer read-out of multi-function mode reads the list's scale.
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(option + 1);
    tickScaleOption(option);
}

bool FunctionWindow::takeDialogScale(const FunctionListRow& row)
{
    // The dialog's choice (from b's digits, or from the row's own ends); a row that came without one is
    // measured by its own ends when it has them. A small row does not shrink the scale the rows already
    // drawn need.
    int level = 1;
    if (m_dialogScale)
        level = *m_dialogScale;
    else if (row.domainText.starts_with('<'))
        level = ChooseDialogScale(m_family, row.domainText, row.rangeText);
    m_dialogScale.reset();
    if (level <= m_state.graph.listScaleLevel)
        return false;
    m_listPanel->tickScaleOption(level - 1);
    m_state.graph.listScaleLevel = static_cast<std::int16_t>(level);
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(level);
    return true;
}

void FunctionWindow::redrawWithFittedScale(bool capped)
{
    if (m_listRedrawing)
        return;
    stopBlink(true);
    const int level = ChooseListScale(
        functionList(), m_family, capped ? ListScaleTrigger::RedrawButton : ListScaleTrigger::RedrawKey);
    m_listPanel->tickScaleOption(level - 1);
    m_state.graph.listScaleLevel = static_cast<std::int16_t>(level);
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(level);
    redrawList();
}

// ---- redraw -------------------------------------------------------------------------------------

void FunctionWindow::setListRedrawing(bool redrawing)
{
    m_listRedrawing = redrawing;
    // A disabled main window takes the focus from its widgets; the window's keys (F5, Ctrl+M, ...) answer
    // only while the focus is inside it, so it goes back where it was.
    if (redrawing)
        m_focusBeforeRedraw = QApplication::focusWidget();
    m_shell.windows.setMainWindowEnabled(!redrawing);
    if (!redrawing && m_focusBeforeRedraw)
        m_focusBeforeRedraw->setFocus(Qt::OtherFocusReason);
    updateListCommands();
}

ListRedrawRequest FunctionWindow::listRedrawRequest() const
{
    return ListRedrawRequest { m_family, m_state.graph.listScaleLevel, m_state.switches.graphQuality };
}

void FunctionWindow::redrawList(bool yield)
{
    if (m_listRedrawing || m_unloaded)
        return;
    stopBlink(false);
    // The shell outlives the window; a window closed between two rows must still give it back its main
    // window.
    WindowManager& windows = m_shell.windows;
    const QPointer<FunctionWindow> alive(this);
    setListRedrawing(true);

    FunctionListRedraw redraw(
        *m_canvas, m_state.graph, m_state.colours, m_state.familyColours, functionList(), listRedrawRequest());
    QProgressBar* progress = m_listPanel->progressBar();
    progress->setRange(0, static_cast<int>(redraw.progress().maximum));
    m_listPanel->setStatus(QString::fromUtf8(redraw.status()));
    while (!redraw.finished()) {
        if (yield) {
            QCoreApplication::processEvents();
            if (!alive || m_unloaded) {
                windows.setMainWindowEnabled(true);
                return;
            }
        }
        redraw.drawNextRow();
        m_state.nextListRow = static_cast<int>(redraw.rowsTaken());
        // The bar shows the row just taken until the redraw ends; then it goes back to empty.
        progress->setValue(static_cast<int>(redraw.finished() ? redraw.rowsTaken() : redraw.progress().value));
    }
    m_state.nextListRow = static_cast<int>(redraw.rowCount()) + 1;
    m_listPanel->setStatus(QString::fromUtf8(redraw.status()));
    progress->setValue(static_cast<int>(redraw.progress().value));
    setListRedrawing(false);
}

// ---- one row over the picture -------------------------------------------------------------------

TargetPlotRequest FunctionWindow::rowPlotRequest(const FunctionListRow& row, int level, Colour colour) const
{
    TargetPlotRequest request = listRowRequest(m_family, level, m_state.switches.graphQuality, row);
    request.colour = colour;
    request.showAsymptotes = m_movedAxes && m_movedAxes->isChecked();
    return request;
}

void FunctionWindow::plotSingleRow(const FunctionListRow& row, int level, Colour colour)
{
    PlotSingleFunction(
        *m_canvas, m_state.graph, m_state.colours, m_state.familyColours, rowPlotRequest(row, level, colour));
}

void FunctionWindow::startBlink(std::size_t index)
{
    stopBlink(true);
    Blink blink;
    blink.row = functionList().at(index);
    blink.level = std::max(0, tickedScaleOption()) + 1;
    m_blink = blink;
    m_blinkTimer->start();
    updateListCommands();
}

void FunctionWindow::blinkTick()
{
    if (!m_blink)
        return;
    Blink& blink = *m_blink;
    const int tested = blink.counter++;
    if (tested >= kBlinkLastCount) {
        stopBlink(true);
        return;
    }
    const Colour coloured = m_traits.blinksInBlue ? kBlue : blink.row.colour;
    blink.colouredPhase = !blink.colouredPhase;
    plotSingleRow(blink.row, blink.level, blink.colouredPhase ? coloured : kWhite);
}

void FunctionWindow::stopBlink(bool drawFinal)
{
    if (!m_blink)
        return;
    m_blinkTimer->stop();
    const Blink blink = *m_blink;
    m_blink.reset();
    if (drawFinal)
        plotSingleRow(blink.row, blink.level, blink.row.shown ? blink.row.colour : kWhite);
    updateListCommands();
}

} // namespace plotvik
