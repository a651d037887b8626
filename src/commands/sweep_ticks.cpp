/*
 * Plans the clicks of the two domain restriction ticks and the range reset of an unticked sweep
 * row. Each function returns a plan for the window to apply, holding box texts, focus, enabled
 * boxes and follow-up commands. The plan depends on the function family and on whether the box
 * became ticked.
 */
#include "commands/sweep_ticks.h"

#include "commands/sweep.h"
#include "model/domain_rules.h"

namespace plotvik {

std::vector<BoxText> parameterUntickResets(SweepParameter parameter)
{
    // Both range boxes of the row return to the shared design ends.
    return { BoxText { sweepMinBox(parameter), std::string(kDesignEnds.min) },
        BoxText { sweepMaxBox(parameter), std::string(kDesignEnds.max) } };
}

DomainTickPlan parametersDomainClick(FunctionFamily family, bool ticked)
{
    DomainTickPlan plan;
    plan.enableBoxes = ticked;
    if (ticked)
        plan.focus = WindowBox::DfMin;
    if (usesFineScale(family))
        plan.setPropertiesTick = ticked;
    // Linear and linear-fractional always restore command2's default; the exponential does so only
    // when ticking.
    plan.command2Default = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || (family == FunctionFamily::Exponential && ticked);
    plan.runDrawCommand = true;
    return plan;
}

DomainTickPlan propertiesDomainClick(FunctionFamily family, bool ticked, bool propertiesTabSelected)
{
    DomainTickPlan plan;
    plan.enableBoxes = ticked;
    plan.runSweepUpdate = true;
    // Unticking only switches the boxes and reruns the sweep update; the quadratic also drops its
    // own domain.
    if (!ticked) {
        if (family == FunctionFamily::Quadratic)
            plan.ownDomainActive = false;
        return plan;
    }
    plan.selectDomainNode = true;
    // The quadratic focuses the properties domain box whatever tab is selected, and gets no tree
    // click and no design-minimum text.
    if (family == FunctionFamily::Quadratic) {
        plan.ownDomainActive = true;
        plan.focus = WindowBox::DfMinP;
        return plan;
    }
    if (propertiesTabSelected)
        plan.focus = WindowBox::DfMinP;
    plan.runTreeClick = family == FunctionFamily::Linear || family == FunctionFamily::LinearFractional
        || family == FunctionFamily::Exponential;
    // The root and the logarithm start their domain at their own design minimum.
    const std::string_view designMin = familyFacts(family).designDomain.min;
    if (designMin != kDesignEnds.min)
        plan.boxTexts.push_back(BoxText { WindowBox::DfMinP, std::string(designMin) });
    return plan;
}

} // namespace plotvik
