// The commands of a function window: draw, clear, zoom, the canvas clicks, the tabs, the tree and the
// domain box. Each reads the controls, asks the core what to do and applies the answer.

#include "analysis/properties.h"
#include "commands/properties_tab_command.h"
#include "commands/zoom_command.h"
#include "model/family_table.h"
#include "model/number_text.h"
#include "render/plot.h"
#include "ui/app_state.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/property_slot_target.h"
#include "ui/function_window/window_texts.h"
#include "ui/message_service.h"
#include "ui/shell.h"
#include "ui/widgets/equation_box.h"
#include "ui/widgets/graph_canvas.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace plotvik {

using texts::windowText;

namespace {

    /// The window raises the exponential's "x" higher than the full-screen view does.
    constexpr int kExponentialWindowRaise = 80;

} // namespace

// ---- helpers ------------------------------------------------------------------------------------

void FunctionWindow::setDomainTicked(bool ticked, bool runHandler)
{
    m_parameters->domainTick()->setChecked(ticked);
    if (runHandler) {
        onDomainTicked();
        return;
    }
    box(WindowBox::DomainMin)->setEnabled(ticked);
    box(WindowBox::DomainMax)->setEnabled(ticked);
}

int FunctionWindow::tickedScaleOption() const { return m_listPanel->tickedScaleOption(); }

void FunctionWindow::setGraphMenus(bool clear, bool minus, bool plus, bool redraw)
{
    m_graphClear->setEnabled(clear);
    m_graphMinus->setEnabled(minus);
    m_graphPlus->setEnabled(plus);
    m_graphRedraw->setEnabled(redraw);
}

void FunctionWindow::applySlots(const PropertySlots& written)
{
    // The commands refuse such a domain before drawing; a path that reaches the analysis anyway still
    // says why the panel stays as it was.
    if (written.refusal) {
        m_messages.show(*written.refusal, this);
        return;
    }
    if (!m_slotTarget)
        m_slotTarget.emplace(*this);
    m_slotTarget->apply(written);
}

void FunctionWindow::applyDomainCheckSlots(bool restricted) { applySlots(domainCheckSlots(restricted)); }

// ---- draw ---------------------------------------------------------------------------------------

DrawInput FunctionWindow::parametersTabInput() const
{
    DrawInput input;
    input.family = m_family;
    input.textA = boxText(WindowBox::ParameterA).toStdString();
    input.textB = boxText(WindowBox::ParameterB).toStdString();
    input.textC = boxText(WindowBox::ParameterC).toStdString();
    input.textD = boxText(WindowBox::ParameterD).toStdString();
    input.domain = domainInput(false);
    return input;
}

void FunctionWindow::drawCommand() { applyDrawPlan(planDraw(parametersTabInput())); }

void FunctionWindow::applyDrawPlan(const DrawPlan& plan)
{
    // Nothing between here and a redraw reads `ParamD`, and a redraw by the restriction's click reads the
    // same d again.
    if (plan.paramD)
        m_state.paramD = *plan.paramD;
    applyOutcome(plan.outcome);
    if (!plan.outcome.accepted)
        return;

    m_state.graph.scaleLevel = static_cast<std::int16_t>(plan.scaleLevel);
    m_state.domain = plan.domain;
    m_params = plan.params;
    applyDomainCheckSlots(plan.domain.ownDomainActive);
    if (!plotAndShow(plan.scaleLevel, plan.params, plan.domain.ownDomainActive, plan.unitsAcross))
        return;
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(plan.scaleLevel);
    afterDrawing(plan.after);
    setGraphMenus(plan.menus.clear, plan.menus.minus, plan.menus.plus, plan.menus.redraw);
}

bool FunctionWindow::plotAndShow(
    int level, const FunctionParams& params, bool ownDomainFlag, int unitsAcross, bool fast)
{
    PlotRequest request;
    request.family = m_family;
    request.level = level;
    request.xMin = static_cast<float>(m_state.domain.min.value);
    request.xMax = m_state.domain.max;
    request.params = params;
    request.fast = fast;
    request.ownDomain = ownDomainFlag;
    request.unitsAcross = unitsAcross;
    request.showAsymptotes = m_movedAxes && m_movedAxes->isChecked();
    request.quality = m_state.switches.graphQuality;
    request.domain = m_state.domain;
    m_shownGraph = m_state.graph;
    m_shownColours = m_state.colours;
    const PlotResult result
        = DrawFunctionGraph(*m_canvas, m_state.graph, m_state.colours, m_state.familyColours, request);
    // A refused plot still shows its coordinate system, which a resize draws again as well.
    m_shownPlot = request;
    if (result.message) {
        m_messages.show(*result.message, this);
        return false;
    }
    applySlots(result.properties);
    // The equation line is built once, by the follow-up, in its final form.
    m_plottedEquation = QString::fromStdString(result.equation);
    return true;
}

void FunctionWindow::afterDrawing(const AfterDrawing& after)
{
    switch (after.title) {
    case TitleUpdate::UpdateWindowTitle:
        m_shell.panels.UpdateWindowTitle(*this, m_frameCaption, m_plottedEquation);
        break;
    case TitleUpdate::ObjNameLogarithm:
        objNameLogarithm();
        break;
    case TitleUpdate::FollowsEquationLine:
    case TitleUpdate::None:
        break;
    }
    showEquation(after.convertIndex);
    if (after.centerEquationLine)
        centerEquationLine();
}

