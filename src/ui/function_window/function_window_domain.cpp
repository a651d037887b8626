// The domain restriction of a function window: the domain check of either tab and the two tick boxes
// `chkDF` (parameters tab) and `chkDfP` (properties tab). The rules come from the core; the window applies
// what they say to its boxes, ticks and the shared domain.

#include "analysis/properties.h"
#include "commands/domain_check_slots.h"
#include "commands/tick_command.h"
#include "ui/app_state.h"
#include "ui/function_window/function_window.h"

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
        input.domainTicked = m_domainCheck->isChecked();
        input.domainMinText = boxText(WindowBox::DomainMin).toStdString();
        input.domainMaxText = boxText(WindowBox::DomainMax).toStdString();
        input.domain = m_state.domain;
        applyParametersDomainCheck(planDomainCheck(input));
        return;
    }
    PropertiesDomainCheckInput input;
    input.family = m_family;
    input.scaleLevel = m_state.graph.scaleLevel;
    input.textA = boxText(WindowBox::SweepValueA).toStdString();
    input.textB = boxText(WindowBox::SweepValueB).toStdString();
    input.textC = boxText(WindowBox::SweepValueC).toStdString();
    input.textD = boxText(WindowBox::SweepValueD).toStdString();
    input.domainTicked = m_domainCheckP->isChecked();
    input.domainMinText = boxText(WindowBox::PropertiesDomainMin).toStdString();
    input.domainMaxText = boxText(WindowBox::PropertiesDomainMax).toStdString();
    input.domain = m_state.domain;
    applyPropertiesDomainCheck(planPropertiesDomainCheck(input));
}

void FunctionWindow::applyParametersDomainCheck(const DomainCheckPlan& result)
{
    for (const BoxText& text : result.boxTexts)
        setBoxText(text.box, QString::fromStdString(text.text));
    // The check goes on without the restriction itself; the box's own redraw would come too early.
    if (result.untickDomain)
        setDomainTicked(false, false);
    if (result.message)
        showMessage(*result.message, result.focus);
    if (!result.accepted)
        return;
    m_state.domain = result.domain;
    applyDomainCheckSlots(result.domain.ownDomainActive);
}

void FunctionWindow::applyPropertiesDomainCheck(const PropertiesDomainCheckPlan& result)
{
    for (const BoxText& text : result.boxTexts)
        setBoxText(text.box, QString::fromStdString(text.text));
    // After a reset the caller goes on without the restriction; the boxes' handlers would only draw the
    // same thing once more (or, for `chkDF`, the parameters tab's function on the properties tab).
    if (result.untickProperties)
        setPropertiesDomainTicked(false, false);
    if (result.untickParameters)
        setDomainTicked(false, false);
    if (result.message)
        showMessage(*result.message, result.focus);
    if (!result.accepted)
        return;
    m_state.domain = result.domain;
    m_state.graph.scaleLevel = static_cast<std::int16_t>(result.scaleLevel);
    applySlots(propertiesDomainCheckSlots(result));
}

// ---- the tick boxes -----------------------------------------------------------------------------

void FunctionWindow::onDomainTicked()
{
    const DomainTickPlan plan = planParametersDomainTick(m_family, m_domainCheck->isChecked());
    for (const BoxText& text : plan.boxTexts)
        setBoxText(text.box, QString::fromStdString(text.text));
    box(WindowBox::DomainMin)->setEnabled(plan.enableBoxes);
    box(WindowBox::DomainMax)->setEnabled(plan.enableBoxes);
    if (plan.focus)
        box(*plan.focus)->setFocus();
    if (plan.setPropertiesTick && *plan.setPropertiesTick != m_domainCheckP->isChecked()) {
        m_domainCheckP->setChecked(*plan.setPropertiesTick);
        // The properties tab's box follows with its own click, but without its sweep update: the draw
        // command below replaces whatever that would draw, and its checks would speak of the sweep's
        // boxes, which the user is not looking at.
        onPropertiesDomainTicked(false);
    }
    if (plan.drawButtonDefault)
        setDefaultButton(m_draw);
    if (plan.runDrawCommand)
        drawCommand();
}

void FunctionWindow::onPropertiesDomainTicked(bool runUpdate)
{
    const DomainTickPlan plan = planPropertiesDomainTick(m_family, m_domainCheckP->isChecked(), currentTab() == 1);
    for (const BoxText& text : plan.boxTexts)
        setBoxText(text.box, QString::fromStdString(text.text));
    box(WindowBox::PropertiesDomainMin)->setEnabled(plan.enableBoxes);
    box(WindowBox::PropertiesDomainMax)->setEnabled(plan.enableBoxes);
    if (plan.selectDomainNode)
        selectTreeNode(1, false);
    if (plan.ownDomainActive)
        m_state.domain.ownDomainActive = *plan.ownDomainActive;
    if (plan.focus)
        box(*plan.focus)->setFocus();
    if (plan.runTreeClick)
        onTreeClicked();
    if (plan.runSweepUpdate && runUpdate)
        updateGraf();
}

void FunctionWindow::setPropertiesDomainTicked(bool ticked, bool runHandler)
{
    m_domainCheckP->setChecked(ticked);
    if (runHandler) {
        onPropertiesDomainTicked();
        return;
    }
    box(WindowBox::PropertiesDomainMin)->setEnabled(ticked);
    box(WindowBox::PropertiesDomainMax)->setEnabled(ticked);
}

} // namespace plotvik
