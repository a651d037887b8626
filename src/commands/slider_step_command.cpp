/*
 * Plans one step of a sweep slider. It copies the a..d texts and puts the moved slider's new value
 * in its row. It then reads the parameters and skips values that make no function of the family.
 * Next it picks a scale level and runs the properties tab's domain check. Only when that check
 * accepts does the plan take the checked domain and a second scale level, and fit the open ends to
 * that level.
 */
#include "commands/slider_step_command.h"

#include "commands/command_support.h"
#include "commands/sweep_support.h"
#include "model/parameter_rules.h"

namespace plotvik {

using namespace detail;

SliderStepPlan planSliderStep(const SliderStepInput& input)
{
    const FunctionFamily family = input.family;
    const bool tenths = sliderCountsTenths(family, input.slider);
    SliderStepPlan plan;
    plan.unitsAcross = unitsAcross(family);
    plan.after = afterDrawing(family);
    plan.scaleLevel = input.scaleLevel;
    // The plan starts from the shared domain, so a refused step leaves the domain as it was.
    plan.domain = input.domain.state;
    plan.fast = input.dragging && fastSlider(family, input.slider);
    if (tenths && input.value == 0) {
        // No base of 0: the slider goes back to one tenth, and that step draws.
        plan.outcome.accepted = false;
        // A tenths slider at 0 would be a base of 0, so the slider is set back to 1, one tenth.
        plan.setSliderValue = 1;
        return plan;
    }

    std::array<std::string, kSweepRowCount> values { input.textA, input.textB, input.textC, input.textD };
    const std::size_t moved = sweepRowIndex(input.slider);
    values[moved] = sliderText(tenths, input.value);
    const std::optional<FunctionParams> params = readParams(family, values).params;
    // A value that makes no function of the family is skipped: the graph stays at the last one that did.
    if (!params || checkFamilyParameters(family, *params)) {
        plan.outcome.accepted = false;
        return plan;
    }

    // This level uses the shared domain and feeds the domain check. The level recomputed below
    // uses the domain the check returns.
    const int level = checkScale(family, *params, input.domain.state);
    PropertiesDomainCheckPlan check = planPropertiesDomainCheck(domainCheckInput(family, level, values, input.domain));
    plan.outcome = check.outcome;
    // The value box text goes first, ahead of the check's texts, so it is written even when the
    // check refuses.
    plan.outcome.boxTexts.insert(plan.outcome.boxTexts.begin(), BoxText { sweepValueBox(input.slider), values[moved] });
    if (!check.outcome.accepted) {
        plan.domainCheck = std::move(check);
        return plan;
    }
    plan.params = *params;
    plan.domain = check.domain;
    plan.scaleLevel = checkScale(family, *params, check.domain);
    fitOpenEnds(plan.domain, family, plan.scaleLevel);
    plan.properties.params = *params;
    plan.domainCheck = std::move(check);
    return plan;
}

} // namespace plotvik