void FunctionWindow::redrawShownGraph()
{
    // The shared drawing state and colours belong to the active window, which may be another one (tiling
    // resizes them all), so the plot works on copies. The texts it writes are those already on show.
    GraphState graph = m_state.graph;
    GraphColors colours = m_state.colours;
    DrawFunctionGraph(*m_canvas, graph, colours, m_state.familyColours, *m_shownPlot);
}

void FunctionWindow::showEquation(bool convertIndex)
{
    const std::string text = m_plottedEquation.toStdString();
    const DomainState noTail;
    RichText runs { RichRun { text, std::nullopt, 0 } };
    switch (convertIndex ? m_traits.equationStyle : EquationStyle::Plain) {
    case EquationStyle::Plain:
        break;
    case EquationStyle::QuadraticSquare:
        runs = m_formatter.formatQuadraticLine(text, noTail);
        break;
    case EquationStyle::TypedExponent:
        runs = m_formatter.formatTypedExponentLine(text, boxText(WindowBox::ParameterA).toStdString());
        break;
    case EquationStyle::ExponentialX:
        runs = m_formatter.formatExponentialLine(text, noTail);
        for (RichRun& run : runs) {
            if (run.offsetTwips > 0)
                run.offsetTwips = kExponentialWindowRaise;
        }
        break;
    case EquationStyle::LogarithmBase:
        runs = m_formatter.formatLogarithmLine(text, boxText(WindowBox::ParameterA).toStdString(), "", noTail);
        break;
    }
    // A window whose title follows the line hears of every rebuild; an unchanged line still counts as shown.
    if (!m_parameters->equation()->setRuns(runs)
        && familyFacts(m_family).afterDrawing.title == TitleUpdate::FollowsEquationLine)
        updateWindowTitle();
}

void FunctionWindow::centerEquationLine() { m_parameters->equation()->centreLine(); }

// ---- clear and zoom -----------------------------------------------------------------------------

void FunctionWindow::clearGraph()
{
    m_shownPlot.reset();
    clearReadout();
    setGraphMenus(false, false, false, false);
    m_canvas->clear();
    TickLabelArray& labels = m_canvas->tickLabels();
    if (labels.existingCount() >= 2) {
        for (int i = 1; i < TickLabelArray::kCount; ++i) {
            if (labels.items[static_cast<std::size_t>(i)])
                labels.items[static_cast<std::size_t>(i)]->visible = false;
        }
        m_canvas->labelsChanged();
    }
}

void FunctionWindow::scaleGraf(int style)
{
    ZoomInput input;
    input.family = m_family;
    input.style = style == 1 ? ZoomStyle::In : ZoomStyle::Out;
    input.shownScaleLevel = m_state.graph.shownScaleLevel;
    input.tickedScaleOption = tickedScaleOption();
    input.multiFunctionMode = inMultiFunctionMode();
    input.propertiesTab = currentTab() == 1;
    const bool onProperties = input.propertiesTab;
    input.textA = boxText(onProperties ? WindowBox::SweepValueA : WindowBox::ParameterA).toStdString();
    input.textB = boxText(onProperties ? WindowBox::SweepValueB : WindowBox::ParameterB).toStdString();
    input.textC = boxText(onProperties ? WindowBox::SweepValueC : WindowBox::ParameterC).toStdString();
    input.domain = domainInput(onProperties);
    input.current = m_params;
    input.current.d = m_state.paramD;

    const ZoomPlan plan = planZoom(input);
    applyOutcome(plan.outcome);
    if (!plan.outcome.accepted)
        return;
    // The coordinates read out were those of the old scale.
    clearReadout();
    if (plan.tickScaleOption)
        tickScaleOption(*plan.tickScaleOption);
    m_state.graph.shownScaleLevel = static_cast<std::int16_t>(plan.shownScaleLevel);
    if (plan.updateMenus) {
        m_graphMinus->setEnabled(plan.minusEnabled);
        m_graphPlus->setEnabled(plan.plusEnabled);
    }
    m_params = plan.params;
    m_state.domain = plan.domain;
    applySlots(ShowFunctionProperties(PropertiesRequest { m_family, plan.params, plan.domain.ownDomainActive,
        static_cast<float>(plan.domain.min.value), plan.domain.max, plan.domain }));
    if (plotAndShow(plan.shownScaleLevel, plan.params, plan.domain.ownDomainActive, plan.unitsAcross))
        afterDrawing(plan.after);
}

void FunctionWindow::zoomMenu(int style)
{
    scaleGraf(style);
    const int shown = m_state.graph.shownScaleLevel;
    if (style == 1) {
        if (shown == 3)
            m_graphPlus->setEnabled(false);
        if (shown != 1)
            m_graphMinus->setEnabled(true);
    } else {
        if (shown == 1)
            m_graphMinus->setEnabled(false);
        if (shown != 3)
            m_graphPlus->setEnabled(true);
    }
}

void FunctionWindow::onCanvasClick(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    // The list's clicks do not depend on the window's own function, whose a may well be empty meanwhile.
    if (inMultiFunctionMode()) {
        int option = tickedScaleOption();
        if (button == Qt::LeftButton)
            ++option;
        else if (button == Qt::RightButton)
            --option;
        option = std::clamp(option, 0, 2);
        m_state.graph.shownScaleLevel = static_cast<std::int16_t>(option + 1);
        tickScaleOption(option);
        return;
    }
    if (m_traits.canvasClickNeedsA && leadingNumber(boxText(WindowBox::ParameterA).toStdString()) == 0)
        return;
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (button == Qt::LeftButton && alt)
        scaleGraf(1);
    else if (button == Qt::RightButton && alt)
        scaleGraf(2);
    else if (button == Qt::RightButton)
        m_graphMenu->popup(event->globalPosition().toPoint());
}

} // namespace plotvik
