// The domain restriction of a function window: the domain check of either tab and the two tick boxes
// `chkDF` (parameters tab) and `chkDfP` (properties tab). The rules come from the core; the window applies
// what they say to its boxes, ticks and the shared domain.

#include "analysis/properties.h"
#include "commands/domain_check_slots.h"
#include "commands/tick_command.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"
#include "ui/function_window/parameters_panel.h"
#include "ui/function_window/properties_panel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

namespace plotvik {

// ---- the check ----------------------------------------------------------------------------------

void FunctionWindow::checkOwnDf()
{
    if (currentTab() == 0) {
        DomainCheckInput input;
        input.family = m_family;
        input.scaleLevel = m_state.graph.scaleLevel;
        input.params = m_params;
        input.domain = domainInput(false);
        const DomainCheckPlan plan = planDomainCheck(input);
        applyOutcome(plan.outcome);
        if (!plan.outcome.accepted)
            return;
        m_state.domain = plan.domain;
        applyDomainCheckSlots(plan.domain.ownDomainActive);
        return;
    }
    PropertiesDomainCheckInput input;
    input.family = m_family;
    input.scaleLevel = m_state.graph.scaleLevel;
    input.textA = boxText(WindowBox::SweepValueA).toStdString();
    input.textB = boxText(WindowBox::SweepValueB).toStdString();
    input.textC = boxText(WindowBox::SweepValueC).toStdString();
    input.textD = boxText(WindowBox::SweepValueD).toStdString();
    input.domain = domainInput(true);
    const PropertiesDomainCheckPlan plan = planPropertiesDomainCheck(input);
    applyOutcome(plan.outcome);
    if (plan.outcome.accepted)
        applyPropertiesDomainCheck(plan);
}

void FunctionWindow::applyPropertiesDomainCheck(const PropertiesDomainCheckPlan& check)
{
    m_state.domain = check.domain;
    m_state.graph.scaleLevel = static_cast<std::int16_t>(check.scaleLevel);
    applySlots(propertiesDomainCheckSlots(check));
}

// ---- the tick boxes -----------------------------------------------------------------------------

void FunctionWindow::onDomainTicked()
{
    const DomainTickPlan plan = planParametersDomainTick(m_family, m_parameters->domainTick()->isChecked());
    box(WindowBox::DomainMin)->setEnabled(plan.enableBoxes);
    box(WindowBox::DomainMax)->setEnabled(plan.enableBoxes);
    applyOutcome(plan.outcome);
    QCheckBox* propertiesTick = m_properties->domainTick();
    if (plan.setPropertiesTick && *plan.setPropertiesTick != propertiesTick->isChecked()) {
        propertiesTick->setChecked(*plan.setPropertiesTick);
        // The properties tab's box follows with its own click, but without its sweep update: the draw
        // command below replaces whatever that would draw, and its checks would speak of the sweep's
        // boxes, which the user is not looking at.
        onPropertiesDomainTicked(false);
    }
    if (plan.drawButtonDefault)
        setDefaultButton(m_parameters->drawButton());
    if (plan.runDrawCommand)
        drawCommand();
}

void FunctionWindow::onPropertiesDomainTicked(bool runUpdate)
{
    const DomainTickPlan plan
        = planPropertiesDomainTick(m_family, m_properties->domainTick()->isChecked(), currentTab() == 1);
    box(WindowBox::PropertiesDomainMin)->setEnabled(plan.enableBoxes);
    box(WindowBox::PropertiesDomainMax)->setEnabled(plan.enableBoxes);
    if (plan.selectDomainNode)
        selectTreeNode(1, false);
    if (plan.ownDomainActive)
        m_state.domain.ownDomainActive = *plan.ownDomainActive;
    // The focus can only go into boxes that are enabled and shown.
    applyOutcome(plan.outcome);
    if (plan.runTreeClick)
        onTreeClicked();
    if (plan.runSweepUpdate && runUpdate)
        updateGraf();
}

void FunctionWindow::setPropertiesDomainTicked(bool ticked, bool runHandler)
{
    m_properties->domainTick()->setChecked(ticked);
    if (runHandler) {
        onPropertiesDomainTicked();
        return;
    }
    box(WindowBox::PropertiesDomainMin)->setEnabled(ticked);
    box(WindowBox::PropertiesDomainMax)->setEnabled(ticked);
}

} // namespace plotvik
