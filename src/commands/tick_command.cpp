#include "commands/tick_command.h"

#include "commands/sweep.h"
#include "model/domain_rules.h"

namespace plotvik {

SweepRowTickPlan planSweepRowTick(SweepParameter parameter, bool ticked)
{
    SweepRowTickPlan plan;
    plan.enableRow = ticked;
    if (ticked)
        plan.outcome.focus = sweepMinBox(parameter);
    else
        plan.outcome.boxTexts = { BoxText { sweepMinBox(parameter), "-10" }, BoxText { sweepMaxBox(parameter), "10" } };
    return plan;
}

DomainTickPlan planParametersDomainTick(FunctionFamily family, bool ticked)
{
    DomainTickPlan plan;
    plan.enableBoxes = ticked;
    if (ticked)
        plan.outcome.focus = WindowBox::DomainMin;
    if (usesFineScale(family))
        plan.setPropertiesTick = ticked;
    plan.drawButtonDefault = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || (family == FunctionFamily::Exponential && ticked);
    plan.runDrawCommand = true;
    return plan;
}

DomainTickPlan planPropertiesDomainTick(FunctionFamily family, bool ticked, bool propertiesTabSelected)
{
    DomainTickPlan plan;
    plan.enableBoxes = ticked;
    plan.runSweepUpdate = true;
    if (!ticked) {
        if (family == FunctionFamily::Quadratic)
            plan.ownDomainActive = false;
        return plan;
    }
    plan.selectDomainNode = true;
    if (family == FunctionFamily::Quadratic) {
        plan.ownDomainActive = true;
        plan.outcome.focus = WindowBox::PropertiesDomainMin;
        return plan;
    }
    if (propertiesTabSelected)
        plan.outcome.focus = WindowBox::PropertiesDomainMin;
    plan.runTreeClick = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || family == FunctionFamily::Exponential;
    if (family == FunctionFamily::Logarithmic)
        plan.outcome.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMin, "0,001" });
    if (family == FunctionFamily::Root)
        plan.outcome.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMin, "0" });
    return plan;
}

} // namespace plotvik
