// The tabs of a function window, the tree of its properties tab and the axes option.

#include "analysis/properties.h"
#include "commands/draw_command.h"
#include "commands/properties_tab_command.h"
#include "ui/app_state.h"
#include "ui/function_window/family_traits.h"
#include "ui/function_window/function_list_panel.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/properties_panel.h"
#include "ui/function_window/window_texts.h"
#include "ui/settings_keys.h"
#include "ui/widgets/equation_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace plotvik {

using texts::windowText;

// ---- tabs ---------------------------------------------------------------------------------------

int FunctionWindow::currentTab() const { return m_tabs->currentIndex(); }

void FunctionWindow::selectTab(int index)
{
    if (m_tabs->currentIndex() == index)
        onTabChanged(index);
    else
        m_tabs->setCurrentIndex(index);
}

void FunctionWindow::onTabChanged(int index)
{
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        m_panels[i]->setVisible(selected);
        m_panels[i]->setEnabled(selected);
    }
    if (index == 0)
        enterParametersTab();
    else
        enterPropertiesTab();
}

void FunctionWindow::enterParametersTab()
{
    setDefaultButton(m_parameters->drawButton());
    m_fxMenu->menuAction()->setVisible(false);
    if (m_propertiesTabValid) {
        drawCommand();
        centerEquationLine();
    }
    m_listPanel->setStatus(windowText(texts::listCanDraw));
}

void FunctionWindow::enterPropertiesTab()
{
    m_state.graph.shownScaleLevel = m_state.graph.scaleLevel;
    const PropertiesTabInput input = parametersTabInput();
    const PropertiesTabPlan plan = planPropertiesTab(input);
    m_params = plan.params;

    applyOutcome(plan.outcome);
    if (!plan.outcome.accepted) {
        // The parameters tab's handling runs with the validity as it stood; a failed number check then
        // makes the next return to the parameters tab skip its redraw.
        if (plan.invalidateBeforeReturn)
            m_propertiesTabValid = false;
        selectTab(0);
        if (plan.invalidateTab)
            m_propertiesTabValid = false;
        return;
    }

    m_propertiesTabValid = true;
    m_properties->tree()->setFocus();
    setDefaultButton(m_properties->updateButton(m_parameters->domainTick()->isChecked() ? 1 : 0));
    transferSettings();
    if (m_state.graph.scaleLevel < 1)
        m_state.graph.scaleLevel = 1;
    checkOwnDf();

    // The tab draws the function of the parameters tab over the checked domain; the properties of the
    // restriction come after the drawing, from the parameters tab's ends.
    const int level = m_state.graph.scaleLevel;
    if (!plotAndShow(level, plan.params, false, unitsAcross(m_family)))
        return;
    const float dfMin = static_cast<float>(parameterValue(input.domain.minText));
    const float dfMax = static_cast<float>(parameterValue(input.domain.maxText));
    applySlots(ShowFunctionProperties(
        PropertiesRequest { m_family, plan.params, m_state.domain.ownDomainActive, dfMin, dfMax, m_state.domain }));
    const GraphMenuState menus = graphMenuAfterDraw(level);
    setGraphMenus(menus.clear, menus.minus, menus.plus, menus.redraw);
    m_listPanel->setStatus(windowText(texts::listShowsProperties) + m_plottedEquation);
    // The exponent raised, not shown as "^2".
    showEquation(true);
    centerEquationLine();
}

// ---- tree, axes option -------------------------------------------------------------------------

void FunctionWindow::onTreeClicked()
{
    const int node = m_properties->currentNode();
    if (node >= 0)
        selectTreeNode(node, true);
}

void FunctionWindow::selectTreeNode(int node, bool takeDefaultButton)
{
    m_properties->showNode(node);
    if (takeDefaultButton && node >= 0 && node < 2)
        setDefaultButton(m_properties->updateButton(node));
}

void FunctionWindow::onMovedAxesClicked()
{
    if (currentTab() == 0)
        drawCommand();
    else
        updateGraf();
    if (m_settings.write) {
        m_settings.write(settings::kShowMovedSymLB.sectionName(), settings::kShowMovedSymLB.keyName(),
            m_movedAxes->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

} // namespace plotvik
