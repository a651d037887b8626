/*
 * Turns a tick-box click into a plan the window carries out, reading no window state itself. Each
 * function takes the tick as it now stands and fills a plan struct, whose fields the window
 * applies in order. A sweep row either focuses its minimum box or puts the design ends back in its
 * two range boxes. The domain plans enable the end boxes and, by family, add focus, box texts,
 * node selection and a closing draw or sweep update.
 */
#include "commands/tick_command.h"

#include "commands/sweep.h"
#include "model/domain_rules.h"
#include "model/family_table.h"

namespace plotvik {

SweepRowTickPlan planSweepRowTick(SweepParameter parameter, bool ticked)
{
    SweepRowTickPlan plan;
    plan.enableRow = ticked;
    if (ticked)
        plan.outcome.focus = sweepMinBox(parameter);
    else
        plan.outcome.boxTexts = { BoxText { sweepMinBox(parameter), std::string(kDesignEnds.min) },
            BoxText { sweepMaxBox(parameter), std::string(kDesignEnds.max) } };
    return plan;
}

DomainTickPlan planParametersDomainTick(FunctionFamily family, bool ticked)
{
    DomainTickPlan plan;
    plan.enableBoxes = ticked;
    if (ticked)
        plan.outcome.focus = WindowBox::DomainMin;
    // Only fine-scale families mirror the tick onto the properties tab; for the others
    // setPropertiesTick stays nullopt.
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
    // The quadratic window focuses the minimum whatever tab is selected, and gets neither the tree
    // click nor a design-minimum text.
    if (family == FunctionFamily::Quadratic) {
        plan.ownDomainActive = true;
        plan.outcome.focus = WindowBox::PropertiesDomainMin;
        return plan;
    }
    if (propertiesTabSelected)
        plan.outcome.focus = WindowBox::PropertiesDomainMin;
    plan.runTreeClick = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || family == FunctionFamily::Exponential;
    // The root and the logarithm start their domain at their own design minimum.
    const std::string_view designMin = familyFacts(family).designDomain.min;
    if (designMin != kDesignEnds.min)
        plan.outcome.boxTexts.push_back(BoxText { WindowBox::PropertiesDomainMin, std::string(designMin) });
    return plan;
}

} // namespace plotvik
